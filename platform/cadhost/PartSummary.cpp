#include "platform/cadhost/PartSummary.h"

#include "platform/qel/QelOcct.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include <cmath>
#include <fstream>
#include <vector>

#include "platform/cadhost/application/Application.h"
#include "platform/cadhost/base/KernelGuard.h"
#include "platform/cadhost/document/PartDocument.h"
#include "platform/cadhost/persistence/DocumentFile.h"
#include "platform/cadhost/persistence/StepImport.h"
#include "platform/cadhost/topology/Body.h"
#include "platform/text/Utf.h"

namespace zrl::cadhost {
namespace {

constexpr double kMillimetresPerMetre = 1000.0;
// Relative precision the volume integration works to.
constexpr double kVolumePrecision = 1e-10;

int countOf(const TopoDS_Shape& shape, TopAbs_ShapeEnum type) {
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(shape, type, map);
    return map.Extent();
}

void countFaces(const TopoDS_Shape& shape, PartSummary& s) {
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    for (int i = 1; i <= faces.Extent(); ++i) {
        switch (BRepAdaptor_Surface(TopoDS::Face(faces(i))).GetType()) {
        case GeomAbs_Plane:
            ++s.planarFaces;
            break;
        case GeomAbs_Cylinder:
            ++s.cylindricalFaces;
            break;
        case GeomAbs_Cone:
            ++s.conicalFaces;
            break;
        case GeomAbs_Sphere:
            ++s.sphericalFaces;
            break;
        case GeomAbs_Torus:
            ++s.toroidalFaces;
            break;
        default:
            ++s.otherFaces;
            break;
        }
    }
}

int countEdges(const TopoDS_Shape& shape) {
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(shape, TopAbs_EDGE, edges);
    int count = 0;
    for (int i = 1; i <= edges.Extent(); ++i)
        count += BRep_Tool::Degenerated(TopoDS::Edge(edges(i))) ? 0 : 1;
    return count;
}

void measure(const TopoDS_Shape& shape, PartSummary& s) {
    Bnd_Box box;
    BRepBndLib::AddOptimal(shape, box, false, false);
    s.hasBox = !box.IsVoid();
    if (s.hasBox)
        box.Get(s.boxMin[0], s.boxMin[1], s.boxMin[2], s.boxMax[0], s.boxMax[1], s.boxMax[2]);
    GProp_GProps props;
    BRepGProp::VolumeProperties(shape, props, kVolumePrecision, true);
    s.volume = props.Mass();
}

PartSummary failed(std::string error) {
    PartSummary s;
    s.error = std::move(error);
    return s;
}

} // namespace

namespace {

// Two planar faces are opposite when their outward normals point against each other within this cosine; two
// cylinder axes are parallel within it.
constexpr double kOppositeCosine = 1.0 - 1e-9;
// Distances below this (in the shape's units) are the same plane or axis, not a sheet.
constexpr double kSamePlaneDistance = 1e-6;

// The wall of the sheet (mm): the smallest distance between two opposite planar faces or between two coaxial
// cylinders of different radii (a bend, a tube); 0 when there is no such pair.
} // namespace

double SheetThicknessOf(const TopoDS_Shape& shape) {
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    std::vector<gp_Pln> planes;
    std::vector<gp_Cylinder> cylinders;
    for (int i = 1; i <= faces.Extent(); ++i) {
        const TopoDS_Face& face = TopoDS::Face(faces(i));
        const BRepAdaptor_Surface surface(face);
        if (surface.GetType() == GeomAbs_Cylinder) {
            cylinders.push_back(surface.Cylinder());
            continue;
        }
        if (surface.GetType() != GeomAbs_Plane)
            continue;
        gp_Pln plane = surface.Plane();
        if (face.Orientation() == TopAbs_REVERSED)
            plane.SetAxis(plane.Axis().Reversed());
        planes.push_back(plane);
    }
    double best = 0.0;
    const auto consider = [&best](double d) {
        if (d > kSamePlaneDistance && (best == 0.0 || d < best))
            best = d;
    };
    for (std::size_t i = 0; i < planes.size(); ++i) {
        const gp_Dir ni = planes[i].Axis().Direction();
        for (std::size_t j = i + 1; j < planes.size(); ++j) {
            if (ni.Dot(planes[j].Axis().Direction()) <= -kOppositeCosine)
                consider(std::abs(gp_Vec(planes[i].Location(), planes[j].Location()).Dot(gp_Vec(ni))));
        }
    }
    for (std::size_t i = 0; i < cylinders.size(); ++i) {
        const gp_Ax1 axis = cylinders[i].Axis();
        for (std::size_t j = i + 1; j < cylinders.size(); ++j) {
            const gp_Ax1 other = cylinders[j].Axis();
            if (std::abs(axis.Direction().Dot(other.Direction())) >= kOppositeCosine &&
                gp_Lin(axis).Distance(other.Location()) <= kSamePlaneDistance)
                consider(std::abs(cylinders[i].Radius() - cylinders[j].Radius()));
        }
    }
    return best;
}

PartSummary SummarizePart(const PartDocument& part) {
    PartSummary s;
    std::string reason;
    const bool done = RunGuarded(
        [&] {
            BRep_Builder builder;
            TopoDS_Compound all;
            builder.MakeCompound(all);
            for (const BodyPtr& body : part.bodies())
                builder.Add(all, body->shape());
            gp_Trsf toMillimetres;
            toMillimetres.SetScale(gp_Pnt(0, 0, 0), kMillimetresPerMetre);
            const TopoDS_Shape shape = BRepBuilderAPI_Transform(all, toMillimetres, true).Shape();
            s.solids = countOf(shape, TopAbs_SOLID);
            s.shells = countOf(shape, TopAbs_SHELL);
            countFaces(shape, s);
            s.edges = countEdges(shape);
            s.sheetThickness = SheetThicknessOf(shape);
            measure(shape, s);
        },
        reason);
    if (!done)
        return failed("the part's geometry cannot be measured (" + reason + ")");
    return s;
}

PartSummary ReadPartSummary(const std::filesystem::path& file) {
    const std::string name = file.string();
    const auto summaryOf = [&name](const PartDocument& part) {
        PartSummary s = SummarizePart(part);
        if (!s.ok())
            s.error = "cannot read " + name + ": " + s.error;
        return s;
    };
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return failed("file not found: " + name);
    if (!std::filesystem::is_regular_file(file, ec))
        return failed("not a file: " + name);
    if (!std::ifstream(file).is_open())
        return failed("cannot open " + name);

    Application app;
    if (DocumentFile::LooksLikeDocument(file)) {
        const Result<DocumentPtr> doc = app.openDocument(file);
        if (!doc.ok() || !doc.value)
            return failed("cannot read " + name + ": a damaged or truncated document file");
        const PartDocumentPtr part = doc.value->asPart();
        if (!part)
            return failed("cannot read " + name + ": not a part document");
        return summaryOf(*part);
    }
    const StepBodies read = ReadStepBodies(file);
    if (!read.error.empty())
        return failed(read.error);
    const PartDocumentPtr part = app.newPart(text::FromUtf8(file.stem().string()));
    for (const TopoDS_Shape& shape : read.shapes) {
        const Result<BodyPtr> body = part->addBody(shape);
        if (!body.ok() || !body.value)
            return failed("cannot read " + name + ": the host refused a body");
    }
    return summaryOf(*part);
}

} // namespace zrl::cadhost

#include "platform/cadhost/PartSummary.h"

#include "platform/base/LeakCheck.h"
#include "platform/cadhost/KernelMessages.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPControl_Controller.hxx>
#include <STEPControl_Reader.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <fstream>
#include <vector>

namespace zrl::cadhost {
namespace {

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

// Two planar faces are opposite when their outward normals point against each other within this cosine; two
// cylinder axes are parallel within it.
constexpr double kOppositeCosine = 1.0 - 1e-9;
// Distances below this (mm) are the same plane or axis, not a sheet.
constexpr double kSamePlaneDistance = 1e-6;

// The wall of the sheet (mm): the smallest distance between two opposite planar faces or between two coaxial
// cylinders of different radii (a bend, a tube); 0 when there is no such pair.
double sheetThickness(const TopoDS_Shape& shape) {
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
    BRepGProp::VolumeProperties(shape, props, 1e-10, true);
    s.volume = props.Mass();
}

PartSummary failed(std::string error) {
    PartSummary s;
    s.error = std::move(error);
    return s;
}

} // namespace

PartSummary ReadPartSummary(const std::filesystem::path& stepFile, bool kernelMessagesToStandardError) {
    const std::string name = stepFile.string();
    std::error_code ec;
    if (!std::filesystem::exists(stepFile, ec))
        return failed("file not found: " + name);
    if (!std::filesystem::is_regular_file(stepFile, ec))
        return failed("not a file: " + name);
    if (!std::ifstream(stepFile).is_open())
        return failed("cannot open " + name);

    const KernelMessageScope messages(kernelMessagesToStandardError);
    try {
        // The translators' one-time set-up keeps its allocations for the whole process.
        zrl::RunOnceUnchecked([] { STEPControl_Controller::Init(); });
        STEPControl_Reader reader;
        if (reader.ReadFile(name.c_str()) != IFSelect_RetDone)
            return failed("cannot read " + name + ": not a STEP file, or a damaged one");
        reader.SetSystemLengthUnit(1.0); // millimetres
        if (reader.TransferRoots() == 0)
            return failed("no shape in " + name);
        const TopoDS_Shape shape = reader.OneShape();
        if (shape.IsNull())
            return failed("no shape in " + name);

        PartSummary s;
        s.solids = countOf(shape, TopAbs_SOLID);
        s.shells = countOf(shape, TopAbs_SHELL);
        countFaces(shape, s);
        s.edges = countEdges(shape);
        s.sheetThickness = sheetThickness(shape);
        measure(shape, s);
        return s;
    } catch (const Standard_Failure& e) {
        return failed("cannot read " + name + ": " + e.GetMessageString());
    }
}

} // namespace zrl::cadhost

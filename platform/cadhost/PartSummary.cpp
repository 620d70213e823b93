#include "platform/cadhost/PartSummary.h"

#include "platform/qel/QelOcct.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <fstream>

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

PartSummary ReadPartSummary(const std::filesystem::path& stepFile) {
    const std::string name = stepFile.string();
    std::error_code ec;
    if (!std::filesystem::exists(stepFile, ec))
        return failed("file not found: " + name);
    if (!std::filesystem::is_regular_file(stepFile, ec))
        return failed("not a file: " + name);
    if (!std::ifstream(stepFile).is_open())
        return failed("cannot open " + name);

    try {
        TopoDS_Shape shape;
        std::string why;
        if (!qel::ReadStepFile(name, qel::StepLengthUnit::Millimetre, shape, why).Ok())
            return failed("cannot read " + name + ": " + why);
        if (shape.IsNull())
            return failed("no shape in " + name);

        PartSummary s;
        s.solids = countOf(shape, TopAbs_SOLID);
        s.shells = countOf(shape, TopAbs_SHELL);
        countFaces(shape, s);
        s.edges = countEdges(shape);
        measure(shape, s);
        return s;
    } catch (const Standard_Failure& e) {
        return failed("cannot read " + name + ": " + e.GetMessageString());
    }
}

} // namespace zrl::cadhost

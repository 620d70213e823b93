#include "testing/ChamferFixtures.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <gp_Ax2.hxx>

#include <numbers>
#include <stdexcept>
#include <string>

#include "testing/FixtureShape.h"

namespace zrl::testing {
namespace {

constexpr double kLength = 0.06;
constexpr double kWidth = 0.04;

} // namespace

FixtureSolid BevelledPlate(double t, double leg) {
    const std::string name = "bevelled-plate";
    if (leg <= 0.0 || leg >= t) {
        throw std::invalid_argument(name + ": the bevel must stay within the thickness");
    }
    // A triangular prism along x whose long face lies in the bevel's plane y - z = leg - t, reaching past the
    // plate on every side so the cut leaves no sliver.
    const double a = leg; // overhang beyond the plate
    BRepBuilderAPI_MakePolygon triangle(gp_Pnt(-a, leg + a, t + a), gp_Pnt(-a, -a, t - leg - a), gp_Pnt(-a, -a, t + a),
                                        true);
    const TopoDS_Face section = BRepBuilderAPI_MakeFace(triangle.Wire(), true).Face();
    const TopoDS_Shape wedge = BRepPrimAPI_MakePrism(section, gp_Vec(kLength + 2 * a, 0, 0)).Shape();
    const TopoDS_Shape plate = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), gp_Pnt(kLength, kWidth, t)).Shape();
    FixtureFacts f = PlateFacts(kLength, kWidth, t);
    f.volume -= kLength * leg * leg / 2;
    f.planarFaces = 7;
    return MakeFixtureSolid(name, f, BRepAlgoAPI_Cut(plate, wedge).Shape());
}

FixtureSolid HalfRoundPlate(double t) {
    const std::string name = "half-round-plate";
    if (t <= 0.0 || t >= kWidth) {
        throw std::invalid_argument(name + ": the thickness must be positive and below the width");
    }
    const double r = t / 2;
    const TopoDS_Shape plate = BRepPrimAPI_MakeBox(gp_Pnt(0, r, 0), gp_Pnt(kLength, kWidth, t)).Shape();
    // The seam of the cylinder points into the plate (+y) so the half that stays outside is one face.
    const TopoDS_Shape round =
        BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, r, r), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0)), r, kLength).Shape();
    FixtureFacts f = PlateFacts(kLength, kWidth, t);
    f.volume = kLength * (kWidth - r) * t + kLength * std::numbers::pi * r * r / 2;
    f.planarFaces = 5;
    f.cylindricalFaces = 1;
    return MakeFixtureSolid(name, f, BRepAlgoAPI_Fuse(plate, round).Shape());
}

std::vector<FixtureSolid> ChamferFixtures() {
    return {BevelledPlate(), HalfRoundPlate()};
}

} // namespace zrl::testing

#include "testing/AnalysisFixtures.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <gp_Ax2.hxx>

#include <numbers>
#include <stdexcept>
#include <string>

#include "testing/FixtureShape.h"

namespace zrl::testing {
namespace {

constexpr double kPi = std::numbers::pi;

TopoDS_Shape Cylinder(double x, double y, double z0, double radius, double height) {
    return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x, y, z0), gp_Dir(0, 0, 1)), radius, height).Shape();
}

} // namespace

FixtureSolid CountersinkPlate(double t) {
    const std::string name = "countersink-plate";
    constexpr double kLength = 0.06;
    constexpr double kWidth = 0.04;
    constexpr double kHoleRadius = 0.005;
    constexpr double kWallTop = 0.0008; // the hole wall keeps z 0 to here; the cone rises at 45 degrees above
    if (t <= kWallTop) {
        throw std::invalid_argument(name + ": plate too thin for the countersink");
    }
    const double x = kLength / 2;
    const double y = kWidth / 2;
    const double sinkDepth = t - kWallTop;
    const double topRadius = kHoleRadius + sinkDepth;
    const TopoDS_Shape plate = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), gp_Pnt(kLength, kWidth, t)).Shape();
    const TopoDS_Shape hole = Cylinder(x, y, -t, kHoleRadius, 3 * t);
    // The cone runs on past the top face so the cut leaves no sliver.
    const TopoDS_Shape sink =
        BRepPrimAPI_MakeCone(gp_Ax2(gp_Pnt(x, y, kWallTop), gp_Dir(0, 0, 1)), kHoleRadius, kHoleRadius + 2 * t, 2 * t)
            .Shape();
    const TopoDS_Shape cut = BRepAlgoAPI_Cut(BRepAlgoAPI_Cut(plate, hole).Shape(), sink).Shape();
    FixtureFacts f = PlateFacts(kLength, kWidth, t);
    const double frustum =
        kPi * sinkDepth / 3 * (topRadius * topRadius + topRadius * kHoleRadius + kHoleRadius * kHoleRadius);
    f.volume -= kPi * kHoleRadius * kHoleRadius * kWallTop + frustum;
    f.cylindricalFaces = 1;
    f.conicalFaces = 1;
    f.holes = 1;
    return MakeFixtureSolid(name, f, cut);
}

FixtureSolid ThreeBossPlate(double t) {
    const std::string name = "three-boss-plate";
    constexpr double kLength = 0.1;
    constexpr double kWidth = 0.04;
    constexpr double kOuterRadius = 0.01;
    constexpr double kHeight = 0.005; // of the boss's top above the plate's top face
    if (t <= 0.0 || t >= kHeight) {
        throw std::invalid_argument(name + ": the wall must be thinner than the boss is high");
    }
    const double innerRadius = kOuterRadius - t;
    const double y = kWidth / 2;
    TopoDS_Shape shape = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), gp_Pnt(kLength, kWidth, t)).Shape();
    for (const double x : {0.02, 0.05, 0.08}) {
        shape = BRepAlgoAPI_Fuse(shape, Cylinder(x, y, 0.0, kOuterRadius, t + kHeight)).Shape();
        shape = BRepAlgoAPI_Cut(shape, Cylinder(x, y, -t, innerRadius, t + kHeight)).Shape();
    }
    FixtureFacts f = PlateFacts(kLength, kWidth, t);
    const double boss = kPi * kOuterRadius * kOuterRadius * kHeight - kPi * innerRadius * innerRadius * (kHeight - t);
    f.volume += 3 * (boss - kPi * innerRadius * innerRadius * t);
    f.planarFaces = 6 + 3 * 2;
    f.cylindricalFaces = 3 * 2;
    f.holes = 3;
    f.boxMax[2] = t + kHeight;
    return MakeFixtureSolid(name, f, shape);
}

std::vector<FixtureSolid> AnalysisFixtures() {
    return {CountersinkPlate(), ThreeBossPlate()};
}

} // namespace zrl::testing

#include "testing/UnfoldFixtures.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <TopTools_ListOfShape.hxx>
#include <gp_Ax2.hxx>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "testing/FixtureShape.h"

namespace zrl::testing {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;

// A cylinder normal to the XY plane through (x, y), reaching from below z = -reach to above z = height + reach.
TopoDS_Shape Drill(double x, double y, double radius, double height, double reach) {
    return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x, y, -reach), gp_Dir(0, 0, 1)), radius, height + 2 * reach).Shape();
}

TopoDS_Shape Cut(const TopoDS_Shape& solid, const TopTools_ListOfShape& tools, const std::string& name) {
    BRepAlgoAPI_Cut cut;
    TopTools_ListOfShape arguments;
    arguments.Append(solid);
    cut.SetArguments(arguments);
    cut.SetTools(tools);
    cut.Build();
    if (!cut.IsDone()) {
        throw std::logic_error(name + ": the cut failed");
    }
    return cut.Shape();
}

} // namespace

FixtureSolid LBracketWithHole(const LBracketParams& p, double holeRadius, double fromTangent) {
    const std::string name = "l-bracket-with-hole";
    const FixtureSolid l = LBracket(p);
    const double t = p.thickness;
    const double tangentX = p.legA - (p.innerRadius + t) * std::tan(p.angle / 2);
    const double x = tangentX - fromTangent;
    if (holeRadius <= 0.0 || x - holeRadius <= 0.0 || fromTangent < holeRadius || 2 * holeRadius >= p.width) {
        throw std::invalid_argument(name + ": the hole must lie inside leg A's flat");
    }
    TopTools_ListOfShape tools;
    tools.Append(Drill(x, p.width / 2, holeRadius, t, t));
    FixtureFacts f = l.facts();
    f.volume -= std::numbers::pi * holeRadius * holeRadius * t;
    f.cylindricalFaces += 1;
    f.holes = 1;
    return MakeFixtureSolid(name, f, Cut(l.shape().shape, tools, name));
}

FixtureSolid PerforatedTray(const BoxParams& p, int rows, int columns, double holeRadius, double pitch, double gap) {
    const std::string name = "perforated-tray";
    const FixtureSolid box = BoxWithFlanges(p);
    const double t = p.thickness;
    const double r = p.innerRadius;
    const double setback = r + t;
    const double x0 = setback, x1 = p.length - setback;
    const double y0 = setback, y1 = p.breadth - setback;
    const double spanAlongX = (x1 - x0) - 2 * p.reliefWidth;
    const double spanAlongY = (y1 - y0) - 2 * p.reliefWidth;
    const double gridX = (columns - 1) * pitch + 2 * holeRadius;
    const double gridY = (rows - 1) * pitch + 2 * holeRadius;
    if (rows < 1 || columns < 1 || holeRadius <= 0.0 || pitch <= 2 * holeRadius || gridX >= x1 - x0 ||
        gridY >= y1 - y0 || gap <= 0.0 || gap >= spanAlongX || gap >= spanAlongY) {
        throw std::invalid_argument(name + ": the holes or the gaps do not fit the base");
    }
    TopTools_ListOfShape tools;
    const double xc = p.length / 2;
    const double yc = p.breadth / 2;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const double x = xc + (j - (columns - 1) / 2.0) * pitch;
            const double y = yc + (i - (rows - 1) / 2.0) * pitch;
            tools.Append(Drill(x, y, holeRadius, t, t));
        }
    }
    // The gaps take the bend and the flange away from the base's edge outwards, over the whole height.
    const double over = t;
    const double top = p.height + over;
    tools.Append(BRepPrimAPI_MakeBox(gp_Pnt(xc - gap / 2, y1, -over), gp_Pnt(xc + gap / 2, p.breadth + over, top)));
    tools.Append(BRepPrimAPI_MakeBox(gp_Pnt(xc - gap / 2, -over, -over), gp_Pnt(xc + gap / 2, y0, top)));
    tools.Append(BRepPrimAPI_MakeBox(gp_Pnt(x1, yc - gap / 2, -over), gp_Pnt(p.length + over, yc + gap / 2, top)));
    tools.Append(BRepPrimAPI_MakeBox(gp_Pnt(-over, yc - gap / 2, -over), gp_Pnt(x0, yc + gap / 2, top)));
    FixtureFacts f = box.facts();
    const double flangeMidLength = kQuarterTurn * (r + t / 2) + (p.height - setback);
    f.volume -= rows * columns * std::numbers::pi * holeRadius * holeRadius * t + 4 * gap * t * flangeMidLength;
    f.bends.assign(8, {r, kQuarterTurn});
    f.planarFaces = 2 + 8 * 5 + 4 * 3;
    f.cylindricalFaces = 8 * 2 + rows * columns;
    f.holes = rows * columns;
    return MakeFixtureSolid(name, f, Cut(box.shape().shape, tools, name));
}

} // namespace zrl::testing

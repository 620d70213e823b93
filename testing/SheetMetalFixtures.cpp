#include "testing/SheetMetalFixtures.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepTools.hxx>
#include <BRepTools_Modification.hxx>
#include <BRepTools_Modifier.hxx>
#include <BRep_Builder.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec2d.hxx>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <numeric>
#include <stdexcept>
#include <string>

#include "testing/FixtureShape.h"
#include "testing/internal/StripSection.h"

namespace zrl::testing {
namespace {

using internal::Point2;
using internal::Rect2;
using internal::Section;
using internal::SectionEdge;
using internal::StripWalk;

constexpr double kPi = std::numbers::pi;
constexpr double kQuarterTurn = kPi / 2;

void require(bool ok, const std::string& fixture, const char* what) {
    if (!ok)
        throw std::invalid_argument(fixture + ": " + what);
}

// ---- building with OpenCASCADE -------------------------------------------------------------

// Sections lie in the XZ plane (u along X, v along Z) and are swept along +Y.
gp_Pnt onPlane(Point2 p, double y) {
    return {p.u, y, p.v};
}

TopoDS_Face sectionFace(const Section& section, double y) {
    BRepBuilderAPI_MakeWire wire;
    for (const SectionEdge& e : section.edges) {
        if (e.arc) {
            const Handle(Geom_TrimmedCurve) arc =
                GC_MakeArcOfCircle(onPlane(e.from, y), onPlane(e.middle(), y), onPlane(e.to, y)).Value();
            wire.Add(BRepBuilderAPI_MakeEdge(arc).Edge());
        } else {
            wire.Add(BRepBuilderAPI_MakeEdge(onPlane(e.from, y), onPlane(e.to, y)).Edge());
        }
    }
    if (!wire.IsDone())
        throw std::logic_error("fixture section is not a closed chain of edges");
    BRepBuilderAPI_MakeFace face(wire.Wire(), true);
    if (!face.IsDone())
        throw std::logic_error("fixture section is not planar");
    return face.Face();
}

TopoDS_Shape sweepAlongY(const Section& section, double y0, double length) {
    return BRepPrimAPI_MakePrism(sectionFace(section, y0), gp_Vec(0, length, 0)).Shape();
}

TopoDS_Shape box(double x0, double y0, double z0, double x1, double y1, double z1) {
    return BRepPrimAPI_MakeBox(gp_Pnt(x0, y0, z0), gp_Pnt(x1, y1, z1)).Shape();
}

// A cylinder of `radius` whose axis runs from `base` along `dir` for `height`.
TopoDS_Shape cylinder(gp_Pnt base, gp_Dir dir, double radius, double height) {
    return BRepPrimAPI_MakeCylinder(gp_Ax2(base, dir), radius, height).Shape();
}

TopoDS_Shape boolean(BRepAlgoAPI_BooleanOperation&& op, const TopoDS_Shape& body,
                     std::initializer_list<TopoDS_Shape> tools) {
    TopTools_ListOfShape arguments;
    arguments.Append(body);
    TopTools_ListOfShape toolList;
    for (const TopoDS_Shape& t : tools)
        toolList.Append(t);
    op.SetArguments(arguments);
    op.SetTools(toolList);
    op.Build();
    if (!op.IsDone() || op.HasErrors())
        throw std::logic_error("fixture boolean operation failed");
    return op.Shape();
}

TopoDS_Shape cut(const TopoDS_Shape& body, std::initializer_list<TopoDS_Shape> tools) {
    return boolean(BRepAlgoAPI_Cut(), body, tools);
}

TopoDS_Shape fuse(const TopoDS_Shape& body, std::initializer_list<TopoDS_Shape> tools) {
    return boolean(BRepAlgoAPI_Fuse(), body, tools);
}

// Turns a shape by `angle` about the Z axis, then moves it by `offset`.
TopoDS_Shape placed(const TopoDS_Shape& shape, double angle, gp_Vec offset) {
    gp_Trsf turn;
    turn.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), angle);
    gp_Trsf move;
    move.SetTranslation(offset);
    return BRepBuilderAPI_Transform(shape, move * turn, true).Shape();
}

// Merges the coplanar and coaxial pieces booleans leave, and answers the one solid of the result.
TopoDS_Shape oneSolid(const TopoDS_Shape& shape, const std::string& fixture) {
    ShapeUpgrade_UnifySameDomain unify(shape, true, true, true);
    unify.Build();
    TopoDS_Shape solid;
    int solids = 0;
    for (TopExp_Explorer it(unify.Shape(), TopAbs_SOLID); it.More(); it.Next(), ++solids)
        solid = it.Current();
    if (solids != 1)
        throw std::logic_error(fixture + ": the fixture is not one solid");
    if (!BRepCheck_Analyzer(solid).IsValid())
        throw std::logic_error(fixture + ": the fixture solid is not valid");
    return solid;
}

FixtureSolid makeFixture(const std::string& name, FixtureFacts facts, const TopoDS_Shape& shape) {
    auto held = std::make_shared<FixtureSolid::Shape>();
    held->shape = oneSolid(shape, name);
    return FixtureSolid(name, std::move(facts), std::move(held));
}

// ---- facts ----------------------------------------------------------------------------------

void setBox(FixtureFacts& f, double x0, double y0, double z0, double x1, double y1, double z1) {
    f.boxMin[0] = x0;
    f.boxMin[1] = y0;
    f.boxMin[2] = z0;
    f.boxMax[0] = x1;
    f.boxMax[1] = y1;
    f.boxMax[2] = z1;
}

// Box of a section swept along +Y from 0 for `width`.
void setBox(FixtureFacts& f, const Rect2& r, double width) {
    setBox(f, r.min.u, 0, r.min.v, r.max.u, width, r.max.v);
}

// Facts of a strip section swept for its width: the mid-surface length times the thickness is the
// section's area, so the volume is width * thickness * developed length.
FixtureFacts stripFacts(double thickness, double width, double developedLength, const Rect2& section) {
    FixtureFacts f;
    f.thickness = thickness;
    f.width = width;
    f.developedLength = developedLength;
    f.volume = width * thickness * developedLength;
    setBox(f, section, width);
    return f;
}

FixtureFacts plateFacts(const PlateParams& p) {
    FixtureFacts f;
    f.thickness = p.thickness;
    f.width = p.width;
    f.developedLength = p.length;
    f.volume = p.length * p.width * p.thickness;
    f.planarFaces = 6;
    setBox(f, 0, 0, 0, p.length, p.width, p.thickness);
    return f;
}

void requirePlate(const PlateParams& p, const std::string& name, double minLength, double minWidth) {
    require(p.thickness > 0.0, name, "thickness must be positive");
    require(p.length > minLength, name, "plate too short for its features");
    require(p.width > minWidth, name, "plate too narrow for its features");
}

void requireSheet(const std::string& name, double thickness, double innerRadius, double width) {
    require(thickness > 0.0, name, "thickness must be positive");
    require(innerRadius >= 0.0, name, "inner radius must not be negative");
    require(width > 0.0, name, "width must be positive");
}

// A bent strip: straight flats (mid-surface lengths) joined by bends of one inner radius and of
// signed angle (left of the walk > 0, right < 0), walked from `start` heading `heading` along the
// side that stays outside the first bend.
struct BentStrip {
    Section section;
    FixtureFacts facts;
};

BentStrip bentStrip(const std::string& name, double thickness, double innerRadius, double width, Point2 start,
                    double heading, const std::vector<double>& flats, const std::vector<double>& angles) {
    requireSheet(name, thickness, innerRadius, width);
    StripWalk walk(start, heading, thickness);
    for (std::size_t i = 0; i < flats.size(); ++i) {
        require(flats[i] > 0.0, name, "flanges too short for the bends");
        walk.flat(flats[i]);
        if (i < angles.size())
            walk.bend(innerRadius, angles[i]);
    }
    BentStrip strip{walk.section(), stripFacts(thickness, width, walk.midLength(), walk.section().bounds())};
    for (double angle : angles)
        strip.facts.bends.push_back({innerRadius, std::abs(angle)});
    // Faces: the inner and outer side of each flat, the two ends and the two caps are planes; each
    // bend has an outer cylinder and, unless sharp inside, an inner one.
    strip.facts.planarFaces = 2 * static_cast<int>(flats.size()) + 4;
    strip.facts.cylindricalFaces = static_cast<int>(angles.size()) * (innerRadius > 0.0 ? 2 : 1);
    return strip;
}

FixtureSolid sweptStrip(const std::string& name, const BentStrip& strip) {
    return makeFixture(name, strip.facts, sweepAlongY(strip.section, 0, strip.facts.width));
}

// The L-bracket: leg A along +X with its outer side on z = 0, bent up about an axis above it.
BentStrip lBracket(const LBracketParams& p, double innerRadius, const std::string& name) {
    require(p.angle > 0.0 && p.angle < kPi, name, "bend angle must lie between 0 and pi");
    const double setback = (innerRadius + p.thickness) * std::tan(p.angle / 2);
    return bentStrip(name, p.thickness, innerRadius, p.width, {0, 0}, 0.0, {p.legA - setback, p.legB - setback},
                     {p.angle});
}

// The integral of a smooth function over [a, b] by the composite Simpson rule, fine enough for the
// fixtures to agree with the kernel to 1e-9.
template <class F> double integrate(F f, double a, double b) {
    constexpr int kIntervals = 4096;
    const double h = (b - a) / kIntervals;
    double sum = f(a) + f(b);
    for (int i = 1; i < kIntervals; ++i)
        sum += f(a + i * h) * (i % 2 == 1 ? 4.0 : 2.0);
    return sum * h / 3;
}

// The volume a radial drill of `holeRadius` takes out of one side of a tube wall: at height z in the drill it
// meets the wall from sqrt(ri^2 - z^2) to sqrt(ro^2 - z^2) over a chord of 2 sqrt(a^2 - z^2). With z = a sin(s)
// the integrand is smooth.
double tubeWallDrilled(double outerRadius, double innerRadius, double holeRadius) {
    const double a = holeRadius;
    return integrate(
        [&](double s) {
            const double z = a * std::sin(s), c = a * std::cos(s);
            return 2 * c * c *
                   (std::sqrt(outerRadius * outerRadius - z * z) - std::sqrt(innerRadius * innerRadius - z * z));
        },
        -kPi / 2, kPi / 2);
}

// Turns the frame of every cylinder a face lies on about the cylinder's axis so that the face's u range is
// centred on the seam (u = 0): the same faces, parametrised across the seam. The pcurves move along u with it.
class CentreCylindersOnSeam : public BRepTools_Modification {
public:
    Standard_Boolean NewSurface(const TopoDS_Face& face, Handle(Geom_Surface) & surface, TopLoc_Location& location,
                                Standard_Real& tolerance, Standard_Boolean& reverseWires,
                                Standard_Boolean& reverseFace) override {
        const double shift = uShift(face);
        if (shift == 0.0)
            return Standard_False;
        const Handle(Geom_CylindricalSurface) old =
            Handle(Geom_CylindricalSurface)::DownCast(BRep_Tool::Surface(face, location));
        gp_Ax3 frame = old->Position();
        // A direct frame measures u counter-clockwise about its axis, an indirect one clockwise.
        frame.Rotate(frame.Axis(), frame.Direct() ? shift : -shift);
        surface = new Geom_CylindricalSurface(frame, old->Radius());
        tolerance = BRep_Tool::Tolerance(face);
        reverseWires = reverseFace = Standard_False;
        return Standard_True;
    }
    Standard_Boolean NewCurve(const TopoDS_Edge&, Handle(Geom_Curve) &, TopLoc_Location&, Standard_Real&) override {
        return Standard_False;
    }
    Standard_Boolean NewPoint(const TopoDS_Vertex&, gp_Pnt&, Standard_Real&) override { return Standard_False; }
    Standard_Boolean NewCurve2d(const TopoDS_Edge& edge, const TopoDS_Face& face, const TopoDS_Edge&,
                                const TopoDS_Face&, Handle(Geom2d_Curve) & curve, Standard_Real& tolerance) override {
        const double shift = uShift(face);
        if (shift == 0.0)
            return Standard_False;
        double first = 0, last = 0;
        curve = Handle(Geom2d_Curve)::DownCast(BRep_Tool::CurveOnSurface(edge, face, first, last)->Copy());
        curve->Translate(gp_Vec2d(-shift, 0));
        tolerance = BRep_Tool::Tolerance(edge);
        return Standard_True;
    }
    Standard_Boolean NewParameter(const TopoDS_Vertex&, const TopoDS_Edge&, Standard_Real&, Standard_Real&) override {
        return Standard_False;
    }
    GeomAbs_Shape Continuity(const TopoDS_Edge& edge, const TopoDS_Face& f1, const TopoDS_Face& f2, const TopoDS_Edge&,
                             const TopoDS_Face&, const TopoDS_Face&) override {
        return BRep_Tool::Continuity(edge, f1, f2);
    }

private:
    // The middle of the face's u range on a cylinder, 0 for other faces.
    static double uShift(const TopoDS_Face& face) {
        TopLoc_Location location;
        if (Handle(Geom_CylindricalSurface)::DownCast(BRep_Tool::Surface(face, location)).IsNull())
            return 0.0;
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        BRepTools::UVBounds(face, u0, u1, v0, v1);
        return (u0 + u1) / 2;
    }
};

} // namespace

FixtureSolid MakeFixtureSolid(const std::string& name, FixtureFacts facts, const TopoDS_Shape& shape) {
    return makeFixture(name, std::move(facts), shape);
}

FixtureFacts PlateFacts(double length, double width, double t) {
    FixtureFacts f;
    f.thickness = t;
    f.width = width;
    f.developedLength = length;
    f.volume = length * width * t;
    f.planarFaces = 6;
    f.boxMax[0] = length;
    f.boxMax[1] = width;
    f.boxMax[2] = t;
    return f;
}

// ---- fixtures -------------------------------------------------------------------------------

FixtureSolid FlatPlate(const PlateParams& p) {
    requirePlate(p, "flat-plate", 0.0, 0.0);
    return makeFixture("flat-plate", plateFacts(p), box(0, 0, 0, p.length, p.width, p.thickness));
}

FixtureSolid LBracket(const LBracketParams& p) {
    return sweptStrip("l-bracket", lBracket(p, p.innerRadius, "l-bracket"));
}

FixtureSolid UChannel(const UChannelParams& p) {
    // Down flange A on x = 0, along the web on z = 0, up flange B: the outer sides on the walk's right.
    const double setback = p.innerRadius + p.thickness;
    return sweptStrip("u-channel",
                      bentStrip("u-channel", p.thickness, p.innerRadius, p.width, {0, p.flangeA}, -kQuarterTurn,
                                {p.flangeA - setback, p.web - 2 * setback, p.flangeB - setback},
                                {kQuarterTurn, kQuarterTurn}));
}

FixtureSolid ZJoggle(const ZJoggleParams& p) {
    // Flange A on z = 0, up the step, bent back the other way to flange B whose top is z = offset.
    const double setback = p.innerRadius + p.thickness;
    return sweptStrip("z-joggle", bentStrip("z-joggle", p.thickness, p.innerRadius, p.width, {0, 0}, 0.0,
                                            {p.flangeA - setback, p.offset - 2 * setback, p.flangeB - setback},
                                            {kQuarterTurn, -kQuarterTurn}));
}

FixtureSolid BoxWithFlanges(const BoxParams& p) {
    const std::string name = "box-with-flanges";
    const double t = p.thickness;
    const double r = p.innerRadius;
    const double c = p.reliefWidth;
    requireSheet(name, t, r, p.breadth);
    require(c > 0.0, name, "corner relief width must be positive");
    // The base's flat lies inside the bends; each bend and flange runs along a base edge, set back by
    // the relief width from both corners, so the corners are open.
    const double setback = r + t;
    const double x0 = setback, x1 = p.length - setback;
    const double y0 = setback, y1 = p.breadth - setback;
    const double flangeFlat = p.height - setback;
    const double spanAlongX = (x1 - x0) - 2 * c; // flanges on the y sides
    const double spanAlongY = (y1 - y0) - 2 * c; // flanges on the x sides
    require(flangeFlat > 0.0, name, "flanges too low for the bends");
    require(spanAlongX > 0.0 && spanAlongY > 0.0, name, "reliefs leave no flange");

    // One bend with its flange, in its own frame: the base edge on u = 0, outward along +u.
    StripWalk flange({0, 0}, 0.0, t);
    flange.bend(r, kQuarterTurn);
    flange.flat(flangeFlat);
    const TopoDS_Shape base = box(x0, y0, 0, x1, y1, t);
    const TopoDS_Shape plusX = placed(sweepAlongY(flange.section(), 0, spanAlongY), 0.0, gp_Vec(x1, y0 + c, 0));
    const TopoDS_Shape minusX = placed(sweepAlongY(flange.section(), 0, spanAlongY), kPi, gp_Vec(x0, y1 - c, 0));
    const TopoDS_Shape plusY =
        placed(sweepAlongY(flange.section(), 0, spanAlongX), kQuarterTurn, gp_Vec(x1 - c, y1, 0));
    const TopoDS_Shape minusY =
        placed(sweepAlongY(flange.section(), 0, spanAlongX), -kQuarterTurn, gp_Vec(x0 + c, y0, 0));

    FixtureFacts f;
    f.thickness = t;
    f.width = p.breadth;
    // Across the length: flange, bend, base, bend, flange.
    f.developedLength = (x1 - x0) + 2 * flange.midLength();
    f.volume = (x1 - x0) * (y1 - y0) * t + 2 * (spanAlongX + spanAlongY) * t * flange.midLength();
    f.bends.assign(4, {r, kQuarterTurn});
    // Faces: base top and bottom; per flange its inner, outer and end face and two caps; at each
    // corner the base's side shows on both edges beside the relief (two pieces per base edge).
    f.planarFaces = 2 + 4 * 5 + 4 * 2;
    f.cylindricalFaces = r > 0.0 ? 8 : 4;
    setBox(f, 0, 0, 0, p.length, p.breadth, p.height);
    return makeFixture(name, f, fuse(base, {plusX, minusX, plusY, minusY}));
}

FixtureSolid PlateWithHoles(const PlateParams& p) {
    const std::string name = "plate-with-holes";
    constexpr double kHoleRadius = 0.005;
    constexpr double kCutOutLength = 0.02, kCutOutWidth = 0.01;
    // Holes centred at a fifth of the length from either end, the cut-out in the middle.
    requirePlate(p, name, 0.05, kCutOutWidth);
    const double t = p.thickness;
    const double yc = p.width / 2;
    const TopoDS_Shape hole1 = cylinder(gp_Pnt(p.length / 5, yc, -t), gp_Dir(0, 0, 1), kHoleRadius, 3 * t);
    const TopoDS_Shape hole2 = cylinder(gp_Pnt(4 * p.length / 5, yc, -t), gp_Dir(0, 0, 1), kHoleRadius, 3 * t);
    const TopoDS_Shape cutOut = box((p.length - kCutOutLength) / 2, yc - kCutOutWidth / 2, -t,
                                    (p.length + kCutOutLength) / 2, yc + kCutOutWidth / 2, 2 * t);
    FixtureFacts f = plateFacts(p);
    f.volume -= (2 * kPi * kHoleRadius * kHoleRadius + kCutOutLength * kCutOutWidth) * t;
    f.planarFaces = 6 + 4; // the plate's and the cut-out's walls
    f.cylindricalFaces = 2;
    f.holes = 3;
    return makeFixture(name, f, cut(box(0, 0, 0, p.length, p.width, t), {hole1, hole2, cutOut}));
}

FixtureSolid LBracketHoleAcrossBend(const LBracketParams& p) {
    const std::string name = "l-bracket-hole-across-bend";
    const BentStrip l = lBracket(p, p.innerRadius, name);
    require(p.innerRadius > 0.0 && p.angle <= kQuarterTurn, name, "needs a rounded bend of at most a right angle");
    // A hole normal to leg A, centred on the tangent line where the bend starts and across the width's
    // middle: half of it lies in the flat, half in the bend, short of leg B.
    const double t = p.thickness;
    const double r = p.innerRadius;
    const double rho = 0.75 * r * std::sin(p.angle);
    const double tangentX = p.legA - (r + t) * std::tan(p.angle / 2);
    const TopoDS_Shape hole =
        cylinder(gp_Pnt(tangentX, p.width / 2, -t), gp_Dir(0, 0, 1), rho, l.facts.boxMax[2] + 2 * t);
    // Material removed: a half disc through the flat, and over the bend the sheet's vertical extent
    // between the outer and inner arcs at x = tangentX + xi, integrated over the other half disc
    // with xi = rho sin(phi).
    const auto bendDepth = [&](double phi) {
        const double xi = rho * std::sin(phi);
        const double depth = std::sqrt((r + t) * (r + t) - xi * xi) - std::sqrt(r * r - xi * xi);
        return 2 * rho * rho * std::cos(phi) * std::cos(phi) * depth;
    };
    FixtureFacts f = l.facts;
    f.volume -= kPi * rho * rho / 2 * t + integrate(bendDepth, 0.0, kQuarterTurn);
    f.cylindricalFaces += 1;
    f.holes = 1;
    return makeFixture(name, f, cut(sweepAlongY(l.section, 0, p.width), {hole}));
}

FixtureSolid RoundTube(const TubeParams& p) {
    const std::string name = "round-tube";
    const double d = p.outerSize, w = p.wall;
    require(w > 0.0 && 2 * w < d && p.length > 0.0, name, "wall must be positive and thinner than the radius");
    // Axis along +Y through (d/2, d/2) in XZ.
    const gp_Pnt axisStart(d / 2, 0, d / 2);
    const TopoDS_Shape outer = cylinder(axisStart, gp_Dir(0, 1, 0), d / 2, p.length);
    const TopoDS_Shape inner =
        cylinder(axisStart.Translated(gp_Vec(0, -w, 0)), gp_Dir(0, 1, 0), d / 2 - w, p.length + 2 * w);
    FixtureFacts f;
    f.thickness = w;
    f.width = p.length;
    f.developedLength = kPi * (d - w); // the mid-surface's circumference
    f.volume = p.length * w * f.developedLength;
    f.planarFaces = 2; // the two end rings
    f.cylindricalFaces = 2;
    setBox(f, 0, 0, 0, d, p.length, d);
    return makeFixture(name, f, cut(outer, {inner}));
}

FixtureSolid SquareTube(const TubeParams& p) {
    const std::string name = "square-tube";
    const double s = p.outerSize, w = p.wall, rc = p.cornerRadius;
    require(w > 0.0 && 2 * w < s && p.length > 0.0, name, "wall must be positive and thinner than half the side");
    require(rc >= w && 2 * rc < s, name, "corner radius must lie between the wall and half the side");
    const double ri = rc - w;
    const Section outer = Section::roundedRectangle({0, 0}, {s, s}, rc);
    const Section inner = Section::roundedRectangle({w, w}, {s - w, s - w}, ri);
    FixtureFacts f;
    f.thickness = w;
    f.width = p.length;
    // Mid-surface: four straight sides between the corner arcs, four quarter arcs of radius ri + w/2.
    f.developedLength = 4 * (s - 2 * rc) + 2 * kPi * (ri + w / 2);
    f.volume = p.length * w * f.developedLength;
    f.bends.assign(4, {ri, kQuarterTurn});
    f.planarFaces = 4 + 4 + 2;                   // outer and inner sides, the two end rings
    f.cylindricalFaces = 4 + (ri > 0.0 ? 4 : 0); // outer corners, inner corners unless sharp
    setBox(f, 0, 0, 0, s, p.length, s);
    return makeFixture(name, f, cut(sweepAlongY(outer, 0, p.length), {sweepAlongY(inner, -w, p.length + 2 * w)}));
}

FixtureSolid SharpL(const LBracketParams& p, bool bothCornersSharp) {
    const std::string name = bothCornersSharp ? "sharp-l-both-corners" : "sharp-l";
    if (!bothCornersSharp) {
        // Sharp inside, the outside rounded with radius t.
        return sweptStrip(name, lBracket(p, 0.0, name));
    }
    const double t = p.thickness;
    requireSheet(name, t, 0.0, p.width);
    require(p.angle > 0.0 && p.angle < kPi, name, "bend angle must lie between 0 and pi");
    const double setback = t * std::tan(p.angle / 2); // of the inner corner from the outer one
    require(p.legA > setback && p.legB > setback, name, "legs too short for the thickness");
    // Outer side: (0,0) to the corner V, then leg B; inner side t inside both.
    const Point2 corner{p.legA, 0};
    const Point2 endOuter{corner.u + p.legB * std::cos(p.angle), corner.v + p.legB * std::sin(p.angle)};
    const Point2 endInner{endOuter.u - t * std::sin(p.angle), endOuter.v + t * std::cos(p.angle)};
    const Section section = Section::polygon({{0, 0}, corner, endOuter, endInner, {p.legA - setback, t}, {0, t}});
    FixtureFacts f = stripFacts(t, p.width, p.legA + p.legB - setback, section.bounds());
    f.bends = {{0.0, p.angle}};
    f.planarFaces = 8; // the six sides of the section and the two caps
    return makeFixture(name, f, sweepAlongY(section, 0, p.width));
}

FixtureSolid NotchedPlate(const PlateParams& p) {
    const std::string name = "notched-plate";
    constexpr double kSlotWidth = 0.004, kSlotDepth = 0.015;
    requirePlate(p, name, kSlotWidth, kSlotDepth);
    const double t = p.thickness;
    // The slot runs in from the long edge on y = 0, in the middle of the length.
    const TopoDS_Shape slot = box((p.length - kSlotWidth) / 2, -t, -t, (p.length + kSlotWidth) / 2, kSlotDepth, 2 * t);
    FixtureFacts f = plateFacts(p);
    f.volume -= kSlotWidth * kSlotDepth * t;
    f.planarFaces = 6 + 1 + 3; // the slot parts the edge face in two and adds its three walls
    return makeFixture(name, f, cut(box(0, 0, 0, p.length, p.width, t), {slot}));
}

FixtureSolid SlitPlate(const PlateParams& p) {
    const std::string name = "slit-plate";
    constexpr double kSlitDepth = 0.015;
    requirePlate(p, name, 0.0, kSlitDepth);
    const double mid = p.length / 2;
    // The outline runs along y = 0 to the slit, up to its bottom, back down the same edge and on round the
    // plate: the slit's two walls are one face, met from both sides.
    const gp_Pnt corner(0, 0, 0), mouth(mid, 0, 0), bottom(mid, kSlitDepth, 0), right(p.length, 0, 0),
        far(p.length, p.width, 0), left(0, p.width, 0);
    const TopoDS_Edge slit = BRepBuilderAPI_MakeEdge(mouth, bottom);
    BRep_Builder builder;
    TopoDS_Wire outline;
    builder.MakeWire(outline);
    for (const TopoDS_Shape& edge : {TopoDS_Shape(BRepBuilderAPI_MakeEdge(corner, mouth).Edge()), TopoDS_Shape(slit),
                                     slit.Reversed(), TopoDS_Shape(BRepBuilderAPI_MakeEdge(mouth, right).Edge()),
                                     TopoDS_Shape(BRepBuilderAPI_MakeEdge(right, far).Edge()),
                                     TopoDS_Shape(BRepBuilderAPI_MakeEdge(far, left).Edge()),
                                     TopoDS_Shape(BRepBuilderAPI_MakeEdge(left, corner).Edge())})
        builder.Add(outline, edge);
    outline.Closed(true);
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()), outline, true).Face();
    const TopoDS_Shape prism = BRepPrimAPI_MakePrism(face, gp_Vec(0, 0, p.thickness)).Shape();
    FixtureFacts f = plateFacts(p);
    f.planarFaces = 6 + 1 + 1; // the slit parts the edge face in two and adds its one wall
    // Not through makeFixture: the kernel's check calls a face met from both sides invalid.
    auto held = std::make_shared<FixtureSolid::Shape>();
    for (TopExp_Explorer it(prism, TopAbs_SOLID); it.More(); it.Next())
        held->shape = it.Current();
    if (held->shape.IsNull())
        throw std::logic_error(name + ": the fixture is not one solid");
    return FixtureSolid(name, std::move(f), std::move(held));
}

FixtureSolid CountersinkBoss(const PlateParams& p) {
    const std::string name = "countersink-boss";
    constexpr double kHoleRadius = 0.003;
    constexpr double kSinkDepth = 0.001; // a 90-degree countersink, 8 mm across at the top
    constexpr double kSinkRadius = kHoleRadius + kSinkDepth;
    constexpr double kBossRadius = 0.005;
    requirePlate(p, name, 0.04, 2 * kBossRadius);
    require(p.thickness > kSinkDepth, name, "plate too thin for the countersink");
    const double t = p.thickness;
    const double bossHeight = t / 2;
    const double yc = p.width / 2;
    const gp_Dir up(0, 0, 1);
    const TopoDS_Shape hole = cylinder(gp_Pnt(0.3 * p.length, yc, -t), up, kHoleRadius, 3 * t);
    // The cone runs past the top face so the cut leaves no sliver; its half angle is 45 degrees.
    const TopoDS_Shape sink = BRepPrimAPI_MakeCone(gp_Ax2(gp_Pnt(0.3 * p.length, yc, t - kSinkDepth), up), kHoleRadius,
                                                   kSinkRadius + kSinkDepth, 2 * kSinkDepth)
                                  .Shape();
    const TopoDS_Shape boss = cylinder(gp_Pnt(0.7 * p.length, yc, t), up, kBossRadius, bossHeight);
    FixtureFacts f = plateFacts(p);
    const double frustum =
        kPi * kSinkDepth / 3 * (kSinkRadius * kSinkRadius + kSinkRadius * kHoleRadius + kHoleRadius * kHoleRadius);
    f.volume +=
        -kPi * kHoleRadius * kHoleRadius * (t - kSinkDepth) - frustum + kPi * kBossRadius * kBossRadius * bossHeight;
    f.planarFaces = 6 + 1;  // the plate and the boss's top
    f.cylindricalFaces = 2; // the hole's wall and the boss's side
    f.conicalFaces = 1;
    f.holes = 1;
    f.boxMax[2] = t + bossHeight;
    return makeFixture(name, f, fuse(cut(box(0, 0, 0, p.length, p.width, t), {hole, sink}), {boss}));
}

FixtureSolid AsBSplines(const FixtureSolid& fixture) {
    const std::string name = fixture.name() + "-b-spline";
    BRepBuilderAPI_NurbsConvert nurbs(fixture.shape().shape, true);
    if (!nurbs.IsDone())
        throw std::logic_error(name + ": the conversion failed");
    FixtureFacts f = fixture.facts();
    f.otherFaces = f.totalFaces();
    f.planarFaces = f.cylindricalFaces = f.conicalFaces = 0;
    return makeFixture(name, f, nurbs.Shape());
}

FixtureSolid LBracketAsBSplines(const LBracketParams& p) {
    return AsBSplines(LBracket(p));
}

FixtureSolid RoundTubeHoleThroughSeam(const TubeParams& p) {
    const std::string name = "round-tube-hole-through-seam";
    constexpr double kHoleRadius = 0.003;
    const double d = p.outerSize, w = p.wall;
    require(w > 0.0 && 2 * w < d && p.length > 2 * kHoleRadius, name,
            "wall must be positive and thinner than the radius, the tube longer than the hole");
    require(kHoleRadius < d / 2 - w, name, "the hole must be narrower than the bore");
    // Both walls with their seam on the +x side (u = 0), where the hole runs through them.
    const gp_Pnt axisStart(d / 2, 0, d / 2);
    const gp_Dir along(0, 1, 0), seamSide(1, 0, 0);
    const TopoDS_Shape outer = BRepPrimAPI_MakeCylinder(gp_Ax2(axisStart, along, seamSide), d / 2, p.length).Shape();
    const TopoDS_Shape inner = BRepPrimAPI_MakeCylinder(gp_Ax2(axisStart.Translated(gp_Vec(0, -w, 0)), along, seamSide),
                                                        d / 2 - w, p.length + 2 * w)
                                   .Shape();
    const TopoDS_Shape drill = cylinder(gp_Pnt(d / 2, p.length / 2, d / 2), seamSide, kHoleRadius, d);
    FixtureFacts f;
    f.thickness = w;
    f.width = p.length;
    f.developedLength = kPi * (d - w);
    f.volume = p.length * w * f.developedLength - tubeWallDrilled(d / 2, d / 2 - w, kHoleRadius);
    f.planarFaces = 2;
    f.cylindricalFaces = 3; // the walls and the hole's wall
    f.holes = 1;
    setBox(f, 0, 0, 0, d, p.length, d);
    return makeFixture(name, f, cut(cut(outer, {inner}), {drill}));
}

FixtureSolid RoundTubeIndirectAxis(const TubeParams& p) {
    // The tube mirrored in its own plane of symmetry x = d/2: the same solid, its cylinders on indirect frames.
    const FixtureSolid plain = RoundTube(p);
    gp_Trsf mirror;
    mirror.SetMirror(gp_Ax2(gp_Pnt(p.outerSize / 2, 0, 0), gp_Dir(1, 0, 0)));
    return makeFixture("round-tube-indirect-axis", plain.facts(),
                       BRepBuilderAPI_Transform(plain.shape().shape, mirror, true).Shape());
}

FixtureSolid ThreeTouchingSheets(double size) {
    const std::string name = "three-touching-sheets";
    require(size > 0.0, name, "the sheets must have a size");
    auto square = [&](double x0, double y0) {
        return BRepBuilderAPI_MakeFace(gp_Pln(), x0, x0 + size, y0, y0 + size).Face();
    };
    TopoDS_Compound sheets;
    BRep_Builder builder;
    builder.MakeCompound(sheets);
    for (const TopoDS_Face& face : {square(0, 0), square(size, 0), square(2 * size, size)})
        builder.Add(sheets, face);
    if (!BRepCheck_Analyzer(sheets).IsValid())
        throw std::logic_error(name + ": the sheets are not valid");
    FixtureFacts f;
    f.width = size;
    f.planarFaces = 3;
    setBox(f, 0, 0, 0, 3 * size, 2 * size, 0);
    auto held = std::make_shared<FixtureSolid::Shape>();
    held->shape = sheets;
    return FixtureSolid(name, f, std::move(held));
}

FixtureSolid HatChannel(const HatParams& p) {
    const std::string name = "hat-channel";
    return sweptStrip(name, bentStrip(name, p.thickness, p.innerRadius, p.width, {0, 0}, 0.0,
                                      {p.brim, p.wall, p.top, p.wall, p.brim},
                                      {kQuarterTurn, -kQuarterTurn, -kQuarterTurn, kQuarterTurn}));
}

FixtureSolid InnerSurfaceSheet(const FixtureSolid& bent) {
    const std::string name = bent.name() + "-inner-sheet";
    const FixtureFacts& facts = bent.facts();
    constexpr double kAreaTolerance = 1e-10; // square metres
    constexpr double kAxisTolerance = 1e-9;
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(bent.shape().shape, TopAbs_FACE, faces);
    // Caps face along Y; an end face is a plane across the strip, one thickness by the width.
    struct FaceFacts {
        bool plane = false;
        gp_Dir normal;
        double area = 0.0;
        gp_Pnt centre;
    };
    std::vector<FaceFacts> info(faces.Extent());
    std::vector<bool> kept(faces.Extent(), false);
    for (int i = 1; i <= faces.Extent(); ++i) {
        const TopoDS_Face& face = TopoDS::Face(faces(i));
        FaceFacts& f = info[i - 1];
        GProp_GProps props;
        BRepGProp::SurfaceProperties(face, props);
        f.area = props.Mass();
        f.centre = props.CentreOfMass();
        const BRepAdaptor_Surface surface(face);
        f.plane = surface.GetType() == GeomAbs_Plane;
        if (f.plane) {
            f.normal = surface.Plane().Axis().Direction();
            if (face.Orientation() == TopAbs_REVERSED)
                f.normal.Reverse();
        }
        const bool cap = f.plane && std::abs(std::abs(f.normal.Y()) - 1.0) < kAxisTolerance;
        const bool end = f.plane && !cap && std::abs(f.area - facts.thickness * facts.width) < kAreaTolerance;
        kept[i - 1] = !cap && !end;
    }
    // The kept faces part into the two sides of the strip; the outer side holds the lowest face looking down.
    std::vector<int> side(faces.Extent());
    std::iota(side.begin(), side.end(), 0);
    const std::function<int(int)> root = [&](int i) { return side[i] == i ? i : side[i] = root(side[i]); };
    TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
    TopExp::MapShapesAndAncestors(bent.shape().shape, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
    for (int e = 1; e <= edgeFaces.Extent(); ++e) {
        std::vector<int> around;
        for (const TopoDS_Shape& face : edgeFaces(e)) {
            const int i = faces.FindIndex(face) - 1;
            if (i >= 0 && kept[i])
                around.push_back(i);
        }
        for (std::size_t k = 1; k < around.size(); ++k)
            side[root(around[k])] = root(around[0]);
    }
    int lowest = -1;
    std::vector<int> roots;
    for (int i = 0; i < faces.Extent(); ++i) {
        if (!kept[i])
            continue;
        if (std::find(roots.begin(), roots.end(), root(i)) == roots.end())
            roots.push_back(root(i));
        const bool down = info[i].plane && info[i].normal.Z() < -1.0 + kAxisTolerance;
        if (down && (lowest < 0 || info[i].centre.Z() < info[lowest].centre.Z()))
            lowest = i;
    }
    require(roots.size() == 2 && lowest >= 0, name, "the solid does not part into two sides");
    BRep_Builder builder;
    TopoDS_Shell shell;
    builder.MakeShell(shell);
    FixtureFacts f = facts;
    f.volume = 0.0;
    f.planarFaces = f.cylindricalFaces = f.conicalFaces = f.otherFaces = 0;
    for (int i = 0; i < faces.Extent(); ++i) {
        if (!kept[i] || root(i) == root(lowest))
            continue;
        builder.Add(shell, faces(i + 1));
        ++(info[i].plane ? f.planarFaces : f.cylindricalFaces);
    }
    shell.Closed(false);
    if (!BRepCheck_Analyzer(shell).IsValid())
        throw std::logic_error(name + ": the inner sheet is not valid");
    auto held = std::make_shared<FixtureSolid::Shape>();
    held->shape = shell;
    return FixtureSolid(name, f, std::move(held));
}

FixtureSolid BoxWithFlangesBendsAcrossSeam(const BoxParams& p) {
    const FixtureSolid plain = BoxWithFlanges(p);
    BRepTools_Modifier modifier(plain.shape().shape, new CentreCylindersOnSeam());
    if (!modifier.IsDone())
        throw std::logic_error("box-with-flanges-bends-across-seam: the bends could not be turned");
    return makeFixture("box-with-flanges-bends-across-seam", plain.facts(),
                       modifier.ModifiedShape(plain.shape().shape));
}

std::vector<FixtureSolid> FormFixtures() {
    return {LBracketAsBSplines(), RoundTubeHoleThroughSeam()};
}

std::vector<FixtureSolid> AllFixtures() {
    return {FlatPlate(),
            LBracket(),
            UChannel(),
            ZJoggle(),
            BoxWithFlanges(),
            PlateWithHoles(),
            LBracketHoleAcrossBend(),
            RoundTube(),
            SquareTube(),
            SharpL(),
            SharpL({}, true),
            NotchedPlate(),
            CountersinkBoss(),
            RoundTubeIndirectAxis(),
            BoxWithFlangesBendsAcrossSeam()};
}

} // namespace zrl::testing

// The fixtures against their own facts: what OpenCASCADE measures on each solid (volume, faces by
// surface type, bounding box, validity) must agree with the facts computed from the parameters.
#include <gtest/gtest.h>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <STEPControl_Controller.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "platform/base/LeakCheck.h"
#include "platform/os/tests/OsTestSupport.h"
#include "testing/FixtureShape.h"
#include "testing/UnfoldFixtures.h"

namespace zrl::testing {
namespace {

constexpr double kVolumeRel = 1e-9; // analytic against measured volume, relative
// Metres, box corners: the optimal box may widen a trimmed curved face by the kernel's confusion
// tolerance (1e-7).
constexpr double kLength = 2e-7;
constexpr double kPi = std::numbers::pi;

struct Measured {
    double volume = 0.0;
    int planar = 0, cylindrical = 0, conical = 0, other = 0;
    int solids = 0;
    bool closed = true;
    double boxMin[3] = {0, 0, 0}, boxMax[3] = {0, 0, 0};
};

Measured measure(const TopoDS_Shape& shape) {
    Measured m;
    GProp_GProps props;
    BRepGProp::VolumeProperties(shape, props, 1e-12, true);
    m.volume = props.Mass();
    for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next()) {
        switch (BRepAdaptor_Surface(TopoDS::Face(it.Current())).GetType()) {
        case GeomAbs_Plane:
            ++m.planar;
            break;
        case GeomAbs_Cylinder:
            ++m.cylindrical;
            break;
        case GeomAbs_Cone:
            ++m.conical;
            break;
        default:
            ++m.other;
            break;
        }
    }
    for (TopExp_Explorer it(shape, TopAbs_SOLID); it.More(); it.Next())
        ++m.solids;
    for (TopExp_Explorer it(shape, TopAbs_SHELL); it.More(); it.Next())
        m.closed = m.closed && BRep_Tool::IsClosed(it.Current());
    Bnd_Box box;
    BRepBndLib::AddOptimal(shape, box, false, false);
    box.Get(m.boxMin[0], m.boxMin[1], m.boxMin[2], m.boxMax[0], m.boxMax[1], m.boxMax[2]);
    return m;
}

// Checks one fixture's solid against its facts.
void expectMatchesFacts(const FixtureSolid& fixture) {
    SCOPED_TRACE(fixture.name());
    const FixtureFacts& f = fixture.facts();
    const TopoDS_Shape& shape = fixture.shape().shape;
    const Measured m = measure(shape);
    EXPECT_TRUE(BRepCheck_Analyzer(shape).IsValid());
    EXPECT_EQ(shape.ShapeType(), TopAbs_SOLID);
    EXPECT_EQ(m.solids, 1);
    EXPECT_TRUE(m.closed);
    EXPECT_NEAR(m.volume, f.volume, kVolumeRel * f.volume);
    EXPECT_EQ(m.planar, f.planarFaces);
    EXPECT_EQ(m.cylindrical, f.cylindricalFaces);
    EXPECT_EQ(m.conical, f.conicalFaces);
    EXPECT_EQ(m.other, f.otherFaces);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(m.boxMin[i], f.boxMin[i], kLength) << "axis " << i;
        EXPECT_NEAR(m.boxMax[i], f.boxMax[i], kLength) << "axis " << i;
    }
    // A sheet: the volume is the mid-surface's area times the thickness, where the part is one strip.
    if (f.holes == 0 && f.conicalFaces == 0 && !fixture.name().starts_with("box-with-flanges") &&
        fixture.name() != "notched-plate") {
        EXPECT_NEAR(f.volume, f.width * f.thickness * f.developedLength, kVolumeRel * f.volume);
    }
}

TEST(SheetMetalFixtures, EveryFixtureMatchesItsFacts) {
    const std::vector<FixtureSolid> all = AllFixtures();
    ASSERT_EQ(all.size(), 15u);
    for (const FixtureSolid& fixture : all)
        expectMatchesFacts(fixture);
}

// The other forms: each matches its facts as built and read back from a STEP file, and has the feature it is there
// for (the walls' seam where the hole is, the indirect frames, the sheets touching where the facts say).
// The unfold's parts: the L-bracket with a hole in leg A and the tray of 400 holes and eight flanges.
TEST(SheetMetalFixtures, UnfoldFixturesMatchTheirFacts) {
    expectMatchesFacts(LBracketWithHole());
    const FixtureSolid tray = PerforatedTray();
    expectMatchesFacts(tray);
    EXPECT_EQ(tray.facts().totalFaces(), 470);
    EXPECT_THROW(LBracketWithHole({}, 0.004, 0.002), std::invalid_argument) << "the hole would reach the bend";
}

TEST(SheetMetalFixtures, FormsMatchTheirFactsAndSurviveStep) {
    const zrl::os::test::TempFolder dir("zrl-fixture-forms");
    std::vector<FixtureSolid> all = FormFixtures();
    ASSERT_EQ(all.size(), 2u);
    for (const FixtureSolid& more : {RoundTubeIndirectAxis(), BoxWithFlangesBendsAcrossSeam(), ThreeTouchingSheets()})
        all.push_back(more);
    for (const FixtureSolid& fixture : all) {
        if (fixture.shape().shape.ShapeType() == TopAbs_SOLID)
            expectMatchesFacts(fixture);
        SCOPED_TRACE(fixture.name());
        const std::filesystem::path step = dir / (fixture.name() + ".step");
        ASSERT_TRUE(fixture.writeStep(step));
        zrl::RunOnceUnchecked([] { STEPControl_Controller::Init(); });
        STEPControl_Reader reader;
        ASSERT_EQ(reader.ReadFile(step.c_str()), IFSelect_RetDone);
        reader.SetSystemLengthUnit(1000.0);
        reader.TransferRoots();
        const TopoDS_Shape back = reader.OneShape();
        EXPECT_TRUE(BRepCheck_Analyzer(back).IsValid());
        const Measured m = measure(back), built = measure(fixture.shape().shape);
        EXPECT_NEAR(m.volume, fixture.facts().volume, 1e-7 * fixture.facts().volume);
        EXPECT_EQ(m.planar, built.planar);
        EXPECT_EQ(m.cylindrical, built.cylindrical);
        EXPECT_EQ(m.planar + m.cylindrical + m.conical + m.other, fixture.facts().totalFaces());
    }

    const TubeParams tube;
    int walls = 0;
    for (TopExp_Explorer it(RoundTubeHoleThroughSeam().shape().shape, TopAbs_FACE); it.More(); it.Next()) {
        const BRepAdaptor_Surface s(TopoDS::Face(it.Current()));
        if (s.GetType() != GeomAbs_Cylinder || s.Cylinder().Radius() < tube.outerSize / 2 - tube.wall - kLength)
            continue;
        ++walls;
        // The seam (u = 0) on the +x side, and the wall's u range cut by the hole's two sides of it.
        EXPECT_NEAR(s.Cylinder().XAxis().Direction().X(), 1.0, 1e-12);
    }
    EXPECT_EQ(walls, 2);
    int indirect = 0;
    for (TopExp_Explorer it(RoundTubeIndirectAxis().shape().shape, TopAbs_FACE); it.More(); it.Next()) {
        const BRepAdaptor_Surface s(TopoDS::Face(it.Current()));
        if (s.GetType() == GeomAbs_Cylinder)
            indirect += s.Cylinder().Position().Direct() ? 0 : 1;
    }
    EXPECT_EQ(indirect, 2);
    int acrossSeam = 0;
    for (TopExp_Explorer it(BoxWithFlangesBendsAcrossSeam().shape().shape, TopAbs_FACE); it.More(); it.Next()) {
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        BRepTools::UVBounds(TopoDS::Face(it.Current()), u0, u1, v0, v1);
        if (BRepAdaptor_Surface(TopoDS::Face(it.Current())).GetType() == GeomAbs_Cylinder) {
            EXPECT_NEAR(u0, -kPi / 4, 1e-9);
            EXPECT_NEAR(u1, kPi / 4, 1e-9);
            ++acrossSeam;
        }
    }
    EXPECT_EQ(acrossSeam, 8);
    // The first two sheets share an edge's line, the third meets the second at one corner only.
    const FixtureSolid sheets = ThreeTouchingSheets(0.02);
    std::vector<Measured> pieces;
    for (TopExp_Explorer it(sheets.shape().shape, TopAbs_FACE); it.More(); it.Next())
        pieces.push_back(measure(it.Current()));
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_NEAR(pieces[0].boxMax[0], pieces[1].boxMin[0], kLength);
    EXPECT_NEAR(pieces[1].boxMax[0], pieces[2].boxMin[0], kLength);
    EXPECT_NEAR(pieces[1].boxMax[1], pieces[2].boxMin[1], kLength);
    EXPECT_THROW(ThreeTouchingSheets(0.0), std::invalid_argument);
    EXPECT_THROW(RoundTubeHoleThroughSeam({.outerSize = 0.008, .wall = 0.001}), std::invalid_argument);
}

// The facts of the default fixtures, worked out by hand (millimetres and mm^3 here), so that a
// fault shared by a fixture and its facts still shows.
TEST(SheetMetalFixtures, DefaultFactsWorkedByHand) {
    const double quarterMid = kPi / 2 * 3; // a right-angle bend of r = 2, t = 2 at mid-surface radius 3
    struct Case {
        std::string name;
        double developedMm;
        double volumeMm3;
        int planar, cylindrical, conical, holes;
        double boxMaxMm[3];
        std::size_t bends;
    };
    const Case cases[] = {
        {"flat-plate", 100, 100 * 50 * 2, 6, 0, 0, 0, {100, 50, 2}, 0},
        {"l-bracket", 46 + 26 + quarterMid, 40 * 2 * (72 + quarterMid), 8, 2, 0, 0, {50, 40, 30}, 1},
        {"u-channel", 26 + 42 + 26 + 2 * quarterMid, 40 * 2 * (94 + 2 * quarterMid), 10, 4, 0, 0, {50, 40, 30}, 2},
        {"z-joggle", 36 + 7 + 36 + 2 * quarterMid, 40 * 2 * (79 + 2 * quarterMid), 10, 4, 0, 0, {78, 40, 15}, 2},
        {"box-with-flanges",
         92 + 2 * (26 + quarterMid),
         92 * 72 * 2 + 2 * (86 + 66) * 2 * (26 + quarterMid),
         30,
         8,
         0,
         0,
         {100, 80, 30},
         4},
        {"plate-with-holes", 100, 2 * (5000 - 2 * kPi * 25 - 200), 10, 2, 0, 3, {100, 50, 2}, 0},
        {"round-tube", kPi * 28, 100 * kPi / 4 * (30 * 30 - 26 * 26), 2, 2, 0, 0, {30, 100, 30}, 0},
        {"square-tube",
         4 * 22 + 2 * kPi * 3,
         100 * ((900 - (4 - kPi) * 16) - (26 * 26 - (4 - kPi) * 4)),
         10,
         8,
         0,
         0,
         {30, 100, 30},
         4},
        {"sharp-l", 48 + 28 + kPi / 2, 40 * 2 * (76 + kPi / 2), 8, 1, 0, 0, {50, 40, 30}, 1},
        {"sharp-l-both-corners", 78, 40 * (2 * 80 - 4), 8, 0, 0, 0, {50, 40, 30}, 1},
        {"notched-plate", 100, 2 * (5000 - 60), 10, 0, 0, 0, {100, 50, 2}, 0},
        {"countersink-boss",
         100,
         2 * 5000 - kPi * 9 * 1 - kPi / 3 * (16 + 12 + 9) + kPi * 25,
         7,
         2,
         1,
         1,
         {100, 50, 3},
         0},
    };
    const std::vector<FixtureSolid> all = AllFixtures();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto it = std::find_if(all.begin(), all.end(), [&](const FixtureSolid& s) { return s.name() == c.name; });
        ASSERT_NE(it, all.end());
        const FixtureFacts& f = it->facts();
        EXPECT_NEAR(f.developedLength * 1e3, c.developedMm, 1e-9);
        EXPECT_NEAR(f.volume * 1e9, c.volumeMm3, 1e-9 * c.volumeMm3);
        EXPECT_EQ(f.planarFaces, c.planar);
        EXPECT_EQ(f.cylindricalFaces, c.cylindrical);
        EXPECT_EQ(f.conicalFaces, c.conical);
        EXPECT_EQ(f.holes, c.holes);
        EXPECT_EQ(f.bends.size(), c.bends);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(f.boxMin[i], 0.0, 1e-12);
            EXPECT_NEAR(f.boxMax[i] * 1e3, c.boxMaxMm[i], 1e-9);
        }
    }
}

TEST(SheetMetalFixtures, LBracketVariations) {
    struct Case {
        const char* what;
        LBracketParams p;
    };
    const Case cases[] = {
        {"thick 3, r 1", {.thickness = 0.003, .innerRadius = 0.001}},
        {"r 6", {.innerRadius = 0.006}},
        {"bend 45", {.angle = kPi / 4}},
        {"bend 135", {.angle = 3 * kPi / 4}},
        {"bend 30, thin", {.thickness = 0.0008, .innerRadius = 0.0005, .angle = kPi / 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FixtureSolid l = LBracket(c.p);
        expectMatchesFacts(l);
        ASSERT_EQ(l.facts().bends.size(), 1u);
        EXPECT_DOUBLE_EQ(l.facts().bends[0].angle, c.p.angle);
        EXPECT_DOUBLE_EQ(l.facts().bends[0].innerRadius, c.p.innerRadius);
        const double setback = (c.p.innerRadius + c.p.thickness) * std::tan(c.p.angle / 2);
        EXPECT_NEAR(l.facts().developedLength,
                    c.p.legA + c.p.legB - 2 * setback + c.p.angle * (c.p.innerRadius + c.p.thickness / 2), 1e-12);
    }
}

TEST(SheetMetalFixtures, UChannelVariations) {
    struct Case {
        const char* what;
        UChannelParams p;
    };
    const Case cases[] = {
        {"thick 3", {.thickness = 0.003}},
        {"r 5, unequal flanges", {.flangeA = 0.02, .flangeB = 0.04, .innerRadius = 0.005}},
        {"narrow, r 0.5", {.width = 0.01, .thickness = 0.001, .innerRadius = 0.0005}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FixtureSolid u = UChannel(c.p);
        expectMatchesFacts(u);
        EXPECT_NEAR(u.facts().boxMax[2], std::max(c.p.flangeA, c.p.flangeB), 1e-12);
    }
}

// The hat: its facts worked by hand (straight flats 20, 25, 40, 25, 20 between four quarter bends).
TEST(SheetMetalFixtures, HatChannelMatchesItsFacts) {
    const FixtureSolid hat = HatChannel();
    expectMatchesFacts(hat);
    const double quarterMid = kPi / 2 * 3;
    EXPECT_NEAR(hat.facts().developedLength * 1e3, 130 + 4 * quarterMid, 1e-9);
    EXPECT_EQ(hat.facts().bends.size(), 4u);
    // Across: brim 20, r + t to the wall's right side, r more to the top's tangent line, top 40, and the same
    // mirrored. Up: r + t, wall 25, r + t.
    EXPECT_NEAR(hat.facts().boxMax[0] * 1e3, 2 * (20 + 4 + 2) + 40, 1e-9);
    EXPECT_NEAR(hat.facts().boxMax[2] * 1e3, 25 + 4 + 4, 1e-9);
}

// The inner sheet of each bent strip: an open, valid shell of faces of the solid's one side, each facing away from
// the material (a step along its normal leaves the solid, a step back enters it).
TEST(SheetMetalFixtures, InnerSurfaceSheetsFaceAwayFromTheMaterial) {
    struct Case {
        FixtureSolid solid;
        int planes, cylinders;
    };
    const Case cases[] = {
        {LBracket(), 2, 1}, {UChannel(), 3, 2}, {ZJoggle(), 3, 2}, {HatChannel(), 5, 4}, {FlatPlate(), 1, 0}, // its top
    };
    constexpr double kStep = 1e-4; // metres, well inside the thickness
    for (const Case& c : cases) {
        SCOPED_TRACE(c.solid.name());
        const FixtureSolid sheet = InnerSurfaceSheet(c.solid);
        EXPECT_EQ(sheet.name(), c.solid.name() + "-inner-sheet");
        const TopoDS_Shape& shell = sheet.shape().shape;
        ASSERT_EQ(shell.ShapeType(), TopAbs_SHELL);
        EXPECT_TRUE(BRepCheck_Analyzer(shell).IsValid());
        EXPECT_FALSE(BRep_Tool::IsClosed(shell));
        const Measured m = measure(shell);
        EXPECT_EQ(m.planar, c.planes);
        EXPECT_EQ(m.cylindrical, c.cylinders);
        EXPECT_EQ(sheet.facts().planarFaces, c.planes);
        EXPECT_EQ(sheet.facts().cylindricalFaces, c.cylinders);
        EXPECT_EQ(sheet.facts().volume, 0.0);
        for (TopExp_Explorer it(shell, TopAbs_FACE); it.More(); it.Next()) {
            const TopoDS_Face& face = TopoDS::Face(it.Current());
            const BRepAdaptor_Surface surface(face);
            const double u = (surface.FirstUParameter() + surface.LastUParameter()) / 2;
            const double v = (surface.FirstVParameter() + surface.LastVParameter()) / 2;
            gp_Pnt point;
            gp_Vec du, dv;
            surface.D1(u, v, point, du, dv);
            gp_Vec normal = du.Crossed(dv).Normalized();
            if (face.Orientation() == TopAbs_REVERSED)
                normal.Reverse();
            BRepClass3d_SolidClassifier outside(c.solid.shape().shape, point.Translated(normal * kStep), 1e-9);
            BRepClass3d_SolidClassifier inside(c.solid.shape().shape, point.Translated(-normal * kStep), 1e-9);
            EXPECT_EQ(outside.State(), TopAbs_OUT);
            EXPECT_EQ(inside.State(), TopAbs_IN);
        }
    }
}

TEST(SheetMetalFixtures, RejectsParametersThatLeaveNoPart) {
    EXPECT_THROW(LBracket({.legA = 0.003}), std::invalid_argument);             // leg shorter than the bend
    EXPECT_THROW(LBracket({.angle = kPi}), std::invalid_argument);              // folded flat
    EXPECT_THROW(UChannel({.web = 0.008}), std::invalid_argument);              // no flat web between bends
    EXPECT_THROW(BoxWithFlanges({.reliefWidth = 0.0}), std::invalid_argument);  // flanges would touch at a line
    EXPECT_THROW(SquareTube({.cornerRadius = 0.001}), std::invalid_argument);   // inner corner radius < 0
    EXPECT_THROW(CountersinkBoss({.thickness = 0.001}), std::invalid_argument); // countersink deeper than the plate
    EXPECT_THROW(FlatPlate({.thickness = 0.0}), std::invalid_argument);
}

// STEP states millimetres; read back in metres the solid is the same.
TEST(FixtureFiles, StepAndBrepRoundTrip) {
    const zrl::os::test::TempFolder dir("zrl-fixtures");
    for (const FixtureSolid& fixture : {LBracket(), PlateWithHoles(), RoundTube()}) {
        SCOPED_TRACE(fixture.name());
        const std::filesystem::path step = dir / (fixture.name() + ".step");
        ASSERT_TRUE(fixture.writeStep(step));
        // The translators' one-time set-up keeps its allocations for the whole process.
        zrl::RunOnceUnchecked([] { STEPControl_Controller::Init(); });
        STEPControl_Reader reader;
        ASSERT_EQ(reader.ReadFile(step.c_str()), IFSelect_RetDone);
        reader.SetSystemLengthUnit(1000.0); // metres, in millimetres per unit
        reader.TransferRoots();
        const Measured fromStep = measure(reader.OneShape());
        EXPECT_NEAR(fromStep.volume, fixture.facts().volume, 1e-7 * fixture.facts().volume);
        EXPECT_EQ(fromStep.planar + fromStep.cylindrical, fixture.facts().totalFaces());

        const std::filesystem::path brep = dir / (fixture.name() + ".brep");
        ASSERT_TRUE(fixture.writeBrep(brep));
        TopoDS_Shape back;
        BRep_Builder builder;
        ASSERT_TRUE(BRepTools::Read(back, brep.c_str(), builder));
        EXPECT_NEAR(measure(back).volume, fixture.facts().volume, kVolumeRel * fixture.facts().volume);
    }
    EXPECT_FALSE(LBracket().writeStep(dir / "no-such-folder" / "x.step"));
    EXPECT_FALSE(LBracket().writeBrep(dir / "no-such-folder" / "x.brep"));
}

} // namespace
} // namespace zrl::testing

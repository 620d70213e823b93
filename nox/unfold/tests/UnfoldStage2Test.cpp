// The whole unfold of real sheet-metal solids: the flat outline against the length the K-factor rows give, the
// bend line across it, and the negative control that the mid-surface length does not pass for the flat.
#include "nox/unfold/bends/CNoxBend.h"
#include "nox/unfold/model/CNoxUnfBend.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "nox/unfold/tests/FlatSheetReader.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include "platform/qel/QelModel.h"
#include "platform/qel/QelOcct.h"
#include "testing/FixtureShape.h"
#include "testing/SheetMetalFixtures.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <list>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace nox::testing;
using zrl::testing::FixtureSolid;

inline constexpr double kT = kThickness / 1000.0;
inline constexpr double kR = kRadius / 1000.0;
inline constexpr double kWidth = 0.040;
inline constexpr double kLengthTolerance = 1e-9; // metres: within 1e-6 mm

double Leg(double s, double bendAngle) {
    return s + (kR + kT) * std::tan(bendAngle / 2.0);
}

// What a user checks of one flat sheet: the box, the edges, and the bend lines as distances from the box's left
// edge with their lengths.
struct Flat {
    double length = 0.0;
    double width = 0.0;
    int edges = 0;
    int lines = 0;
    double area = 0.0;
    std::vector<double> bendAt;
    std::vector<double> bendLength;
    std::vector<double> bendWidth;
};

std::optional<Flat> Read(const CNoxUnfoldSheet& sheet) {
    const std::optional<FlatSheetFacts> facts = ReadFlatSheet(sheet);
    if (!facts) {
        return std::nullopt;
    }
    Flat flat{facts->length, facts->width, facts->edges, facts->lines, facts->area, {}, {}, {}};
    for (const FlatBendLine& line : facts->bends) {
        if (std::abs(line.start.x - line.end.x) > 1e-12) {
            return std::nullopt; // a bend line of these parts runs across the long edges
        }
        flat.bendAt.push_back(line.start.x);
        flat.bendLength.push_back(line.start.distance(line.end));
        flat.bendWidth.push_back(line.zone);
    }
    return flat;
}

using UnfoldStage2Test = UnfoldTest;

TEST_F(UnfoldStage2Test, BentPartsUnfoldToTheLengthOfTheirBendAllowance) {
    AddKFactorMaterial();
    struct Case {
        const char* name;
        std::function<QelBody()> body;
        double length;               // mm
        std::vector<double> bendsAt; // mm from one end (or all from the other)
        double unbend;               // the flat width of the bend zone, mm
        double included;             // degrees
        double displayed;            // the deduction of the bend list, mm
    };
    zrl::testing::LBracketParams l90;
    l90.legA = Leg(0.050, std::numbers::pi / 2);
    l90.legB = Leg(0.030, std::numbers::pi / 2);
    l90.angle = std::numbers::pi / 2;
    zrl::testing::LBracketParams l45 = l90;
    l45.legA = Leg(0.050, std::numbers::pi / 4);
    l45.legB = Leg(0.030, std::numbers::pi / 4);
    l45.angle = std::numbers::pi / 4;
    // Straight mid-surface lengths 30, 40, 30 and 30, 20, 30.
    zrl::testing::UChannelParams channel;
    channel.flangeA = channel.flangeB = Leg(0.030, std::numbers::pi / 2);
    channel.web = 0.040 + 2 * (kR + kT);
    zrl::testing::ZJoggleParams joggle;
    joggle.flangeA = joggle.flangeB = Leg(0.030, std::numbers::pi / 2);
    joggle.offset = 0.020 + 2 * (kR + kT);
    const std::filesystem::path step = install_.Path() / "l90.step";
    ASSERT_TRUE(zrl::testing::LBracket(l90).writeStep(step));
    const Case cases[] = {
        // The displayed deduction is rounded to 4 places and stored back: the zone is 8 - 3.6018 wide.
        {"L-90",
         [&] { return Import(zrl::testing::LBracket(l90)); },
         84.398229715,
         {52.199114858},
         4.3982,
         90.0,
         3.6018},
        {"L-45",
         [&] { return Import(zrl::testing::LBracket(l45)); },
         82.199114858,
         {51.099557429},
         2.199114858,
         135.0,
         1.1146},
        {"L-90 read back from STEP",
         [&] { return ReadStep(step); },
         84.398229715,
         {52.199114858},
         4.3982,
         90.0,
         3.6018},
        // Outer legs 50 and 30: straight mid-surface lengths 46 and 26.
        {"the bundled L-bracket",
         [&] { return ReadStep(std::filesystem::path(ZRL_DATA_DIR) / "samples" / "l-bracket.step"); },
         76.398229715,
         {48.199114858},
         4.3982,
         90.0,
         3.6018},
        {"U-channel",
         [&] { return Import(zrl::testing::UChannel(channel)); },
         108.796459430,
         {32.199114858, 76.597344573},
         4.3982,
         90.0,
         3.6018},
        {"Z-joggle, the bends opposite",
         [&] { return Import(zrl::testing::ZJoggle(joggle)); },
         88.796459430,
         {32.199114858, 56.597344573},
         4.3982,
         90.0,
         3.6018},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.GetPrivateData()->Clear();
        const QelBody body = c.body();
        CNoxUnfoldModel model(modeler->GetCurrentModel());
        model.SetBaseFace(FaceLookingDown(body), kMaterial);
        ASSERT_TRUE(model.Unfold()) << LogText();
        EXPECT_EQ(SevereRecords(), 0) << LogText();
        std::list<CNoxBend*> list;
        model.GetUnfoldData()->GetAllBend(list);
        ASSERT_EQ(list.size(), c.bendsAt.size());
        for (CNoxBend* bend : list) {
            EXPECT_NEAR(bend->GetBendAngle(), c.included, 1e-6);
            EXPECT_NEAR(bend->GetDeduction(1, 0), c.displayed, 1e-9);
        }

        std::vector<CNoxUnfoldSheet*> sheets;
        ASSERT_TRUE(model.GetUnfoldData()->GetUnfoldSheets(sheets));
        ASSERT_EQ(sheets.size(), 1u);
        const std::optional<Flat> flat = Read(*sheets.front());
        ASSERT_TRUE(flat.has_value());
        EXPECT_NEAR(flat->length * 1000.0, c.length, 1e-3); // within 1e-6 m
        EXPECT_NEAR(flat->width, kWidth, kLengthTolerance);
        EXPECT_EQ(flat->edges, 4);
        EXPECT_EQ(flat->lines, 4);
        EXPECT_NEAR(flat->area, flat->length * kWidth, 1e-12);
        ASSERT_EQ(flat->bendAt.size(), c.bendsAt.size());
        std::vector<double> at;
        std::vector<double> mirrored;
        for (const double x : flat->bendAt) {
            at.push_back(x * 1000.0);
            mirrored.push_back(c.length - x * 1000.0);
        }
        std::sort(at.begin(), at.end());
        std::sort(mirrored.begin(), mirrored.end());
        double fromLeft = 0.0;
        double fromRight = 0.0;
        for (std::size_t i = 0; i < at.size(); ++i) {
            fromLeft = std::max(fromLeft, std::abs(at[i] - c.bendsAt[i]));
            fromRight = std::max(fromRight, std::abs(mirrored[i] - c.bendsAt[i]));
        }
        EXPECT_NEAR(std::min(fromLeft, fromRight), 0.0, 1e-3);
        for (std::size_t i = 0; i < at.size(); ++i) {
            EXPECT_NEAR(flat->bendLength[i], kWidth, kLengthTolerance);
            EXPECT_NEAR(flat->bendWidth[i] * 1000.0, c.unbend, 1e-3);
        }
        // The mid-surface length (K 0.5) is more than the comparison allows.
        const double midSurface = c.length - static_cast<double>(c.bendsAt.size()) * c.unbend +
                                  static_cast<double>(c.bendsAt.size()) * (180.0 - c.included) * std::numbers::pi /
                                      180.0 * (kRadius + kThickness / 2);
        EXPECT_GT(std::abs(flat->length * 1000.0 - midSurface), 1e-3);
    }
}

TEST_F(UnfoldStage2Test, APlateUnfoldsToItselfWithItsHoles) {
    AddKFactorMaterial();
    const zrl::testing::PlateParams p;
    struct Case {
        const char* name;
        FixtureSolid plate;
        std::size_t holes;
        double area; // m2
    };
    const Case cases[] = {
        {"a plate", zrl::testing::FlatPlate(p), 0, p.length * p.width},
        // Two holes of 10 mm and a 20 x 10 mm cut-out.
        {"a plate with holes", zrl::testing::PlateWithHoles(p), 3,
         p.length * p.width - 2 * std::numbers::pi * 0.005 * 0.005 - 0.020 * 0.010},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.GetPrivateData()->Clear();
        const QelBody body = Import(c.plate);
        CNoxUnfoldModel model(modeler->GetCurrentModel());
        model.SetBaseFace(FaceLookingDown(body), kMaterial);
        ASSERT_TRUE(model.Unfold()) << LogText();
        std::vector<CNoxUnfoldSheet*> sheets;
        ASSERT_TRUE(model.GetUnfoldData()->GetUnfoldSheets(sheets));
        ASSERT_EQ(sheets.size(), 1u);
        const std::optional<Flat> flat = Read(*sheets.front());
        ASSERT_TRUE(flat.has_value());
        EXPECT_NEAR(flat->length, std::max(p.length, p.width), kLengthTolerance);
        EXPECT_NEAR(flat->width, std::min(p.length, p.width), kLengthTolerance);
        EXPECT_NEAR(flat->area, c.area, 1e-10);
        EXPECT_TRUE(flat->bendAt.empty());
        QelList<QelLoop> holes;
        ASSERT_TRUE(FacesOf(sheets.front()->GetSheetBody()).front().GetAllInnerLoops(holes).Ok());
        EXPECT_EQ(holes.size(), c.holes);
    }
}

// A hole across the bend zone goes into the flat with the faces it cuts: one sheet of one face with the bracket's
// flat length and the hole as its one inner loop, the half in the leg keeping its circle.
TEST_F(UnfoldStage2Test, AHoleAcrossTheBendIsCarriedIntoTheFlat) {
    AddKFactorMaterial();
    const zrl::testing::LBracketParams p; // outer legs 50 and 30: straight mid-surface lengths 46 and 26
    const QelBody body = Import(zrl::testing::LBracketHoleAcrossBend(p));
    CNoxUnfoldModel model(modeler->GetCurrentModel());
    model.SetBaseFace(FaceLookingDown(body), kMaterial);
    ASSERT_TRUE(model.Unfold()) << LogText();
    std::vector<CNoxUnfoldSheet*> sheets;
    ASSERT_TRUE(model.GetUnfoldData()->GetUnfoldSheets(sheets));
    ASSERT_EQ(sheets.size(), 1u);
    const std::vector<QelFace> faces = FacesOf(sheets.front()->GetSheetBody());
    ASSERT_EQ(faces.size(), 1u);
    QelList<QelEdge> outer;
    ASSERT_TRUE(faces.front().GetAllExternalEdges(outer).Ok());
    QelBox box;
    ASSERT_TRUE(modeler->GetEdgeSeqBoundBox(outer, box).Ok());
    EXPECT_NEAR((box.high().x - box.low().x) * 1000.0, 76.398229715, 1e-3);
    QelList<QelLoop> holes;
    ASSERT_TRUE(faces.front().GetAllInnerLoops(holes).Ok());
    ASSERT_EQ(holes.size(), 1u);
    QelBox hole;
    ASSERT_TRUE(holes.front().GetBox(hole).Ok());
    const double radius = 0.75 * kR;
    EXPECT_NEAR(hole.high().y - hole.low().y, 2 * radius, 1e-6);
    EXPECT_NEAR((hole.high().y + hole.low().y) / 2 - box.low().y, kWidth / 2, 1e-6);
}

// A branched part: the box's base with a flange and bend on each side, set back from the corners by the reliefs,
// unfolds to one cross-shaped sheet of 20 straight edges with a bend line across each arm.
TEST_F(UnfoldStage2Test, TheBoxWithFlangesUnfoldsToOneCross) {
    AddKFactorMaterial();
    const zrl::testing::BoxParams p; // outer 100 x 80 x 30, reliefs 3 from the corners
    const QelBody body = Import(zrl::testing::BoxWithFlanges(p));
    CNoxUnfoldModel model(modeler->GetCurrentModel());
    model.SetBaseFace(FaceLookingDown(body), kMaterial);
    ASSERT_TRUE(model.Unfold()) << LogText();
    EXPECT_EQ(SevereRecords(), 0) << LogText();
    std::vector<CNoxUnfoldSheet*> sheets;
    ASSERT_TRUE(model.GetUnfoldData()->GetUnfoldSheets(sheets));
    ASSERT_EQ(sheets.size(), 1u);
    const std::vector<QelFace> faces = FacesOf(sheets.front()->GetSheetBody());
    ASSERT_EQ(faces.size(), 1u);
    QelList<QelEdge> edges;
    ASSERT_TRUE(faces.front().GetAllEdges(edges).Ok());
    EXPECT_EQ(edges.size(), 20u);
    EXPECT_TRUE(std::all_of(edges.begin(), edges.end(), [](const QelEdge& e) { return e.IsLine(); }));
    // Straight mid-surface lengths: base 92 x 72, flanges 26; each arm is a flange and a bend zone long.
    const double zone = 4.3982e-3;
    const double arm = 0.026 + zone;
    const double relief = p.reliefWidth;
    QelBox box;
    ASSERT_TRUE(faces.front().GetBox(box).Ok());
    EXPECT_NEAR(box.high().x - box.low().x, 0.092 + 2 * arm, 1e-6);
    EXPECT_NEAR(box.high().y - box.low().y, 0.072 + 2 * arm, 1e-6);
    const double area = 0.092 * 0.072 + 2 * (0.092 - 2 * relief) * arm + 2 * (0.072 - 2 * relief) * arm;
    EXPECT_NEAR(faces.front().GetArea().Value(), area, 1e-10);
    std::vector<CNoxUnfBend*> bends;
    ASSERT_TRUE(sheets.front()->GetBends(bends));
    ASSERT_EQ(bends.size(), 4u);
    for (const CNoxUnfBend* bend : bends) {
        stNoxLineSeg segment;
        ASSERT_TRUE(bend->GetBendLineSeg(segment));
        const double length = segment.start.distance(segment.end);
        EXPECT_TRUE(std::abs(length - (0.092 - 2 * relief)) < 1e-6 || std::abs(length - (0.072 - 2 * relief)) < 1e-6)
            << length;
        EXPECT_NEAR(bend->GetInside1BendExt(), zone, 1e-9);
    }
}

// A closed ring of faces: the square tube's last face meets the first one at an edge it cannot close against, so the
// ring opens there (with the warning that the face is not joined at that edge) and the tube unfolds to one strip as
// long as its developed mid-surface perimeter.
TEST_F(UnfoldStage2Test, ASquareTubeOpensWhereItsRingCloses) {
    AddKFactorMaterial();
    const zrl::testing::TubeParams p; // outer 30, wall 2, outer corner radius 4: inner radius 2, mid sides 22
    const QelBody body = Import(zrl::testing::SquareTube(p));
    CNoxUnfoldModel model(modeler->GetCurrentModel());
    model.SetBaseFace(FaceLookingDown(body), kMaterial);
    ASSERT_TRUE(model.Unfold()) << LogText();
    EXPECT_EQ(SevereRecords(), 0) << LogText();
    EXPECT_NE(LogText().find("could not be joined"), std::string::npos) << LogText();
    std::vector<CNoxUnfoldSheet*> sheets;
    ASSERT_TRUE(model.GetUnfoldData()->GetUnfoldSheets(sheets));
    ASSERT_EQ(sheets.size(), 1u);
    ASSERT_EQ(FacesOf(sheets.front()->GetSheetBody()).size(), 1u);
    QelBox box;
    ASSERT_TRUE(sheets.front()->GetSheetBody().GetBox(box).Ok());
    const double perimeter = 4 * (p.outerSize - 2 * p.cornerRadius) + 4 * 4.3982e-3;
    EXPECT_NEAR(box.high().x - box.low().x, std::max(perimeter, p.length), 1e-6);
    EXPECT_NEAR(box.high().y - box.low().y, std::min(perimeter, p.length), 1e-6);
    std::vector<CNoxUnfBend*> bends;
    ASSERT_TRUE(sheets.front()->GetBends(bends));
    EXPECT_EQ(bends.size(), 4u);
}

} // namespace

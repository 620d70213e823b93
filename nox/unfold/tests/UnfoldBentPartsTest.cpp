// Parts of several bends unfolded whole, each from its solid and from the sheet of its inner surface: the flat's
// length follows the K-factor rows, the bend lines lie where the bend allowances put them, and each bend line tells
// which way its bend turns.
#include "nox/unfold/bends/CNoxBend.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/tests/FlatSheetReader.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include "testing/SheetMetalFixtures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <list>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace nox::testing;
using zrl::testing::FixtureSolid;

inline constexpr double kT = kThickness / 1000.0;
inline constexpr double kR = kRadius / 1000.0;
inline constexpr double kWidth = 0.040;
inline constexpr double kMm = 1e-6; // metres: lengths agree within 1e-6 mm
inline constexpr double kQuarter = std::numbers::pi / 2;

// The outer length of a flange whose straight part is `s` before a right-angle bend.
double Outer(double s) {
    return s + kR + kT;
}

// The lowest planar face looking up: on the inner sheets, the inner side of the first flat (of the web of the U).
QelFace LowestFaceLookingUp(const QelBody& body) {
    QelFace lowest;
    double z = 0.0;
    for (const QelFace& face : FacesOf(body)) {
        const QelReturn<QelUnitVector> normal = face.GetPlanarNormal();
        const QelReturn<QelPosition> centre = face.GetCenter();
        if (normal.Ok() && centre.Ok() && normal.Value().IsParallel(QelVector(0, 0, 1)) == 1 &&
            (!lowest.IsValid() || centre.Value().z < z)) {
            lowest = face;
            z = centre.Value().z;
        }
    }
    EXPECT_TRUE(lowest.IsValid()) << "no face looks up";
    return lowest;
}

class UnfoldBentPartsTest : public UnfoldTest {
protected:
    // The part as a solid (base face: the outer side of the first flange, looking down) or as its inner sheet.
    QelFace BaseOf(const FixtureSolid& solid, bool sheet) {
        if (!sheet) {
            return FaceLookingDown(Import(solid));
        }
        const QelBody body = Import(zrl::testing::InnerSurfaceSheet(solid));
        EXPECT_EQ(body.GetBodyType(), qel::kBodySheet);
        return LowestFaceLookingUp(body);
    }
};

TEST_F(UnfoldBentPartsTest, SolidsAndTheirInnerSheetsUnfoldAlike) {
    AddKFactorMaterial();
    zrl::testing::LBracketParams l90;
    l90.legA = Outer(0.050);
    l90.legB = Outer(0.030);
    zrl::testing::UChannelParams channel;
    channel.flangeA = channel.flangeB = Outer(0.030);
    channel.web = 0.040 + 2 * (kR + kT);
    zrl::testing::ZJoggleParams joggle;
    joggle.flangeA = joggle.flangeB = Outer(0.030);
    joggle.offset = 0.020 + 2 * (kR + kT);
    const zrl::testing::HatParams hat{.brim = 0.020, .wall = 0.025, .top = 0.040};
    struct Case {
        FixtureSolid solid;
        double length;               // mm
        std::vector<double> bendsAt; // mm from one end, in order
        std::vector<int> turns;      // +1 / -1: the way each bend turns as modelled, in the same order
    };
    const Case cases[] = {
        {zrl::testing::LBracket(l90), 84.398229715, {52.199114858}, {1}},
        {zrl::testing::UChannel(channel), 108.796459430, {32.199114858, 76.597344573}, {1, 1}},
        {zrl::testing::HatChannel(hat),
         147.592918860,
         {22.199114858, 51.597344573, 95.995574288, 125.393804003},
         {1, -1, -1, 1}},
        {zrl::testing::ZJoggle(joggle), 88.796459430, {32.199114858, 56.597344573}, {1, -1}},
    };
    for (const Case& c : cases) {
        for (const bool sheet : {false, true}) {
            SCOPED_TRACE(c.solid.name() + (sheet ? " (inner sheet)" : " (solid)"));
            log_.GetPrivateData()->Clear();
            const QelFace base = BaseOf(c.solid, sheet);
            CNoxUnfoldModel model(modeler->GetCurrentModel());
            model.SetBaseFace(base, kMaterial);
            ASSERT_TRUE(model.Unfold()) << LogText();
            EXPECT_EQ(SevereRecords(), 0) << LogText();
            std::list<CNoxBend*> list;
            model.GetUnfoldData()->GetAllBend(list);
            ASSERT_EQ(list.size(), c.bendsAt.size());
            for (CNoxBend* bend : list) {
                EXPECT_NEAR(bend->GetBendAngle(), 90.0, 1e-6);
                EXPECT_NEAR(bend->GetInnerRadius(), kRadius, 1e-6);
                EXPECT_NEAR(bend->GetDeduction(1, 0), 3.6018, 1e-9);
            }
            std::vector<CNoxUnfoldSheet*> sheets;
            ASSERT_TRUE(model.GetUnfoldData()->GetUnfoldSheets(sheets));
            ASSERT_EQ(sheets.size(), 1u);
            const std::optional<FlatSheetFacts> flat = ReadFlatSheet(*sheets.front());
            ASSERT_TRUE(flat.has_value());
            EXPECT_NEAR(flat->length, c.length / 1000.0, kMm);
            EXPECT_NEAR(flat->width, kWidth, kMm);
            EXPECT_EQ(flat->edges, 4);
            EXPECT_EQ(flat->lines, 4);
            EXPECT_NEAR(flat->area, flat->length * kWidth, 1e-12);
            ASSERT_EQ(flat->bends.size(), c.bendsAt.size());
            // The bend lines run across the flat; read from the end that puts the first one at its place.
            std::vector<FlatBendLine> lines = flat->bends;
            std::sort(lines.begin(), lines.end(),
                      [](const FlatBendLine& a, const FlatBendLine& b) { return a.start.x < b.start.x; });
            if (std::abs(lines.front().start.x * 1000.0 - c.bendsAt.front()) > 1e-3) {
                std::reverse(lines.begin(), lines.end());
                for (FlatBendLine& line : lines) {
                    line.start.x = line.end.x = flat->length - line.start.x;
                }
            }
            for (std::size_t i = 0; i < lines.size(); ++i) {
                SCOPED_TRACE(i);
                EXPECT_NEAR(lines[i].start.x, lines[i].end.x, kMm);
                EXPECT_NEAR(lines[i].start.x, c.bendsAt[i] / 1000.0, kMm);
                EXPECT_NEAR(lines[i].start.distance(lines[i].end), kWidth, kMm);
                EXPECT_NEAR(lines[i].zone, 0.0043982, kMm);
                // Bends that turn the same way as modelled face the same way on the flat, and opposite ones not.
                EXPECT_EQ(lines[i].front == lines.front().front, c.turns[i] == c.turns.front());
            }
        }
    }
}

// The two-step road: the first stage and the bend list, the bend's deduction edited as the user sees it, the
// second stage with the edited value. Whatever convention the conditions display (StrchSide 0 inside mould lines,
// 1 outside, 2 outside tangents; StrchType 0 the whole bend, 1 per flange), a bend allowance of 8 - 3 = 5 mm gives
// the same flat: 50 + 30 + 5 long, the bend line in the middle of its zone.
TEST_F(UnfoldBentPartsTest, TheTwoStepRoadUnfoldsWithTheEditedDeduction) {
    AddKFactorMaterial();
    zrl::testing::LBracketParams l90;
    l90.legA = Outer(0.050);
    l90.legB = Outer(0.030);
    struct Case {
        std::int16_t side;
        std::int16_t type;
        double displayed; // the deduction shown for a bend allowance of 5 mm
    };
    // Inside mould lines: BA - 2r = 1; outside: 2(r + t) - BA = 3 (outside tangents: the same at 90 degrees).
    const Case cases[] = {{0, 0, 1.0}, {1, 0, 3.0}, {2, 0, 3.0}, {0, 1, 0.5}, {1, 1, 1.5}, {2, 1, 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE("StrchSide " + std::to_string(c.side) + ", StrchType " + std::to_string(c.type));
        EditConditions([&](tagSJxUnfCon& row) {
            row.StrchSide = c.side;
            row.StrchType = c.type;
        });
        log_.GetPrivateData()->Clear();
        const QelFace base = BaseOf(zrl::testing::LBracket(l90), false);
        CNoxUnfoldModel model(modeler->GetCurrentModel());
        model.SetBaseFace(base, kMaterial);
        ASSERT_TRUE(model.Unfold1st()) << LogText();
        CNoxUnfoldData& data = *model.GetUnfoldData();
        EXPECT_EQ(data.GetDispDeducionSize(), c.side == 0 ? 11 : c.side);
        EXPECT_EQ(data.GetDispDeductionSide(), c.type == 0 ? 0 : 1);
        std::list<CNoxBend*> list;
        data.GetBendList(list);
        ASSERT_EQ(list.size(), 1u);
        CNoxBend& bend = *list.front();
        // The user's edit: the outside-mould deduction of the whole bend set to 3.0 through the bend data.
        tagNoxBendData edit{};
        bend.GetBendData(1, 0, edit);
        EXPECT_NEAR(edit.deduction, 3.6018, 1e-9);
        edit.deduction = 3.0;
        bend.SetBendData(1, 0, edit);
        EXPECT_NEAR(bend.GetDeduction(13, 0), 5.0, 1e-9);
        EXPECT_NEAR(bend.GetDispDeduction(), c.displayed, 1e-9);
        ASSERT_TRUE(model.Unfold2nd()) << LogText();
        EXPECT_EQ(SevereRecords(), 0) << LogText();
        std::vector<CNoxUnfoldSheet*> sheets;
        ASSERT_TRUE(data.GetUnfoldSheets(sheets));
        ASSERT_EQ(sheets.size(), 1u);
        const std::optional<FlatSheetFacts> flat = ReadFlatSheet(*sheets.front());
        ASSERT_TRUE(flat.has_value());
        EXPECT_NEAR(flat->length, 0.085, kMm);
        EXPECT_NEAR(flat->width, kWidth, kMm);
        ASSERT_EQ(flat->bends.size(), 1u);
        const double at = flat->bends.front().start.x;
        EXPECT_NEAR(std::min(at, flat->length - at), 0.0325, kMm);
        EXPECT_NEAR(flat->bends.front().zone, 0.005, kMm);
    }
}

// A direction asked for along the bend axis of the 50-flange (its 40 mm edges) lays that axis along +X: the flat
// stands 40 wide and 84.398229715 high, the bend line across it parallel to X.
TEST_F(UnfoldBentPartsTest, ARequestedDirectionLiesAlongXOnTheFlat) {
    AddKFactorMaterial();
    zrl::testing::LBracketParams l90;
    l90.legA = Outer(0.050);
    l90.legB = Outer(0.030);
    for (const bool sheet : {false, true}) {
        SCOPED_TRACE(sheet ? "inner sheet" : "solid");
        const QelFace base = BaseOf(zrl::testing::LBracket(l90), sheet);
        CNoxUnfoldModel model(modeler->GetCurrentModel());
        model.SetBaseFace(base, kMaterial);
        model.SetUnfoldDirection(1, QelUnitVector(0, 1, 0), QelPosition(0, kWidth / 2, sheet ? kT : 0.0), {});
        ASSERT_TRUE(model.Unfold()) << LogText();
        std::vector<CNoxUnfoldSheet*> sheets;
        ASSERT_TRUE(model.GetUnfoldData()->GetUnfoldSheets(sheets));
        ASSERT_EQ(sheets.size(), 1u);
        const std::optional<FlatSheetFacts> flat = ReadFlatSheet(*sheets.front());
        ASSERT_TRUE(flat.has_value());
        EXPECT_NEAR(flat->length, kWidth, kMm);
        EXPECT_NEAR(flat->width, 0.084398229715, kMm);
        ASSERT_EQ(flat->bends.size(), 1u);
        const FlatBendLine& line = flat->bends.front();
        EXPECT_NEAR(line.start.y, line.end.y, kMm);
        EXPECT_NEAR(std::min(std::abs(line.start.y - 0.052199114858), std::abs(line.start.y - 0.032199114858)), 0.0,
                    kMm);
        zf_unfold_directfrm_inf info;
        ASSERT_TRUE(model.GetUnfoldData()->GetUnfoldDirectionInfo(info));
        EXPECT_EQ(info.kind, 1);
    }
}

} // namespace

// The bend line of a flat bend face, and the sheet members it goes through: the raw record's type codes, the
// Z-bend link, the merged folds, the turn-over and the merged holes.
#include "nox/unfold/sheetbuild/ZfBendLineOfFace.h"

#include "nox/unfold/model/CNoxUnfBend.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include <memory>
#include <numbers>
#include <vector>

namespace {

using namespace nox::testing;

constexpr double kTol = 1e-9;

class ZfBendLineOfFaceTest : public UnfoldModelTest {
protected:
    // A one-face strip with the outline given; its edge from p to q is the reference edge and its unbend value w.
    CNoxUnfoldSheet* Strip(const std::vector<QelPosition>& outline, const QelPosition& p, const QelPosition& q,
                           double w, zf_battribute record = {}) {
        const QelBody body = PolygonSheet(outline);
        CNoxUnfoldSheet* sheet = Data()->GenerateUnfoldSheet(body);
        face = FacesOf(body).front();
        const QelEdge reference = EdgeBetween(body, p, q);
        EXPECT_TRUE(reference.IsValid());
        const std::int32_t tag = reference.GetTag();
        EXPECT_TRUE(reference.SetAttribute(nox::kAttrBend, sizeof tag, &tag).Ok());
        record.loop1 = tag;
        EXPECT_TRUE(zf_bWriteBendAttribute(face, record));
        EXPECT_TRUE(face.SetAttribute(nox::kAttrUnbend, sizeof w, &w).Ok());
        return sheet;
    }

    QelFace face;
};

TEST_F(ZfBendLineOfFaceTest, TheLineRunsAcrossTheStripAtHalfItsWidth) {
    struct Case {
        const char* name;
        std::vector<QelPosition> outline;
        QelPosition p, q; // the reference edge
        double w;
        QelPosition start, end; // either way round
    };
    const Case cases[] = {
        {"rectangle, reference on the left",
         {{0, 0, 0}, {0.004, 0, 0}, {0.004, 0.04, 0}, {0, 0.04, 0}},
         {0, 0.04, 0},
         {0, 0, 0},
         0.004,
         {0.002, 0, 0},
         {0.002, 0.04, 0}},
        {"rectangle, reference on the right",
         {{0, 0, 0}, {0.004, 0, 0}, {0.004, 0.04, 0}, {0, 0.04, 0}},
         {0.004, 0, 0},
         {0.004, 0.04, 0},
         0.004,
         {0.002, 0, 0},
         {0.002, 0.04, 0}},
        // A notch in the far side of the strip: the carrier meets the outline four times; the farthest pair wins.
        {"notched end",
         {{0, 0, 0}, {0.004, 0, 0}, {0.004, 0.04, 0}, {0.003, 0.04, 0}, {0.001, 0.035, 0}, {0, 0.04, 0}},
         {0.004, 0, 0},
         {0.004, 0.04, 0},
         0.004,
         {0.002, 0, 0},
         {0.002, 0.0375, 0}},
        {"slanted strip",
         {{0, 0, 0}, {0.03, 0.03, 0}, {0.027, 0.033, 0}, {-0.003, 0.003, 0}},
         {0, 0, 0},
         {0.03, 0.03, 0},
         0.003 * std::numbers::sqrt2,
         {-0.0015, 0.0015, 0},
         {0.0285, 0.0315, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNoxUnfoldSheet* sheet = Strip(c.outline, c.p, c.q, c.w);
        CNoxUnfBend* bend = nullptr;
        ASSERT_EQ(zf_u_makeBendLineOfFace(*sheet, face, bend), 0);
        ASSERT_NE(bend, nullptr);
        stNoxLineSeg segment;
        ASSERT_TRUE(bend->GetBendLineSeg(segment));
        const bool forward = Near(segment.start, c.start, kTol);
        EXPECT_TRUE(Near(forward ? segment.start : segment.end, c.start, kTol));
        EXPECT_TRUE(Near(forward ? segment.end : segment.start, c.end, kTol));
    }
}

TEST_F(ZfBendLineOfFaceTest, RawRecordCodesAndFailures) {
    struct Case {
        std::int32_t code;
        double angle;
        std::int32_t keptCode;
        double keptAngle;
    };
    const double pi = std::numbers::pi;
    const Case cases[] = {{-100, 0.3, 0, pi}, {-1000, 0.3, -99, 0.3}, {-99, 0.3, -99, 0.3}, {7, 0.3, 7, 0.3}};
    CNoxUnfoldSheet* sheet = Data()->GenerateUnfoldSheet(PolygonSheet({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        zf_battribute record;
        record.bendType = c.code;
        record.bendAngle = c.angle;
        CNoxUnfBend* bend = nullptr;
        ASSERT_EQ(sheet->SetBendLineByAttribute({0, 0, 0}, {1, 0, 0}, record, bend), 0);
        ASSERT_NE(bend, nullptr);
        EXPECT_EQ(bend->GetBendInformation().bendType, c.keptCode);
        EXPECT_DOUBLE_EQ(bend->GetBendAngle(), c.keptAngle);
        EXPECT_EQ(record.bendType, c.code) << "the caller's record stays";
    }
    // A record naming no edge of the outline: no bend line.
    CNoxUnfoldSheet* strip =
        Strip({{0, 0, 0}, {0.004, 0, 0}, {0.004, 0.04, 0}, {0, 0.04, 0}}, {0, 0, 0}, {0.004, 0, 0}, 0.004);
    zf_battribute wrong;
    wrong.loop1 = -5;
    ASSERT_TRUE(zf_bWriteBendAttribute(face, wrong));
    CNoxUnfBend* bend = nullptr;
    EXPECT_EQ(zf_u_makeBendLineOfFace(*strip, face, bend), -1);
    EXPECT_EQ(bend, nullptr);
}

TEST_F(ZfBendLineOfFaceTest, ABendJoinsTheZBendOfItsFace) {
    zf_z_bend info;
    info.id = 7;
    info.height1 = 0.01;
    CNoxUnfoldSheet* sheet =
        Strip({{0, 0, 0}, {0.004, 0, 0}, {0.004, 0.04, 0}, {0, 0.04, 0}}, {0, 0, 0}, {0.004, 0, 0}, 0.004);
    ASSERT_TRUE(zf_bWriteZBendInfo(face, info));
    zf_zbend_pair pair;
    pair.id = 7;
    ASSERT_TRUE(zf_bWriteZBendPair(face, pair));
    CNoxUnfBend* bend = nullptr;
    ASSERT_EQ(zf_u_makeBendLineOfFace(*sheet, face, bend), 0);
    ASSERT_NE(bend, nullptr);
    ASSERT_TRUE(bend->IsZBend());
    EXPECT_EQ(bend->GetZBend()->GetZBendIdentify(), 7);
    std::vector<CNoxUnfZBend*> zBends;
    ASSERT_TRUE(sheet->GetZBends(zBends));
    EXPECT_EQ(zBends.size(), 1u) << "found again for the face's own data";
    std::vector<CNoxUnfBend*> members;
    ASSERT_TRUE(zBends.front()->GetFrontBends(members));
    EXPECT_EQ(members.size(), 1u);

    // A pair naming a Z-bend nowhere on the sheet: no link can be made.
    zf_zbend_pair lost;
    lost.id = 8;
    const QelFace other = FacesOf(PolygonSheet({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}})).front();
    ASSERT_TRUE(zf_bWriteZBendPair(other, lost));
    EXPECT_EQ(sheet->LinkZBendOfFace(other, bend), -1);
    EXPECT_EQ(sheet->LinkZBendOfFace(FacesOf(PolygonSheet({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}})).front(), bend), 0);
}

TEST_F(ZfBendLineOfFaceTest, AFaceOfAMergedFoldGetsNoLineOfItsOwn) {
    zf_battribute fold;
    fold.bendKind = 3;
    CNoxUnfoldSheet* sheet =
        Strip({{0, 0, 0}, {0.004, 0, 0}, {0.004, 0.04, 0}, {0, 0.04, 0}}, {0, 0, 0}, {0.004, 0, 0}, 0.004, fold);
    CNoxUnfBend* bend = nullptr;
    EXPECT_EQ(zf_u_makeBendLineOfFace(*sheet, face, bend), -1) << "no hem record for the fold";
    struct Case {
        std::uint8_t inUse;
        std::int32_t kind;
        int result;
        bool line;
    };
    const Case cases[] = {{0, 1, 0, true}, {1, 1, 0, false}, {1, 2, 0, false}, {1, 4, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        _zf_bhmg hem;
        hem.hem = c.inUse;
        hem.relation = c.kind;
        hem.face = face;
        Data()->SetHmgInf({hem});
        bend = nullptr;
        EXPECT_EQ(zf_u_makeBendLineOfFace(*sheet, face, bend), c.result);
        EXPECT_EQ(bend != nullptr, c.line);
    }
}

TEST_F(ZfBendLineOfFaceTest, TurnOverAndMergedHoles) {
    CNoxUnfoldSheet* sheet = Data()->GenerateUnfoldSheet(PolygonSheet({{0, 0, 0}, {0.1, 0, 0}, {0, 0.05, 0}}));
    CNoxUnfBend* bend = nullptr;
    sheet->SetBendLine({0.02, 0, 0}, {0.02, 0.03, 0}, zf_battribute(), bend);
    ASSERT_EQ(sheet->TurnOver(), 0);
    QelBox box;
    ASSERT_TRUE(sheet->GetSheetBody().GetBox(box).Ok());
    EXPECT_TRUE(Near(box.low(), {-0.1, 0, 0}));
    EXPECT_TRUE(Near(box.high(), {0, 0.05, 0}));
    stNoxLineSeg segment;
    ASSERT_TRUE(bend->GetBendLineSeg(segment));
    EXPECT_TRUE(Near(segment.start, {-0.02, 0, 0}));

    const QelBody hole = PolygonSheet({{0.01, 0.01, 0}, {0.02, 0.01, 0}, {0.01, 0.02, 0}});
    CNoxUnfMergedHole* merged = sheet->SetUnfMergedHoles(hole);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->GetSheet(), sheet);
    EXPECT_EQ(merged->GetUnfMergedHole(), hole);
    std::vector<CNoxUnfMergedHole*> holes;
    sheet->GetUnfMergedHoles(holes);
    EXPECT_EQ(holes.size(), 1u);
    model.reset();
    EXPECT_FALSE(hole.IsValid()) << "the hole body goes with its sheet";
}

} // namespace

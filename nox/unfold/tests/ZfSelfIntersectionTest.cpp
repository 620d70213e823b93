// Sheets that lie on themselves: the regions where two faces of one sheet body overlap, found loop pair by loop
// pair, kept on the sheet and reported with the bends whose inside extension is negative.
#include "nox/unfold/sheetbuild/ZfSelfIntersection.h"

#include "nox/common/geometry/ZjxSewBodies.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/model/CNoxUnfBend.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"
#include "platform/qel/QelBox.h"

#include <memory>

namespace {

using namespace nox::testing;

class ZfSelfIntersectionTest : public UnfoldModelTest {
protected:
    // A 50 x 40 mm face and an L-shaped face sewn to the lower half of its right side, whose arm lies back over
    // the face's upper right corner: the two overlap on the square x 30..50, y 20..40 mm.
    QelBody Overlapping() const {
        const QelBody body = PolygonSheet({{0, 0, 0}, {0.05, 0, 0}, {0.05, 0.02, 0}, {0.05, 0.04, 0}, {0, 0.04, 0}});
        const QelBody arm = PolygonSheet(
            {{0.05, 0, 0}, {0.07, 0, 0}, {0.07, 0.06, 0}, {0.03, 0.06, 0}, {0.03, 0.02, 0}, {0.05, 0.02, 0}});
        QelList<QelEdge> sewn;
        EXPECT_EQ(zjx_SewBodiesAtEdges2(body, arm, {EdgeBetween(arm, {0.05, 0, 0}, {0.05, 0.02, 0})},
                                        modeler->GenTempAttributeId(), sewn),
                  0);
        EXPECT_EQ(FacesOf(body).size(), 2u);
        return body;
    }
};

TEST_F(ZfSelfIntersectionTest, LoopPairs) {
    const QelBody overlapping = Overlapping();
    const QelList<QelFace> faces = FacesOf(overlapping);
    const QelBody apart = PolygonSheet({{1, 0, 0}, {1.1, 0, 0}, {1.1, 0.1, 0}});
    const QelBody holed = PolygonSheet({{0, 0, 0}, {0.1, 0, 0}, {0.1, 0.1, 0}, {0, 0.1, 0}},
                                       {{Made(modeler->CreateCircle({0.05, 0.05, 0}, {0, 0, -1}, 0.01))}});
    QelList<QelLoop> holedLoops;
    ASSERT_TRUE(holed.GetAllLoops(holedLoops).Ok());
    struct Case {
        const char* name;
        QelLoop a, b;
        int code;
    };
    const Case cases[] = {
        {"overlapping faces", Made(faces[0].GetOuterLoop()), Made(faces[1].GetOuterLoop()), kZfSelfIntFound},
        {"boxes apart", Made(faces[0].GetOuterLoop()), Made(FacesOf(apart).front().GetOuterLoop()), kZfSelfIntNone},
        {"an inner loop", holedLoops[0], holedLoops[1], kZfSelfIntNone},
        {"no loop", QelLoop(), Made(faces[0].GetOuterLoop()), kZfSelfIntNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QelList<QelList<QelCurve>> table;
        ASSERT_EQ(zsf_uselfint_loop2loop(c.a, c.b, table), c.code);
        EXPECT_EQ(table.empty(), c.code == kZfSelfIntNone);
        if (c.code != kZfSelfIntFound) {
            continue;
        }
        ASSERT_EQ(table.size(), 1u);
        bool closed = false;
        ASSERT_EQ(zf_ucvseq_isclosed(table.front(), closed), 0);
        EXPECT_TRUE(closed);
        QelPosition middle;
        ASSERT_EQ(zf_ucvseq_boxmid(table.front(), middle), 0);
        EXPECT_TRUE(Near(middle, {0.04, 0.03, 0}));
        const CNoxSetCurveSeqTable deleteTable(table);
    }
}

TEST_F(ZfSelfIntersectionTest, RegionsAndNegativeExtensionsAreReported) {
    CNoxUnfoldSheet* sheet = Data()->GenerateUnfoldSheet(Overlapping());
    CNoxUnfoldSheet* plain = Data()->GenerateUnfoldSheet(PolygonSheet({{1, 0, 0}, {1.1, 0, 0}, {1.1, 0.1, 0}}));
    ASSERT_TRUE(sheet->CheckSelfIntersection());
    ASSERT_TRUE(plain->CheckSelfIntersection());
    CNoxUnfoldSheet::CurveSeqTable kept;
    ASSERT_TRUE(plain->GetCurvesOfSelfIntersection(kept));
    EXPECT_TRUE(kept.empty());
    ASSERT_TRUE(sheet->GetCurvesOfSelfIntersection(kept));
    ASSERT_EQ(kept.size(), 1u);
    const CNoxSetCurveSeqTable deleteKept(kept);
    CNoxUnfBend* bend = nullptr;
    plain->SetBendLine({1.02, 0, 0}, {1.02, 0.02, 0}, zf_battribute(), bend);
    bend->SetInside1BendExt(-0.001);
    CNoxUnfBend* zero = nullptr;
    plain->SetBendLine({1.04, 0, 0}, {1.04, 0.04, 0}, zf_battribute(), zero); // an extension of 0: nothing

    const std::size_t before = Records().size();
    ASSERT_EQ(Data()->ReportSelfIntersections(), 0);
    const std::vector<const errData*> records = Records();
    ASSERT_EQ(records.size() - before, 3u) << LogText();
    struct Expected {
        std::int32_t level;
        bool placed;
        QelPosition at;
    };
    const Expected expected[] = {
        {NoxLevelError, false, {}}, {NoxLevelError, true, {0.04, 0.03, 0}}, {NoxLevelWarning, true, {1.02, 0.01, 0}}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const errData* record = records[before + i];
        EXPECT_EQ(record->m_level, expected[i].level);
        EXPECT_EQ(record->m_hasPos != 0, expected[i].placed);
        if (expected[i].placed) {
            EXPECT_TRUE(Near({record->m_x, record->m_y, record->m_z}, expected[i].at));
        }
    }
}

TEST_F(ZfSelfIntersectionTest, OnlyNegativeExtensionsReportAtWarningLevel) {
    CNoxUnfoldSheet* plain = Data()->GenerateUnfoldSheet(PolygonSheet({{1, 0, 0}, {1.1, 0, 0}, {1.1, 0.1, 0}}));
    ASSERT_TRUE(plain->CheckSelfIntersection());
    CNoxUnfBend* bend = nullptr;
    plain->SetBendLine({1.02, 0, 0}, {1.02, 0.02, 0}, zf_battribute(), bend);
    bend->SetInside1BendExt(-0.001);
    const std::size_t before = Records().size();
    ASSERT_EQ(Data()->ReportSelfIntersections(), 0);
    const std::vector<const errData*> records = Records();
    ASSERT_EQ(records.size() - before, 2u) << LogText();
    EXPECT_EQ(records[before]->m_level, NoxLevelWarning);
    EXPECT_EQ(records[before + 1]->m_level, NoxLevelWarning);
}

} // namespace

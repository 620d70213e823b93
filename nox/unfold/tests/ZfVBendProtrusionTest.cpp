// The ends of V-bend strips: where a corner projects onto a bend edge, which ends need re-cutting, and the sheet
// built from a strip whose end has a kink coming out square.
#include "nox/unfold/sheetbuild/ZfVBendProtrusion.h"

#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "nox/unfold/sheetbuild/ZfUnfoldSheetBuilder.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"
#include "platform/qel/QelBox.h"

#include <memory>

namespace {

using namespace nox::testing;

constexpr double kTol = 1e-9;

class ZfVBendProtrusionTest : public UnfoldModelTest {
protected:
    void SetUp() override {
        UnfoldModelTest::SetUp();
        PrepareFlatSheets();
    }

    // Flange 50 x 40 mm, a V-bend strip 1 mm wide whose top end has a kink up to (51, 40.5), flange 29 x 40 mm;
    // `kind` is the strip's bend-kind code.
    CNoxUnfoldSheet* KinkedStrip(std::int32_t kind = 0, bool lineEdge = true) {
        const QelBody first = PolygonSheet({{0, 0, 0}, {0.05, 0, 0}, {0.05, 0.04, 0}, {0, 0.04, 0}});
        EXPECT_TRUE(Data()->GetUnfoldBody().AddBody(first).Ok());
        CNoxUnfoldSheet* sheet = Data()->GenerateUnfoldSheet(first);
        const QelBody strip =
            PolygonSheet({{0.05, 0, 0}, {0.051, 0, 0}, {0.051, 0.04, 0}, {0.051, 0.0405, 0}, {0.05, 0.04, 0}});
        QelFace face;
        EXPECT_TRUE(sheet->GlueFace(strip, {EdgeBetween(strip, {0.05, 0, 0}, {0.05, 0.04, 0})}, face));
        const QelBody last = PolygonSheet({{0.051, 0, 0}, {0.08, 0, 0}, {0.08, 0.04, 0}, {0.051, 0.04, 0}});
        QelFace lastFace;
        EXPECT_TRUE(sheet->GlueFace(last, {EdgeBetween(last, {0.051, 0, 0}, {0.051, 0.04, 0})}, lastFace));
        const QelEdge reference = EdgeBetween(sheet->GetSheetBody(), {0.05, 0, 0}, {0.05, 0.04, 0});
        const std::int32_t tag = reference.GetTag();
        EXPECT_TRUE(reference.SetAttribute(nox::kAttrBend, sizeof tag, &tag).Ok());
        zf_battribute record;
        record.loop1 = tag;
        record.bendKind = kind;
        EXPECT_TRUE(zf_bWriteBendAttribute(face, record));
        const double width = 0.001;
        EXPECT_TRUE(face.SetAttribute(nox::kAttrUnbend, sizeof width, &width).Ok());
        if (lineEdge) {
            const std::int32_t four = 4;
            EXPECT_TRUE(face.SetAttribute(nox::kAttrLineEdgeOffset, sizeof four, &four).Ok());
        }
        strip_ = face;
        return sheet;
    }

    QelFace strip_;
};

TEST_F(ZfVBendProtrusionTest, ProjectionClasses) {
    struct Case {
        QelPosition p;
        int code;
        QelPosition foot;
    };
    const Case cases[] = {
        {{-0.5, 1, 0}, kZfProjBeforeStart, {-0.5, 0, 0}}, {{0, 1, 0}, kZfProjAtStart, {0, 0, 0}},
        {{0.5, 1, 0}, kZfProjInside, {0.5, 0, 0}},        {{1, 1, 0}, kZfProjAtEnd, {1, 0, 0}},
        {{1.5, 1, 0}, kZfProjBeyondEnd, {1.5, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const QelBody triangle = PolygonSheet({{0, 0, 0}, {1, 0, 0}, c.p});
        QelPosition foot;
        int code = 0;
        ASSERT_EQ(zf_u_classifyProjection(VertexAt(triangle, c.p), VertexAt(triangle, {0, 0, 0}),
                                          VertexAt(triangle, {1, 0, 0}), foot, code),
                  0);
        EXPECT_EQ(code, c.code);
        EXPECT_TRUE(Near(foot, c.foot));
    }
    QelPosition foot;
    int code = 0;
    EXPECT_EQ(zf_u_classifyProjection(QelVertex(), QelVertex(), QelVertex(), foot, code), -1);
    EXPECT_EQ(code, kZfProjUndecided);
}

TEST_F(ZfVBendProtrusionTest, WhichStripsAndEndsAreCollected) {
    struct Case {
        const char* name;
        std::int32_t kind;
        bool lineEdge;
        std::size_t records;
    };
    const Case cases[] = {
        {"V-bend strip", 0, true, 1}, {"ordinary bend", 1, true, 0}, {"no line-edge mark", 0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNoxUnfoldSheet* sheet = KinkedStrip(c.kind, c.lineEdge);
        std::vector<zf_vbendprot> records;
        ASSERT_EQ(zf_u_AllFace_VBendProtrusion(FacesOf(sheet->GetSheetBody()), records), 0);
        ASSERT_EQ(records.size(), c.records);
        if (c.records == 0) {
            continue;
        }
        // The kinked top end, straightened through the middle of its corners; the square bottom end needs nothing.
        EXPECT_EQ(records.front().chain.size(), 3u);
        EXPECT_FALSE(records.front().corner.IsValid());
        EXPECT_TRUE(Near(records.front().target, {0.0505, 0.04, 0}));
    }
    // A strip with one edge shared with another face cannot be examined.
    const QelBody alone = PolygonSheet({{0, 0, 0}, {0.001, 0, 0}, {0.001, 0.04, 0}, {0, 0.04, 0}});
    std::vector<zf_vbendprot> records;
    EXPECT_EQ(zf_u_findVBendProtrusion(FacesOf(alone).front(), records), -1);
}

TEST_F(ZfVBendProtrusionTest, AKinkedEndComesOutStraight) {
    CNoxUnfoldSheet* sheet = KinkedStrip();
    ASSERT_EQ(zf_u_BuildUnfoldSheets(*Data()), 0);
    EXPECT_BODY_VALID(sheet->GetSheetBody());
    const QelList<QelFace> faces = FacesOf(sheet->GetSheetBody());
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces.front().GetNumEdges(), 4);
    QelBox box;
    ASSERT_TRUE(sheet->GetSheetBody().GetBox(box).Ok());
    EXPECT_NEAR(box.high().x - box.low().x, 0.08, kTol);
    EXPECT_NEAR(box.high().y - box.low().y, 0.04, kTol);
}

} // namespace

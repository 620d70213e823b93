// The small steps of the unbending: the Z-bend data of a bend face carried to its flat face, the hem records
// pointed at the flat edges and faces through the folded-to-flat pairs, the glue pairs copied into the unfold map,
// and the placement's answers for curves that do not fit their loop.
#include "nox/unfold/glue/ZfUnbendSteps.h"
#include "nox/unfold/glue/ZfFacePlacement.h"

#include "nox/unfold/bends/ZfBendRecords.h"
#include "nox/unfold/groups/ZfFlatPairRegistry.h"
#include "nox/unfold/map/CNox_UnfoldMap.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include <memory>

namespace {

using namespace nox::testing;

class ZfUnbendStepsTest : public UnfoldTest {
protected:
    void SetUp() override {
        UnfoldTest::SetUp();
        model = std::make_unique<CNoxUnfoldModel>(modeler->GetCurrentModel());
        zf_ucrpf_clear_pairs();
    }
    void TearDown() override {
        zf_ucrpf_clear_pairs();
        model.reset();
        UnfoldTest::TearDown();
    }
    static QelBody Square(double x0, double x1) {
        return PolygonSheet({{x0, 0, 0}, {x1, 0, 0}, {x1, 1, 0}, {x0, 1, 0}});
    }
    std::unique_ptr<CNoxUnfoldModel> model;
};

TEST_F(ZfUnbendStepsTest, ZBendDataGoesToTheFlatFace) {
    struct Case {
        const char* name;
        bool pair;
        bool info;
        bool spoiled; // a record of the wrong size
        int result;
    };
    const Case cases[] = {
        {"neither record", false, false, false, 0},
        {"the pair mark only", true, false, false, 0},
        {"both records", true, true, false, 0},
        {"an unreadable pair mark", true, false, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelFace face = FacesOf(Square(0, 1)).front();
        const QelFace flat = FacesOf(Square(2, 3)).front();
        zf_zbend_pair pair;
        pair.kind = 1;
        pair.id = 7;
        zf_z_bend info;
        info.id = 7;
        info.deduction = 0.004;
        if (c.spoiled) {
            const std::int32_t one = 1;
            ASSERT_TRUE(face.SetAttribute(nox::kAttrZBendPair, sizeof one, &one).Ok());
        } else if (c.pair) {
            ASSERT_TRUE(zf_bWriteZBendPair(face, pair));
        }
        if (c.info) {
            ASSERT_TRUE(zf_bWriteZBendInfo(face, info));
        }
        EXPECT_EQ(zf_uzbend_copy_pair(face, flat), c.result);
        zf_zbend_pair flatPair;
        EXPECT_EQ(zf_bReadZBendPair(flat, flatPair), c.pair && !c.spoiled);
        if (c.pair && !c.spoiled) {
            EXPECT_EQ(flatPair.id, 7);
        }
        zf_z_bend flatInfo;
        EXPECT_EQ(zf_bReadZBendInfo(flat, flatInfo), c.info);
        if (c.info) {
            EXPECT_DOUBLE_EQ(flatInfo.deduction, 0.004);
        }
    }
}

TEST_F(ZfUnbendStepsTest, HemRecordsAndTheUnfoldMapFollowTheFlatPairs) {
    const QelBody folded = Square(0, 1);
    const QelBody flat = Square(5, 6);
    const QelEdge flange = EdgeBetween(folded, {0, 0, 0}, {1, 0, 0});
    const QelEdge joining = EdgeBetween(folded, {1, 0, 0}, {1, 1, 0});
    const QelEdge flatFlange = EdgeBetween(flat, {5, 0, 0}, {6, 0, 0});
    const QelVertex vertex = VertexAt(folded, {0, 0, 0});
    const QelVertex flatVertex = VertexAt(flat, {5, 0, 0});
    ASSERT_EQ(zf_ucrpf_add_edge_pair(flange, flatFlange), 3);
    (void)zf_ucrpf_add_vertex_pair(vertex, flatVertex); // always taken

    CNoxUnfoldData& data = *model->GetUnfoldData();
    _zf_bhmg hem;
    hem.hem = 1;
    hem.flange1Edge = flange;
    hem.joiningEdge = joining; // no flat partner
    _zf_bhmg none;
    none.flange1Edge = flange; // not a hem: left alone
    data.SetHmgInf({hem, none});
    QelList<zf_ucrpf_edge_pair> pairs;
    ASSERT_EQ(zf_ucrpf_copy_edge_pairs(pairs), 0);
    ASSERT_EQ(data.UpdateMergeRecordsToFlat(pairs), 0);
    std::vector<_zf_bhmg> records;
    ASSERT_TRUE(data.GetHmgInf(records));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].flatEdge1, flatFlange);
    EXPECT_EQ(records[0].flatFace1, FacesOf(flat).front());
    EXPECT_FALSE(records[0].flatJoiningEdge.IsValid());
    EXPECT_FALSE(records[0].flatJoiningFace.IsValid());
    EXPECT_FALSE(records[1].flatEdge1.IsValid());

    data.InitUnfoldMap();
    ASSERT_EQ(data.StoreGluePairsInMap(), 0);
    const CNox_UnfoldMap& map = *data.GetNoxUnfoldMap();
    ASSERT_EQ(map.GetGlueEdges().size(), 1u);
    EXPECT_EQ(map.GetGlueEdges().at(flatFlange), flange) << "flat -> folded";
    ASSERT_EQ(map.GetGlueVertices().size(), 1u);
    EXPECT_EQ(map.GetGlueVertices().at(flatVertex), vertex);
}

TEST_F(ZfUnbendStepsTest, CurvesThatDoNotFitTheLoopAreNotPlaced) {
    const QelBody folded = Square(0, 1);
    const QelFace face = FacesOf(folded).front();
    const QelLoop loop = face.GetOuterLoop().Value();
    QelList<QelCurve> curves;
    ASSERT_TRUE(loop.GetBoundaryCurveSeq(curves).Ok());
    const QelEdge inLoop = EdgeBetween(folded, {0, 0, 0}, {1, 0, 0});
    const QelEdge elsewhere = EdgesOf(Square(3, 4)).front();
    CNoxUnfoldData* data = model->GetUnfoldData();
    struct Case {
        const char* name;
        std::size_t curves;
        QelEdge edge;
        int result;
    };
    const Case cases[] = {
        {"a curve short", 3, inLoop, kPlacementCountMismatch},
        {"the connecting edge on another loop", 4, elsewhere, kPlacementEdgeNotInLoop},
        {"no flat partner of the connecting edge", 4, inLoop, kPlacementFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QelList<QelCurve> given(curves.begin(), curves.begin() + static_cast<std::ptrdiff_t>(c.curves));
        QelFrame placement;
        CNoxFlatFaceMap map;
        QelList<QelCurve> out;
        QelEdge flatEdge;
        EXPECT_EQ(zf_ucrpf(data, loop, c.edge, given, placement, map, out, flatEdge), c.result);
        EXPECT_TRUE(out.empty());
    }
    // Placed apart without a flat partner to place it by.
    QelFrame placement;
    CNoxFlatFaceMap map;
    QelList<QelCurve> out;
    EXPECT_EQ(zf_ucrpf_place_apart(data, loop, curves, inLoop, placement, map, out), -1);
    EXPECT_TRUE(out.empty());
}

} // namespace

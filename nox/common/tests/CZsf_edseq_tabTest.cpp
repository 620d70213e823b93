#include "nox/common/geometry/CZsf_edseq_tab.h"

#include "nox/common/tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using qel::testing::ImportFixture;

class CZsf_edseq_tabTest : public nox::testing::ModelTest {
protected:
    void SetUp() override {
        nox::testing::ModelTest::SetUp();
        plate_ = ImportFixture(zrl::testing::FlatPlate());
        top_ = FaceFacing(plate_, QelVector(0, 0, 1));
        side_ = FaceFacing(plate_, QelVector(1, 0, 0));
        bottom_ = FaceFacing(plate_, QelVector(0, 0, -1));
    }
    static QelList<QelEdge> EdgesOf(const QelFace& face) {
        QelList<QelEdge> edges;
        EXPECT_TRUE(face.GetAllEdges(edges).Ok());
        return edges;
    }
    // Every pair's vertex is the one its edge shares with the next edge, the last one's with the first.
    static void ExpectClosedHandOvers(const QelList<QelEdgeVertex>& pairs) {
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            SCOPED_TRACE(i);
            const QelEdge& next = pairs[(i + 1) % pairs.size()].GetEdge();
            QelVertex s;
            QelVertex e;
            ASSERT_TRUE(next.GetEndVertices(s, e).Ok());
            ASSERT_TRUE(pairs[i].GetVertex().IsValid());
            EXPECT_TRUE(pairs[i].GetVertex() == s || pairs[i].GetVertex() == e);
        }
    }
    QelBody plate_;
    QelFace top_, side_, bottom_;
};

TEST_F(CZsf_edseq_tabTest, EdgesChainByVerticesOrByCurveEnds) {
    CZsf_EdgeEnum edges;
    QelList<QelEdge> shuffled = EdgesOf(top_);
    std::swap(shuffled[1], shuffled[2]);
    edges.Set(shuffled);
    CZsf_edseq_tab byVertex;
    CZsf_edseq_tab byCurve;
    ASSERT_TRUE(edges.GetEdgeSeqTabByVertex(byVertex));
    ASSERT_TRUE(edges.GetEdgeSeqTab(byCurve));
    for (const CZsf_edseq_tab* table : {&byVertex, &byCurve}) {
        ASSERT_EQ(table->size(), 1);
        QelList<QelEdgeVertex> pairs;
        ASSERT_TRUE((*table)[0]->ExtractEdgeSeq(pairs));
        ASSERT_EQ(pairs.size(), 4u);
        ExpectClosedHandOvers(pairs);
        EXPECT_EQ((*table)[-1], (*table)[0]);
        EXPECT_EQ((*table)[1], nullptr);
    }
    CZsf_edseq_tab copy;
    copy.Add(*byVertex[0]);
    QelList<QelList<QelEdge>> lists;
    ASSERT_TRUE(copy.ExtractEdseqTab(lists));
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].size(), 4u);
    const CZsf_edseq_tab empty;
    EXPECT_EQ(empty[0], nullptr);
    EXPECT_EQ(empty[-1], nullptr);
}

TEST_F(CZsf_edseq_tabTest, ASingleEdgeHandsOverAtItsEnd) {
    const QelEdge edge = EdgesOf(top_).front();
    CZsf_edseq sequence;
    CZsf_Edge element(edge);
    sequence.Set({&element});
    QelList<QelEdgeVertex> pairs;
    ASSERT_TRUE(sequence.ExtractEdgeSeq(pairs));
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].GetVertex(), edge.GetEndVertex());
    const CZsf_edseq none;
    EXPECT_FALSE(none.ExtractEdgeSeq(pairs));
}

TEST_F(CZsf_edseq_tabTest, TheBoundaryOfAFaceSetIsOneClosedChain) {
    CZsf_EdgeEnum edges;
    edges.Set({EdgesOf(bottom_).front()});
    CZsf_Edge* own = edges[0];

    QelList<QelEdgeVertex> pairs;
    ASSERT_TRUE(edges.GetFcsetBoundEdgeSeq({top_, side_}, pairs));
    ASSERT_EQ(pairs.size(), 6u);
    ExpectClosedHandOvers(pairs);
    QelList<QelEdge> shared;
    for (const QelEdge& edge : EdgesOf(top_)) {
        const QelList<QelEdge> sideEdges = EdgesOf(side_);
        if (std::find(sideEdges.begin(), sideEdges.end(), edge) != sideEdges.end()) {
            shared.push_back(edge);
        }
    }
    ASSERT_EQ(shared.size(), 1u);
    for (const QelEdgeVertex& pair : pairs) {
        EXPECT_NE(pair.GetEdge(), shared[0]);
    }
    EXPECT_EQ(edges.size(), 1);
    EXPECT_EQ(edges[0], own);

    QelList<QelEdgeVertex> apart{QelEdgeVertex()};
    EXPECT_FALSE(edges.GetFcsetBoundEdgeSeq({top_, bottom_}, apart)) << "two chains";
    EXPECT_EQ(apart.size(), 1u);
    EXPECT_FALSE(edges.GetFcsetBoundEdgeSeq({}, apart)) << "no boundary";
    EXPECT_EQ(edges.size(), 1);
    EXPECT_EQ(edges[0], own);
}

TEST_F(CZsf_edseq_tabTest, LooseEdgesSortIntoConnectedLists) {
    const QelBody holes = ImportFixture(zrl::testing::PlateWithHoles());
    const QelFace top = FaceFacing(holes, QelVector(0, 0, 1));
    QelList<QelList<QelEdge>> table;
    ASSERT_EQ(zjx_getedseqtb_edgeEnum(EdgesOf(top), table), 0);
    ASSERT_EQ(table.size(), 4u) << "the outline, two rings and the cut-out";
    std::size_t total = 0;
    for (const QelList<QelEdge>& list : table) {
        total += list.size();
    }
    EXPECT_EQ(total, EdgesOf(top).size());
    QelList<QelList<QelEdge>> none;
    EXPECT_EQ(zjx_getedseqtb_edgeEnum({}, none), 0);
    EXPECT_TRUE(none.empty());
}

} // namespace

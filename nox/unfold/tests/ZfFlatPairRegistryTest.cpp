// The registries of folded-to-flat edge and vertex pairs, and the edge-order helpers: where an edge starts and
// ends in a loop, and its direction towards one of its vertices.
#include "nox/unfold/groups/ZfFlatPairRegistry.h"
#include "nox/unfold/groups/ZjxEdgeOrder.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include "platform/qel/QelCurve.h"
#include "platform/qel/QelModeler.h"

#include <string>

namespace {

using namespace nox::testing;

class ZfFlatPairRegistryTest : public UnfoldTest {
protected:
    void SetUp() override {
        UnfoldTest::SetUp();
        zf_ucrpf_clear_pairs();
    }
    void TearDown() override {
        zf_ucrpf_clear_pairs(); // the registries are the process's
        UnfoldTest::TearDown();
    }
};

TEST_F(ZfFlatPairRegistryTest, EdgePairsAreUniqueOnBothSidesAndLookedUpByTheFoldedEdge) {
    const QelBody folded = PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const QelBody flat = PolygonSheet({{2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {2, 1, 0}});
    const QelList<QelEdge> a = EdgesOf(folded);
    const QelList<QelEdge> x = EdgesOf(flat);
    struct Case {
        const char* name;
        QelEdge edge3d;
        QelEdge flatEdge;
        int result;
    };
    const Case cases[] = {
        {"a new pair", a[0], x[0], 3},
        {"the folded edge again", a[0], x[1], -1},
        {"the flat edge again", a[1], x[0], -1},
        {"another new pair", a[1], x[1], 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zf_ucrpf_add_edge_pair(c.edge3d, c.flatEdge), c.result);
    }
    EXPECT_EQ(zf_ucrpf_edge_pair_count(), 2);

    QelEdge found;
    ASSERT_EQ(zf_ucrpf_get_edge_pair(a[1], found), 0);
    EXPECT_EQ(found, x[1]);
    // Unknown keys, and a flat edge asked as a key: 4, the output untouched.
    EXPECT_EQ(zf_ucrpf_get_edge_pair(a[2], found), 4);
    EXPECT_EQ(zf_ucrpf_get_edge_pair(x[0], found), 4);
    EXPECT_EQ(found, x[1]);

    QelList<zf_ucrpf_edge_pair> copy{{a[3], x[3]}};
    EXPECT_EQ(zf_ucrpf_copy_edge_pairs(copy), 0);
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy[0].first, a[0]);
    EXPECT_EQ(copy[0].second, x[0]);
    EXPECT_EQ(copy[1].first, a[1]);
    EXPECT_EQ(copy[1].second, x[1]);

    zf_ucrpf_clear_pairs();
    EXPECT_EQ(zf_ucrpf_edge_pair_count(), 0);
    EXPECT_EQ(zf_ucrpf_get_edge_pair(a[0], found), 4);
    EXPECT_EQ(zf_ucrpf_copy_edge_pairs(copy), 0);
    EXPECT_TRUE(copy.empty());
    // Cleared, the old pairs no longer block.
    EXPECT_EQ(zf_ucrpf_add_edge_pair(a[0], x[1]), 3);
}

TEST_F(ZfFlatPairRegistryTest, VertexPairsTakeRepeatsAndTheFirstPairAnswers) {
    const QelBody folded = PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const QelBody flat = PolygonSheet({{2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {2, 1, 0}});
    const QelVertex v = VertexAt(folded, {0, 0, 0});
    const QelVertex w = VertexAt(folded, {1, 0, 0});
    const QelVertex p = VertexAt(flat, {2, 0, 0});
    const QelVertex q = VertexAt(flat, {3, 0, 0});
    EXPECT_EQ(zf_ucrpf_add_vertex_pair(v, p), 3);
    EXPECT_EQ(zf_ucrpf_add_vertex_pair(v, p), 3);
    EXPECT_EQ(zf_ucrpf_add_vertex_pair(v, q), 3);
    EXPECT_EQ(zf_ucrpf_vertex_pair_count(), 3);
    QelVertex found;
    ASSERT_EQ(zf_ucrpf_get_vertex_pair(v, found), 0);
    EXPECT_EQ(found, p);
    EXPECT_EQ(zf_ucrpf_get_vertex_pair(w, found), -1);
    QelList<zf_ucrpf_vertex_pair> copy;
    EXPECT_EQ(zf_ucrpf_copy_vertex_pairs(copy), 0);
    ASSERT_EQ(copy.size(), 3u);
    EXPECT_EQ(copy[2].second, q);
    zf_ucrpf_clear_pairs();
    EXPECT_EQ(zf_ucrpf_get_vertex_pair(v, found), -1);
}

TEST_F(ZfFlatPairRegistryTest, AnEdgeStartsAndEndsInTheOrderOfItsLoop) {
    // Two squares sharing the edge x = 1: the edge runs one way in the left face's loop and the other way in the
    // right one's. The left face has a hole of one circle.
    const QelBody left =
        PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
                     {{Made(modeler->CreateCircle(QelPosition(0.5, 0.5, 0), QelVector(0, 0, 1), 0.1))}});
    const QelBody right = PolygonSheet({{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}});
    const QelEdge a = EdgeBetween(left, {1, 0, 0}, {1, 1, 0});
    const QelEdge b = EdgeBetween(right, {1, 0, 0}, {1, 1, 0});
    const QelBody body = Made(modeler->SewBodies({left, right}, {{a, b}}));
    const QelEdge shared = EdgeBetween(body, {1, 0, 0}, {1, 1, 0});
    const QelVertex low = VertexAt(body, {1, 0, 0});
    const QelVertex high = VertexAt(body, {1, 1, 0});
    QelLoop leftLoop;
    QelLoop rightLoop;
    QelLoop hole;
    for (const QelFace& face : FacesOf(body)) {
        QelList<QelLoop> loops;
        ASSERT_TRUE(face.GetAllLoops(loops).Ok());
        const QelReturn<QelPosition> centre = face.GetCenter();
        ASSERT_TRUE(centre.Ok());
        for (const QelLoop& loop : loops) {
            if (loop.IsInner()) {
                hole = loop;
            } else {
                (centre.Value().x < 1 ? leftLoop : rightLoop) = loop;
            }
        }
    }
    ASSERT_TRUE(hole.IsValid());

    struct Case {
        const char* name;
        QelLoop loop;
        QelEdge edge;
        int result;
        QelVertex start;
        QelVertex end;
    };
    const QelEdge ring = hole.GetEdge();
    const QelVertex ringVertex = ring.GetStartVertex();
    const Case cases[] = {
        // Material on the left: upwards on the left face, downwards on the right one.
        {"left face", leftLoop, shared, 0, low, high},
        {"right face", rightLoop, shared, 0, high, low},
        // A loop not holding the edge: the edge's own loops, the second outer one.
        {"another loop", hole, shared, 0, QelVertex(), QelVertex()},
        {"a boundary edge asked in another face's loop", leftLoop, EdgeBetween(body, {2, 0, 0}, {2, 1, 0}), 0,
         VertexAt(body, {2, 0, 0}), VertexAt(body, {2, 1, 0})},
        {"no edge", leftLoop, QelEdge(), -1, QelVertex(), QelVertex()},
        // A ring: its one vertex both ways, or no usable pair when it has none.
        {"a hole of one edge", hole, ring, ringVertex.IsValid() ? 0 : -1, ringVertex, ringVertex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QelVertex start;
        QelVertex end;
        ASSERT_EQ(zjx_get_edgevertex_inloop(c.loop, c.edge, start, end), c.result);
        if (c.result != 0) {
            continue;
        }
        if (c.start.IsValid()) {
            EXPECT_EQ(start, c.start);
            EXPECT_EQ(end, c.end);
        } else {
            // Decided by the edge's loops alone: one of the two orders, consistent with that loop.
            EXPECT_TRUE((start == low && end == high) || (start == high && end == low));
        }
    }
}

TEST_F(ZfFlatPairRegistryTest, AnEdgeDirectionPointsAtTheVertexGiven) {
    const QelBody sheet = PolygonSheet({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}});
    const QelEdge edge = EdgeBetween(sheet, {0, 0, 0}, {2, 0, 0});
    QelVertex start;
    QelVertex end;
    ASSERT_TRUE(edge.GetEndVertices(start, end).Ok());
    const QelPosition startPos = Made(edge.GetStartPos());
    const QelPosition endPos = Made(edge.GetEndPos());
    struct Case {
        const char* name;
        QelVertex vertex;
        QelPosition first;
        QelPosition second;
    };
    const Case cases[] = {{"towards the end", end, startPos, endPos}, {"towards the start", start, endPos, startPos}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QelUnitVector direction;
        QelPosition first;
        QelPosition second;
        ASSERT_EQ(zjx_get_edgedir_tovertex(QelEdgeVertex(edge, c.vertex), direction, first, second), 0);
        EXPECT_TRUE(Near(first, c.first));
        EXPECT_TRUE(Near(second, c.second));
        EXPECT_TRUE(Near(QelVector(direction), (c.second - c.first).Scale(0.5)));
    }
    QelUnitVector direction;
    QelPosition first;
    QelPosition second;
    EXPECT_EQ(zjx_get_edgedir_tovertex(QelEdgeVertex(), direction, first, second), -1);
}

} // namespace

// Sewing sheets at their open edges: pairing by length and overlap, the sewn edges handed back by the caller's
// mark, the merge of edges at the vertices the sewing made, and the answers when nothing pairs.
#include "nox/common/geometry/ZjxSewBodies.h"

#include "nox/common/tests/SheetTestSupport.h"

#include <vector>

namespace {

using namespace nox::testing;
using qel::testing::ModellerTest;

class SewBodiesTest : public ModellerTest {};

TEST_F(SewBodiesTest, TwoSheetsMeetingAlongOneEdgeAreSewnIntoTheFirst) {
    const int id = modeler->GenTempAttributeId();
    const QelBody first = PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const QelBody second = PolygonSheet({{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}});
    const QelEdge candidate = EdgeBetween(second, {1, 0, 0}, {1, 1, 0});
    const int callerValue = 7;
    ASSERT_TRUE(candidate.SetTempAttribute(id, 4, &callerValue).Ok());

    QelList<QelEdge> sewn;
    ASSERT_EQ(zjx_SewBodiesAtEdges2(first, second, EdgesOf(second), id, sewn), 0);
    EXPECT_FALSE(second.IsValid());
    EXPECT_EQ(FacesOf(first).size(), 2u);
    ASSERT_EQ(sewn.size(), 1u);
    EXPECT_EQ(sewn[0], EdgeBetween(first, {1, 0, 0}, {1, 1, 0}));
    EXPECT_FALSE(sewn[0].IsLaminar());
    int value = 0;
    ASSERT_TRUE(sewn[0].GetTempAttribute(id, 4, &value).Ok());
    EXPECT_TRUE(value == 1 || value == callerValue);
    for (const QelEdge& e : EdgesOf(first)) {
        EXPECT_EQ(e.IsTempAttributeExist(id), e == sewn[0]) << "only the sewn edge carries the mark";
    }
}

TEST_F(SewBodiesTest, NothingPairsWhenLengthsDifferOrEdgesAreClosed) {
    struct Case {
        const char* name;
        std::vector<QelPosition> second;
        bool disc;
    };
    const std::vector<Case> cases = {
        {"an edge half as long on the same line", {{1, 0, 0}, {2, 0, 0}, {2, 0.5, 0}, {1, 0.5, 0}}, false},
        {"two discs on one circle", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int id = modeler->GenTempAttributeId();
        QelBody first, second;
        if (c.disc) {
            first = Made(qel::CreateSheetBodyFromCurves({Made(modeler->CreateCircle({0, 0, 0}, {0, 0, 1}, 1.0))}, {}));
            second =
                Made(qel::CreateSheetBodyFromCurves({Made(modeler->CreateCircle({0, 0, 0}, {0, 0, -1}, 1.0))}, {}));
        } else {
            first = PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
            second = PolygonSheet(c.second);
        }
        QelList<QelEdge> sewn{QelEdge()};
        EXPECT_EQ(zjx_SewBodiesAtEdges2(first, second, EdgesOf(second), id, sewn), -1);
        EXPECT_EQ(sewn.size(), 1u);
        EXPECT_TRUE(second.IsValid());

        QelList<QelBody> bodies{QelBody()};
        QelList<QelList<QelEdge>> edges;
        EXPECT_EQ(zjx_SewBodiesAtEdges3({first, second}, id, bodies, edges), 0);
        EXPECT_EQ(bodies.size(), 1u) << "outputs untouched";
        EXPECT_TRUE(edges.empty());
        EXPECT_EQ(FacesOf(first).size(), 1u);
    }
}

TEST_F(SewBodiesTest, VerticesTheSewingMadeBetweenSmoothEdgesGo) {
    struct Case {
        const char* name;
        QelPosition joint; // the vertex in the middle of the common side
        std::size_t sewnEdges;
        std::size_t allEdges;
    };
    const std::vector<Case> cases = {
        {"straight common side", {1, 0.5, 0}, 1, 7},
        {"common side with a kink", {1.2, 0.5, 0}, 2, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int id = modeler->GenTempAttributeId();
        const QelBody first = PolygonSheet({{0, 0, 0}, {1, 0, 0}, c.joint, {1, 1, 0}, {0, 1, 0}});
        const QelBody second = PolygonSheet({{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, c.joint});
        QelList<QelEdge> sewn;
        ASSERT_EQ(zjx_SewBodiesAtEdges2(first, second, EdgesOf(second), id, sewn), 0);
        EXPECT_EQ(sewn.size(), c.sewnEdges);
        EXPECT_EQ(EdgesOf(first).size(), c.allEdges);
        EXPECT_EQ(VertexAt(first, c.joint).IsValid(), c.sewnEdges == 2);
        double length = 0.0;
        for (const QelEdge& e : sewn) {
            length += Made(e.GetLength());
        }
        EXPECT_NEAR(length, QelPosition(1, 0, 0).distance(c.joint) + c.joint.distance({1, 1, 0}), 1e-9);
    }
}

TEST_F(SewBodiesTest, AListOfSheetsIsSewnWhereverTheirEdgesMeet) {
    const int id = modeler->GenTempAttributeId();
    // Two sheets beside the first along x = 1 and y = 1, and one standing up on the first's edge at x = 1, which
    // pairs with that edge too but cannot be sewn to it as well (the modeller's partial sew counts as sewn).
    const QelBody first = PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const QelBody right = PolygonSheet({{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}});
    const QelBody above = PolygonSheet({{0, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}});
    const QelBody upright = PolygonSheet({{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}});
    const QelBody apart = PolygonSheet({{5, 5, 0}, {6, 5, 0}, {6, 6, 0}, {5, 6, 0}});

    QelList<QelBody> bodies;
    QelList<QelList<QelEdge>> edges;
    ASSERT_EQ(zjx_SewBodiesAtEdges3({first, right, above, upright, apart}, id, bodies, edges), 0);
    EXPECT_FALSE(right.IsValid());
    EXPECT_FALSE(above.IsValid());
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[0], first);
    EXPECT_EQ(bodies[1], upright);
    EXPECT_EQ(bodies[2], apart);
    EXPECT_EQ(FacesOf(first).size(), 3u);
    ASSERT_EQ(edges.size(), 3u);
    EXPECT_EQ(edges[0].size(), 2u) << "the edges at x = 1 and y = 1";
    EXPECT_EQ(edges[1].size(), 1u) << "the upright sheet's edge was paired, not sewn";
    EXPECT_TRUE(edges[2].empty());
}

} // namespace

// Clearance where a sheet touches itself, and the merging of vertices, edges and faces inside it: which edges are
// moved and by how much, what comes back afterwards, and the merges with their edge cases.
#include "nox/common/geometry/ZjxMergeTopology.h"

#include "nox/common/geometry/ZjxSelfIntersectClearance.h"
#include "nox/common/tests/SheetTestSupport.h"

#include <cmath>
#include <vector>

namespace {

using namespace nox::testing;
using qel::testing::ModellerTest;

class MergeTopologyTest : public ModellerTest {
protected:
    // An L-shaped sheet with a square of side s sewn into its notch along the notch's upright side only, so that
    // the notch's floor and the square's bottom edge (split at x = 1.5 s when asked) lie on one another.
    static QelBody NotchedPair(double s, bool splitBottom = false) {
        const QelBody l =
            PolygonSheet({{0, 0, 0}, {2 * s, 0, 0}, {2 * s, s, 0}, {s, s, 0}, {s, 2 * s, 0}, {0, 2 * s, 0}});
        std::vector<QelPosition> square{{s, s, 0}, {2 * s, s, 0}, {2 * s, 2 * s, 0}, {s, 2 * s, 0}};
        if (splitBottom) {
            square.insert(square.begin() + 1, QelPosition(1.5 * s, s, 0));
        }
        const QelBody sq = PolygonSheet(square);
        const QelReturn<QelBody> sewn = qel::SewBodies(
            {l, sq}, {{EdgeBetween(l, {s, s, 0}, {s, 2 * s, 0}), EdgeBetween(sq, {s, 2 * s, 0}, {s, s, 0})}});
        EXPECT_TRUE(sewn.Ok());
        return l;
    }

    // The two floor edges on y = s: the L's first, the square's second.
    static std::pair<QelEdge, QelEdge> Floors(const QelBody& body, double s) {
        std::vector<QelEdge> found;
        for (const QelEdge& e : EdgesOf(body)) {
            if (e.IsLaminar() && std::abs(Made(e.GetMidPos()).y - s) < 1e-4 && Made(e.GetMidPos()).x > s) {
                found.push_back(e);
            }
        }
        EXPECT_EQ(found.size(), 2u);
        if (found.size() != 2) {
            return {};
        }
        const QelFace of = FacesOf(body).front();
        QelList<QelFace> faces;
        EXPECT_TRUE(found[0].GetAdjFaces(faces).Ok());
        return faces.front() == of ? std::pair{found[0], found[1]} : std::pair{found[1], found[0]};
    }

    // How far the edge's point at a quarter of its length lies from the line y = s (positive: above it).
    static double QuarterOffset(const QelEdge& e, double s) {
        QelList<QelPosition> points;
        EXPECT_TRUE(e.GetPositionsByDivnum(4, points).Ok());
        return points.size() == 5 ? points[1].y - s : 1.0;
    }
};

TEST_F(MergeTopologyTest, NothingIsMovedWhereTheSheetTouchesNothing) {
    const QelBody plate = PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    std::map<int, int> edgeMap;
    QelList<QelCurve> saved;
    int counter = 0;
    ASSERT_EQ(zjx_MakeClearanceAtSelfInterSectPart(plate, modeler->GenTempAttributeId(), edgeMap, counter, saved, {}),
              0);
    EXPECT_EQ(counter, 0);
    EXPECT_TRUE(edgeMap.empty());
    EXPECT_TRUE(saved.empty());
    for (const QelEdge& e : EdgesOf(plate)) {
        EXPECT_EQ(e.GetType(), qel::kCurveLine);
    }
}

TEST_F(MergeTopologyTest, TouchingEdgesMoveApartIntoTheirFacesAndComeBack) {
    struct Case {
        const char* name;
        double side;         // length of the touching edges
        double quarterShift; // expected offset of the quarter point (one inner point for short edges)
        double slack;
    };
    const std::vector<Case> cases = {
        {"0.0029 m: two divisions", 0.0029, 1.5e-5, 4e-6},
        {"0.003 m: four divisions", 0.003, 2e-5, 1e-8},
        {"0.01 m: four divisions", 0.01, 2e-5, 1e-8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody body = NotchedPair(c.side);
        const auto [floorOfL, floorOfSquare] = Floors(body, c.side);
        ASSERT_TRUE(floorOfL.IsValid() && floorOfSquare.IsValid());
        const int markId = modeler->GenTempAttributeId();
        std::map<int, int> edgeMap;
        QelList<QelCurve> saved;
        int counter = 0;
        ASSERT_EQ(zjx_MakeClearanceAtSelfInterSectPart(body, markId, edgeMap, counter, saved, {}), 0);
        EXPECT_EQ(counter, 2);
        ASSERT_EQ(saved.size(), 2u);
        ASSERT_EQ(edgeMap.count(floorOfL.GetTag()), 1u);
        ASSERT_EQ(edgeMap.count(floorOfSquare.GetTag()), 1u);
        int value = -1;
        ASSERT_TRUE(floorOfL.GetTempAttribute(markId, 4, &value).Ok());
        EXPECT_EQ(value, edgeMap[floorOfL.GetTag()]);
        EXPECT_NEAR(QuarterOffset(floorOfL, c.side), -c.quarterShift, c.slack) << "into the L, below the floor";
        EXPECT_NEAR(QuarterOffset(floorOfSquare, c.side), c.quarterShift, c.slack) << "into the square, above it";

        ASSERT_EQ(zjx_RemoveClearanceAtSelfInterSectPart(body, markId, edgeMap, saved), 0);
        for (const QelEdge& e : {floorOfL, floorOfSquare}) {
            EXPECT_TRUE(e.IsLine());
            EXPECT_NEAR(QuarterOffset(e, c.side), 0.0, 1e-12);
            EXPECT_FALSE(e.IsTempAttributeExist(markId));
        }
        for (const QelFace& f : FacesOf(body)) {
            EXPECT_FALSE(qel::IsSurfaceDetached(f));
        }
    }
}

TEST_F(MergeTopologyTest, KeptEdgesStayWhereTheyAre) {
    const QelBody body = NotchedPair(0.01);
    const auto [floorOfL, floorOfSquare] = Floors(body, 0.01);
    std::map<int, int> edgeMap;
    QelList<QelCurve> saved;
    int counter = 0;
    ASSERT_EQ(zjx_MakeClearanceAtSelfInterSectPart(body, modeler->GenTempAttributeId(), edgeMap, counter, saved,
                                                   {floorOfSquare}),
              0);
    EXPECT_EQ(counter, 2) << "recorded all the same";
    EXPECT_NEAR(QuarterOffset(floorOfSquare, 0.01), 0.0, 1e-12);
    EXPECT_NEAR(QuarterOffset(floorOfL, 0.01), -2e-5, 1e-9);
}

TEST_F(MergeTopologyTest, MergingAVertexInsideTheClearance) {
    {
        SCOPED_TRACE("two straight edges become one");
        const QelBody plate = PolygonSheet({{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
        ASSERT_EQ(zjx_MergeVertex(plate, VertexAt(plate, {0.5, 0, 0})), 0);
        EXPECT_EQ(EdgesOf(plate).size(), 4u);
        EXPECT_TRUE(EdgeBetween(plate, {0, 0, 0}, {1, 0, 0}).IsValid());
    }
    {
        SCOPED_TRACE("a vertex of three edges, after the clearance was made");
        const QelBody body = NotchedPair(0.01);
        const auto [floorOfL, floorOfSquare] = Floors(body, 0.01);
        EXPECT_EQ(zjx_MergeVertex(body, VertexAt(body, {0.01, 0.01, 0})), -1);
        EXPECT_EQ(floorOfL.GetType(), qel::kCurveBSpline) << "the clearance stays in the body";
        EXPECT_EQ(floorOfSquare.GetType(), qel::kCurveBSpline);
    }
    {
        SCOPED_TRACE("a recorded edge merged with its neighbour keeps the merged curve");
        const double s = 0.01;
        const QelBody body = NotchedPair(s, true);
        const QelEdge floorOfL = EdgeBetween(body, {2 * s, s, 0}, {s, s, 0});
        const std::size_t before = EdgesOf(body).size();
        ASSERT_EQ(zjx_MergeVertex(body, VertexAt(body, {1.5 * s, s, 0})), 0);
        EXPECT_EQ(EdgesOf(body).size(), before - 1);
        EXPECT_NEAR(QuarterOffset(floorOfL, s), 0.0, 1e-12) << "ends unchanged: its own curve is back";
        QelEdge merged;
        for (const QelEdge& e : EdgesOf(body)) {
            if (e != floorOfL && e.IsLaminar() && std::abs(Made(e.GetMidPos()).y - s) < 1e-4) {
                merged = e;
            }
        }
        ASSERT_TRUE(merged.IsValid());
        EXPECT_TRUE(Near(Made(merged.GetStartPos()), {s, s, 0}, 1e-9) ||
                    Near(Made(merged.GetEndPos()), {s, s, 0}, 1e-9));
        EXPECT_GT(QuarterOffset(merged, s), 1e-5) << "the merged curve runs where the clearance put it";
    }
}

TEST_F(MergeTopologyTest, MergingFacesAcrossEdgesAndTurningADownwardSheetOver) {
    {
        SCOPED_TRACE("the modeller's merge takes every edge: nothing is left to delete");
        const QelBody left = PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
        const QelBody right = PolygonSheet({{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}});
        const QelEdge seam = EdgeBetween(left, {1, 0, 0}, {1, 1, 0});
        const QelFace leftFace = FacesOf(left).front();
        ASSERT_TRUE(qel::SewBodies({left, right}, {{seam, EdgeBetween(right, {1, 1, 0}, {1, 0, 0})}}).Ok());
        ASSERT_EQ(zjx_MergeEdgeList(left, {seam}), 0);
        EXPECT_FALSE(seam.IsValid());
        ASSERT_EQ(FacesOf(left).size(), 1u);
        EXPECT_EQ(FacesOf(left).front(), leftFace);
        EXPECT_NEAR(Made(leftFace.GetArea()), 2.0, 1e-9);
    }
    struct Case {
        const char* name;
        std::vector<QelPosition> outline; // with a chamfer edge from (0.9, 0) to (1, 0.1)
    };
    const std::vector<Case> cases = {
        {"facing up stays", {{0, 0, 0}, {0.9, 0, 0}, {1, 0.1, 0}, {1, 1, 0}, {0, 1, 0}}},
        {"facing down is turned over", {{0, 1, 0}, {1, 1, 0}, {1, 0.1, 0}, {0.9, 0, 0}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody sheet = PolygonSheet(c.outline);
        const QelEdge chamfer = EdgeBetween(sheet, {0.9, 0, 0}, {1, 0.1, 0});
        ASSERT_EQ(zjx_MergeEdgeList(sheet, {chamfer}), 0);
        EXPECT_FALSE(chamfer.IsValid());
        EXPECT_EQ(EdgesOf(sheet).size(), 4u);
        EXPECT_TRUE(Near(Made(FacesOf(sheet).front().GetPlanarNormal()), {0, 0, 1}));
    }
}

TEST_F(MergeTopologyTest, DeletingEdgesAndMergingTheirFaces) {
    EXPECT_EQ(zjx_DeleteEdgeMergeFaces({}), 0);

    const QelCurve line = Made(modeler->CreateLineSegment({0, 0, 0}, {1, 0, 0}));
    const QelBody wire = Made(line.CreateWireBody(Made(line.GetInterval())));
    EXPECT_EQ(zjx_DeleteEdgeMergeFaces({EdgesOf(wire).front()}), -1) << "an edge without a face";

    const QelBody chamfered = PolygonSheet({{0, 0, 0}, {0.9, 0, 0}, {1, 0.1, 0}, {1, 1, 0}, {0, 1, 0}});
    ASSERT_EQ(zjx_DeleteEdgeMergeFaces({EdgeBetween(chamfered, {0.9, 0, 0}, {1, 0.1, 0})}), 0);
    EXPECT_EQ(EdgesOf(chamfered).size(), 4u) << "the open edge went through the edge-list merge";

    const QelBody left = PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const QelBody right = PolygonSheet({{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}});
    const QelEdge seam = EdgeBetween(left, {1, 0, 0}, {1, 1, 0});
    ASSERT_TRUE(qel::SewBodies({left, right}, {{seam, EdgeBetween(right, {1, 1, 0}, {1, 0, 0})}}).Ok());
    ASSERT_EQ(zjx_DeleteEdgeMergeFaces({seam}), 0);
    EXPECT_EQ(FacesOf(left).size(), 1u);
}

TEST_F(MergeTopologyTest, ASurfaceIsAttachedFacingUpOnlyInZZero) {
    struct Case {
        const char* name;
        double z;
        bool givenSense;
        bool sense; // of the face afterwards
    };
    const std::vector<Case> cases = {
        {"in z = 0 the surface normal decides", 0.0, false, true},
        {"elsewhere the given sense holds", 0.01, false, false},
        {"elsewhere, the sense it has", 0.01, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody sheet = PolygonSheet({{0, 0, c.z}, {1, 0, c.z}, {1, 1, c.z}, {0, 1, c.z}});
        const QelFace face = FacesOf(sheet).front();
        ASSERT_EQ(zjx_AttachSurfaceToUnfoldFace(face, Made(face.GetSurface()), c.givenSense), 0);
        EXPECT_EQ(face.GetSense(), c.sense);
    }
    const QelBody sheet = PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const QelFace face = FacesOf(sheet).front();
    ASSERT_TRUE(face.DetachSurface().Ok());
    ASSERT_EQ(zjx_AttachSurfaceToUnfoldFace(face, Made(face.GetSurface()), false), 0);
    EXPECT_TRUE(face.GetSense()) << "a detached face takes its own surface back";
}

} // namespace

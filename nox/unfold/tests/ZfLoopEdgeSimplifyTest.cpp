// The outline clean-ups of a merged flat sheet: free-form edges made lines or arcs, two edges joined where a seam
// ended when they continue each other, and the arc fit the loop simplification relies on.
#include "nox/unfold/sheetbuild/ZfLoopEdgeSimplify.h"

#include "nox/common/geometry/ZjxSewBodies.h"
#include "nox/unfold/sheetbuild/ZfG1EdgeMerge.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelFace.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using namespace nox::testing;

constexpr double kR = 0.020;

class ZfLoopEdgeSimplifyTest : public UnfoldTest {
protected:
    // A free-form curve through the points, leaving the first and reaching the last along the chords there.
    QelCurve Spline(const std::vector<QelPosition>& points) const {
        const QelList<QelPosition> list(points.begin(), points.end());
        return Made(
            modeler->CreateSplineCurve(list, points[1] - points[0], points.back() - points[points.size() - 2], false));
    }
    // A free-form curve through points of the circle about the centre from a0 to a1, with the circle's tangents at
    // its ends.
    QelCurve ArcSpline(const QelPosition& centre, double radius, double a0, double a1, int count = 9) const {
        const std::vector<QelPosition> points = ArcPoints(centre, radius, a0, a1, count);
        const double sense = a1 > a0 ? 1.0 : -1.0;
        const QelVector t0(-std::sin(a0) * sense, std::cos(a0) * sense, 0);
        const QelVector t1(-std::sin(a1) * sense, std::cos(a1) * sense, 0);
        return Made(modeler->CreateSplineCurve(QelList<QelPosition>(points.begin(), points.end()), t0, t1, false));
    }
    // Points of the circle about the centre from angle a0 to a1 (radians).
    static std::vector<QelPosition> ArcPoints(const QelPosition& centre, double radius, double a0, double a1,
                                              int count = 9) {
        std::vector<QelPosition> points;
        for (int i = 0; i < count; ++i) {
            const double a = a0 + (a1 - a0) * i / (count - 1);
            points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), 0.0});
        }
        return points;
    }
    // Points of the segment from p to q, the middle one moved sideways by `bulge`.
    static std::vector<QelPosition> Straight(const QelPosition& p, const QelPosition& q, double bulge = 0.0) {
        std::vector<QelPosition> points;
        for (int i = 0; i <= 4; ++i) {
            points.push_back(p + (q - p) * (i / 4.0) + QelVector(0, i == 2 ? bulge : 0.0, 0));
        }
        return points;
    }
    // A sheet bounded by the curves (in order, head to tail).
    static QelBody Sheet(const QelList<QelCurve>& curves) { return Made(qel::CreateSheetBodyFromCurves(curves, {})); }
    QelCurve Line(const QelPosition& p, const QelPosition& q) const { return Made(modeler->CreateLineSegment(p, q)); }
    static QelLoop OuterLoop(const QelBody& body) { return Made(FacesOf(body).front().GetOuterLoop()); }
};

TEST_F(ZfLoopEdgeSimplifyTest, StraighteningByCurveKind) {
    struct Case {
        const char* name;
        double bulge;
        bool spline;
        bool arc;
        int code;
        int type; // of the edge afterwards
    };
    const Case cases[] = {
        {"line", 0.0, false, false, kZfStraightenLine, qel::kCurveLine},
        {"arc", 0.0, false, true, kZfStraightenCircle, qel::kCurveCircle},
        {"straight free-form", 0.0, true, false, kZfStraightenDone, qel::kCurveLine},
        {"free-form 1e-7 off", 1e-7, true, false, kZfStraightenCurved, qel::kCurveBSpline},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelPosition p(0, 0, 0);
        const QelPosition q(0.05, 0, 0);
        QelCurve bottom = Line(p, q);
        if (c.spline) {
            bottom = Spline(Straight(p, q, -c.bulge));
        } else if (c.arc) {
            bottom = Made(modeler->CreateArc({0.025, 0.05, 0}, {0, 0, 1}, std::hypot(0.025, 0.05), p, q));
        }
        const QelBody body =
            Sheet({bottom, Line(q, {0.05, 0.05, 0}), Line({0.05, 0.05, 0}, {0, 0.05, 0}), Line({0, 0.05, 0}, p)});
        const QelEdge edge = OuterLoop(body).GetEdge();
        ASSERT_EQ(zf_u_straightenEdge(edge), c.code);
        EXPECT_EQ(edge.GetType(), c.type);
        EXPECT_BODY_VALID(body);
    }
}

TEST_F(ZfLoopEdgeSimplifyTest, ArcFit) {
    struct Case {
        const char* name;
        QelCurve curve;
        int code;
        QelPosition centre;
        double radius;
    };
    const double pi = std::numbers::pi;
    std::vector<QelPosition> wavy = ArcPoints({0, 0, 0}, kR, 0, pi / 2);
    wavy[4] = wavy[4] + QelVector(0.001, 0.001, 0);
    const Case cases[] = {
        {"quarter circle", ArcSpline({0.01, 0.02, 0}, kR, 0, pi / 2), 0, {0.01, 0.02, 0}, kR},
        {"quarter circle run clockwise", ArcSpline({0.01, 0.02, 0}, kR, pi / 2, 0), 0, {0.01, 0.02, 0}, kR},
        {"half circle", ArcSpline({0, 0, 0}, kR, 0, pi, 17), 0, {0, 0, 0}, kR},
        {"half circle run clockwise", ArcSpline({0, 0, 0}, kR, pi, 0, 17), 0, {0, 0, 0}, kR},
        {"radius 2000 m", ArcSpline({0, -2000, 0}, 2000, pi / 2 + 0.00003, pi / 2 - 0.00003), kZfCurveNotFitted, {}, 0},
        {"wavy", Spline(wavy), kZfCurveNotFitted, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelCurve& curve = c.curve;
        QelPosition first;
        QelPosition last;
        ASSERT_TRUE(curve.GetEndPositions(first, last).Ok());
        stNoxArc arc;
        ASSERT_EQ(zf_u_fitArc(curve, arc, nox::kArcFitTolerance), c.code);
        if (c.code != 0) {
            continue;
        }
        EXPECT_TRUE(Near(arc.centre, c.centre, 1e-6));
        EXPECT_NEAR(arc.radius, c.radius, 1e-6);
        EXPECT_TRUE(Near(arc.start, first));
        EXPECT_TRUE(Near(arc.end, last));
        // The fitted arc bulges as the curve does: its middle lies on the curve.
        const QelCurve made = Made(modeler->CreateArc(arc.centre, arc.normal, arc.radius, arc.start, arc.end));
        const FRInterval range = Made(made.GetInterval());
        EXPECT_LT(Made(curve.GetClosestPoint(Made(made.EvalAtParam((range.low + range.high) / 2)))), 1e-6);
    }
}

TEST_F(ZfLoopEdgeSimplifyTest, LoopEdgesBecomeLinesAndArcsAndStraightNeighboursJoin) {
    // Bottom: two straight free-form pieces; right-bottom corner: a free-form quarter circle; the rest lines.
    const double pi = std::numbers::pi;
    const QelList<QelCurve> outline = {
        Spline(Straight({0, 0, 0}, {0.025, 0, 0})), Spline(Straight({0.025, 0, 0}, {0.05, 0, 0})),
        ArcSpline({0.05, kR, 0}, kR, -pi / 2, 0),   Line({0.07, kR, 0}, {0.07, 0.06, 0}),
        Line({0.07, 0.06, 0}, {0, 0.06, 0}),        Line({0, 0.06, 0}, {0, 0, 0}),
    };
    const QelBody body = Sheet(outline);
    const double area = Made(FacesOf(body).front().GetArea());
    ASSERT_EQ(zf_u_simplifyLoopEdges(OuterLoop(body)), 0);
    EXPECT_BODY_VALID(body);
    QelList<QelEdgeVertex> pairs;
    ASSERT_TRUE(OuterLoop(body).GetEdgeVertexPairs(pairs).Ok());
    ASSERT_EQ(pairs.size(), 5u) << "the two straight pieces of the bottom are one edge";
    int lines = 0;
    int arcs = 0;
    for (const QelEdgeVertex& pair : pairs) {
        lines += pair.edge.GetType() == qel::kCurveLine ? 1 : 0;
        arcs += pair.edge.GetType() == qel::kCurveCircle ? 1 : 0;
    }
    EXPECT_EQ(lines, 4);
    EXPECT_EQ(arcs, 1);
    EXPECT_NEAR(Made(FacesOf(body).front().GetArea()), 0.07 * 0.06 - kR * kR * (1 - pi / 4), 1e-12)
        << "the corner is the exact quarter circle (the free-form one covered " << area << ")";
}

TEST_F(ZfLoopEdgeSimplifyTest, EdgesAtASeamEndJoinWhenTheyContinueEachOther) {
    struct Case {
        const char* name;
        bool marked;
        bool arc; // the second edge an arc leaving the first tangentially
        int edgesAfter;
    };
    const Case cases[] = {
        {"collinear, marked", true, false, 4},
        {"collinear, unmarked", false, false, 5},
        {"line into a tangent arc", true, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelPosition v(0.025, 0, 0);
        const QelCurve second = c.arc ? Made(modeler->CreateArc({0.025, 0.1, 0}, {0, 0, 1}, 0.1, v,
                                                                {0.1, 0.1 - std::sqrt(0.1 * 0.1 - 0.075 * 0.075), 0}))
                                      : Line(v, {0.1, 0, 0});
        QelPosition end;
        QelPosition dummy;
        ASSERT_TRUE(second.GetEndPositions(dummy, end).Ok());
        const QelBody body = Sheet({Line({0, 0, 0}, v), second, Line(end, {end.x, 0.05, 0}),
                                    Line({end.x, 0.05, 0}, {0, 0.05, 0}), Line({0, 0.05, 0}, {0, 0, 0})});
        const int mark = modeler->GenTempAttributeId();
        const QelVertex at = VertexAt(body, v);
        ASSERT_TRUE(at.IsValid());
        if (c.marked) {
            const std::int32_t one = 1;
            ASSERT_TRUE(EdgeBetween(body, {0, 0, 0}, v).SetTempAttribute(mark, sizeof one, &one).Ok());
        }
        ASSERT_EQ(zf_u_mergeG1EdgesAtVertices(body, {at, QelVertex()}, mark), 0);
        EXPECT_BODY_VALID(body);
        EXPECT_EQ(static_cast<int>(EdgesOf(body).size()), c.edgesAfter);
        if (c.marked && !c.arc) {
            for (const QelEdge& edge : EdgesOf(body)) {
                if (edge.IsOnEdge(v)) {
                    EXPECT_TRUE(edge.IsTempAttributeExist(mark)) << "the joined edge keeps the mark";
                }
            }
        }
    }
}

TEST_F(ZfLoopEdgeSimplifyTest, APairMergeRefusesAVertexOfThreeEdges) {
    // Two squares sewn along x = 0.05: the vertex (0.05, 0) has three edges.
    const QelBody body = PolygonSheet({{0, 0, 0}, {0.05, 0, 0}, {0.05, 0.05, 0}, {0, 0.05, 0}});
    const QelBody other = PolygonSheet({{0.05, 0, 0}, {0.1, 0, 0}, {0.1, 0.05, 0}, {0.05, 0.05, 0}});
    const QelEdge seam = EdgeBetween(other, {0.05, 0, 0}, {0.05, 0.05, 0});
    QelList<QelEdge> sewn;
    ASSERT_EQ(zjx_SewBodiesAtEdges2(body, other, {seam}, modeler->GenTempAttributeId(), sewn), 0);
    const QelVertex v = VertexAt(body, {0.05, 0, 0});
    const QelEdge left = EdgeBetween(body, {0, 0, 0}, {0.05, 0, 0});
    const QelEdge right = EdgeBetween(body, {0.05, 0, 0}, {0.1, 0, 0});
    EXPECT_EQ(zf_u_mergeG1EdgePair(body, left, right, v, modeler->GenTempAttributeId()), -1);
    EXPECT_EQ(zf_u_mergeG1EdgePair(body, left, left, v, 0), 0);
    EXPECT_EQ(zf_u_mergeG1EdgePair(body, left, right, QelVertex(), 0), -1);
    char flag = 1;
    EXPECT_EQ(zf_u_isFoldBack(left, right, left, QelVertex(), QelVertex(), v, QelVertex(), flag), -1);
    EXPECT_EQ(flag, 0);
}

} // namespace

namespace {

TEST_F(ZfLoopEdgeSimplifyTest, FoldBacks) {
    // Three straight edges taken from their own triangles (only their lines and ends count): V1 -> V2 -> V3 -> V4.
    const auto edge = [](const QelPosition& p, const QelPosition& q) {
        const QelBody triangle = PolygonSheet({p, q, QelPosition(p.x, p.y + 0.05, 0)});
        return std::make_pair(EdgeBetween(triangle, p, q), triangle);
    };
    struct Case {
        const char* name;
        QelPosition v[4];
        char flag;
    };
    const Case cases[] = {
        {"forward, back, forward", {{0, 0, 0}, {0.03, 0, 0}, {0.028, 0, 0}, {0.06, 0, 0}}, 1},
        {"middle edge not the shortest", {{0, 0, 0}, {0.03, 0, 0}, {0.0, 0, 0}, {0.01, 0, 0}}, 0},
        {"not on one line", {{0, 0, 0}, {0.03, 0, 0}, {0.028, 0.001, 0}, {0.06, 0.001, 0}}, 0},
        {"straight on", {{0, 0, 0}, {0.03, 0, 0}, {0.032, 0, 0}, {0.06, 0, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [e1, b1] = edge(c.v[0], c.v[1]);
        const auto [e2, b2] = edge(c.v[1], c.v[2]);
        const auto [e3, b3] = edge(c.v[2], c.v[3]);
        char flag = 9;
        ASSERT_EQ(zf_u_isFoldBack(e1, e2, e3, VertexAt(b1, c.v[0]), VertexAt(b1, c.v[1]), VertexAt(b2, c.v[2]),
                                  VertexAt(b3, c.v[3]), flag),
                  0);
        EXPECT_EQ(flag, c.flag);
    }
    // A sheet of four edges, or a vertex list of fewer than four, is left alone.
    const QelBody square = PolygonSheet({{0, 0, 0}, {0.05, 0, 0}, {0.05, 0.05, 0}, {0, 0.05, 0}});
    EXPECT_EQ(zf_u_removeFoldBackSpikes(square, {}, 0), 0);
    EXPECT_EQ(zf_u_removeFoldBackSpikes(square, qel::testing::VerticesOf(square), modeler->GenTempAttributeId()), 0);
    EXPECT_EQ(FacesOf(square).front().GetNumEdges(), 4);
    EXPECT_EQ(zf_u_removeFoldBackSpikes(QelBody(), {}, 0), -1);
}

} // namespace

namespace {

TEST_F(ZfLoopEdgeSimplifyTest, AFoldBackOfTheOutlineBecomesOneEdge) {
    // The bottom runs forward to 30 mm, back 2 mm (a marked short edge) and forward again to the far end.
    for (const double far : {0.06, 0.031}) {
        SCOPED_TRACE(far);
        const QelList<QelCurve> outline = {Line({0, 0, 0}, {0.03, 0, 0}),      Line({0.03, 0, 0}, {0.028, 0, 0}),
                                           Line({0.028, 0, 0}, {far, 0, 0}),   Line({far, 0, 0}, {far, 0.04, 0}),
                                           Line({far, 0.04, 0}, {0, 0.04, 0}), Line({0, 0.04, 0}, {0, 0, 0})};
        const QelBody body = Sheet(outline);
        const int mark = modeler->GenTempAttributeId();
        const std::int32_t one = 1;
        const QelEdge back = EdgeBetween(body, {0.03, 0, 0}, {0.028, 0, 0});
        ASSERT_TRUE(back.SetTempAttribute(mark, sizeof one, &one).Ok());
        ASSERT_EQ(zf_u_removeFoldBackSpikes(body, qel::testing::VerticesOf(body), mark), 0);
        EXPECT_BODY_VALID(body);
        EXPECT_EQ(FacesOf(body).front().GetNumEdges(), 4);
        EXPECT_TRUE(EdgeBetween(body, {0, 0, 0}, {far, 0, 0}).IsValid());
    }
}

} // namespace

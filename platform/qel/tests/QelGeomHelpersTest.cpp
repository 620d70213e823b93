// The geometry helpers the unfolder and the model core need: one-directional scaling and extension of curves,
// iso-parameter curves, directions at vertices, rotation and scaling matrices.
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelMatrix.h"
#include "platform/qel/QelSurface.h"
#include "platform/qel/QelVertex.h"
#include "platform/qel/tests/QelTestSupport.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace qel::testing;

constexpr double kGeomTol = 1e-9;

class GeomHelpersTest : public ModellerTest {
protected:
    void SetUp() override {
        ModellerTest::SetUp();
        (void)modeler->SetMcMode(true); // model coordinates in and out; answers the old flag
    }
};

TEST_F(GeomHelpersTest, ScaleCurveAlongOneDirection) {
    // A segment keeps being a line; a circle of radius 1 in XY stretched by 2 along x is an ellipse through (2, 0)
    // and (0, 1).
    const QelCurve segment = Made(modeler->CreateLineSegment({1, 1, 0}, {3, 2, 0}));
    const QelCurve stretched = Made(segment.ScaleCurve({1, 0, 0}, 2.0));
    EXPECT_EQ(stretched.GetType(), qel::kCurveLine);
    QelPosition a, b;
    ASSERT_TRUE(stretched.GetEndPositions(a, b).Ok());
    EXPECT_TRUE(Near(a, {2, 1, 0}, kGeomTol));
    EXPECT_TRUE(Near(b, {6, 2, 0}, kGeomTol));

    const QelCurve circle = Made(modeler->CreateCircle({0, 0, 0}, {0, 0, 1}, 1.0));
    const QelCurve ellipse = Made(circle.ScaleCurve({1, 0, 0}, 2.0));
    for (const QelPosition& p : {QelPosition(2, 0, 0), QelPosition(0, 1, 0), QelPosition(-2, 0, 0)}) {
        EXPECT_LT(Made(ellipse.GetClosestPoint(p)), 1e-7);
    }
    // Points scaled the same way lie on the scaled curves: the segment's ends are the new segment's, points of the
    // circle lie on the ellipse.
    QelPosition start(1, 1, 0), end(3, 2, 0);
    ASSERT_TRUE(start.ScalePoint(kOrigin, {1, 0, 0}, 2.0).Ok());
    ASSERT_TRUE(end.ScalePoint(kOrigin, {1, 0, 0}, 2.0).Ok());
    EXPECT_TRUE(Near(start, a, kGeomTol) && Near(end, b, kGeomTol));
    for (const double angle : {0.3, 1.9, 4.0}) {
        QelPosition p(std::cos(angle), std::sin(angle), 0);
        ASSERT_TRUE(p.ScalePoint(kOrigin, {-3, 0, 0}, 2.0).Ok()) << "the direction's length and sense do not count";
        EXPECT_LT(Made(ellipse.GetClosestPoint(p)), 1e-7);
    }
    struct Case {
        const char* what;
        QelPosition origin;
        QelVector direction;
        double factor;
        QelPosition expected;
    };
    const Case cases[] = {
        {"about another origin", {1, 0, 0}, {1, 0, 0}, 2.0, {5, 5, 1}},
        {"along a slanting direction", {0, 0, 0}, {1, 1, 0}, 0.5, {1, 3, 1}},
        {"a factor of 0 flattens onto the plane through the origin", {0, 0, 3}, {0, 0, 1}, 0.0, {3, 5, 3}},
        {"a reversing factor mirrors", {0, 0, 0}, {0, 1, 0}, -1.0, {3, -5, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QelPosition p(3, 5, 1);
        ASSERT_TRUE(p.ScalePoint(c.origin, c.direction, c.factor).Ok());
        EXPECT_TRUE(Near(p, c.expected, kGeomTol));
    }
    QelPosition untouched(3, 5, 1);
    EXPECT_EQ(untouched.ScalePoint(kOrigin, {0, 0, 0}, 2.0).GetQelErrorCode(), qel::kErrorBadArgument);
    EXPECT_TRUE(Near(untouched, {3, 5, 1}, 0.0));
    EXPECT_EQ(segment.ScaleCurve({0, 0, 0}, 2.0).GetQelErrorCode(), qel::kErrorBadArgument);
    EXPECT_EQ(segment.ScaleCurve({1, 0, 0}, 0.0).GetQelErrorCode(), qel::kErrorBadArgument);
    EXPECT_EQ(QelCurve().ScaleCurve({1, 0, 0}, 2.0).GetQelErrorCode(), qel::kErrorInvalidHandle);
}

TEST_F(GeomHelpersTest, ExtendRunsOnToThePoint) {
    const QelCurve segment = Made(modeler->CreateLineSegment({0, 0, 0}, {1, 0, 0}));
    QelPosition a, b;
    ASSERT_TRUE(Made(segment.Extend({3, 0, 0}, true)).GetEndPositions(a, b).Ok());
    EXPECT_TRUE(Near(a, {0, 0, 0}, kGeomTol));
    EXPECT_TRUE(Near(b, {3, 0, 0}, kGeomTol));
    ASSERT_TRUE(Made(segment.Extend({-2, 0, 0}, false)).GetEndPositions(a, b).Ok());
    EXPECT_TRUE(Near(a, {-2, 0, 0}, kGeomTol));
    EXPECT_TRUE(Near(b, {1, 0, 0}, kGeomTol));
    EXPECT_EQ(segment.Extend({3, 1, 0}, true).GetQelErrorCode(), qel::kErrorBadArgument);

    // A quarter arc extended to a half circle.
    const QelCurve arc = Made(modeler->CreateArc({0, 0, 0}, {0, 0, 1}, 1.0, {1, 0, 0}, {0, 1, 0}));
    const QelCurve half = Made(arc.Extend({-1, 0, 0}, true));
    EXPECT_NEAR(Made(half.GetLength()), M_PI, 1e-9);
    ASSERT_TRUE(half.GetEndPositions(a, b).Ok());
    EXPECT_TRUE(Near(b, {-1, 0, 0}, kGeomTol));
}

TEST_F(GeomHelpersTest, IsoParamCurvesOfPlanesCylindersAndCones) {
    struct Case {
        const char* what;
        QelSurface surface;
        int constantV; // curve types
        int constantU;
    };
    const Case cases[] = {
        {"plane", Made(modeler->CreatePlaneSurface({0, 0, 0}, {0, 0, 1})), qel::kCurveLine, qel::kCurveLine},
        {"cylinder", Made(modeler->CreateCylinder({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 0.5)), qel::kCurveCircle,
         qel::kCurveLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QelCurve alongU, alongV;
        ASSERT_TRUE(c.surface.GetIsoParamCurves(0.3, 0.2, alongU, alongV).Ok());
        EXPECT_EQ(alongU.GetType(), c.constantV);
        EXPECT_EQ(alongV.GetType(), c.constantU);
        // Both run through the surface point at (u, v).
        const QelPosition p = Made(c.surface.EvalAtUVParam(0.3, 0.2));
        for (const QelCurve& iso : {alongU, alongV}) {
            EXPECT_LT(Made(iso.GetClosestPoint(p)), kGeomTol);
        }
    }
    // A cone's faces from the countersink fixture: away from the apex a circle and a line.
    const QelBody boss = ImportFixture(zrl::testing::CountersinkBoss());
    int cones = 0;
    for (const QelFace& f : FacesOf(boss)) {
        if (!f.IsCone())
            continue;
        ++cones;
        const QelSurface s = Made(f.GetSurface());
        FRParBox box;
        ASSERT_TRUE(f.GetUVBounds(box).Ok());
        QelCurve alongU, alongV;
        ASSERT_TRUE(
            s.GetIsoParamCurves(0.5 * (box.u.low + box.u.high), 0.5 * (box.v.low + box.v.high), alongU, alongV).Ok());
        EXPECT_EQ(alongU.GetType(), qel::kCurveCircle);
        EXPECT_EQ(alongV.GetType(), qel::kCurveLine);
    }
    EXPECT_GT(cones, 0);
}

TEST_F(GeomHelpersTest, DirectionLeavingAVertexAlongItsEdge) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    QelList<QelEdge> edges;
    ASSERT_TRUE(plate.GetAllEdges(edges).Ok());
    for (const QelEdge& e : edges) {
        const QelPosition s = Made(e.GetStartPos()), t = Made(e.GetEndPos());
        const double length = s.distance(t);
        const QelVector fromStart = Made(e.GetDirectionAtVertex(e.GetStartVertex()));
        const QelVector fromEnd = Made(e.GetDirectionAtVertex(e.GetEndVertex()));
        EXPECT_TRUE(Near(s + fromStart * length, t, kGeomTol));
        EXPECT_TRUE(Near(t + fromEnd * length, s, kGeomTol));
    }
    const QelVertex far = edges.front().GetStartVertex();
    const auto other = std::find_if(edges.begin(), edges.end(), [&](const QelEdge& e) {
        return e.GetStartVertex() != far && e.GetEndVertex() != far;
    });
    ASSERT_NE(other, edges.end());
    EXPECT_EQ(other->GetDirectionAtVertex(far).GetQelErrorCode(), qel::kErrorBadArgument);
    EXPECT_EQ(edges.front().GetDirectionAtVertex(QelVertex()).GetQelErrorCode(), qel::kErrorInvalidHandle);
}

TEST_F(GeomHelpersTest, RotationAndScalingMatrices) {
    const QelMatrix quarter = GetRotationMatrix(M_PI / 2, {0, 0, 2});
    EXPECT_TRUE(Near(quarter * QelPosition(1, 0, 0), {0, 1, 0}, kGeomTol));
    const QelMatrix back = GetRotationMatrix(-M_PI / 2, {0, 0, 1});
    EXPECT_TRUE(Near((back * quarter) * QelPosition(0.3, -0.2, 0.7), {0.3, -0.2, 0.7}, kGeomTol));
    // -R p, as the unfold map stores its translation.
    const QelMatrix reflected = GetScalingQelMatrix(-1) * quarter;
    EXPECT_TRUE(Near(reflected * QelPosition(1, 0, 0), {0, -1, 0}, kGeomTol));
    EXPECT_EQ(GetRotationMatrix(1.0, {0, 0, 0}), QelMatrix());
}

} // namespace

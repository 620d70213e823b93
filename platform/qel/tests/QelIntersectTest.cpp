// Intersections of the modelling wrapper: curve-curve of every kind on bounded and infinite curves,
// surface-curve, surface-surface, and face-curve on the faces of the fixtures.
#include "platform/qel/QelIntersect.h"

#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/internal/QelEntityTable.h"
#include "platform/qel/tests/QelTestSupport.h"

#include <Geom_Parabola.hxx>
#include <gp_Ax2.hxx>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

using namespace qel::testing;
using QelIntersectTest = qel::testing::ModellerTest;

// The intersection succeeded with the kind and the points expected.
void ExpectHits(const QelReturn<int>& kind, const QelList<QelPosition>& points, int expectedKind,
                const QelList<QelPosition>& expectedPoints) {
    ASSERT_TRUE(kind.Ok()) << kind.GetQelErrorCode();
    EXPECT_EQ(kind.Value(), expectedKind);
    ExpectPoints(points, expectedPoints);
}

class QelCurveCurveTest : public QelIntersectTest {
protected:
    QelCurve Segment(const QelPosition& p, const QelPosition& q) { return Made(modeler->CreateLineSegment(p, q)); }
    QelCurve Line(const QelPosition& p, const QelPosition& q) { return Made(modeler->CreateLine(p, q)); }
    QelCurve Circle(const QelPosition& c, double r, const QelVector& normal = kZ) {
        return Made(modeler->CreateCircle(c, normal, r));
    }
    QelCurve Arc(const QelPosition& c, double r, const QelPosition& from, const QelPosition& to) {
        return Made(modeler->CreateArc(c, kZ, r, from, to));
    }
};

TEST_F(QelCurveCurveTest, KindsAndPointsOfAnalyticCurves) {
    const double h = std::sqrt(0.5);
    struct Case {
        std::string name;
        QelCurve a, b;
        int kind;
        QelList<QelPosition> points; // in order along the first curve
    };
    const Case cases[] = {
        {"crossing segments",
         Segment(kOrigin, QelPosition(2, 2, 0)),
         Segment(QelPosition(0, 2, 0), QelPosition(2, 0, 0)),
         qel::kIntersectCross,
         {QelPosition(1, 1, 0)}},
        {"segments meeting at a corner",
         Segment(kOrigin, QelPosition(1, 0, 0)),
         Segment(QelPosition(1, 0, 0), QelPosition(1, 1, 0)),
         qel::kIntersectCross,
         {QelPosition(1, 0, 0)}},
        {"segments short of their crossing",
         Segment(kOrigin, QelPosition(1, 0, 0)),
         Segment(QelPosition(5, 1, 0), QelPosition(5, 2, 0)),
         qel::kIntersectNone,
         {}},
        {"the same as infinite lines",
         Line(kOrigin, QelPosition(1, 0, 0)),
         Line(QelPosition(5, 1, 0), QelPosition(5, 2, 0)),
         qel::kIntersectCross,
         {QelPosition(5, 0, 0)}},
        {"skew lines",
         Line(kOrigin, QelPosition(1, 0, 0)),
         Line(QelPosition(0, 0, 1), QelPosition(0, 1, 1)),
         qel::kIntersectNone,
         {}},
        {"parallel lines",
         Line(kOrigin, QelPosition(1, 0, 0)),
         Line(QelPosition(0, 1, 0), QelPosition(1, 1, 0)),
         qel::kIntersectNone,
         {}},
        {"overlapping segments",
         Segment(kOrigin, QelPosition(2, 0, 0)),
         Segment(QelPosition(3, 0, 0), QelPosition(1, 0, 0)),
         qel::kIntersectOverlap,
         {QelPosition(1, 0, 0), QelPosition(2, 0, 0)}},
        {"collinear segments end to end",
         Segment(kOrigin, QelPosition(1, 0, 0)),
         Segment(QelPosition(1, 0, 0), QelPosition(2, 0, 0)),
         qel::kIntersectCross,
         {QelPosition(1, 0, 0)}},
        {"infinite line along a segment",
         Line(QelPosition(7, 0, 0), QelPosition(8, 0, 0)),
         Segment(QelPosition(1, 0, 0), QelPosition(2, 0, 0)),
         qel::kIntersectOverlap,
         {QelPosition(1, 0, 0), QelPosition(2, 0, 0)}},
        {"one infinite line on another",
         Line(kOrigin, QelPosition(1, 0, 0)),
         Line(QelPosition(4, 0, 0), kOrigin),
         qel::kIntersectOverlap,
         {}},
        {"line through a circle",
         Line(QelPosition(3, 0, 0), QelPosition(2, 0, 0)),
         Circle(kOrigin, 1.0),
         qel::kIntersectCross,
         {QelPosition(1, 0, 0), QelPosition(-1, 0, 0)}},
        {"line through a circle's plane",
         Line(QelPosition(1, 0, -1), QelPosition(1, 0, 1)),
         Circle(kOrigin, 1.0),
         qel::kIntersectCross,
         {QelPosition(1, 0, 0)}},
        {"line tangent to a circle",
         Line(QelPosition(-3, 1, 0), QelPosition(3, 1, 0)),
         Circle(kOrigin, 1.0),
         qel::kIntersectTouch,
         {QelPosition(0, 1, 0)}},
        {"segment ending on a circle",
         Segment(QelPosition(0, 3, 0), QelPosition(0, 1, 0)),
         Circle(kOrigin, 1.0),
         qel::kIntersectCross,
         {QelPosition(0, 1, 0)}},
        {"line missing an arc, crossing its circle",
         Line(QelPosition(-3, -0.5, 0), QelPosition(3, -0.5, 0)),
         Arc(kOrigin, 1.0, QelPosition(1, 0, 0), QelPosition(0, 1, 0)),
         qel::kIntersectNone,
         {}},
        {"crossing circles",
         Circle(kOrigin, 1.0),
         Circle(QelPosition(1, 0, 0), 1.0),
         qel::kIntersectCross,
         {QelPosition(0.5, std::sqrt(0.75), 0), QelPosition(0.5, -std::sqrt(0.75), 0)}},
        {"circles touching",
         Circle(kOrigin, 1.0),
         Circle(QelPosition(3, 0, 0), 2.0),
         qel::kIntersectTouch,
         {QelPosition(1, 0, 0)}},
        {"circle inside touching",
         Circle(kOrigin, 2.0),
         Circle(QelPosition(1, 0, 0), 1.0),
         qel::kIntersectTouch,
         {QelPosition(2, 0, 0)}},
        {"concentric circles", Circle(kOrigin, 1.0), Circle(kOrigin, 2.0), qel::kIntersectNone, {}},
        {"arcs of one circle",
         Arc(kOrigin, 1.0, QelPosition(1, 0, 0), QelPosition(-1, 0, 0)),
         Arc(kOrigin, 1.0, QelPosition(h, h, 0), QelPosition(-h, -h, 0)),
         qel::kIntersectOverlap,
         {QelPosition(h, h, 0), QelPosition(-1, 0, 0)}},
        {"arcs of one circle running opposite ways",
         Arc(kOrigin, 1.0, QelPosition(1, 0, 0), QelPosition(-1, 0, 0)),
         Made(modeler->CreateArc(kOrigin, -kZ, 1.0, QelPosition(0, 1, 0), QelPosition(h, -h, 0))),
         qel::kIntersectOverlap,
         {QelPosition(1, 0, 0), QelPosition(0, 1, 0)}},
        {"arcs of one circle meeting at an end",
         Arc(kOrigin, 1.0, QelPosition(1, 0, 0), QelPosition(0, 1, 0)),
         Arc(kOrigin, 1.0, QelPosition(0, 1, 0), QelPosition(-1, 0, 0)),
         qel::kIntersectCross,
         {QelPosition(0, 1, 0)}},
        {"circles in crossing planes",
         Circle(kOrigin, 1.0),
         Circle(kOrigin, 1.0, kY),
         qel::kIntersectCross,
         {QelPosition(1, 0, 0), QelPosition(-1, 0, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QelList<QelPosition> points;
        const QelReturn<int> kind = QelIntersect::CurveCurveIntersection(c.a, c.b, points);
        ExpectHits(kind, points, c.kind, c.points);
    }
}

// An unbounded parabola (x = t^2 / 4F, y = t) meets segments near its vertex and far out along it, past the span
// an unbounded curve is first given.
TEST_F(QelCurveCurveTest, UnboundedCurvesThatAreNotLinesAreFollowedToFarHits) {
    constexpr double kFocal = 1e4;
    qel::internal::CurveData d;
    d.curve = new Geom_Parabola(gp_Ax2(gp::Origin(), gp::DZ(), gp::DX()), kFocal);
    d.first = -Precision::Infinite();
    d.last = Precision::Infinite();
    d.bounded = false;
    d.frameTag = qel::internal::CurrentFrameTag();
    const QelCurve parabola(qel::internal::RegisterCurve(d));
    ASSERT_TRUE(parabola.IsValid());
    for (const double t : {10.0, 2000.0, -5000.0}) {
        SCOPED_TRACE(t);
        const double x = t * t / (4 * kFocal);
        QelList<QelPosition> points;
        const QelReturn<int> kind = QelIntersect::CurveCurveIntersection(
            parabola, Segment(QelPosition(x, t - 10, 0), QelPosition(x, t + 10, 0)), points);
        ASSERT_TRUE(kind.Ok());
        EXPECT_EQ(kind.Value(), qel::kIntersectCross);
        ASSERT_EQ(points.size(), 1u);
        EXPECT_TRUE(Near(points.front(), QelPosition(x, t, 0), 1e-6));
    }
}

TEST_F(QelCurveCurveTest, FreeFormCurves) {
    const QelCurve ellipse = Made(modeler->CreateEllipse(kOrigin, kZ, 2.0, kX, 1.0));
    const QelCurve spline =
        Made(modeler->CreateSplineCurve({QelPosition(-2, -1, 0), QelPosition(0, 1, 0), QelPosition(2, -1, 0)}));
    struct Case {
        std::string name;
        QelCurve a, b;
        int kind;
        size_t count;
    };
    const Case cases[] = {
        {"ellipse and circle", ellipse, Circle(kOrigin, 1.5), qel::kIntersectCross, 4},
        {"ellipse and its own major axis", Line(kOrigin, QelPosition(1, 0, 0)), ellipse, qel::kIntersectCross, 2},
        {"spline and a line across it", spline, Line(QelPosition(0, -5, 0), QelPosition(0, 5, 0)), qel::kIntersectCross,
         1},
        {"spline and a segment short of it", spline, Segment(QelPosition(0, -5, 0), QelPosition(0, -4, 0)),
         qel::kIntersectNone, 0},
        {"spline and its copy", spline, Made(spline.Copy()), qel::kIntersectOverlap, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QelList<QelPosition> points;
        const QelReturn<int> kind = QelIntersect::CurveCurveIntersection(c.a, c.b, points);
        ASSERT_TRUE(kind.Ok()) << kind.GetQelErrorCode();
        EXPECT_EQ(kind.Value(), c.kind);
        ASSERT_EQ(points.size(), c.count);
        ASSERT_TRUE(modeler->SetTolerance(1e-6).Ok()); // the free-form solvers converge to about 1e-7
        for (const QelPosition& p : points) {
            EXPECT_TRUE(c.a.IsOnCurve(p));
            EXPECT_TRUE(c.b.IsOnCurve(p));
        }
        modeler->ResetTolerance();
    }
}

TEST_F(QelCurveCurveTest, MeetingHonoursTheToleranceInForce) {
    const QelCurve a = Segment(kOrigin, QelPosition(1, 0, 0));
    const QelCurve nearly = Segment(QelPosition(1, 5e-9, 0), QelPosition(1, 1, 0));
    const QelCurve gap = Segment(QelPosition(1, 1e-6, 0), QelPosition(1, 1, 0));
    QelList<QelPosition> points;
    EXPECT_EQ(QelIntersect::CurveCurveIntersection(a, nearly, points).Value(), qel::kIntersectCross);
    EXPECT_EQ(QelIntersect::CurveCurveIntersection(a, gap, points).Value(), qel::kIntersectNone);
    ASSERT_TRUE(modeler->SetTolerance(1e-5).Ok());
    EXPECT_EQ(QelIntersect::CurveCurveIntersection(a, gap, points).Value(), qel::kIntersectCross);
    modeler->ResetTolerance();

    EXPECT_EQ(QelIntersect::CurveCurveIntersection(a, QelCurve(), points).GetQelErrorCode(), qel::kErrorInvalidHandle);
}

TEST_F(QelCurveCurveTest, PointsFollowTheModeFlag) {
    QelModel model = modeler->GetCurrentModel();
    const QelFrame frame = model.CreateFrame(QelPosition(1, 2, 3), kY, -kX).Value();
    model.SetCurrentFrame(frame);
    const QelCurve a = Segment(QelPosition(-1, 0, 0), QelPosition(1, 0, 0));
    const QelCurve b = Segment(QelPosition(0, -1, 0), QelPosition(0, 1, 0));
    QelList<QelPosition> points;
    ASSERT_EQ(QelIntersect::CurveCurveIntersection(a, b, points).Value(), qel::kIntersectCross);
    ExpectPoints(points, {kOrigin});
    modeler->SetMcMode(true);
    ASSERT_EQ(QelIntersect::CurveCurveIntersection(a, b, points).Value(), qel::kIntersectCross);
    ExpectPoints(points, {QelPosition(1, 2, 3)});
    modeler->SetMcMode(false);
}

TEST_F(QelIntersectTest, SurfaceAndCurve) {
    const QelSurface plane = Made(modeler->CreatePlaneSurface(kOrigin, kZ));
    const QelSurface cylinder = Made(modeler->CreateCylinder(kOrigin, kZ, kX, 1.0));
    const auto line = [&](const QelPosition& p, const QelPosition& q) { return Made(modeler->CreateLine(p, q)); };
    struct Case {
        std::string name;
        QelSurface surface;
        QelCurve curve;
        int kind;
        QelList<QelPosition> points;
    };
    const Case cases[] = {
        {"line through the plane",
         plane,
         line(QelPosition(1, 1, 5), QelPosition(2, 1, 4)),
         qel::kIntersectCross,
         {QelPosition(6, 1, 0)}},
        {"line in the plane", plane, line(QelPosition(1, 1, 0), QelPosition(2, 5, 0)), qel::kIntersectOverlap, {}},
        {"line above the plane", plane, line(QelPosition(1, 1, 1), QelPosition(2, 5, 1)), qel::kIntersectNone, {}},
        {"segment short of the plane",
         plane,
         Made(modeler->CreateLineSegment(QelPosition(0, 0, 3), QelPosition(0, 0, 1))),
         qel::kIntersectNone,
         {}},
        {"line through the cylinder",
         cylinder,
         line(QelPosition(-5, 0, 2), QelPosition(5, 0, 2)),
         qel::kIntersectCross,
         {QelPosition(-1, 0, 2), QelPosition(1, 0, 2)}},
        {"circle across the plane",
         plane,
         Made(modeler->CreateCircle(kOrigin, kY, 1.0)),
         qel::kIntersectCross,
         {QelPosition(1, 0, 0), QelPosition(-1, 0, 0)}},
        {"arc crossing the plane once",
         plane,
         Made(modeler->CreateArc(kOrigin, kY, 1.0, QelPosition(0, 0, 1), QelPosition(0, 0, -1))),
         qel::kIntersectCross,
         {QelPosition(1, 0, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QelList<QelPosition> points;
        const QelReturn<int> kind = QelIntersect::SurfCurveIntersection(c.surface, c.curve, points);
        ExpectHits(kind, points, c.kind, c.points);
    }
}

TEST_F(QelIntersectTest, SurfaceAndSurface) {
    const QelSurface plane = Made(modeler->CreatePlaneSurface(kOrigin, kZ));
    const QelSurface cylinder = Made(modeler->CreateCylinder(kOrigin, kZ, kX, 1.0));
    struct Case {
        std::string name;
        QelSurface a, b;
        int kind;
        size_t curves;
        std::function<void(const QelCurve&)> check;
    };
    const Case cases[] = {
        {"crossing planes", plane, Made(modeler->CreatePlaneSurface(QelPosition(2, 0, 0), QelVector(1, 0, 1))),
         qel::kIntersectCross, 1,
         [](const QelCurve& c) {
             QelPosition p;
             QelUnitVector d;
             ASSERT_TRUE(c.GetLinearParams(p, d).Ok());
             EXPECT_NE(d.IsParallel(kY), 0);
             EXPECT_NEAR(p.x, 2.0, kTol);
             EXPECT_NEAR(p.z, 0.0, kTol);
         }},
        {"parallel planes", plane, Made(modeler->CreatePlaneSurface(QelPosition(0, 0, 1), kZ)), qel::kIntersectNone, 0,
         nullptr},
        {"one plane twice", plane, Made(modeler->CreatePlaneSurface(QelPosition(3, 3, 0), -kZ)), qel::kIntersectOverlap,
         0, nullptr},
        {"plane across a cylinder", cylinder, Made(modeler->CreatePlaneSurface(QelPosition(0, 0, 2), kZ)),
         qel::kIntersectCross, 1,
         [](const QelCurve& c) {
             QelPosition centre;
             QelUnitVector axis;
             double radius = 0.0;
             ASSERT_TRUE(c.GetCircularParams(centre, axis, radius).Ok());
             EXPECT_TRUE(Near(centre, QelPosition(0, 0, 2)));
             EXPECT_NEAR(radius, 1.0, kTol);
         }},
        {"plane along a cylinder's axis", cylinder, Made(modeler->CreatePlaneSurface(kOrigin, kY)),
         qel::kIntersectCross, 2,
         [](const QelCurve& c) {
             EXPECT_TRUE(c.IsLinear());
             QelPosition p;
             QelUnitVector d;
             ASSERT_TRUE(c.GetLinearParams(p, d).Ok());
             EXPECT_NEAR(std::abs(p.x), 1.0, kTol);
             EXPECT_NE(d.IsParallel(kZ), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QelList<QelPosition> points;
        QelList<QelCurve> curves;
        const QelReturn<int> kind = QelIntersect::SurfSurfIntersection(c.a, c.b, points, curves);
        ASSERT_TRUE(kind.Ok()) << kind.GetQelErrorCode();
        EXPECT_EQ(kind.Value(), c.kind);
        ASSERT_EQ(curves.size(), c.curves);
        for (const QelCurve& curve : curves) {
            EXPECT_TRUE(curve.IsCurveInCurrentFrame());
            c.check(curve);
            EXPECT_TRUE(curve.Delete().Ok()); // new curves of the caller's
        }
    }
}

TEST_F(QelIntersectTest, FaceAndCurveOnTheFixtures) {
    const zrl::testing::PlateParams p;
    const zrl::testing::LBracketParams l;
    QelList<QelFace> plateFaces, bracketFaces, holeFaces;
    ASSERT_TRUE(ImportFixture(zrl::testing::FlatPlate(p)).GetAllFaces(plateFaces).Ok());
    ASSERT_TRUE(ImportFixture(zrl::testing::LBracket(l)).GetAllFaces(bracketFaces).Ok());
    ASSERT_TRUE(ImportFixture(zrl::testing::PlateWithHoles(p)).GetAllFaces(holeFaces).Ok());
    // The face whose centre passes the test.
    const auto faceWhere = [](const QelList<QelFace>& faces, const std::function<bool(const QelFace&)>& test) {
        const auto it = std::find_if(faces.begin(), faces.end(), test);
        EXPECT_NE(it, faces.end());
        return it != faces.end() ? *it : QelFace();
    };
    const auto onTop = [&](const QelFace& f) { return std::abs(f.GetCenter().Value().z - p.thickness) < kTol; };
    const QelFace top = faceWhere(plateFaces, onTop);
    const QelFace holedTop = faceWhere(holeFaces, onTop);
    // The inner cylinder of the bend: the cylindrical face of the smaller radius.
    const QelFace innerBend = faceWhere(bracketFaces, [&](const QelFace& f) {
        QelPosition axisPoint;
        double radius = 0.0;
        QelUnitVector axis, reference;
        return f.GetType() == qel::kSurfaceCylinder &&
               Made(f.GetSurface()).GetCylindricalParams(axisPoint, radius, axis, reference).Ok() &&
               std::abs(radius - l.innerRadius) < kTol;
    });
    QelPosition axisPoint;
    double radius = 0.0;
    QelUnitVector axis, reference;
    ASSERT_TRUE(Made(innerBend.GetSurface()).GetCylindricalParams(axisPoint, radius, axis, reference).Ok());
    const QelPosition onBend = axisPoint + QelVector(0, 0, -radius); // the bend's lowest line, inside its angle

    const double t = p.thickness;
    const double yc = p.width / 2;
    struct Case {
        std::string name;
        QelFace face;
        QelCurve curve;
        int kind;
        QelList<QelPosition> points;
    };
    const Case cases[] = {
        {"line down through the plate",
         top,
         Made(modeler->CreateLine(QelPosition(0.02, 0.01, 1), QelPosition(0.02, 0.01, 0))),
         2,
         {QelPosition(0.02, 0.01, t)}},
        {"line down beside the plate",
         top,
         Made(modeler->CreateLine(QelPosition(0.2, 0.01, 1), QelPosition(0.2, 0.01, 0))),
         3,
         {}},
        {"line in the face's plane across it",
         top,
         Made(modeler->CreateLine(QelPosition(-1, yc, t), QelPosition(1, yc, t))),
         2,
         {QelPosition(0, yc, t), QelPosition(p.length, yc, t)}},
        {"segment in the face's plane inside it",
         top,
         Made(modeler->CreateLineSegment(QelPosition(0.01, yc, t), QelPosition(0.02, yc, t))),
         1,
         {}},
        // The outline's two ends, the rims of the two round holes and the walls of the cut-out between them.
        {"line in the face's plane across the holes",
         holedTop,
         Made(modeler->CreateLine(QelPosition(-1, yc, t), QelPosition(1, yc, t))),
         2,
         {QelPosition(0, yc, t), QelPosition(0.015, yc, t), QelPosition(0.025, yc, t), QelPosition(0.04, yc, t),
          QelPosition(0.06, yc, t), QelPosition(0.075, yc, t), QelPosition(0.085, yc, t),
          QelPosition(p.length, yc, t)}},
        {"ruling of the bend cut to the face",
         innerBend,
         Made(modeler->CreateLine(onBend, onBend + axis)),
         2,
         {QelPosition(onBend.x, axis.y > 0 ? 0 : l.width, onBend.z),
          QelPosition(onBend.x, axis.y > 0 ? l.width : 0, onBend.z)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QelList<QelPosition> points;
        const QelReturn<int> kind = QelIntersect::FaceCurveIntersection(c.face, c.curve, points);
        ExpectHits(kind, points, c.kind, c.points);
    }
}

} // namespace

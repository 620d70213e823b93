// Curves made to end at a point (left alone within the resolution, lengthened along their line, re-lined, an arc
// refitted) and curves fitted through developed positions (a line, an arc through three, a spline that comes out
// straight replaced by the exact line).
#include "nox/unfold/develop/ZfLoopEdgeCurves.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include "platform/qel/QelCodes.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace {

using ZfLoopEdgeCurvesTest = nox::testing::UnfoldTest;

inline constexpr double kTol = 1e-9; // metres

TEST_F(ZfLoopEdgeCurvesTest, ACurveIsMadeToEndAtThePoint) {
    struct Case {
        const char* name;
        std::function<QelCurve()> make;
        QelPosition point;
        int changed;
        bool linear; // the result
    };
    const auto line = [&] { return modeler->CreateLineSegment({0, 0, 0}, {0.01, 0, 0}).Value(); };
    const auto quarter = [&] {
        return modeler->CreateArc({0, 0, 0}, QelVector(0, 0, 1), 0.01, {0.01, 0, 0}, {0, 0.01, 0}).Value();
    };
    const Case cases[] = {
        {"an end within the resolution", line, {0.01 + 1e-11, 0, 0}, 0, true},
        {"a point further along the line", line, {0.012, 0, 0}, 1, true},
        {"a point off the line", line, {0.01, 0.001, 0}, 1, true},
        {"a point off the arc", quarter, {0, 0.0101, 0}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelCurve original = c.make();
        QelCurve curve = original;
        int changed = -1;
        ASSERT_EQ(zf_scom_curve_adjust_end(curve, c.point, changed), 0);
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(curve == original, c.changed == 0);
        EXPECT_EQ(curve.IsLinear(), c.linear);
        QelPosition s;
        QelPosition e;
        ASSERT_TRUE(curve.GetEndPositions(s, e).Ok());
        EXPECT_NEAR(std::min(s.distance(c.point), e.distance(c.point)), 0.0, kTol);
        (void)curve.Delete(); // made here
    }
    QelCurve none;
    int changed = 0;
    EXPECT_EQ(zf_scom_curve_adjustEndPosition(none, {0, 0, 0}, changed), -1);
}

TEST_F(ZfLoopEdgeCurvesTest, CurvesAreFittedThroughPositions) {
    const double r = 0.01;
    auto onCircle = [r](double angle) { return QelPosition(r * std::cos(angle), r * std::sin(angle), 0.0); };
    struct Case {
        const char* name;
        QelList<QelPosition> points;
        int mode;
        int type; // 0: no curve made
    };
    const Case cases[] = {
        {"one position", {{0, 0, 0}}, 2, 0},
        {"two positions", {{0, 0, 0}, {0.01, 0, 0}}, 2, qel::kCurveLine},
        {"three in a row", {{0, 0, 0}, {0.005, 0, 0}, {0.01, 0, 0}}, 2, qel::kCurveLine},
        {"three on a circle", {onCircle(0), onCircle(0.5), onCircle(1.0)}, 2, qel::kCurveCircle},
        {"five in a row: the spline comes out straight",
         {{0, 0, 0}, {0.002, 0, 0}, {0.005, 0, 0}, {0.007, 0, 0}, {0.01, 0, 0}},
         2,
         qel::kCurveLine},
        {"seven on a circle: a spline through them",
         {onCircle(0), onCircle(0.2), onCircle(0.4), onCircle(0.6), onCircle(0.8), onCircle(1.0), onCircle(1.2)},
         2,
         qel::kCurveBSpline},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QelCurve out;
        ASSERT_EQ(zf_scom_fit_curve(c.points, c.mode, QelVector(), QelVector(), out), 0);
        EXPECT_EQ(out.IsValid(), c.type != 0);
        if (c.type == 0) {
            continue;
        }
        EXPECT_EQ(out.GetType(), c.type);
        QelPosition s;
        QelPosition e;
        ASSERT_TRUE(out.GetEndPositions(s, e).Ok());
        EXPECT_NEAR(s.distance(c.points.front()), 0.0, kTol);
        EXPECT_NEAR(e.distance(c.points.back()), 0.0, kTol);
        if (c.type == qel::kCurveCircle) {
            QelPosition centre;
            QelUnitVector axis;
            double radius = 0.0;
            ASSERT_TRUE(out.GetCircularParams(centre, axis, radius).Ok());
            EXPECT_NEAR(radius, r, 1e-7);
        }
        EXPECT_NEAR(out.GetClosestPoint(c.points[c.points.size() / 2]).Value(), 0.0, kTol);
        (void)out.Delete(); // made here
    }
}

} // namespace

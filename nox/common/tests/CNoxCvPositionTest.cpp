#include "nox/common/geometry/CNoxCvPosition.h"

#include "nox/common/runtime/CNoxCommonApp.h"
#include "nox/common/tests/ModelTestSupport.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kTol = 1e-9;

class CNoxCvPositionTest : public nox::testing::ModelTest {
protected:
    QelCurve Made(QelReturn<QelCurve> curve) {
        EXPECT_TRUE(curve.Ok());
        made_.push_back(curve.Value());
        return curve.Value();
    }
    void TearDown() override {
        for (const QelCurve& curve : made_) {
            (void)curve.Delete(); // test geometry
        }
        nox::testing::ModelTest::TearDown();
    }
    QelList<QelCurve> made_;
    const CNoxCvPosition position_{};
};

TEST_F(CNoxCvPositionTest, NormalisedParametersGivePositionsAndBack) {
    const QelCurve line = Made(modeler->CreateLineSegment(QelPosition(0, 0, 0), QelPosition(1, 0, 0)));
    const QelCurve arc = Made(
        modeler->CreateArc(QelPosition(0, 0, 0), QelVector(0, 0, 1), 2.0, QelPosition(2, 0, 0), QelPosition(0, 2, 0)));
    const double h = std::sqrt(2.0);
    struct Case {
        const char* what;
        QelCurve curve;
        double t;
        QelPosition expected;
        double tangentX;
        double param; // read back; the modeller answers the nearest point within the curve
    };
    const Case cases[] = {
        {"middle of the line", line, 0.5, {0.5, 0, 0}, 1.0, 0.5},
        {"beyond the line's end", line, 1.5, {1.5, 0, 0}, 1.0, 1.0},
        {"start within the resolution", line, FR_KERN_RESABS / 2, {0, 0, 0}, 1.0, 0.0},
        {"end within the resolution", line, 1.0 - FR_KERN_RESABS / 2, {1, 0, 0}, 1.0, 1.0},
        {"middle of the quarter arc", arc, 0.5, {h, h, 0}, -h / 2, 0.5},
        {"end of the arc", arc, 1.0, {0, 2, 0}, -1.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QelPosition at;
        ASSERT_TRUE(position_.Do(c.curve, c.t, at));
        EXPECT_NEAR(at.distance(c.expected), 0.0, kTol);
        QelPosition withDeriv;
        QelUnitVector tangent;
        ASSERT_TRUE(position_.DoWithDeriv(c.curve, c.t, withDeriv, tangent));
        EXPECT_NEAR(withDeriv.distance(c.expected), 0.0, kTol);
        EXPECT_NEAR(tangent.x, c.tangentX, kTol);
        QelPosition tangentAsPosition;
        ASSERT_TRUE(position_.DoWithDeriv2(c.curve, c.t, withDeriv, tangentAsPosition));
        EXPECT_NEAR(tangentAsPosition.x, tangent.x, kTol);
        EXPECT_NEAR(tangentAsPosition.y, tangent.y, kTol);
        double t = -1.0;
        ASSERT_TRUE(position_.GetParam(c.curve, c.expected, t));
        EXPECT_NEAR(t, c.param, kTol);
    }
}

TEST_F(CNoxCvPositionTest, EdgesAnswerOnACopyOfTheirCurveThatIsDeletedAgain) {
    const QelBody plate = qel::testing::ImportFixture(zrl::testing::FlatPlate());
    QelList<QelEdge> edges;
    ASSERT_TRUE(plate.GetAllEdges(edges).Ok());
    const QelEdge edge = edges.front();
    QelPosition start;
    QelPosition end;
    double ps = 0.0;
    double pe = 0.0;
    ASSERT_TRUE(edge.GetStartEndParamsPos(ps, pe, start, end).Ok());
    QelPosition middle;
    ASSERT_TRUE(position_.Do(edge, 0.5, middle));
    EXPECT_NEAR(middle.distance(start), middle.distance(end), kTol);
    EXPECT_NEAR(middle.distance(start) * 2, start.distance(end), kTol);
    double t = 0.0;
    ASSERT_TRUE(position_.GetParam(edge, end, t));
    EXPECT_EQ(t, 1.0);

    EXPECT_FALSE(position_.Do(QelEdge(), 0.5, middle));
    EXPECT_FALSE(position_.GetParam(QelEdge(), end, t));
    EXPECT_FALSE(position_.Do(QelCurve(), 0.5, middle));
    QelUnitVector tangent;
    EXPECT_FALSE(position_.DoWithDeriv(QelCurve(), 0.5, middle, tangent));
}

TEST(CNoxCommonAppTest, StartsWithoutDoingAnything) {
    EXPECT_EQ(TheNoxCommonApp().InitInstance(), TRUE);
    EXPECT_EQ(&TheNoxCommonApp(), &TheNoxCommonApp());
}

} // namespace

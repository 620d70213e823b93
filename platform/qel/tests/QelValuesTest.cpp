// Value types: vectors, positions, planes, boxes and transforms, with the tolerances in force.
#include "platform/qel/QelBox.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelPlane.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelTransf.h"
#include "platform/qel/tests/GeomTestSupport.h"

#include <cmath>

namespace qel::testing {
namespace {

using ValuesTest = ModellerTest;

TEST_F(ValuesTest, ParallelAndOrthogonalFollowTheTolerancesInForce) {
    struct Case {
        const char* what;
        QelVector a, b;
        int parallel;
        bool orthogonal;
    };
    const Case cases[] = {
        {"same sense", {1, 0, 0}, {3, 0, 0}, 1, false},  {"opposite sense", {0, 2, 0}, {0, -1, 0}, -1, false},
        {"oblique", {1, 1, 0}, {1, 0, 0}, 0, false},     {"orthogonal", {0, 0, 1}, {5, 0, 0}, 0, true},
        {"zero vector", {0, 0, 0}, {1, 0, 0}, 0, false}, {"off by 1e-6 rad", {1, 1e-6, 0}, {1, 0, 0}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.a.IsParallel(c.b), c.parallel);
        EXPECT_EQ(QelUnitVector(c.a).IsParallel(QelUnitVector(c.b)), c.parallel);
        EXPECT_EQ(c.a.IsOrthogonal(c.b), c.orthogonal);
    }
    // Relaxing either tolerance widens the parallel test.
    const QelVector a(1, 1e-6, 0), b(1, 0, 0);
    ASSERT_TRUE(modeler->SetTolerance(1e-5).Ok());
    EXPECT_EQ(a.IsParallel(b), 1);
    modeler->ResetTolerance();
    ASSERT_TRUE(modeler->SetAngleTolerance(1e-5).Ok());
    EXPECT_EQ(a.IsParallel(b), 1);
    modeler->ResetAngleTolerance();
    EXPECT_EQ(a.IsParallel(b), 0);
}

TEST_F(ValuesTest, AnglesNormalisingAndTurning) {
    const QelVector x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    EXPECT_NEAR(x.Angle(y), kPi / 2, kTol);
    EXPECT_NEAR(x.Angle(-x), kPi, kTol);
    // About a reference: counter-clockwise from the first vector, 0 to 2 pi.
    EXPECT_NEAR(x.Angle(y, z), kPi / 2, kTol);
    EXPECT_NEAR(x.Angle(-y, z), 3 * kPi / 2, kTol);
    EXPECT_NEAR(x.Angle(-y, -z), kPi / 2, kTol);

    QelVector v(3, 4, 0);
    ASSERT_TRUE(v.SelfNormalize().Ok());
    EXPECT_TRUE(Near(v, QelVector(0.6, 0.8, 0)));
    QelVector zero;
    EXPECT_EQ(zero.SelfNormalize().GetQelErrorCode(), kErrorBadArgument);
    EXPECT_FALSE(zero.Normalize().Ok());
    EXPECT_TRUE(zero.IsZero());

    QelVector turned = x;
    ASSERT_TRUE(turned.Rotate(kPi / 2, z).Ok());
    EXPECT_TRUE(Near(turned, y));
    EXPECT_FALSE(turned.Rotate(1.0, zero).Ok());
    QelPosition p(2, 0, 5);
    ASSERT_TRUE(p.Rotate(kPi, QelPosition(1, 0, 0), z).Ok());
    EXPECT_TRUE(Near(p, QelPosition(0, 0, 5)));
    EXPECT_TRUE(Near(QelUnitVector(x).Cross(QelUnitVector(y)), z));
    EXPECT_TRUE(Near(QelVector(2, 0, 0).Cross(QelVector(0, 3, 0)), QelVector(0, 0, 6)));
}

TEST_F(ValuesTest, PositionEqualityUsesTheLinearResolution) {
    const QelPosition p(0.01, 0.02, 0.03);
    EXPECT_TRUE(p == QelPosition(0.01 + 5e-9, 0.02, 0.03));
    EXPECT_FALSE(p == QelPosition(0.01 + 5e-8, 0.02, 0.03));
    ASSERT_TRUE(modeler->SetTolerance(1e-7).Ok());
    EXPECT_EQ(FR_KERN_RESABS, 1e-7);
    EXPECT_TRUE(p == QelPosition(0.01 + 5e-8, 0.02, 0.03));
    EXPECT_EQ(QelCompare(1.0, 1.0 + 5e-8), 0);
    EXPECT_EQ(QelCompare(1.0, 1.0 + 5e-7), -1);
    EXPECT_EQ(QelCompare(1.0 + 5e-7, 1.0), 1);
}

TEST_F(ValuesTest, CollinearPointsAndPolygonArea) {
    EXPECT_TRUE(QelPosition::ArePositionsColinear({0, 0, 0}, {1, 1, 1}, {3, 3, 3}));
    EXPECT_TRUE(QelPosition::ArePositionsColinear({5, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}));
    EXPECT_TRUE(QelPosition::ArePositionsColinear({1, 1, 0}, {1, 1, 0}, {4, 2, 0})); // two coincide
    EXPECT_FALSE(QelPosition::ArePositionsColinear({0, 0, 0}, {1, 0, 0}, {2, 1e-6, 0}));
    EXPECT_FALSE(QelPosition::ArePositionsColinear({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 1, 0}));

    double area = 0.0;
    QelUnitVector normal;
    // Clockwise seen from +z: the normal points down.
    const QelList<QelPosition> square = {{0, 0, 1}, {0, 2, 1}, {2, 2, 1}, {2, 0, 1}};
    ASSERT_TRUE(QelPosition::CalculateAreaAndNormalOfPolygon(square, area, normal).Ok());
    EXPECT_NEAR(area, 4.0, kTol);
    EXPECT_TRUE(Near(normal, QelVector(0, 0, -1)));
    EXPECT_FALSE(QelPosition::CalculateAreaAndNormalOfPolygon({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, area, normal).Ok());
}

TEST_F(ValuesTest, PlanesCompareAsPointSets) {
    const QelPlane p(QelPosition(0, 0, 1), QelVector(0, 0, 2), QelVector(1, 0, 1));
    EXPECT_TRUE(Near(p.getNormal(), QelVector(0, 0, 1)));
    EXPECT_TRUE(Near(p.GetReferenceDirection(), QelVector(1, 0, 0))); // made perpendicular to the normal
    EXPECT_TRUE(p.IsOnPlane(QelPosition(5, -3, 1)));
    EXPECT_NEAR(p.GetShortestDistance(QelPosition(1, 1, -2)), 3.0, kTol);
    EXPECT_TRUE(Near(p.ProjectPointOnPlane(QelPosition(1, 1, -2)), QelPosition(1, 1, 1)));

    EXPECT_TRUE(p == QelPlane(QelPosition(7, 8, 1), QelVector(0, 0, -1))); // same plane, other side
    EXPECT_FALSE(p == QelPlane(QelPosition(0, 0, 1.001), QelVector(0, 0, 1)));
    EXPECT_FALSE(p == QelPlane(QelPosition(0, 0, 1), QelVector(0, 1e-6, 1)));
    ASSERT_TRUE(modeler->SetTolerance(1e-4).Ok());
    ASSERT_TRUE(modeler->SetAngleTolerance(1e-4).Ok());
    EXPECT_TRUE(p == QelPlane(QelPosition(0, 0, 1), QelVector(0, 1e-6, 1)));
}

TEST_F(ValuesTest, BoxesCombineIntersectAndContain) {
    QelBox running;
    EXPECT_TRUE(running.IsEmpty());
    running.CombineBox(QelBox({1, 1, 1}, {0, 0, 0})).CombineBox(QelBox()).CombineBox(QelBox({2, 0, 0}, {3, 1, 1}));
    EXPECT_TRUE(Near(running.low(), QelPosition(0, 0, 0)));
    EXPECT_TRUE(Near(running.high(), QelPosition(3, 1, 1)));
    EXPECT_TRUE(Near(running.mid(), QelPosition(1.5, 0.5, 0.5)));

    const QelBox a({0, 0, 0}, {1, 1, 1});
    struct Case {
        const char* what;
        QelBox b;
        bool meets, contains;
        double distance;
    };
    const Case cases[] = {
        {"inside", QelBox({0.2, 0.2, 0.2}, {0.8, 0.8, 0.8}), true, true, 0.0},
        {"overlapping", QelBox({0.5, 0.5, 0.5}, {2, 2, 2}), true, false, 0.0},
        {"touching a face", QelBox({1, 0, 0}, {2, 1, 1}), true, false, 0.0},
        {"apart along x", QelBox({1.5, 0, 0}, {2, 1, 1}), false, false, 0.5},
        {"apart diagonally", QelBox({4, 5, 1}, {5, 6, 1}), false, false, 5.0},
        {"empty", QelBox(), false, false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(a.IntersectBoxBox(c.b), c.meets);
        EXPECT_EQ(a >> c.b, c.contains);
        if (!c.b.IsEmpty()) {
            EXPECT_NEAR(QelBox::GetShortestDistanceBetweenBoxes(a, c.b), c.distance, kTol);
        }
    }
    QelBox common;
    ASSERT_TRUE(a.IntersectBoxBox(QelBox({0.5, -1, 0.25}, {2, 0.5, 0.75}), common));
    EXPECT_TRUE(common == QelBox({0.5, 0, 0.25}, {1, 0.5, 0.75}));

    // Containment honours the resolution, which callers relax.
    EXPECT_FALSE(a.IsInsidePoint({1 + 1e-6, 0.5, 0.5}));
    ASSERT_TRUE(modeler->SetTolerance(1e-5).Ok());
    EXPECT_TRUE(a.IsInsidePoint({1 + 1e-6, 0.5, 0.5}));
    EXPECT_TRUE(a.IntersectBoxBox(QelBox({1 + 1e-6, 0, 0}, {2, 1, 1})));
    modeler->ResetTolerance();

    QelBox grown = a;
    grown.offset(0.5);
    EXPECT_TRUE(grown == QelBox({-0.5, -0.5, -0.5}, {1.5, 1.5, 1.5}));
    QelList<QelPlane> planes;
    ASSERT_TRUE(a.CreatePlanes(planes).Ok());
    ASSERT_EQ(planes.size(), 6u);
    for (const QelPlane& pl : planes) {
        // Every bounding plane passes through a corner and faces away from the box's middle.
        EXPECT_TRUE(pl.IsOnPlane(a.low()) || pl.IsOnPlane(a.high()));
        EXPECT_LT(pl.GetSignedDistance(a.mid()), 0.0);
    }
}

// A frame at (1, 2, 3) turned 90 degrees about z: local x is model y, local y is model -x.
TEST_F(ValuesTest, FrameAndCoordinateSystemTransformsComeInOppositeOrders) {
    const QelPosition origin(1, 2, 3);
    const QelVector x(0, 1, 0), y(-1, 0, 0);
    const QelReturn<QelFrame> frame = modeler->GetCurrentModel().CreateFrame(origin, x, y);
    ASSERT_TRUE(frame.Ok());

    QelTransf frameFirst, frameSecond, sysFirst, sysSecond;
    ASSERT_TRUE(frame->GetTransform(frameFirst, frameSecond).Ok());
    ASSERT_TRUE(QelTransf::GetCoordSysTransform(origin, x, y, sysFirst, sysSecond).Ok());

    const QelPosition local(1, 0, 0), model(1, 3, 3);
    EXPECT_TRUE(Near(local.Multiply(sysFirst), model));    // coordinate system: first = system -> model
    EXPECT_TRUE(Near(model.Multiply(sysSecond), local));   // second = model -> system
    EXPECT_TRUE(Near(model.Multiply(frameFirst), local));  // frame: first = model -> frame
    EXPECT_TRUE(Near(local.Multiply(frameSecond), model)); // second = frame -> model
    EXPECT_TRUE(frameFirst == sysSecond);
    EXPECT_TRUE(frameSecond == sysFirst);

    QelPosition o;
    QelUnitVector ax, ay, az;
    sysFirst.MakeAxes(o, ax, ay, az);
    EXPECT_TRUE(Near(o, origin));
    EXPECT_TRUE(Near(ax, x));
    EXPECT_TRUE(Near(ay, y));
    EXPECT_TRUE(Near(az, QelVector(0, 0, 1)));
    EXPECT_TRUE(sysFirst.Multiply(sysSecond).IsIdentity());
    EXPECT_TRUE(sysFirst.inverse().Value() == sysSecond);
    EXPECT_FALSE(QelTransf::GetCoordSysTransform(origin, x, QelVector(0, -2, 0), sysFirst, sysSecond).Ok());

    // a.Multiply(b) applies a first, then b.
    const QelTransf shift = QelTransf::Translation({1, 0, 0});
    const QelTransf turn = QelTransf::Rotation(kPi / 2, QelPosition(), QelVector(0, 0, 1));
    EXPECT_TRUE(Near(QelPosition(1, 0, 0).Multiply(shift.Multiply(turn)), QelPosition(0, 2, 0)));
    EXPECT_TRUE(Near(QelPosition(1, 0, 0).Multiply(turn.Multiply(shift)), QelPosition(1, 1, 0)));
    EXPECT_TRUE(Near(QelVector(1, 0, 0).Multiply(shift.Multiply(turn)), QelVector(0, 1, 0))); // no translation

    // From the frame to the model frame: the frame's own placement.
    QelTransf toModel, back;
    ASSERT_TRUE(frame->GetFrameToFrameTransform(modeler->GetCurrentModel().GetModelFrame(), toModel, back).Ok());
    EXPECT_TRUE(toModel == frameSecond);
    EXPECT_TRUE(back == frameFirst);
}

TEST(ValuesWithoutModeller, ResolutionsFallBackToTheDefaults) {
    ASSERT_EQ(QelModeler::Instance(), nullptr);
    EXPECT_EQ(FR_KERN_RESABS, kDefaultLinearTolerance);
    EXPECT_EQ(FR_KERN_RESNOR, kDefaultAngularTolerance);
    EXPECT_NEAR(90.0 * FR_DEGREE_TO_RADIAN, kPi / 2, 1e-15);
    EXPECT_NEAR(kPi * FR_RADIAN_TO_DEGREE, 180.0, 1e-12);
}

} // namespace
} // namespace qel::testing

#include "nox/common/model/CNoxPoint.h"

#include "nox/common/model/CNoxSMModel.h"
#include "nox/common/tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using qel::testing::Near;

class CNoxPointTest : public nox::testing::ModelTest {};

TEST_F(CNoxPointTest, PointsAreNumberedWithTheModelsEntities) {
    const QelList<QelFace> faces = Faces(qel::testing::ImportFixture(zrl::testing::FlatPlate()));
    CNoxSMModel model(CurrentModel());
    const CNoxPoint first(QelPosition(0.01, 0.02, 0.0), &model);
    CNoxSMFront* front = nullptr;
    model.GenerateFront({faces[0]}, front);
    const double raw[3] = {0.03, 0.04, 0.002};
    const CNoxPoint3DSkt second(raw, &model);
    EXPECT_EQ(first.GetSeqNum(), 1);
    EXPECT_EQ(front->GetSeqnum(), 2);
    EXPECT_EQ(second.GetSeqNum(), 3);
    EXPECT_TRUE(Near(second.GetPos(), QelPosition(0.03, 0.04, 0.002)));
}

TEST_F(CNoxPointTest, UnfoldPositionMovesWithoutMarkingThePointUnfolded) {
    CNoxSMModel model;
    CNoxPoint point(QelPosition(0.01, 0.0, 0.0), &model);
    EXPECT_TRUE(point.TranslateUnfoldPoint(QelVector(0.001, 0.002, 0.0)));
    EXPECT_FALSE(point.IsUnfolded());
    EXPECT_TRUE(Near(point.GetUnfoldPosition(), QelPosition(0.001, 0.002, 0.0)));

    point.SetUnfoldPosition(QelPosition(0.1, 0.0, 0.0));
    EXPECT_TRUE(point.IsUnfolded());
    EXPECT_TRUE(point.RotateUnfoldPoint(std::numbers::pi / 2, QelPosition(0.0, 0.0, 0.0), QelVector(0, 0, 1)));
    EXPECT_TRUE(Near(point.GetUnfoldPosition(), QelPosition(0.0, 0.1, 0.0)));
    EXPECT_TRUE(Near(point.GetPos(), QelPosition(0.01, 0.0, 0.0)));

    // A rotation about no axis cannot be made: it is refused, not reported done.
    EXPECT_FALSE(point.RotateUnfoldPoint(std::numbers::pi / 2, QelPosition(0.0, 0.0, 0.0), QelVector(0, 0, 0)));
    EXPECT_TRUE(Near(point.GetUnfoldPosition(), QelPosition(0.0, 0.1, 0.0)));
}

TEST_F(CNoxPointTest, SketchPointDefaults) {
    CNoxSMModel model;
    const CNoxPoint plain(QelPosition(), &model);
    CNoxPoint3DSkt sketch(QelPosition(), &model);
    EXPECT_EQ(plain.GetPointType(), 0);
    EXPECT_EQ(sketch.GetData(), -1);
    EXPECT_EQ(sketch.GetPointType(), 1);
    EXPECT_EQ(sketch.GetSktPointType(), 0);
    sketch.SetData(4);
    const CNoxPoint3DSkt copy(sketch);
    EXPECT_EQ(copy.GetData(), 4);
    EXPECT_EQ(copy.GetSeqNum(), sketch.GetSeqNum());
}

} // namespace

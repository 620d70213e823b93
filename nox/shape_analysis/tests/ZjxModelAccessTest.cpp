#include "nox/shape_analysis/routines/ZjxModelAccess.h"

#include "nox/shape_analysis/tests/RoutineTestSupport.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelLoop.h"

#include <gtest/gtest.h>

namespace {

using nox::testing::ShapeType;
using qel::testing::ImportFixture;

class ZjxModelAccessTest : public nox::testing::RoutineTest {};

TEST_F(ZjxModelAccessTest, OutsideAnAnalysisEveryAccessFails) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelFace face = Faces(plate)[0];
    std::int32_t value = 42;
    char data[8] = "keep";
    int side = 42;
    bool found = true;
    QelEntity entity(7);
    QelList<QelFrame> frames;
    const QelFrame frame = CurrentModel().CreateFrame(QelPosition(), QelVector(1, 0, 0), QelVector(0, 1, 0)).Value();
    EXPECT_EQ(zjx_GetEntityAttrInt(face, value), -1);
    EXPECT_EQ(zjx_SetEntityAttrInt(face, 3), -1);
    EXPECT_EQ(zjx_GetEntityAttr(face, sizeof data, data), -1);
    EXPECT_EQ(zjx_SetEntityAttr(face, sizeof data, data), -1);
    EXPECT_EQ(zjx_HasBodyAttr(plate), -1);
    EXPECT_EQ(zjx_GetFaceSide(face, side), -1);
    EXPECT_FALSE(zjx_GetBackSideEntity(face, entity));
    EXPECT_EQ(zjx_AttachFrameToBaseGroup(frame), -1);
    EXPECT_EQ(zjx_GetBaseGroupFrames(frames), -1);
    EXPECT_EQ(zjx_HasInnerLoopInBox(nullptr, {}, nullptr, found), -1);
    EXPECT_FALSE(found) << "cleared";
    EXPECT_EQ(value, 42);
    EXPECT_STREQ(data, "keep");
    EXPECT_EQ(side, 42);
    EXPECT_EQ(entity, QelEntity(7));
    EXPECT_TRUE(frames.empty());
    int kind = 0;
    EXPECT_EQ(zjx_GetFaceShapeKind(nullptr, face, kind), -1) << "no record and no analysis";
    zjx_atset_NoxSHAPETYPE(face, ShapeType(2, 0, 2, 1));
    EXPECT_EQ(zjx_GetFaceShapeKind(nullptr, face, kind), 0);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(zjx_GetFaceShapeKind(nullptr, QelFace(), kind), 0);
    EXPECT_EQ(kind, -1);
}

TEST_F(ZjxModelAccessTest, InsideARunTheRoutinesReachTheBaseBody) {
    const QelBody plate = ImportFixture(zrl::testing::PlateWithHoles());
    nox::testing::ProbedModel model(CurrentModel());
    const QelFace top = FaceFacing(plate, QelVector(0, 0, 1));
    model.SetBaseFace(top, u"SPCC1.0");
    ASSERT_TRUE(model.PreProcess());
    const QelBodyGroup other = GroupOf({});
    const QelFrame frame = CurrentModel().CreateFrame(QelPosition(), QelVector(1, 0, 0), QelVector(0, 1, 0)).Value();
    ASSERT_TRUE(frame.MakeDependent(other).Ok());
    bool ran = false;
    model.passes = [&] {
        ran = true;
        const QelFace bottom = FaceFacing(plate, QelVector(0, 0, -1));
        std::int32_t value = 42;
        EXPECT_EQ(zjx_GetEntityAttrInt(bottom, value), -2);
        EXPECT_EQ(value, 42);
        EXPECT_EQ(zjx_SetEntityAttrInt(bottom, 5), 0);
        EXPECT_EQ(zjx_GetEntityAttrInt(bottom, value), 0);
        EXPECT_EQ(value, 5);
        double data = 0.0;
        EXPECT_EQ(zjx_GetEntityAttr(bottom, sizeof data, &data), -2);
        const double written = 2.5;
        EXPECT_EQ(zjx_SetEntityAttr(bottom, sizeof written, &written), 0);
        EXPECT_EQ(zjx_GetEntityAttr(bottom, sizeof data, &data), 0);
        EXPECT_EQ(data, written);

        int side = 0;
        ASSERT_EQ(zjx_GetFaceSide(bottom, side), 0);
        EXPECT_EQ(side, 2) << "no other-side mark";
        int kind = 0;
        EXPECT_EQ(zjx_GetFaceShapeKind(nullptr, bottom, kind), 0);
        EXPECT_EQ(kind, 2);
        zjx_atset_NoxSHAPETYPE(top, ShapeType(1, 0, 1, 1));
        EXPECT_EQ(zjx_GetFaceShapeKind(nullptr, top, kind), 0);
        EXPECT_EQ(kind, 1);
        const QelBody loose = ImportFixture(zrl::testing::FlatPlate());
        EXPECT_EQ(zjx_GetFaceSide(Faces(loose)[0], side), -1) << "not of the base body";

        // A frame depending on another group moves to the base body group.
        ASSERT_EQ(zjx_AttachFrameToBaseGroup(frame), 0);
        QelList<QelFrame> frames;
        ASSERT_EQ(zjx_GetBaseGroupFrames(frames), 0);
        EXPECT_EQ(std::count(frames.begin(), frames.end(), frame), 1);

        // The edges of a hole wall lie where an inner loop of the base body is.
        QelList<QelLoop> inner;
        ASSERT_TRUE(top.GetAllInnerLoops(inner).Ok());
        QelList<QelEdge> edges;
        ASSERT_TRUE(inner.front().GetAllEdges(edges).Ok());
        bool found = false;
        EXPECT_EQ(zjx_HasInnerLoopInBox(nullptr, edges, nullptr, found), 0);
        EXPECT_TRUE(found);
    };
    ASSERT_TRUE(model.AnalyzeShape(true, true));
    EXPECT_TRUE(ran);
}

} // namespace

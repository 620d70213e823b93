// The modeller scope guards: what each changes while it lives and what it gives back, alone and nested.
#include "nox/common/runtime/CNoxScopeGuards.h"

#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <gtest/gtest.h>

namespace {

class ScopeGuardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QelModeler::Init(0).Ok());
        m = QelModeler::Instance();
        model = m->GetCurrentModel();
    }
    void TearDown() override { (void)QelModeler::Terminate(); } // clean-up

    QelFrame NewFrame(double x) { return model.CreateFrame({x, 0, 0}, {1, 0, 0}, {0, 1, 0}).Value(); }
    QelCurve NewCurve(double y) { return m->CreateLineSegment({0, y, 0}, {1, y, 0}).Value(); }

    QelModeler* m = nullptr;
    QelModel model;
};

constexpr double kDefault = qel::kDefaultLinearTolerance;
constexpr double kDefaultAngle = qel::kDefaultAngularTolerance;

TEST_F(ScopeGuardsTest, ToleranceFactorAppliesToTheDefaultAndTheFormerValueComesBack) {
    ASSERT_TRUE(m->SetTolerance(3e-6).Ok());
    {
        CNoxSetTolerance guard(1.0);
        EXPECT_EQ(m->GetTolerance(), kDefault);
        EXPECT_EQ(FR_KERN_RESABS, kDefault);
    }
    EXPECT_EQ(m->GetTolerance(), 3e-6);

    {
        CNoxSetTolerance outer(10.0);
        EXPECT_DOUBLE_EQ(m->GetTolerance(), 10 * kDefault);
        {
            CNoxSetTolerance inner(100.0);
            EXPECT_DOUBLE_EQ(m->GetTolerance(), 100 * kDefault); // not 1000 times: the factor is on the default
            EXPECT_DOUBLE_EQ(FR_KERN_RESABS, 100 * kDefault);
            inner.Relax(1000.0);
            EXPECT_DOUBLE_EQ(m->GetTolerance(), 1000 * kDefault);
            inner.Reset();
            EXPECT_EQ(m->GetTolerance(), kDefault);
        }
        EXPECT_DOUBLE_EQ(m->GetTolerance(), 10 * kDefault);
    }
    EXPECT_EQ(m->GetTolerance(), 3e-6);
}

TEST_F(ScopeGuardsTest, AngleToleranceEndsAtTheDefault) {
    ASSERT_TRUE(m->SetAngleTolerance(1e-4).Ok());
    {
        CNoxSetAngleTolerance guard(100.0);
        EXPECT_DOUBLE_EQ(m->GetAngleTolerance(), 100 * kDefaultAngle);
        EXPECT_DOUBLE_EQ(FR_KERN_RESNOR, 100 * kDefaultAngle);
        guard.Reset();
        EXPECT_EQ(m->GetAngleTolerance(), kDefaultAngle);
        guard.Relax(5.0);
        EXPECT_DOUBLE_EQ(m->GetAngleTolerance(), 5 * kDefaultAngle);
    }
    EXPECT_EQ(m->GetAngleTolerance(), kDefaultAngle); // the former 1e-4 is not restored
    EXPECT_EQ(m->GetTolerance(), kDefault);
}

TEST_F(ScopeGuardsTest, FrameGuardsRestoreThePreviousFrame) {
    const QelFrame modelFrame = model.GetModelFrame();
    const QelFrame a = NewFrame(1), b = NewFrame(2);
    {
        CNoxSetCurrentFrame guard(a);
        EXPECT_EQ(model.GetCurrentFrame(), a);
        {
            CNoxSetCurrentFrameAndDelete owned(b);
            EXPECT_EQ(model.GetCurrentFrame(), b);
        }
        EXPECT_FALSE(b.IsValid()); // deleted
        EXPECT_EQ(model.GetCurrentFrame(), a);
    }
    EXPECT_EQ(model.GetCurrentFrame(), modelFrame);
    EXPECT_TRUE(a.IsValid());

    // An invalid frame: nothing is deleted, the current frame stays.
    QelList<QelFrame> before, after;
    ASSERT_TRUE(model.GetAllFrames(before).Ok());
    model.SetCurrentFrame(a);
    {
        CNoxSetCurrentFrameAndDelete none{QelFrame()};
        EXPECT_EQ(model.GetCurrentFrame(), a);
    }
    ASSERT_TRUE(model.GetAllFrames(after).Ok());
    EXPECT_EQ(after, before);
    EXPECT_EQ(model.GetCurrentFrame(), a);
}

// A routine that sets a frame current and then the mode flag gives back, on leaving, first the mode flag with
// the frame the mode guard saw (the inner frame), then the frame from before.
TEST_F(ScopeGuardsTest, ModeGuardNestsInsideAFrameGuard) {
    const QelFrame outerFrame = NewFrame(1), innerFrame = NewFrame(2);
    model.SetCurrentFrame(outerFrame);
    ASSERT_FALSE(m->GetMcMode());
    {
        CNoxSetCurrentFrame frameGuard(innerFrame);
        {
            CNoxMcMode mode(true);
            EXPECT_TRUE(m->GetMcMode());
            model.SetCurrentFrame(outerFrame); // the routine moves the frame on
        }
        EXPECT_FALSE(m->GetMcMode());
        EXPECT_EQ(model.GetCurrentFrame(), innerFrame);
    }
    EXPECT_EQ(model.GetCurrentFrame(), outerFrame);
}

TEST_F(ScopeGuardsTest, GeometryGuardsDeleteWhatTheyHold) {
    const QelCurve single = NewCurve(0);
    const QelSurface plane = m->CreatePlaneSurface({0, 0, 0}, {0, 0, 1}).Value();
    const QelList<QelCurve> seq = {NewCurve(1), NewCurve(2)};
    const QelList<QelList<QelCurve>> table = {{NewCurve(3)}, {}, {NewCurve(4), NewCurve(5)}};
    ASSERT_TRUE(single.IsValid() && plane.IsValid());
    {
        CNoxSetCurve c(single);
        CNoxSetSurface s(plane);
        CNoxSetCurveSeq q(seq);
        CNoxSetCurveSeqTable t(table);
        EXPECT_TRUE(single.IsValid());
        EXPECT_TRUE(table[2][1].IsValid());
    }
    EXPECT_FALSE(single.IsValid());
    EXPECT_FALSE(plane.IsValid());
    for (const QelCurve& c : seq) {
        EXPECT_FALSE(c.IsValid());
    }
    for (const auto& row : table) {
        for (const QelCurve& c : row) {
            EXPECT_FALSE(c.IsValid());
        }
    }
    // An empty table deletes nothing.
    const QelCurve survivor = NewCurve(6);
    { CNoxSetCurveSeqTable empty{QelList<QelList<QelCurve>>()}; }
    EXPECT_TRUE(survivor.IsValid());
}

TEST(ScopeGuardsWithoutModeller, DoNothing) {
    ASSERT_EQ(QelModeler::Instance(), nullptr);
    CNoxMcMode mode(true);
    CNoxSetTolerance tolerance(10.0);
    CNoxSetAngleTolerance angle(10.0);
    CNoxSetCurrentFrameAndDelete frame{QelFrame(5)};
    CNoxSetCurve curve{QelCurve(7)};
    EXPECT_EQ(QelModeler::Instance(), nullptr);
}

} // namespace

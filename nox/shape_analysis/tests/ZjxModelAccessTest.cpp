#include "nox/shape_analysis/routines/ZjxModelAccess.h"

#include "nox/shape_analysis/passes/CNox_AnalyzeBaseBody.h"
#include "nox/shape_analysis/passes/CNox_AnalyzeForming.h"
#include "nox/shape_analysis/passes/CNox_ShapeProbe.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "nox/shape_analysis/tests/RoutineTestSupport.h"
#include "platform/basekit/ProgressSink.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelLoop.h"

#include <gtest/gtest.h>

#include <functional>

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

// The forwarders to the forming pass answer their failures without a run, without a driver's passes (a driver
// that runs none) and give the pass's answers while the passes run.
TEST_F(ZjxModelAccessTest, TheFormingPassIsReachedOnlyWhileThePassesRun) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelFace top = FaceFacing(plate, QelVector(0, 0, 1));
    const QelFace side = FaceFacing(plate, QelVector(1, 0, 0));
    const QelBodyGroup group = GroupOf({});
    struct Answers {
        int outline = 99, loopValue = 99, value = 42, check = 99, compare = 99, result = 42, recognised = 99,
            curves = 99;
        bool type4 = true, type5 = true, type6 = true;
    };
    const auto ask = [&] {
        Answers a;
        QelList<QelList<QelCurve>> outlines;
        QelList<QelFace> faces;
        a.outline = zjx_GetKeptOutline(plate, 1, group, outlines, faces);
        a.loopValue = zjx_GetSheetBodyLoopValue(plate, a.value);
        a.check = zjx_MarkFaceForCheckResult(top);
        a.compare = zjx_CompareFormingGroups(group, group, a.result);
        QelBodyGroup recognised = group;
        a.recognised = zjx_RecogAutoFormingOfGroup(recognised);
        QelList<QelCurve> curves;
        QelList<QelList<QelCurve>> first{QelList<QelCurve>()};
        QelList<QelList<QelCurve>> second{QelList<QelCurve>()};
        a.curves = zjx_FindFormingOfCurves(curves, first, second);
        if (a.curves == 0) {
            EXPECT_TRUE(first.empty() && second.empty());
        }
        a.type4 = zjx_HasShapeType4(plate);
        a.type5 = zjx_HasShapeType5(plate);
        a.type6 = zjx_HasShapeType6(plate);
        EXPECT_TRUE(outlines.empty() && faces.empty());
        return a;
    };
    const auto expectFailures = [](const Answers& a) {
        EXPECT_EQ(a.outline, -1);
        EXPECT_EQ(a.loopValue, 0);
        EXPECT_EQ(a.value, 0);
        EXPECT_EQ(a.check, -1);
        EXPECT_EQ(a.compare, -1);
        EXPECT_EQ(a.result, 0) << "cleared";
        EXPECT_EQ(a.recognised, -1);
        EXPECT_EQ(a.curves, -2);
        EXPECT_FALSE(a.type4 || a.type5 || a.type6);
    };
    {
        SCOPED_TRACE("outside a run");
        expectFailures(ask());
    }
    {
        SCOPED_TRACE("a driver without passes");
        nox::testing::ProbedModel model(CurrentModel());
        model.SetBaseFace(top, u"SPCC1.0");
        ASSERT_TRUE(model.PreProcess());
        bool ran = false;
        model.passes = [&] {
            ran = true;
            const Answers a = ask();
            EXPECT_EQ(a.recognised, 0) << "the driver is there";
            EXPECT_EQ(a.outline, -1);
            EXPECT_EQ(a.compare, -1);
            EXPECT_EQ(a.curves, -2);
            EXPECT_FALSE(a.type4 || a.type5 || a.type6);
        };
        ASSERT_TRUE(model.AnalyzeShape(true, true));
        EXPECT_TRUE(ran);
    }
    {
        SCOPED_TRACE("while the passes run");
        // Asked once, at the first progress step that finds the passes built.
        struct Watch : basekit::ProgressSink {
            void OnCall(const basekit::ProgressEvent&, const basekit::ProgressState&) override {
                const CNoxAnalyzeShapeModel* model = CNoxAnalyzeShapeModel::Instance();
                const CNox_ShapeProbe* probe = model != nullptr ? model->GetShapeProbe() : nullptr;
                if (!asked && probe != nullptr && probe->GetAnalyzeBaseBody() != nullptr) {
                    asked = true;
                    work(*probe->GetAnalyzeBaseBody()->GetAnalyzeForming());
                }
            }
            std::function<void(CNox_AnalyzeForming&)> work;
            bool asked = false;
        } watch;
        watch.work = [&](CNox_AnalyzeForming& pass) {
            const Answers before = ask();
            EXPECT_EQ(before.outline, -1) << "no outline kept";
            EXPECT_EQ(before.loopValue, 0);
            EXPECT_EQ(before.value, 0);
            EXPECT_EQ(before.check, -1) << "a run keeps no check result";
            EXPECT_EQ(before.compare, 0);
            EXPECT_EQ(before.result, 0);
            EXPECT_EQ(before.recognised, 0);
            EXPECT_EQ(before.curves, 0);
            EXPECT_FALSE(before.type4 || before.type5 || before.type6);
            ASSERT_TRUE(pass.SetFormAnalysisKind(side, 4));
            ASSERT_TRUE(pass.SetFormAnalysisKind(top, 6));
            const Answers after = ask();
            EXPECT_TRUE(after.type4);
            EXPECT_FALSE(after.type5);
            EXPECT_TRUE(after.type6);
            std::vector<std::int32_t> kinds;
            EXPECT_TRUE(pass.GetFormAnalysisKinds(plate, kinds));
            EXPECT_EQ(kinds.size(), 3u) << "4, 6 and none, each once";
        };
        const basekit::ProgressSinkScope scope(watch);
        CNoxAnalyzeShapeModel model(CurrentModel());
        model.SetBaseFace(top, u"SPCC1.0");
        ASSERT_TRUE(model.PreProcess());
        ASSERT_TRUE(model.AnalyzeShape(true, true));
        EXPECT_TRUE(watch.asked);
    }
    expectFailures(ask());
}

} // namespace

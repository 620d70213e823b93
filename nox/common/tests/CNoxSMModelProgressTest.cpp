#include "nox/common/model/CNoxSMModel.h"

#include "nox/common/runtime/CNox_ProgressMgr.h"
#include "nox/common/tests/ModelTestSupport.h"
#include "platform/basekit/RecordingProgress.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using basekit::RecordingProgress;
using zrl::WStr;

// A model that opens its progress window when a command starts, as the engines' models do.
class WindowModel : public CNoxSMModel {
public:
    bool ProgMgrStart() override { return GetProgressMgr()->Start(u"IDS_ZJX_DLGTN001", u"", u"", 0, 100, 0); }
    using CNoxSMModel::CommandInit;
    using CNoxSMModel::GetProgressMgr;
};

class CNoxSMModelProgressTest : public nox::testing::ModelTest {
protected:
    // The positions the window was moved to so far.
    std::vector<std::int32_t> Moves() const {
        std::vector<std::int32_t> moves;
        for (const basekit::ProgressEvent& event : recorder_.Calls()) {
            if (basekit::IsMove(event.call)) {
                moves.push_back(event.first);
            }
        }
        return moves;
    }

    // Runs the step and answers the key of the message it raised (empty when it raised none).
    template <class Step> static WStr RaisedKey(Step step) {
        try {
            step();
        } catch (const CNoxMessage& message) {
            EXPECT_EQ(message.GetLevel(), NoxLevelNone);
            EXPECT_EQ(message.GetInsertWord(), u"");
            return message.GetKeyStr();
        }
        return WStr();
    }

    RecordingProgress recorder_;
    basekit::ProgressSinkScope sink_{recorder_};
};

TEST_F(CNoxSMModelProgressTest, ErrorLevelIsTheMostSevereLevelLogged) {
    struct Case {
        const char* label;
        std::vector<emNoxErrorLevel> levels;
        emNoxErrorLevel expected;
    };
    const Case cases[] = {
        {"warning and fatal", {NoxLevelWarning, NoxLevelFatal}, NoxLevelFatal},
        {"information and warning", {NoxLevelInfo, NoxLevelWarning}, NoxLevelWarning},
        {"nothing", {}, NoxLevelNone},
        {"only a message without level", {NoxLevelNone}, NoxLevelNone},
        {"critical among others", {NoxLevelError, NoxLevelCritical, NoxLevelInfo}, NoxLevelCritical},
    };
    WindowModel model;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(model.CommandInit());
        EXPECT_EQ(model.GetErrorLevel(), NoxLevelNone);
        int word = 0;
        for (const emNoxErrorLevel level : c.levels) {
            CNoxMessage message(u"IDS_NoxERRLOG_182", level, WStr{u'F', static_cast<char16_t>(u'0' + word++)});
            EXPECT_EQ(model.SetErrLog(message, false, NoxDlgStyleOk), NoxDlgValueOk);
        }
        EXPECT_EQ(model.GetErrorLevel(), c.expected);
    }
    model.ResetErrLogs();
    EXPECT_EQ(model.GetErrorLevel(), NoxLevelNone);
    EXPECT_EQ(Records().size(), 8u);
}

TEST_F(CNoxSMModelProgressTest, ShowFlagAsksForTheDialogOtherwiseTheMessageDecides) {
    CNoxSMModel model;
    boxes_.Expect({u"The model could not be prepared", zrl::ui::MB_ICONWARNING, zrl::ui::MB_YESNO, zrl::ui::IDYES});
    CNoxMessage asked(u"IDS_NoxERRLOG_201", NoxLevelError, u"");
    EXPECT_EQ(model.SetErrLog(asked, true, NoxDlgStyleYesNo), NoxDlgValueYes);
    EXPECT_TRUE(asked.IsDialog());
    EXPECT_EQ(asked.GetDialogStyle(), NoxDlgStyleYesNo);

    // Not shown by the caller, but the message itself asks for an OK box.
    boxes_.Expect({u"The boundary of the front faces", zrl::ui::MB_ICONWARNING, zrl::ui::MB_OK, zrl::ui::IDOK});
    CNoxMessage own(u"IDS_NoxERRLOG_256", NoxLevelError, u"");
    own.SetDialogStyle(NoxDlgStyleOk);
    EXPECT_EQ(model.SetErrLog(own, false, NoxDlgStyleYesNo), NoxDlgValueOk);
    EXPECT_EQ(own.GetDialogStyle(), NoxDlgStyleOk);

    CNoxMessage quiet(u"IDS_NoxERRLOG_092");
    EXPECT_EQ(model.SetErrLog(quiet, false, NoxDlgStyleYesNo), NoxDlgValueOk);
    EXPECT_FALSE(quiet.IsDialog());
    ASSERT_EQ(Records().size(), 3u);
    EXPECT_EQ(Records()[2]->m_showNow, 0);
}

TEST_F(CNoxSMModelProgressTest, EveryProgressStepIsACancelPoint) {
    struct Case {
        const char* label;
        void (*step)(CNoxSMModel&);
    };
    const Case cases[] = {
        {"add position", [](CNoxSMModel& m) { m.PrgMgrAddPos(10.0); }},
        {"position by stage", [](CNoxSMModel& m) { m.ProgMgrSetPosByPoint(1); }},
        {"cancel test", [](CNoxSMModel& m) { m.ProgMgrChkCancel(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        WindowModel model;
        ASSERT_TRUE(model.ProgMgrStart());
        model.PrgMgrSetPointList({{1, 40.0}});
        const size_t movesBefore = Moves().size();
        recorder_.CancelAfter(0);
        EXPECT_EQ(RaisedKey([&] { c.step(model); }), u"IDS_NoxERRLOG_092");
        EXPECT_EQ(Moves().size(), movesBefore);
        model.GetProgressMgr()->Destroy();
        recorder_.CancelAfter(1000000);
    }
}

TEST_F(CNoxSMModelProgressTest, StepsMoveTheGaugeUntilTheCommandEnds) {
    WindowModel model;
    ASSERT_TRUE(model.ProgMgrStart());
    model.PrgMgrSetPointList({{1, 16.67}, {2, 4.17}, {3, 12.5}});
    EXPECT_FALSE(model.ProgMgrChkCancel());
    model.ProgMgrSetPosByPoint(2);
    model.PrgMgrAddPos(0.6);
    EXPECT_EQ(model.ProgMgrGetPosByPoint(3), 12.5);
    EXPECT_EQ(model.ProgMgrGetPosByPoint(9), 100.0);
    model.ProgMgrSetMainStatus(u"IDS_NoxERRLOG_092");
    model.ProgMgrSetSubStatus(u"(2/3)");
    EXPECT_EQ(recorder_.LastState().status, u"The command was cancelled. \u2014 (2/3)");

    EXPECT_FALSE(model.ProgMgrSetIgnore(true));
    model.PrgMgrAddPos(50.0);
    EXPECT_TRUE(model.ProgMgrSetIgnore(false));

    model.PrgMgrSetStep(2.5);
    EXPECT_EQ(model.PrgMgrGetStep(), 2.5);
    EXPECT_TRUE(model.ProgMgrEnd());
    // Start, the end of stage 2, 0.6 more, the full gauge.
    EXPECT_EQ(Moves(), (std::vector<std::int32_t>{0, 20, 21, 100}));
    EXPECT_EQ(recorder_.Calls().back().call, basekit::ProgressCall::Destroy);
}

TEST_F(CNoxSMModelProgressTest, WithoutAWindowStepsChangeNothing) {
    CNoxSMModel model;
    EXPECT_TRUE(model.ProgMgrStart());
    recorder_.CancelAfter(0);
    EXPECT_EQ(RaisedKey([&] { model.PrgMgrAddPos(10.0); }), u"");
    EXPECT_EQ(model.ProgMgrSetPosByPoint(1), -1.0);
    EXPECT_TRUE(recorder_.Calls().empty());
}

} // namespace

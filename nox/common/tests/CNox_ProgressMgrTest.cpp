#include "nox/common/runtime/CNox_ProgressMgr.h"

#include "featurehub/facade/CSmErrLog.h"
#include "nox/common/runtime/CNoxMessage.h"
#include "nox/common/runtime/CNox_ResourceMgr.h"
#include "platform/basekit/RecordingProgress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using basekit::ProgressCall;
using basekit::RecordingProgress;
using zrl::WStr;

// Every test records the progress windows' calls and resolves keys through the shipped message resource.
class CNox_ProgressMgrTest : public ::testing::Test {
protected:
    // The calls of one kind, as Describe writes them, made since the last look.
    std::vector<std::string> Moves() {
        std::vector<std::string> moves;
        const std::vector<basekit::ProgressEvent> calls = recorder_.Calls();
        for (std::size_t i = seen_; i < calls.size(); ++i) {
            if (basekit::IsMove(calls[i].call))
                moves.push_back(basekit::Describe(calls[i]));
        }
        seen_ = calls.size();
        return moves;
    }

    RecordingProgress recorder_;
    basekit::ProgressSinkScope sink_{recorder_};
    CNox_ResourceMgr resource_;
    CNox_ProgressMgr progress_{&resource_};
    std::size_t seen_ = 0;
};

TEST_F(CNox_ProgressMgrTest, StartFillsTheWindowFromKeys) {
    ASSERT_TRUE(progress_.Start(u"IDS_ZJX_DLGTN001", u"IDS_NoxERRLOG_092", u"(1)", 0, 100, 5));
    const basekit::ProgressState state = recorder_.LastState();
    EXPECT_EQ(state.title, u"Sheet-metal engine");
    EXPECT_EQ(state.status, u"The command was cancelled. \u2014 (1)");
    EXPECT_TRUE(state.cancelShown);
    EXPECT_EQ(state.lower, 0);
    EXPECT_EQ(state.upper, 100);
    EXPECT_EQ(state.step, 5);
    EXPECT_EQ(state.position, 0);
    EXPECT_EQ(progress_.GetTitle(), u"Sheet-metal engine");
    EXPECT_EQ(progress_.GetMainStatus(), u"The command was cancelled.");
    EXPECT_EQ(progress_.GetSubStatus(), u"(1)");
    EXPECT_TRUE(progress_.GetShowCancelBtn());
    EXPECT_EQ(progress_.GetStep(), 5);

    // A status of its own replaces what is shown; the next part shows main and sub status again.
    progress_.SetStatus(u"other");
    EXPECT_EQ(recorder_.LastState().status, u"other");
    EXPECT_EQ(progress_.GetMainStatus(), u"The command was cancelled.");
    progress_.SetSubStatus(u"(2)");
    EXPECT_EQ(recorder_.LastState().status, u"The command was cancelled. \u2014 (2)");
    EXPECT_TRUE(progress_.End());
    EXPECT_FALSE(progress_.Destroy());
}

// The main and the sub status are joined by a dash only when both are there.
TEST_F(CNox_ProgressMgrTest, MainAndSubStatusAreJoinedWhenBothAreSet) {
    struct Case {
        const char* what;
        WStr main;
        WStr sub;
        WStr shown;
    };
    const Case cases[] = {
        {"both", u"IDS_SHPANA_PROG_003", u"IDS_SHPANA_PROG_002",
         u"Finding the front and back faces \u2014 working through the faces"},
        {"main alone", u"IDS_SHPANA_PROG_003", u"", u"Finding the front and back faces"},
        {"sub alone", u"", u"IDS_SHPANA_PROG_002", u"working through the faces"},
        {"neither", u"", u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(progress_.Start(u"IDS_SHPANA_PROG_001", c.main, c.sub, 0, 100, 0));
        EXPECT_EQ(recorder_.LastState().title, u"Shape analysis");
        EXPECT_EQ(recorder_.LastState().status, c.shown);
        EXPECT_TRUE(progress_.End());
    }
}

TEST_F(CNox_ProgressMgrTest, WithoutAWindowNothingMoves) {
    EXPECT_EQ(progress_.SetPos(10), -1.0);
    EXPECT_EQ(progress_.AddPos(10), -1.0);
    EXPECT_EQ(progress_.OffsetPos(10), -1.0);
    EXPECT_EQ(progress_.SetStep(3), -1);
    EXPECT_EQ(progress_.StepIt(), -1);
    progress_.SetTitle(u"IDS_NoxERRLOG_092");
    progress_.SetRange(0, 50);
    progress_.SetFullGage();
    EXPECT_EQ(progress_.GetTitle(), u"");
    EXPECT_EQ(progress_.GetUpperRange(), 0);
    EXPECT_EQ(progress_.GetPos(), 0.0);
    EXPECT_FALSE(progress_.GetShowCancelBtn());
    EXPECT_FALSE(progress_.CheckCancelButton());
    EXPECT_FALSE(progress_.Destroy());
    EXPECT_TRUE(recorder_.Calls().empty());
}

TEST_F(CNox_ProgressMgrTest, PositionsAreTruncatedForTheWindow) {
    ASSERT_TRUE(progress_.Start(u"", u"", u"", 0, 100, 0));
    Moves();
    progress_.SetPos(33.9);
    EXPECT_EQ(Moves(), (std::vector<std::string>{"SetPos(33) -> 0"}));
    progress_.SetPos(0);
    Moves();
    for (int i = 0; i < 3; ++i)
        progress_.AddPos(0.4);
    EXPECT_EQ(Moves(), (std::vector<std::string>{"SetPos(0) -> 0", "SetPos(0) -> 0", "SetPos(1) -> 0"}));
    EXPECT_DOUBLE_EQ(progress_.GetPos(), 1.2);

    // An offset moves the window by its amount, and the stored position becomes the amount itself.
    progress_.OffsetPos(7.5);
    EXPECT_EQ(Moves(), (std::vector<std::string>{"OffsetPos(7) -> 1"}));
    EXPECT_EQ(progress_.GetPos(), 7.5);

    progress_.SetPos(150);
    progress_.SetFullGage();
    EXPECT_EQ(progress_.GetPos(), 100.0);
    EXPECT_EQ(recorder_.LastState().position, 100);
    progress_.End();
}

TEST_F(CNox_ProgressMgrTest, IgnoringProgressFreezesTheWindow) {
    ASSERT_TRUE(progress_.Start(u"", u"IDS_NoxERRLOG_092", u"", 0, 100, 4));
    progress_.SetPos(20);
    EXPECT_FALSE(progress_.SetIgnoreProgress(true));
    const std::size_t before = recorder_.Calls().size();
    EXPECT_EQ(progress_.SetPos(50), 20.0);
    EXPECT_EQ(progress_.AddPos(5), 20.0);
    EXPECT_EQ(progress_.SetStep(9), 4);
    EXPECT_EQ(progress_.StepIt(), 4);
    EXPECT_EQ(progress_.SetProgPosByPoint(1), 20.0);
    progress_.SetMainStatus(u"IDS_ZJX_DLGTN001");
    progress_.SetShowCancelBtn(false);
    progress_.SetFullGage();
    EXPECT_EQ(recorder_.Calls().size(), before);
    EXPECT_EQ(progress_.GetPos(), 20.0);
    EXPECT_EQ(progress_.GetMainStatus(), u"The command was cancelled.");

    // The cancel test still answers.
    recorder_.CancelAfter(0);
    EXPECT_TRUE(progress_.CheckCancelButton());
    EXPECT_TRUE(progress_.SetIgnoreProgress(false));
    progress_.End();
}

TEST_F(CNox_ProgressMgrTest, StagesMapToCumulativePositions) {
    ASSERT_TRUE(progress_.Start(u"", u"", u"", 0, 100, 0));
    progress_.SetPointList({{1, 16.67}, {2, 4.17}, {3, 12.5}});
    struct Case {
        int stage;
        double position;
        double share;
    };
    const Case cases[] = {{1, 16.67, 16.67}, {2, 20.84, 4.17}, {3, 33.34, 12.5}, {9, 33.34, 100.0}, {0, 33.34, 100.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        progress_.SetProgPosByPoint(c.stage);
        EXPECT_NEAR(progress_.GetPos(), c.position, 1e-9);
        EXPECT_EQ(progress_.GetProgRangeAtPoint(c.stage), c.share);
    }
    progress_.End();
}

TEST_F(CNox_ProgressMgrTest, CopiesDriveTheSameWindowAndLeavingDoesNotCloseIt) {
    ASSERT_TRUE(progress_.Start(u"", u"", u"", 0, 100, 0));
    {
        CNox_ProgressMgr copy = progress_;
        copy.SetPos(42);
        EXPECT_EQ(recorder_.LastState().position, 42);
    }
    EXPECT_EQ(recorder_.Calls().back().call, ProgressCall::SetPos);
    CNox_ProgressMgr keeper(&resource_);
    {
        CNox_ProgressMgr owner(&resource_);
        ASSERT_TRUE(owner.Create());
        keeper = owner;
    }
    EXPECT_NE(recorder_.Calls().back().call, ProgressCall::Destroy);
    EXPECT_TRUE(keeper.Destroy());
    EXPECT_TRUE(progress_.End());
}

TEST_F(CNox_ProgressMgrTest, CancelRaisesTheCancelMessageAtTheNextCancelPoint) {
    ASSERT_TRUE(progress_.Start(u"", u"", u"", 0, 100, 0));
    recorder_.CancelAfter(2);
    int steps = 0;
    try {
        // A model's progress step: the cancel point first, then the move.
        for (; steps < 10; ++steps) {
            EXPECT_FALSE(NoxProgMgrChkCancel(progress_));
            progress_.AddPos(10);
        }
        FAIL() << "no cancel";
    } catch (const CNoxMessage& message) {
        EXPECT_EQ(message.GetKeyStr(), u"IDS_NoxERRLOG_092");
        EXPECT_EQ(message.GetLevel(), NoxLevelNone);
        EXPECT_EQ(message.GetInsertWord(), u"");
        EXPECT_FALSE(message.IsDialog());

        // The command boundary logs it: the text comes from the message resource into the current error log.
        const CSmErrLog log(new CSmErrLogPrivate(), true);
        CNoxMessage copy = message;
        EXPECT_EQ(resource_.Set(copy), NoxDlgValueOk);
        ASSERT_NE(log.Get(0), nullptr);
        EXPECT_EQ(*log.Get(0)->m_message, u"The command was cancelled.");
    }
    EXPECT_EQ(steps, 2);
    // The gauge stayed where the last step before the cancel left it.
    EXPECT_EQ(recorder_.LastState().position, 20);
    EXPECT_EQ(progress_.GetPos(), 20.0);
    progress_.End();
}

} // namespace

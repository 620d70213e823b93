#include "platform/basekit/JxdlProg.h"
#include "platform/basekit/RecordingProgress.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using basekit::ProgressCall;
using basekit::RecordingProgress;

class JxdlProgTest : public ::testing::Test {
protected:
    RecordingProgress recording;
    basekit::ProgressSinkScope scope{recording};
};

TEST_F(JxdlProgTest, TheSinkSeesEveryCallWithItsResult) {
    JxdlProgHandle window = nullptr;
    ASSERT_NE(JxdlProgCreate(&window), 0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(JxdlProgSetTitle(window, u"Unfold"), 1);
    EXPECT_EQ(JxdlProgSetShowCancelBtn(window, 1), 1);
    EXPECT_EQ(JxdlProgSetStatus(window, u"Analysing faces\u2026"), 1);
    EXPECT_EQ(JxdlProgSetRange(window, 0, 100), 1);
    EXPECT_EQ(JxdlProgSetStep(window, 0), 10);
    EXPECT_EQ(JxdlProgSetPos(window, 33), 0);
    EXPECT_EQ(JxdlProgOffsetPos(window, 4), 33);
    EXPECT_EQ(JxdlProgStepIt(window), 37);
    EXPECT_EQ(JxdlProgCheckCancelButton(window), 0);
    EXPECT_EQ(JxdlProgSetStatus(window, nullptr), 1);
    EXPECT_EQ(JxdlProgDestroy(window), 1);

    const std::vector<std::string> expected = {
        "Create() -> 1",
        "SetTitle(\"Unfold\") -> 1",
        "SetShowCancelBtn(1) -> 1",
        "SetStatus(\"Analysing faces\u2026\") -> 1",
        "SetRange(0, 100) -> 1",
        "SetStep(0) -> 10",
        "SetPos(33) -> 0",
        "OffsetPos(4) -> 33",
        "StepIt() -> 37",
        "CheckCancelButton() -> 0",
        "SetStatus(\"\") -> 1",
        "Destroy() -> 1",
    };
    EXPECT_EQ(recording.Lines(), expected);
    for (const auto& call : recording.Calls())
        EXPECT_EQ(call.window, window);
    const auto last = recording.LastState();
    EXPECT_EQ(last.title, u"Unfold");
    EXPECT_EQ(last.status, u"");
    EXPECT_EQ(last.position, 37);
    EXPECT_TRUE(last.cancelShown);
}

TEST_F(JxdlProgTest, PositionsStayInsideTheRangeAndStepsStartOver) {
    struct Case {
        const char* name;
        std::int32_t lower, upper, step, start;
        ProgressCall call;
        std::int32_t argument;
        std::int32_t position; // afterwards
    };
    const Case cases[] = {
        {"set inside", 0, 100, 10, 0, ProgressCall::SetPos, 45, 45},
        {"set above", 0, 100, 10, 0, ProgressCall::SetPos, 150, 100},
        {"set below", 10, 20, 1, 15, ProgressCall::SetPos, -3, 10},
        {"offset back", 0, 100, 10, 50, ProgressCall::OffsetPos, -20, 30},
        {"offset past the end", 0, 100, 10, 90, ProgressCall::OffsetPos, 20, 100},
        {"offset without overflow", 0, 2147483647, 1, 2147483647, ProgressCall::OffsetPos, 2147483647, 2147483647},
        {"step to the end", 0, 100, 10, 90, ProgressCall::StepIt, 0, 100},
        {"step past the end", 0, 100, 10, 95, ProgressCall::StepIt, 0, 5},
        {"negative step past the start", 0, 100, -10, 5, ProgressCall::StepIt, 0, 95},
        {"step on an empty range", 7, 7, 3, 7, ProgressCall::StepIt, 0, 7},
        {"range moved over the position", 0, 100, 10, 80, ProgressCall::SetRange, 50, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JxdlProgHandle window = nullptr;
        ASSERT_NE(JxdlProgCreate(&window), 0);
        JxdlProgSetRange(window, c.lower, c.upper);
        JxdlProgSetStep(window, c.step);
        JxdlProgSetPos(window, c.start);
        std::int32_t previous = 0;
        switch (c.call) {
        case ProgressCall::SetPos:
            previous = JxdlProgSetPos(window, c.argument);
            break;
        case ProgressCall::OffsetPos:
            previous = JxdlProgOffsetPos(window, c.argument);
            break;
        case ProgressCall::StepIt:
            previous = JxdlProgStepIt(window);
            break;
        default:
            JxdlProgSetRange(window, c.lower, c.argument);
            previous = c.start;
            break;
        }
        EXPECT_EQ(previous, c.start);
        EXPECT_EQ(recording.LastState().position, c.position);
        JxdlProgDestroy(window);
    }
}

TEST_F(JxdlProgTest, AHandleThatIsNoOpenWindowChangesNothing) {
    JxdlProgHandle window = nullptr;
    ASSERT_NE(JxdlProgCreate(&window), 0);
    ASSERT_NE(JxdlProgDestroy(window), 0);
    const auto callsBefore = recording.Calls().size();
    for (JxdlProgHandle handle : {window, static_cast<JxdlProgHandle>(nullptr)}) {
        EXPECT_EQ(JxdlProgDestroy(handle), 0);
        EXPECT_EQ(JxdlProgSetTitle(handle, u"x"), 0);
        EXPECT_EQ(JxdlProgSetStatus(handle, u"x"), 0);
        EXPECT_EQ(JxdlProgSetShowCancelBtn(handle, 1), 0);
        EXPECT_EQ(JxdlProgCheckCancelButton(handle), 0);
        EXPECT_EQ(JxdlProgSetRange(handle, 0, 10), 0);
        EXPECT_EQ(JxdlProgSetStep(handle, 1), 0);
        EXPECT_EQ(JxdlProgSetPos(handle, 5), 0);
        EXPECT_EQ(JxdlProgOffsetPos(handle, 5), 0);
        EXPECT_EQ(JxdlProgStepIt(handle), 0);
    }
    EXPECT_EQ(recording.Calls().size(), callsBefore);
    EXPECT_EQ(JxdlProgCreate(nullptr), 0);

    // Handles are not reused: a new window never answers for a closed one.
    JxdlProgHandle next = nullptr;
    ASSERT_NE(JxdlProgCreate(&next), 0);
    EXPECT_NE(next, window);
    JxdlProgDestroy(next);
}

// The caller polls once per step, as the engines and pages do.
int MovesUntilCancelled(bool showCancel, int limit) {
    JxdlProgHandle window = nullptr;
    JxdlProgCreate(&window);
    JxdlProgSetShowCancelBtn(window, showCancel ? 1 : 0);
    JxdlProgSetRange(window, 0, limit);
    JxdlProgSetStep(window, 1);
    int moves = 0;
    while (moves < limit && JxdlProgCheckCancelButton(window) == 0) {
        JxdlProgStepIt(window);
        ++moves;
    }
    JxdlProgDestroy(window);
    return moves;
}

TEST_F(JxdlProgTest, CancelAfterPressesCancelOnceTheMovesAreMade) {
    recording.CancelAfter(3);
    EXPECT_EQ(MovesUntilCancelled(true, 10), 3);

    recording.CancelAfter(0);
    EXPECT_EQ(MovesUntilCancelled(true, 10), 0);

    // A hidden Cancel button cannot be pressed.
    recording.CancelAfter(0);
    EXPECT_EQ(MovesUntilCancelled(false, 10), 10);
}

TEST_F(JxdlProgTest, ACancelStaysAndIsNotLostByHidingTheButton) {
    JxdlProgHandle window = nullptr;
    ASSERT_NE(JxdlProgCreate(&window), 0);
    JxdlProgSetShowCancelBtn(window, 1);
    recording.CancelAfter(1);
    JxdlProgSetPos(window, 10);
    // Pressed while the button showed, noticed when the caller hides it.
    JxdlProgSetShowCancelBtn(window, 0);
    EXPECT_NE(JxdlProgCheckCancelButton(window), 0);
    EXPECT_NE(JxdlProgCheckCancelButton(window), 0);
    EXPECT_TRUE(recording.LastState().cancelled);
    JxdlProgDestroy(window);
}

TEST_F(JxdlProgTest, WindowsOfSeveralThreadsKeepTheirOwnState) {
    constexpr int kThreads = 6;
    std::vector<std::thread> threads;
    std::vector<std::int32_t> finalPositions(kThreads, -1);
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &finalPositions] {
            JxdlProgHandle window = nullptr;
            JxdlProgCreate(&window);
            JxdlProgSetRange(window, 0, 1000);
            JxdlProgSetStep(window, t + 1);
            for (int i = 0; i < 100; ++i)
                JxdlProgStepIt(window);
            finalPositions[static_cast<std::size_t>(t)] = JxdlProgSetPos(window, 0);
            JxdlProgDestroy(window);
        });
    for (auto& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(finalPositions[static_cast<std::size_t>(t)], 100 * (t + 1));
}

} // namespace

#include "platform/basekit/TerminalProgress.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

namespace {

using basekit::ProgressState;
using basekit::TerminalProgress;
using std::chrono::milliseconds;

// A terminal sink writing to a string, installed for the test, with a clock the test moves by hand.
struct Terminal {
    explicit Terminal(bool redrawLine) : progress(out, redrawLine, [this] { return now; }) {}

    JxdlProgHandle Open(const char16_t* title) {
        JxdlProgHandle window = nullptr;
        EXPECT_NE(JxdlProgCreate(&window), 0);
        JxdlProgSetTitle(window, title);
        return window;
    }

    std::ostringstream out;
    std::chrono::steady_clock::time_point now{};
    TerminalProgress progress;
    basekit::ProgressSinkScope scope{progress};
};

TEST(TerminalProgressTest, LineShowsTitleStatusBarAndPercent) {
    struct Case {
        const char* name;
        ProgressState state;
        std::string line;
    };
    auto state = [](const char16_t* title, const char16_t* status, int lower, int upper, int position) {
        ProgressState s;
        s.title = title;
        s.status = status;
        s.lower = lower;
        s.upper = upper;
        s.position = position;
        return s;
    };
    const Case cases[] = {
        {"both texts", state(u"Unfold", u"Faces", 0, 100, 45), "Unfold \u2014 Faces [#########...........] 45%"},
        {"title only", state(u"Unfold", u"", 0, 100, 0), "Unfold [....................] 0%"},
        {"status only", state(u"", u"\u5c55\u958b", 0, 4, 4), "\u5c55\u958b [####################] 100%"},
        {"no text", state(u"", u"", 10, 20, 15), "[##########..........] 50%"},
        {"empty range", state(u"A", u"", 5, 5, 5), "A [....................] 0%"},
        {"reversed range", state(u"A", u"", 20, 10, 15), "A [....................] 0%"},
        {"wide range", state(u"A", u"", -2147483647 - 1, 2147483647, 2147483647), "A [####################] 100%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TerminalProgress::Line(c.state), c.line);
    }
}

TEST(TerminalProgressTest, WithoutATerminalWritesALinePerTextChangeAtMostTenASecond) {
    Terminal terminal(false);
    const JxdlProgHandle window = terminal.Open(u"Unfold"); // written
    JxdlProgSetPos(window, 10);                             // moves alone write nothing
    terminal.now += milliseconds(30);
    JxdlProgSetStatus(window, u"Faces"); // held back: 30 ms after the last line
    terminal.now += milliseconds(30);
    JxdlProgSetStatus(window, u"Bends"); // still held back, replaces the held change
    terminal.now += milliseconds(50);
    JxdlProgSetPos(window, 50); // 110 ms: the held change goes out now
    terminal.now += milliseconds(200);
    JxdlProgSetStatus(window, u"Sheets"); // written
    terminal.now += milliseconds(10);
    JxdlProgSetStatus(window, u"Done"); // held back, then written at the close
    JxdlProgDestroy(window);

    EXPECT_EQ(terminal.out.str(), "Unfold [....................] 0%\n"
                                  "Unfold \u2014 Bends [##########..........] 50%\n"
                                  "Unfold \u2014 Sheets [##########..........] 50%\n"
                                  "Unfold \u2014 Done [##########..........] 50%\n");
}

TEST(TerminalProgressTest, OnATerminalRedrawsOneLineAndEndsItAtTheClose) {
    Terminal terminal(true);
    const JxdlProgHandle window = terminal.Open(u"Export");
    terminal.now += milliseconds(150);
    JxdlProgSetPos(window, 25);
    terminal.now += milliseconds(10);
    JxdlProgSetPos(window, 30); // held back, drawn at the close
    JxdlProgDestroy(window);

    EXPECT_EQ(terminal.out.str(), "\rExport [....................] 0%\x1b[K"
                                  "\rExport [#####...............] 25%\x1b[K"
                                  "\rExport [######..............] 30%\x1b[K\n");
}

// SIGINT handling of the test program itself, to see that Ctrl-C reaches it again.
volatile std::sig_atomic_t g_testHandlerCalls = 0;
void CountInterrupt(int) {
    g_testHandlerCalls = g_testHandlerCalls + 1;
}

struct sigaction CurrentInterruptAction() {
    struct sigaction action {};
    sigaction(SIGINT, nullptr, &action);
    return action;
}

class TerminalProgressInterruptTest : public ::testing::Test {
protected:
    void SetUp() override {
        struct sigaction action {};
        action.sa_handler = CountInterrupt;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &saved_);
        g_testHandlerCalls = 0;
    }
    void TearDown() override { sigaction(SIGINT, &saved_, nullptr); }

    std::ostringstream out;
    TerminalProgress terminal{out, false};
    struct sigaction saved_ {};
};

TEST_F(TerminalProgressInterruptTest, CtrlCCancelsAWindowShowingCancelAndTheOldHandlerComesBack) {
    basekit::ProgressSinkScope scope(terminal);
    JxdlProgHandle first = nullptr;
    JxdlProgHandle second = nullptr;
    ASSERT_NE(JxdlProgCreate(&first), 0);
    ASSERT_NE(JxdlProgCreate(&second), 0);
    EXPECT_NE(CurrentInterruptAction().sa_handler, &CountInterrupt);

    // No Cancel button showing: Ctrl-C goes to the program's own handling.
    std::raise(SIGINT);
    EXPECT_EQ(g_testHandlerCalls, 1);
    JxdlProgSetShowCancelBtn(first, 1);
    EXPECT_EQ(JxdlProgCheckCancelButton(first), 0);

    std::raise(SIGINT);
    EXPECT_EQ(g_testHandlerCalls, 1);
    EXPECT_NE(JxdlProgCheckCancelButton(first), 0);
    EXPECT_EQ(JxdlProgCheckCancelButton(second), 0); // it showed no Cancel button

    // A button shown after the Ctrl-C is not pressed by it.
    JxdlProgSetShowCancelBtn(second, 1);
    EXPECT_EQ(JxdlProgCheckCancelButton(second), 0);

    JxdlProgDestroy(first);
    EXPECT_NE(CurrentInterruptAction().sa_handler, &CountInterrupt); // one window is still open
    JxdlProgDestroy(second);
    EXPECT_EQ(CurrentInterruptAction().sa_handler, &CountInterrupt);
    std::raise(SIGINT);
    EXPECT_EQ(g_testHandlerCalls, 2);
}

TEST_F(TerminalProgressInterruptTest, ASecondCtrlCBeforeTheFirstWasNoticedEndsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    basekit::ProgressSinkScope scope(terminal);
    JxdlProgHandle window = nullptr;
    ASSERT_NE(JxdlProgCreate(&window), 0);
    JxdlProgSetShowCancelBtn(window, 1);

    // Noticed in between: the next Ctrl-C is a new cancel, not the second one.
    std::raise(SIGINT);
    EXPECT_NE(JxdlProgCheckCancelButton(window), 0);
    JxdlProgHandle next = nullptr;
    ASSERT_NE(JxdlProgCreate(&next), 0);
    JxdlProgSetShowCancelBtn(next, 1);
    std::raise(SIGINT);
    EXPECT_NE(JxdlProgCheckCancelButton(next), 0);

    EXPECT_EXIT(
        {
            std::raise(SIGINT);
            std::raise(SIGINT);
            std::exit(0);
        },
        testing::KilledBySignal(SIGINT), "");
    JxdlProgDestroy(next);
    JxdlProgDestroy(window);
}

} // namespace

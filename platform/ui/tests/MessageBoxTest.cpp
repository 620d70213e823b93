#include "platform/ui/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace zrl::ui {
namespace {

// Answers every box with a fixed answer and keeps what it saw.
class FixedAnswer : public MessageBoxHandler {
public:
    explicit FixedAnswer(int answer) : answer_(answer) {}
    int Show(const MessageBoxRequest& request) override {
        std::lock_guard lock(mutex_);
        seen.push_back(request);
        return answer_;
    }
    std::mutex mutex_;
    std::vector<MessageBoxRequest> seen;

private:
    int answer_;
};

TEST(MessageBoxTest, ButtonsOfEachStyle) {
    struct Case {
        std::uint32_t flags;
        int first;
        std::vector<int> buttons;
    };
    const Case cases[] = {
        {MB_OK, IDOK, {IDOK}},
        {MB_OKCANCEL | MB_ICONWARNING, IDOK, {IDOK, IDCANCEL}},
        {MB_YESNOCANCEL | MB_ICONQUESTION, IDYES, {IDYES, IDNO, IDCANCEL}},
        {MB_YESNO | MB_ICONERROR, IDYES, {IDYES, IDNO}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(FirstButton(c.flags), c.first);
        for (int answer : {IDOK, IDCANCEL, IDYES, IDNO}) {
            const bool listed = std::find(c.buttons.begin(), c.buttons.end(), answer) != c.buttons.end();
            EXPECT_EQ(HasButton(c.flags, answer), listed) << "answer " << answer;
        }
    }
}

TEST(MessageBoxTest, RoutesTheBoxToTheInstalledHandlerAndPutsThePreviousBack) {
    FixedAnswer outer(IDNO);
    FixedAnswer inner(IDCANCEL);
    int owner = 0;
    {
        MessageBoxHandlerScope outerScope(outer);
        EXPECT_EQ(MessageBox(&owner, u"Delete the group?", u"Zorlent", MB_YESNO | MB_ICONQUESTION), IDNO);
        {
            MessageBoxHandlerScope innerScope(inner);
            EXPECT_EQ(MessageBox(nullptr, u"Stop?", u"Zorlent", MB_OKCANCEL), IDCANCEL);
        }
        EXPECT_EQ(MessageBox(nullptr, u"Again", u"Zorlent", MB_YESNO), IDNO);
    }
    ASSERT_EQ(outer.seen.size(), 2u);
    ASSERT_EQ(inner.seen.size(), 1u);
    const auto& first = outer.seen[0];
    EXPECT_EQ(first.owner, &owner);
    EXPECT_EQ(first.text, u"Delete the group?");
    EXPECT_EQ(first.caption, u"Zorlent");
    EXPECT_EQ(first.Buttons(), MB_YESNO);
    EXPECT_EQ(first.Icon(), MB_ICONQUESTION);
    EXPECT_EQ(first.thread, std::this_thread::get_id());
    EXPECT_EQ(inner.seen[0].text, u"Stop?");
}

TEST(MessageBoxTest, BoxesFromWorkerThreadsAllReachTheHandler) {
    FixedAnswer handler(IDOK);
    MessageBoxHandlerScope scope(handler);
    constexpr int kThreads = 8;
    constexpr int kBoxes = 50;
    std::vector<std::thread> threads;
    std::atomic<int> answeredOk{0};
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kBoxes; ++i)
                if (MessageBox(nullptr, u"worker", u"Error", MB_OK | MB_ICONERROR) == IDOK)
                    ++answeredOk;
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(answeredOk.load(), kThreads * kBoxes);
    EXPECT_EQ(handler.seen.size(), static_cast<std::size_t>(kThreads * kBoxes));
}

// A handler that holds its box open until released.
class BlockingHandler : public MessageBoxHandler {
public:
    int Show(const MessageBoxRequest&) override {
        entered.set_value();
        release.get_future().wait();
        return IDYES;
    }
    std::promise<void> entered;
    std::promise<void> release;
};

TEST(MessageBoxTest, LeavingTheScopeWaitsForABoxStillOpenInItsHandler) {
    BlockingHandler handler;
    auto scope = std::make_unique<MessageBoxHandlerScope>(handler);
    auto box = std::async(std::launch::async, [] { return MessageBox(nullptr, u"busy", u"Zorlent", MB_YESNO); });
    handler.entered.get_future().wait();

    auto leaving = std::async(std::launch::async, [&] { scope.reset(); });
    EXPECT_EQ(leaving.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);

    handler.release.set_value();
    leaving.get();
    EXPECT_EQ(box.get(), IDYES);
}

} // namespace
} // namespace zrl::ui

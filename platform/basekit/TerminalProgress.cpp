#include "platform/basekit/TerminalProgress.h"

#include "platform/text/Utf.h"

#include <atomic>
#include <csignal>
#include <iostream>
#include <string>

#include <unistd.h>

namespace basekit {

namespace {

constexpr auto kLineInterval = std::chrono::milliseconds(100);
constexpr int kBarWidth = 20;

// State shared with the SIGINT handler: lock-free atomics only.
std::atomic<int> g_cancelButtons{0};    // windows showing their Cancel button
std::atomic<long long> g_interrupts{0}; // Ctrl-C taken as a cancel, counted over the process's life
std::atomic<int> g_unanswered{0};       // 1 while a cancel waits for the program to notice it
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<long long>::is_always_lock_free);

// The SIGINT handling found when the hook went in; written only while the hook is out.
struct sigaction g_previous {};

void EndByInterrupt() {
    std::signal(SIGINT, SIG_DFL);
    std::raise(SIGINT);
}

void OnInterrupt(int signal, siginfo_t* info, void* context) {
    if (g_cancelButtons.load() > 0) {
        if (g_unanswered.exchange(1) != 0) {
            EndByInterrupt();
            return;
        }
        g_interrupts.fetch_add(1);
        return;
    }
    if ((g_previous.sa_flags & SA_SIGINFO) != 0) {
        if (g_previous.sa_sigaction != nullptr)
            g_previous.sa_sigaction(signal, info, context);
    } else if (g_previous.sa_handler == SIG_DFL) {
        EndByInterrupt();
    } else if (g_previous.sa_handler != SIG_IGN) {
        g_previous.sa_handler(signal);
    }
}

// The hook is in while any TerminalProgress has an open window.
struct InterruptHook {
    std::mutex mutex;
    int users = 0;
    bool installed = false;
};

InterruptHook& Hook() {
    static InterruptHook hook;
    return hook;
}

void AcquireInterruptHook() {
    auto& hook = Hook();
    std::lock_guard lock(hook.mutex);
    if (hook.users++ > 0)
        return;
    struct sigaction current {};
    sigaction(SIGINT, nullptr, &current);
    // An ignored SIGINT (a job started in the background) never reaches the process: leave it so.
    if ((current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_IGN)
        return;
    g_previous = current;
    g_unanswered.store(0);
    struct sigaction action {};
    action.sa_sigaction = OnInterrupt;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    hook.installed = true;
}

void ReleaseInterruptHook() {
    auto& hook = Hook();
    std::lock_guard lock(hook.mutex);
    if (--hook.users > 0 || !hook.installed)
        return;
    sigaction(SIGINT, &g_previous, nullptr);
    hook.installed = false;
}

} // namespace

TerminalProgress::TerminalProgress() : TerminalProgress(std::cerr, isatty(STDERR_FILENO) != 0) {}

TerminalProgress::TerminalProgress(std::ostream& out, bool redrawLine, Clock clock)
    : out_(out), redrawLine_(redrawLine), clock_(std::move(clock)) {}

TerminalProgress::~TerminalProgress() {
    std::lock_guard lock(mutex_);
    if (windows_.empty())
        return;
    for (auto& [handle, window] : windows_)
        FollowCancelButton(window, false);
    windows_.clear();
    ReleaseInterruptHook();
    if (lineOpen_)
        out_ << '\n' << std::flush;
}

std::string TerminalProgress::Line(const ProgressState& state) {
    std::string line = zrl::text::ToUtf8(state.title);
    if (!state.status.empty()) {
        if (!line.empty())
            line += " \u2014 ";
        line += zrl::text::ToUtf8(state.status);
    }
    const std::int64_t span = std::int64_t{state.upper} - state.lower;
    std::int64_t percent = 0;
    if (span > 0)
        percent = std::clamp<std::int64_t>((std::int64_t{state.position} - state.lower) * 100 / span, 0, 100);
    const auto filled = static_cast<std::size_t>(percent * kBarWidth / 100);
    if (!line.empty())
        line += ' ';
    line +=
        '[' + std::string(filled, '#') + std::string(kBarWidth - filled, '.') + "] " + std::to_string(percent) + '%';
    return line;
}

TerminalProgress::Window& TerminalProgress::Track(JxdlProgHandle window) {
    if (windows_.empty())
        AcquireInterruptHook();
    return windows_[window];
}

void TerminalProgress::FollowCancelButton(Window& window, bool shown) {
    if (shown && !window.cancelShown) {
        window.interruptMark = g_interrupts.load();
        g_cancelButtons.fetch_add(1);
    } else if (!shown && window.cancelShown) {
        g_cancelButtons.fetch_sub(1);
    }
    window.cancelShown = shown;
}

void TerminalProgress::Forget(JxdlProgHandle window) {
    const auto it = windows_.find(window);
    if (it == windows_.end())
        return;
    FollowCancelButton(it->second, false);
    windows_.erase(it);
    if (windows_.empty())
        ReleaseInterruptHook();
}

void TerminalProgress::Write(const ProgressState& state, bool last) {
    if (redrawLine_) {
        out_ << '\r' << Line(state) << "\x1b[K";
        lineOpen_ = !last;
        if (last)
            out_ << '\n';
    } else {
        out_ << Line(state) << '\n';
    }
    out_ << std::flush;
    lastWrite_ = clock_();
    wroteAny_ = true;
}

void TerminalProgress::OnCall(const ProgressEvent& event, const ProgressState& state) {
    std::lock_guard lock(mutex_);
    if (event.call == ProgressCall::Destroy) {
        const auto it = windows_.find(event.window);
        if (it != windows_.end() && it->second.unwritten)
            Write(state, true);
        else if (redrawLine_ && lineOpen_)
            out_ << '\n' << std::flush;
        lineOpen_ = false;
        Forget(event.window);
        return;
    }
    auto& window = Track(event.window);
    FollowCancelButton(window, state.cancelShown);
    const bool textChanged = event.call == ProgressCall::SetTitle || event.call == ProgressCall::SetStatus;
    const bool barChanged = IsMove(event.call) || event.call == ProgressCall::SetRange;
    if (textChanged || (redrawLine_ && barChanged))
        window.unwritten = true;
    if (window.unwritten && (!wroteAny_ || clock_() - lastWrite_ >= kLineInterval)) {
        Write(state, false);
        window.unwritten = false;
    }
}

bool TerminalProgress::CancelRequested(JxdlProgHandle window, const ProgressState& state) {
    std::lock_guard lock(mutex_);
    auto& tracked = Track(window);
    FollowCancelButton(tracked, state.cancelShown);
    if (!tracked.cancelShown || g_interrupts.load() <= tracked.interruptMark)
        return false;
    g_unanswered.store(0);
    return true;
}

} // namespace basekit

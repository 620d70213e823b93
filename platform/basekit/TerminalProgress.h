// Progress windows on a terminal. On a terminal the window is one line redrawn in place,
// "title — status [########............] 40%"; written to a file or pipe it becomes one such line per change
// of title or status. Either way at most ten lines a second are written; a change held back by that limit is
// written with a later call or when the window closes.
//
// While a window shows its Cancel button, Ctrl-C (SIGINT) cancels it instead of ending the process; a second
// Ctrl-C before the program took notice of the first ends the process. The previous SIGINT handling is put
// back when the last window closes, and applies meanwhile to Ctrl-C pressed while no Cancel button shows.
#pragma once

#include "platform/base/Export.h"
#include "platform/basekit/ProgressSink.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <mutex>

namespace basekit {

class ZRL_EXPORT TerminalProgress : public ProgressSink {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // Writes to stderr, redrawing one line when stderr is a terminal.
    TerminalProgress();
    TerminalProgress(std::ostream& out, bool redrawLine, Clock clock = std::chrono::steady_clock::now);
    ~TerminalProgress() override;
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    void OnCall(const ProgressEvent& event, const ProgressState& state) override;
    bool CancelRequested(JxdlProgHandle window, const ProgressState& state) override;

    // "title — status [####....] 45%": the line a window shows.
    static std::string Line(const ProgressState& state);

private:
    struct Window {
        bool cancelShown = false;
        std::int64_t interruptMark = 0; // interrupts counted before the Cancel button showed
        bool unwritten = false;         // a change waits for the line limit
    };

    Window& Track(JxdlProgHandle window);
    void FollowCancelButton(Window& window, bool shown);
    void Forget(JxdlProgHandle window);
    void Write(const ProgressState& state, bool last);

    std::ostream& out_;
    const bool redrawLine_;
    const Clock clock_;
    std::mutex mutex_;
    std::map<JxdlProgHandle, Window> windows_;
    std::chrono::steady_clock::time_point lastWrite_{};
    bool wroteAny_ = false;
    bool lineOpen_ = false; // a redrawn line is on the terminal without its line end
};

} // namespace basekit

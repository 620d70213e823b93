// What a progress window shows and how a person reaches its Cancel button. The registry behind the
// JxdlProg functions keeps each window's state and reports every call to the installed sink, which draws it
// (TerminalProgress), records it (RecordingProgress), or both; the sink also answers whether the user asked
// to cancel. Sinks are called one at a time, under the registry's lock: a sink must not call the JxdlProg
// functions itself.
#pragma once

#include "platform/base/Export.h"
#include "platform/basekit/JxdlProg.h"
#include "platform/text/WStr.h"

#include <cstdint>
#include <string>

namespace basekit {

struct ProgressState {
    zrl::WStr title;
    zrl::WStr status;
    std::int32_t lower = 0;
    std::int32_t upper = 100;
    std::int32_t position = 0;
    std::int32_t step = 10;
    bool cancelShown = false;
    bool cancelled = false;
};

enum class ProgressCall {
    Create,
    Destroy,
    SetTitle,
    SetStatus,
    SetShowCancelBtn,
    CheckCancelButton,
    SetRange,
    SetStep,
    SetPos,
    OffsetPos,
    StepIt,
};

// One call on a window: its text argument, its integer arguments (the range's two ends, or the one value)
// and its result.
struct ProgressEvent {
    ProgressCall call = ProgressCall::Create;
    JxdlProgHandle window = nullptr;
    zrl::WStr text;
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::int32_t result = 0;
};

// "SetPos(33) -> 0", "SetTitle(\"Unfold\") -> 1": a call as one line, for logs and test expectations.
ZRL_EXPORT std::string Describe(const ProgressEvent& event);

// Position moves: SetPos, OffsetPos and StepIt.
ZRL_EXPORT bool IsMove(ProgressCall call);

class ZRL_EXPORT ProgressSink {
public:
    virtual ~ProgressSink();

    // A call, after the registry applied it; `state` is the window's state afterwards.
    virtual void OnCall(const ProgressEvent& event, const ProgressState& state) = 0;

    // Whether the user asked to cancel the window. Asked only while its Cancel button shows: when the caller
    // polls the button and before the button is hidden.
    virtual bool CancelRequested(JxdlProgHandle window, const ProgressState& state);
};

// Installs a sink for the life of the scope and puts the previous one back. Without any scope the windows
// go to a TerminalProgress on stderr.
class ZRL_EXPORT ProgressSinkScope {
public:
    explicit ProgressSinkScope(ProgressSink& sink);
    ~ProgressSinkScope();
    ProgressSinkScope(const ProgressSinkScope&) = delete;
    ProgressSinkScope& operator=(const ProgressSinkScope&) = delete;

private:
    ProgressSink* previous_;
};

} // namespace basekit

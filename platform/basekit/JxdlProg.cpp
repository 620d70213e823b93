// The registry of progress windows behind the JxdlProg functions.
#include "platform/basekit/JxdlProg.h"

#include "platform/basekit/ProgressSink.h"
#include "platform/basekit/TerminalProgress.h"
#include "platform/text/Utf.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

namespace basekit {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::uintptr_t, ProgressState> windows;
    std::uintptr_t lastNumber = 0;
    ProgressSink* sink = nullptr;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

ProgressSink& SinkOf(Registry& registry) {
    if (registry.sink != nullptr)
        return *registry.sink;
    // Never destroyed: windows closed while statics are torn down still reach it.
    static auto* terminal = new TerminalProgress();
    return *terminal;
}

std::uintptr_t NumberOf(JxdlProgHandle handle) {
    return reinterpret_cast<std::uintptr_t>(handle);
}

JxdlProgHandle HandleOf(std::uintptr_t number) {
    return reinterpret_cast<JxdlProgHandle>(number);
}

std::int32_t Clamp(std::int64_t value, const ProgressState& state) {
    const auto low = std::min(state.lower, state.upper);
    const auto high = std::max(state.lower, state.upper);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, low, high));
}

// The position after one step: past the upper end the bar starts over from the lower end (and the other way
// round for a negative step), as the platform's control does.
std::int32_t Stepped(const ProgressState& state) {
    const std::int64_t low = std::min(state.lower, state.upper);
    const std::int64_t high = std::max(state.lower, state.upper);
    const std::int64_t span = high - low;
    const std::int64_t moved = std::int64_t{state.position} + state.step;
    if (span == 0)
        return static_cast<std::int32_t>(low);
    if (moved > high)
        return static_cast<std::int32_t>(low + (moved - low) % span);
    if (moved < low)
        return static_cast<std::int32_t>(high - (high - moved) % span);
    return static_cast<std::int32_t>(moved);
}

// A cancel the user asked for while the button showed becomes the window's state.
void PollCancel(JxdlProgHandle handle, ProgressState& state, ProgressSink& sink) {
    if (state.cancelShown && !state.cancelled && sink.CancelRequested(handle, state))
        state.cancelled = true;
}

// Runs `apply` on an open window under the registry's lock and reports the call to the sink. `apply`
// changes the state and answers the call's result. No exception leaves a C function.
template <class Apply> std::int32_t OnWindow(JxdlProgHandle handle, ProgressEvent event, Apply&& apply) noexcept {
    try {
        auto& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        const auto it = registry.windows.find(NumberOf(handle));
        if (it == registry.windows.end())
            return 0;
        auto& sink = SinkOf(registry);
        event.window = handle;
        event.result = apply(it->second, sink);
        sink.OnCall(event, it->second);
        return event.result;
    } catch (...) {
        return 0;
    }
}

ProgressEvent Event(ProgressCall call, std::int32_t first = 0, std::int32_t second = 0) {
    ProgressEvent event;
    event.call = call;
    event.first = first;
    event.second = second;
    return event;
}

ProgressEvent TextEvent(ProgressCall call, const char16_t* text) {
    ProgressEvent event = Event(call);
    if (text != nullptr)
        event.text = text;
    return event;
}

const char* NameOf(ProgressCall call) {
    switch (call) {
    case ProgressCall::Create:
        return "Create";
    case ProgressCall::Destroy:
        return "Destroy";
    case ProgressCall::SetTitle:
        return "SetTitle";
    case ProgressCall::SetStatus:
        return "SetStatus";
    case ProgressCall::SetShowCancelBtn:
        return "SetShowCancelBtn";
    case ProgressCall::CheckCancelButton:
        return "CheckCancelButton";
    case ProgressCall::SetRange:
        return "SetRange";
    case ProgressCall::SetStep:
        return "SetStep";
    case ProgressCall::SetPos:
        return "SetPos";
    case ProgressCall::OffsetPos:
        return "OffsetPos";
    case ProgressCall::StepIt:
        return "StepIt";
    }
    return "?";
}

} // namespace

std::string Describe(const ProgressEvent& event) {
    std::string arguments;
    switch (event.call) {
    case ProgressCall::SetTitle:
    case ProgressCall::SetStatus:
        arguments = '"' + zrl::text::ToUtf8(event.text) + '"';
        break;
    case ProgressCall::SetRange:
        arguments = std::to_string(event.first) + ", " + std::to_string(event.second);
        break;
    case ProgressCall::SetShowCancelBtn:
    case ProgressCall::SetStep:
    case ProgressCall::SetPos:
    case ProgressCall::OffsetPos:
        arguments = std::to_string(event.first);
        break;
    default:
        break;
    }
    return std::string(NameOf(event.call)) + '(' + arguments + ") -> " + std::to_string(event.result);
}

bool IsMove(ProgressCall call) {
    return call == ProgressCall::SetPos || call == ProgressCall::OffsetPos || call == ProgressCall::StepIt;
}

ProgressSink::~ProgressSink() = default;

bool ProgressSink::CancelRequested(JxdlProgHandle, const ProgressState&) {
    return false;
}

ProgressSinkScope::ProgressSinkScope(ProgressSink& sink) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    previous_ = registry.sink;
    registry.sink = &sink;
}

ProgressSinkScope::~ProgressSinkScope() {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.sink = previous_;
}

} // namespace basekit

using basekit::ProgressCall;
using basekit::ProgressState;

std::int32_t JxdlProgCreate(JxdlProgHandle* handle) {
    if (handle == nullptr)
        return 0;
    *handle = nullptr;
    try {
        auto& registry = basekit::TheRegistry();
        std::lock_guard lock(registry.mutex);
        const auto number = registry.lastNumber + 1;
        const auto& state = registry.windows[number];
        registry.lastNumber = number;
        *handle = basekit::HandleOf(number);
        auto event = basekit::Event(ProgressCall::Create);
        event.window = *handle;
        event.result = 1;
        basekit::SinkOf(registry).OnCall(event, state);
        return 1;
    } catch (...) {
        return 0;
    }
}

std::int32_t JxdlProgDestroy(JxdlProgHandle handle) {
    try {
        auto& registry = basekit::TheRegistry();
        std::lock_guard lock(registry.mutex);
        const auto it = registry.windows.find(basekit::NumberOf(handle));
        if (it == registry.windows.end())
            return 0;
        const ProgressState state = std::move(it->second);
        registry.windows.erase(it);
        auto event = basekit::Event(ProgressCall::Destroy);
        event.window = handle;
        event.result = 1;
        basekit::SinkOf(registry).OnCall(event, state);
        return 1;
    } catch (...) {
        return 0;
    }
}

std::int32_t JxdlProgSetTitle(JxdlProgHandle handle, const char16_t* title) {
    return basekit::OnWindow(handle, basekit::TextEvent(ProgressCall::SetTitle, title),
                             [&](ProgressState& state, basekit::ProgressSink&) {
                                 state.title = title != nullptr ? title : u"";
                                 return 1;
                             });
}

std::int32_t JxdlProgSetStatus(JxdlProgHandle handle, const char16_t* status) {
    return basekit::OnWindow(handle, basekit::TextEvent(ProgressCall::SetStatus, status),
                             [&](ProgressState& state, basekit::ProgressSink&) {
                                 state.status = status != nullptr ? status : u"";
                                 return 1;
                             });
}

std::int32_t JxdlProgSetShowCancelBtn(JxdlProgHandle handle, std::int32_t show) {
    return basekit::OnWindow(handle, basekit::Event(ProgressCall::SetShowCancelBtn, show),
                             [&](ProgressState& state, basekit::ProgressSink& sink) {
                                 basekit::PollCancel(handle, state, sink);
                                 state.cancelShown = show != 0;
                                 return 1;
                             });
}

std::int32_t JxdlProgCheckCancelButton(JxdlProgHandle handle) {
    return basekit::OnWindow(handle, basekit::Event(ProgressCall::CheckCancelButton),
                             [&](ProgressState& state, basekit::ProgressSink& sink) {
                                 basekit::PollCancel(handle, state, sink);
                                 return state.cancelled ? 1 : 0;
                             });
}

std::int32_t JxdlProgSetRange(JxdlProgHandle handle, std::int32_t lower, std::int32_t upper) {
    return basekit::OnWindow(handle, basekit::Event(ProgressCall::SetRange, lower, upper),
                             [&](ProgressState& state, basekit::ProgressSink&) {
                                 state.lower = lower;
                                 state.upper = upper;
                                 state.position = basekit::Clamp(state.position, state);
                                 return 1;
                             });
}

std::int32_t JxdlProgSetStep(JxdlProgHandle handle, std::int32_t step) {
    return basekit::OnWindow(
        handle, basekit::Event(ProgressCall::SetStep, step),
        [&](ProgressState& state, basekit::ProgressSink&) { return std::exchange(state.step, step); });
}

std::int32_t JxdlProgSetPos(JxdlProgHandle handle, std::int32_t position) {
    return basekit::OnWindow(handle, basekit::Event(ProgressCall::SetPos, position),
                             [&](ProgressState& state, basekit::ProgressSink&) {
                                 return std::exchange(state.position, basekit::Clamp(position, state));
                             });
}

std::int32_t JxdlProgOffsetPos(JxdlProgHandle handle, std::int32_t offset) {
    return basekit::OnWindow(handle, basekit::Event(ProgressCall::OffsetPos, offset),
                             [&](ProgressState& state, basekit::ProgressSink&) {
                                 const std::int64_t moved = std::int64_t{state.position} + offset;
                                 return std::exchange(state.position, basekit::Clamp(moved, state));
                             });
}

std::int32_t JxdlProgStepIt(JxdlProgHandle handle) {
    return basekit::OnWindow(handle, basekit::Event(ProgressCall::StepIt),
                             [&](ProgressState& state, basekit::ProgressSink&) {
                                 return std::exchange(state.position, basekit::Stepped(state));
                             });
}

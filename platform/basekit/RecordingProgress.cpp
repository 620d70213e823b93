#include "platform/basekit/RecordingProgress.h"

namespace basekit {

void RecordingProgress::OnCall(const ProgressEvent& event, const ProgressState& state) {
    std::lock_guard lock(mutex_);
    calls_.push_back(event);
    lastState_ = state;
    if (IsMove(event.call) && movesBeforeCancel_ && *movesBeforeCancel_ > 0)
        --*movesBeforeCancel_;
}

bool RecordingProgress::CancelRequested(JxdlProgHandle, const ProgressState&) {
    std::lock_guard lock(mutex_);
    return movesBeforeCancel_ && *movesBeforeCancel_ == 0;
}

void RecordingProgress::CancelAfter(int moves) {
    std::lock_guard lock(mutex_);
    movesBeforeCancel_ = moves < 0 ? 0 : moves;
}

std::vector<ProgressEvent> RecordingProgress::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<std::string> RecordingProgress::Lines() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> lines;
    lines.reserve(calls_.size());
    for (const auto& call : calls_)
        lines.push_back(Describe(call));
    return lines;
}

ProgressState RecordingProgress::LastState() const {
    std::lock_guard lock(mutex_);
    return lastState_;
}

} // namespace basekit

// A progress sink for tests: records every call made on the progress windows and can play a user who
// presses Cancel after a given number of position moves.
#pragma once

#include "platform/base/Export.h"
#include "platform/basekit/ProgressSink.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace basekit {

class ZRL_EXPORT RecordingProgress : public ProgressSink {
public:
    void OnCall(const ProgressEvent& event, const ProgressState& state) override;
    bool CancelRequested(JxdlProgHandle window, const ProgressState& state) override;

    // From now on, once `moves` position moves (SetPos, OffsetPos, StepIt on any window) have been made,
    // a window that shows its Cancel button reports it pressed. 0 cancels at the next poll.
    void CancelAfter(int moves);

    std::vector<ProgressEvent> Calls() const;
    std::vector<std::string> Lines() const; // the calls as Describe writes them
    ProgressState LastState() const;        // of the window called last

private:
    mutable std::mutex mutex_;
    std::vector<ProgressEvent> calls_;
    ProgressState lastState_;
    std::optional<int> movesBeforeCancel_;
};

} // namespace basekit

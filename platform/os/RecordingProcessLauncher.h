// A launcher for tests: it runs nothing, records each program with its arguments and options, and
// answers with scripted processes. A script can refuse the start, let the process look busy for a
// number of waits (for cancel paths), give an exit code, and run an action at start in place of the
// program (writing the files the real program would write).
#pragma once

#include "platform/base/Export.h"
#include "platform/os/ProcessLauncher.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace zrl::os {

class ZRL_EXPORT RecordingProcessLauncher : public ProcessLauncher {
public:
    struct Call {
        WStr program;
        std::vector<WStr> arguments;
        LaunchOptions options;
        bool started = false;
        std::optional<DWORD> terminatedWith; // the code given to Terminate while the process ran
    };

    struct Script {
        bool startFails = false;
        DWORD exitCode = 0;
        int busyWaits = 0; // waits that time out before the process ends
        std::function<void(const Call&)> action;
    };

    RecordingProcessLauncher();
    ~RecordingProcessLauncher() override;

    // Scripts are used by the starts in order; once they run out, the default script answers.
    void AddScript(Script script);
    void SetDefaultScript(Script script);

    // Every start so far, in order.
    std::vector<Call> Calls() const;

    std::unique_ptr<Process> Start(const WStr& program, const std::vector<WStr>& arguments,
                                   const LaunchOptions& options = {}) override;

    struct Shared; // state shared with the processes handed out; defined in the source file

private:
    std::shared_ptr<Shared> shared_;
};

} // namespace zrl::os

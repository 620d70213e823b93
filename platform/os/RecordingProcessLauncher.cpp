#include "platform/os/RecordingProcessLauncher.h"

#include <utility>

namespace zrl::os {

// The state the launcher and the processes it handed out share; a process may outlive its launcher.
struct RecordingProcessLauncher::Shared {
    std::mutex mutex;
    std::deque<Script> scripts;
    Script defaultScript;
    std::vector<Call> calls;
};

namespace {

class RecordedProcess final : public Process {
public:
    RecordedProcess(std::shared_ptr<RecordingProcessLauncher::Shared> shared, std::size_t index, DWORD exitCode,
                    int busyWaits)
        : shared_(std::move(shared)), index_(index), exitCode_(exitCode), busyWaits_(busyWaits) {}

    WaitResult Wait(DWORD) override {
        std::lock_guard lock(shared_->mutex);
        if (busyWaits_ > 0) {
            --busyWaits_;
            return WaitResult::Timeout;
        }
        return WaitResult::Signalled;
    }

    DWORD ExitCode() override {
        std::lock_guard lock(shared_->mutex);
        return busyWaits_ > 0 ? STILL_ACTIVE : exitCode_;
    }

    [[nodiscard]] bool Terminate(DWORD exitCode) override {
        std::lock_guard lock(shared_->mutex);
        if (busyWaits_ == 0)
            return false;
        busyWaits_ = 0;
        exitCode_ = exitCode;
        shared_->calls[index_].terminatedWith = exitCode;
        return true;
    }

private:
    std::shared_ptr<RecordingProcessLauncher::Shared> shared_;
    std::size_t index_;
    DWORD exitCode_;
    int busyWaits_;
};

} // namespace

RecordingProcessLauncher::RecordingProcessLauncher() : shared_(std::make_shared<Shared>()) {}

RecordingProcessLauncher::~RecordingProcessLauncher() = default;

void RecordingProcessLauncher::AddScript(Script script) {
    std::lock_guard lock(shared_->mutex);
    shared_->scripts.push_back(std::move(script));
}

void RecordingProcessLauncher::SetDefaultScript(Script script) {
    std::lock_guard lock(shared_->mutex);
    shared_->defaultScript = std::move(script);
}

std::vector<RecordingProcessLauncher::Call> RecordingProcessLauncher::Calls() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->calls;
}

std::unique_ptr<Process> RecordingProcessLauncher::Start(const WStr& program, const std::vector<WStr>& arguments,
                                                         const LaunchOptions& options) {
    Script script;
    Call call{program, arguments, options, false, std::nullopt};
    std::size_t index = 0;
    {
        std::lock_guard lock(shared_->mutex);
        if (!shared_->scripts.empty()) {
            script = std::move(shared_->scripts.front());
            shared_->scripts.pop_front();
        } else {
            script = shared_->defaultScript;
        }
        call.started = !script.startFails;
        index = shared_->calls.size();
        shared_->calls.push_back(call);
    }
    if (script.startFails)
        return nullptr;
    // The action runs without the lock so that it may start further programs.
    if (script.action)
        script.action(call);
    return std::make_unique<RecordedProcess>(shared_, index, script.exitCode, script.busyWaits);
}

} // namespace zrl::os

#include "platform/os/ProcessLauncher.h"

#include "platform/os/Path.h"
#include "platform/os/RegistryStore.h"
#include "platform/text/Utf.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace zrl::os {

namespace {

constexpr const char16_t* kProgramsKey = u"SOFTWARE\\Zorlent\\Common\\Programs";

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

int OpenPidFd(pid_t pid) {
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

class PosixProcess final : public Process {
public:
    explicit PosixProcess(pid_t pid) : pid_(pid), pidFd_(OpenPidFd(pid)) {}

    ~PosixProcess() override {
        if (pidFd_ >= 0)
            ::close(pidFd_);
        // A process still running is left to run; a detached waiter collects it when it ends.
        if (!TryReap()) {
            const pid_t pid = pid_;
            std::thread([pid] {
                int status = 0;
                while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
                }
            }).detach();
        }
    }

    WaitResult Wait(DWORD milliseconds) override {
        std::lock_guard lock(mutex_);
        if (reaped_)
            return WaitResult::Signalled;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (true) {
            if (TryReapLocked())
                return WaitResult::Signalled;
            int remaining = -1;
            if (milliseconds != kWaitForever) {
                const auto left =
                    std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
                if (left.count() <= 0)
                    return WaitResult::Timeout;
                remaining = static_cast<int>(std::min<long long>(left.count(), 1 << 30));
            }
            if (pidFd_ >= 0) {
                pollfd request{pidFd_, POLLIN, 0};
                if (::poll(&request, 1, remaining) < 0 && errno != EINTR)
                    return WaitResult::Failed;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(remaining < 0 ? 5 : std::min(remaining, 5)));
            }
        }
    }

    DWORD ExitCode() override {
        std::lock_guard lock(mutex_);
        TryReapLocked();
        return exitCode_;
    }

    [[nodiscard]] bool Terminate(DWORD exitCode) override {
        std::lock_guard lock(mutex_);
        if (TryReapLocked() || ::kill(pid_, SIGKILL) != 0)
            return false;
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        reaped_ = true;
        exitCode_ = exitCode;
        return true;
    }

private:
    bool TryReap() {
        std::lock_guard lock(mutex_);
        return TryReapLocked();
    }

    // Collects the process when it has ended.
    bool TryReapLocked() {
        if (reaped_)
            return true;
        int status = 0;
        const pid_t result = ::waitpid(pid_, &status, WNOHANG);
        if (result == 0 || (result < 0 && errno == EINTR))
            return false;
        reaped_ = true;
        if (result == pid_ && WIFEXITED(status))
            exitCode_ = static_cast<DWORD>(WEXITSTATUS(status));
        else if (result == pid_ && WIFSIGNALED(status))
            exitCode_ = 128 + static_cast<DWORD>(WTERMSIG(status));
        else
            exitCode_ = 0xFFFFFFFF; // collected elsewhere: the status is lost
        return true;
    }

    std::mutex mutex_;
    const pid_t pid_;
    const int pidFd_;
    bool reaped_ = false;
    DWORD exitCode_ = STILL_ACTIVE;
};

// posix_spawn's file actions and attributes, released on every path.
class SpawnSetup {
public:
    SpawnSetup() {
        ::posix_spawn_file_actions_init(&actions_);
        ::posix_spawnattr_init(&attributes_);
    }
    ~SpawnSetup() {
        ::posix_spawn_file_actions_destroy(&actions_);
        ::posix_spawnattr_destroy(&attributes_);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    bool Prepare(const LaunchOptions& options, const std::string& workingDir) {
        bool ok = true;
        if (options.hidden) {
            ok = ok && ::posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDONLY, 0) == 0;
            ok = ok && ::posix_spawn_file_actions_addopen(&actions_, 1, "/dev/null", O_WRONLY, 0) == 0;
            ok = ok && ::posix_spawn_file_actions_addopen(&actions_, 2, "/dev/null", O_WRONLY, 0) == 0;
        }
        // The child inherits no other descriptor of ours.
        ok = ok && ::posix_spawn_file_actions_addclosefrom_np(&actions_, 3) == 0;
        if (!workingDir.empty())
            ok = ok && ::posix_spawn_file_actions_addchdir_np(&actions_, workingDir.c_str()) == 0;
        sigset_t signals;
        sigemptyset(&signals);
        ok = ok && ::posix_spawnattr_setsigmask(&attributes_, &signals) == 0;
        sigfillset(&signals);
        ok = ok && ::posix_spawnattr_setsigdefault(&attributes_, &signals) == 0;
        ok = ok && ::posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0;
        return ok;
    }

    const posix_spawn_file_actions_t* Actions() const { return &actions_; }
    const posix_spawnattr_t* Attributes() const { return &attributes_; }

private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
};

std::atomic<ProcessLauncher*>& InstalledLauncher() {
    static std::atomic<ProcessLauncher*> launcher{nullptr};
    return launcher;
}

} // namespace

Process::~Process() = default;

ProcessLauncher::~ProcessLauncher() = default;

std::unique_ptr<Process> ProcessLauncher::StartCommandLine(const WStr& program, const WStr& commandLine,
                                                           const LaunchOptions& options) {
    std::vector<WStr> words = SplitCommandLine(commandLine);
    WStr target = program;
    if (target.empty()) {
        if (words.empty())
            return nullptr;
        target = words.front();
    }
    if (!words.empty())
        words.erase(words.begin());
    return Start(target, words, options);
}

std::unique_ptr<Process> PosixProcessLauncher::Start(const WStr& program, const std::vector<WStr>& arguments,
                                                     const LaunchOptions& options) {
    try {
        const std::optional<WStr> executable = ResolveProgram(program);
        if (!executable)
            return nullptr;
        std::vector<std::string> words;
        words.push_back(text::ToUtf8(*executable));
        for (const WStr& argument : arguments)
            words.push_back(text::ToUtf8(argument));
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);

        SpawnSetup setup;
        if (!setup.Prepare(options, text::ToUtf8(options.workingDir)))
            return nullptr;
        pid_t pid = 0;
        // A mapped bare name is searched on PATH; anything with a folder is run as it is.
        const bool search = executable->find(u'/') == WStr::npos;
        const int result =
            search ? ::posix_spawnp(&pid, argv[0], setup.Actions(), setup.Attributes(), argv.data(), environ)
                   : ::posix_spawn(&pid, argv[0], setup.Actions(), setup.Attributes(), argv.data(), environ);
        if (result != 0)
            return nullptr;
        return std::make_unique<PosixProcess>(pid);
    } catch (...) {
        return nullptr;
    }
}

ProcessLauncher& CurrentProcessLauncher() {
    if (ProcessLauncher* installed = InstalledLauncher().load())
        return *installed;
    static PosixProcessLauncher posix;
    return posix;
}

ScopedProcessLauncher::ScopedProcessLauncher(ProcessLauncher& launcher)
    : previous_(InstalledLauncher().exchange(&launcher)) {}

ScopedProcessLauncher::~ScopedProcessLauncher() {
    InstalledLauncher().store(previous_);
}

std::vector<WStr> SplitCommandLine(const WStr& commandLine) {
    std::vector<WStr> words;
    const std::size_t n = commandLine.size();
    std::size_t i = 0;
    while (i < n && IsBlank(commandLine[i]))
        ++i;
    if (i == n)
        return words;

    // The program: no escapes, a leading quote runs to the next quote.
    WStr program;
    if (commandLine[i] == u'"') {
        const std::size_t close = commandLine.find(u'"', i + 1);
        const std::size_t end = close == WStr::npos ? n : close;
        program = commandLine.substr(i + 1, end - i - 1);
        i = close == WStr::npos ? n : close + 1;
    } else {
        while (i < n && !IsBlank(commandLine[i]))
            program.push_back(commandLine[i++]);
    }
    words.push_back(std::move(program));

    while (true) {
        while (i < n && IsBlank(commandLine[i]))
            ++i;
        if (i == n)
            break;
        WStr word;
        bool quoted = false;
        while (i < n && (quoted || !IsBlank(commandLine[i]))) {
            const char16_t c = commandLine[i];
            if (c == u'\\') {
                std::size_t count = 0;
                while (i < n && commandLine[i] == u'\\') {
                    ++count;
                    ++i;
                }
                if (i < n && commandLine[i] == u'"') {
                    word.append(count / 2, u'\\');
                    if (count % 2 == 1) {
                        word.push_back(u'"');
                        ++i;
                    }
                } else {
                    word.append(count, u'\\');
                }
            } else if (c == u'"') {
                if (quoted && i + 1 < n && commandLine[i + 1] == u'"') {
                    word.push_back(u'"');
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else {
                word.push_back(c);
                ++i;
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::optional<WStr> ResolveProgram(const WStr& program) {
    const WStr file = FileName(program);
    const WStr name = HasExtension(file, u"exe") ? Stem(file) : file;
    if (!name.empty()) {
        RegKey key;
        WStr mapped;
        DWORD type = REG_NONE;
        if (key.Open(HKEY_LOCAL_MACHINE, kProgramsKey, KEY_READ) == ERROR_SUCCESS &&
            key.QueryString(name, 4096, mapped, &type) == ERROR_SUCCESS && (type == REG_SZ || type == REG_EXPAND_SZ) &&
            !mapped.empty())
            return mapped;
    }
    if (program.find(u'/') == WStr::npos)
        return std::nullopt;
    struct stat info {};
    const std::string path = text::ToUtf8(program);
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || ::access(path.c_str(), X_OK) != 0)
        return std::nullopt;
    return program;
}

} // namespace zrl::os

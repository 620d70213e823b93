// Child processes. Every program the system starts goes through the one current launcher, so tests
// replace it with a recording one and see the program and its arguments. Programs get an argument
// vector, never a shell. A program name is looked up in HKEY_LOCAL_MACHINE
// "SOFTWARE\Zorlent\Common\Programs" (value name = the file name without ".exe", value = the executable
// to run); an unmapped name runs only when it is the path of an executable file, otherwise the start
// fails and the caller's failure path runs.
#pragma once

#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <memory>
#include <optional>
#include <vector>

namespace zrl::os {

// The exit code of a process that has not ended yet.
inline constexpr DWORD STILL_ACTIVE = 259;

// A wait without limit.
inline constexpr DWORD kWaitForever = 0xFFFFFFFF;

enum class WaitResult { Signalled, Timeout, Failed };

struct LaunchOptions {
    bool hidden = false; // no window: standard input and output go to /dev/null
    WStr workingDir;     // empty: the caller's
};

class ZRL_EXPORT Process {
public:
    virtual ~Process();
    // Waits until the process ends or `milliseconds` pass (kWaitForever: no limit).
    virtual WaitResult Wait(DWORD milliseconds) = 0;
    // STILL_ACTIVE while running; the exit status, or the code given to Terminate, once ended.
    virtual DWORD ExitCode() = 0;
    // Ends a running process at once; its exit code becomes `exitCode`. False when it had already ended.
    [[nodiscard]] virtual bool Terminate(DWORD exitCode) = 0;
};

class ZRL_EXPORT ProcessLauncher {
public:
    virtual ~ProcessLauncher();
    // Starts `program` with `arguments` (not counting the program itself); null when it cannot start.
    virtual std::unique_ptr<Process> Start(const WStr& program, const std::vector<WStr>& arguments,
                                           const LaunchOptions& options = {}) = 0;

    // Starts from a command line as the platform's process creation takes it: the line is split by
    // SplitCommandLine and its first word (the program's own name) is not passed on. An empty
    // `program` means the first word.
    std::unique_ptr<Process> StartCommandLine(const WStr& program, const WStr& commandLine,
                                              const LaunchOptions& options = {});
};

// Runs programs with posix_spawn.
class ZRL_EXPORT PosixProcessLauncher : public ProcessLauncher {
public:
    std::unique_ptr<Process> Start(const WStr& program, const std::vector<WStr>& arguments,
                                   const LaunchOptions& options = {}) override;
};

// The launcher in use: a PosixProcessLauncher unless one is installed.
ZRL_EXPORT ProcessLauncher& CurrentProcessLauncher();

// Installs a launcher while alive, then restores the previous one.
class ZRL_EXPORT ScopedProcessLauncher {
public:
    explicit ScopedProcessLauncher(ProcessLauncher& launcher);
    ~ScopedProcessLauncher();
    ScopedProcessLauncher(const ScopedProcessLauncher&) = delete;
    ScopedProcessLauncher& operator=(const ScopedProcessLauncher&) = delete;

private:
    ProcessLauncher* previous_;
};

// Splits a command line into words with the platform's rules: blanks separate words; double quotes
// group blanks into a word; 2n backslashes before a quote give n backslashes and the quote groups,
// 2n+1 give n backslashes and a literal quote; "" inside a quoted part gives a literal quote;
// backslashes elsewhere are literal. The first word (the program) ends at the next quote when it
// starts with one, else at the first blank, and takes no escapes.
ZRL_EXPORT std::vector<WStr> SplitCommandLine(const WStr& commandLine);

// The executable `program` stands for (see above); nothing when there is none.
ZRL_EXPORT std::optional<WStr> ResolveProgram(const WStr& program);

} // namespace zrl::os

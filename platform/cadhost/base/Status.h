// Status codes and the value-or-status result of the headless CAD host. Every host operation reports a
// status (0 = success) the way the host's interfaces do, so callers keep their "status 0 and an object"
// tests; a result holds its status rather than deriving from it, and cannot be dropped silently.
#pragma once

#include <utility>

namespace zrl::cadhost {

enum HostStatus : int {
    kOk = 0,
    kFailed = 1,        // the host refused the call (also the status a fault plan injects by default)
    kNotFound = 2,      // no object of that name or id
    kBadArgument = 3,   // an argument the host does not accept (empty or too long name, wrong kind)
    kUnreadable = 4,    // a document file that is truncated, foreign or damaged
    kWriteFailed = 5,   // a document file that could not be written
    kWrongDocument = 6, // an object of another document
};

template <class T> struct [[nodiscard]] Result {
    int status = kOk;
    T value{};

    Result() = default;
    Result(int s, T v) : status(s), value(std::move(v)) {}
    static Result failure(int s) { return Result(s, T{}); }
    bool ok() const { return status == kOk; }
};

template <class T> Result<T> Ok(T value) {
    return Result<T>(kOk, std::move(value));
}

} // namespace zrl::cadhost

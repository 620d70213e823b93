// Results of the modelling wrapper. Every call answers a status (`QelReturnStatus`, tested with `Ok()`) or a
// value together with a status (`QelReturn<T>`). The wrapper never throws: a kernel failure becomes a status
// with an error code the callers can test.
#pragma once

#include <utility>

namespace qel {

// Error codes of `QelReturnStatus::GetQelErrorCode`.
inline constexpr int kErrorNone = 0;
inline constexpr int kErrorInvalidHandle = 1; // null, deleted or wrong kind of entity
inline constexpr int kErrorBadArgument = 2;   // zero vector, negative count, wrong attribute length, ...
inline constexpr int kErrorNotFound = 3;      // no such attribute, no answer for the query
inline constexpr int kErrorNoModeller = 4;    // no modeller runs
inline constexpr int kErrorInvalidBody = 5;   // the body failed its soundness check (QelCheck.h)
inline constexpr int kErrorDegenerateFrame = 53;
inline constexpr int kErrorOffsetImpossible = 56;
inline constexpr int kErrorPartialSuccess = 64; // made, but not everything asked for
inline constexpr int kErrorIsoCurvePartial = 65;
inline constexpr int kErrorInternal = 99; // the kernel raised a failure

// Kernel error codes of `QelReturnStatus::GetPKErrorCode`.
inline constexpr int kKernelErrorNone = 0;
inline constexpr int kKernelErrorNotOnSurface = 915;

} // namespace qel

class [[nodiscard]] QelReturnStatus {
public:
    QelReturnStatus() = default;
    explicit QelReturnStatus(int qelError, int pkError = qel::kKernelErrorNone)
        : qelError_(qelError), pkError_(pkError) {}

    static QelReturnStatus Failure(int qelError) { return QelReturnStatus(qelError); }

    bool Ok() const { return qelError_ == qel::kErrorNone; }
    int GetQelErrorCode() const { return qelError_; }
    int GetPKErrorCode() const { return pkError_; }

private:
    int qelError_ = qel::kErrorNone;
    int pkError_ = qel::kKernelErrorNone;
};

// A value with its status. A status that is not Ok means "no result": the value is then default-made.
// The status is held, not inherited: a `QelReturn<T>` reads as its status wherever one is expected, but
// `cond ? QelReturn<T>(value) : QelReturnStatus::Failure(code)` does not compile (both sides convert to the
// other), so a failure can never turn into a good result with a default value on the way.
template <class T> class [[nodiscard]] QelReturn {
public:
    QelReturn() = default;
    QelReturn(T value) : value_(std::move(value)) {} // NOLINT: a plain value is a good result
    QelReturn(const QelReturnStatus& status) : status_(status) {}
    QelReturn(const QelReturnStatus& status, T value) : status_(status), value_(std::move(value)) {}

    operator const QelReturnStatus&() const { return status_; } // NOLINT: a result reads as its status
    const QelReturnStatus& Status() const { return status_; }
    bool Ok() const { return status_.Ok(); }
    int GetQelErrorCode() const { return status_.GetQelErrorCode(); }
    int GetPKErrorCode() const { return status_.GetPKErrorCode(); }

    const T& Value() const { return value_; }
    T& Value() { return value_; }
    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }

private:
    QelReturnStatus status_;
    T value_{};
};

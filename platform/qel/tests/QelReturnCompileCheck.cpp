// Compiled by the tests with one ZRL_FAULT_* defined: each must fail to compile, and the file must
// compile with none defined.
#include "platform/qel/QelReturn.h"

namespace {

QelReturnStatus Touch(int value) {
    return value >= 0 ? QelReturnStatus() : QelReturnStatus::Failure(qel::kErrorBadArgument);
}

QelReturn<double> Half(int value) {
    return value >= 0 ? QelReturn<double>(value / 2.0) : QelReturn<double>(Touch(value));
}

} // namespace

QelReturn<double> Sample(int value) {
#if defined(ZRL_FAULT_CONDITIONAL_MIX)
    // A failure mixed with a good result in one conditional would read as a good 0.0.
    return value >= 0 ? QelReturn<double>(value / 2.0) : QelReturnStatus::Failure(qel::kErrorBadArgument);
#elif defined(ZRL_FAULT_IGNORED_STATUS)
    Touch(value);
    return Half(value);
#elif defined(ZRL_FAULT_IGNORED_RESULT)
    Half(value);
    return Half(value);
#else
    const QelReturnStatus status = Touch(value);
    if (!status.Ok()) {
        return status;
    }
    QelReturn<double> half = Half(value);
    const QelReturnStatus& view = half; // a result reads as its status
    (void)view.GetPKErrorCode();
    return half.Ok() ? half : QelReturn<double>(QelReturnStatus::Failure(half.GetQelErrorCode()));
#endif
}

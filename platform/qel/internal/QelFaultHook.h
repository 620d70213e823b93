// Inside the wrapper only: a switch that makes the guard of kernel calls meet a kernel failure, so tests can
// show that every entry point answers a status instead of letting the failure escape. Off, the guard pays one
// relaxed atomic load.
#pragma once

#include "platform/base/Export.h"

#include <atomic>

namespace qel::internal {

// How many threads have armed the fault; the guard looks no further while it is 0.
extern std::atomic<int> gKernelFaultArmedThreads;

// Raises a Standard_Failure when the calling thread armed the fault.
void RaiseArmedKernelFault();

inline void RaiseInjectedKernelFault() {
    if (gKernelFaultArmedThreads.load(std::memory_order_relaxed) > 0) [[unlikely]] {
        RaiseArmedKernelFault();
    }
}

// While alive, every guarded kernel call of this thread after the first `passFirst` meets a kernel failure, so
// a test can fail each call of a longer routine in turn. Not nested.
class ZRL_EXPORT ScopedKernelFault {
public:
    explicit ScopedKernelFault(int passFirst = 0);
    ~ScopedKernelFault();
    ScopedKernelFault(const ScopedKernelFault&) = delete;
    ScopedKernelFault& operator=(const ScopedKernelFault&) = delete;

    // How many guarded calls met the failure so far.
    int Raised() const;
};

} // namespace qel::internal

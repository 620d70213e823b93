#include "platform/qel/internal/QelFaultHook.h"

#include <Standard_Failure.hxx>

namespace qel::internal {

std::atomic<int> gKernelFaultArmedThreads{0};

namespace {

thread_local bool tArmed = false;
thread_local int tRaised = 0;
thread_local int tToPass = 0;

} // namespace

void RaiseArmedKernelFault() {
    if (tArmed) {
        if (tToPass > 0) {
            --tToPass;
            return;
        }
        ++tRaised;
        throw Standard_Failure("injected kernel failure");
    }
}

ScopedKernelFault::ScopedKernelFault(int passFirst) {
    tArmed = true;
    tRaised = 0;
    tToPass = passFirst;
    gKernelFaultArmedThreads.fetch_add(1);
}

ScopedKernelFault::~ScopedKernelFault() {
    tArmed = false;
    gKernelFaultArmedThreads.fetch_sub(1);
}

int ScopedKernelFault::Raised() const {
    return tRaised;
}

} // namespace qel::internal

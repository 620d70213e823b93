#include "platform/qel/internal/QelFaultHook.h"

#include <Standard_Failure.hxx>

namespace qel::internal {

std::atomic<bool> gKernelFaultArmed{false};

namespace {

std::atomic<int> gArmedThreads{0};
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
    gArmedThreads.fetch_add(1);
    gKernelFaultArmed.store(true);
}

ScopedKernelFault::~ScopedKernelFault() {
    tArmed = false;
    if (gArmedThreads.fetch_sub(1) == 1) {
        gKernelFaultArmed.store(false);
    }
}

int ScopedKernelFault::Raised() const {
    return tRaised;
}

} // namespace qel::internal

// The wrapper's kernel-fault switch for the tests of the layers above it: while a `qel::internal::ScopedKernelFault`
// is alive, the guarded kernel calls of the thread (after the first N) fail as a kernel failure would.
#pragma once

#include "platform/qel/internal/QelFaultHook.h"

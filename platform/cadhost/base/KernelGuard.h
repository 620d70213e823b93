// Calls into the modelling kernel on data from outside (the shapes of a document file) run guarded: the
// kernel's exceptions, any other exception, and the faults the kernel's signal handling turns into exceptions
// (a null handle dereferenced, a bad memory access) end the call with a reason instead of ending the process.
// A faulted call leaves what it was building behind: callers guard work whose results they drop on failure.
#pragma once

#include <functional>
#include <string>

#include "platform/base/Export.h"

namespace zrl::cadhost {

// Installs the kernel's signal handling, once per process: memory faults, illegal instructions and
// arithmetic faults inside a guarded call become exceptions (outside one, the kernel reports the fault and
// ends the process). Interrupt, hang-up and quit keep what they had; floating-point traps stay off, since
// attribute values carry NaN patterns on purpose.
ZRL_EXPORT void CatchKernelSignals();

// Runs `body`: true when it returned; false with `reason` when it threw or faulted.
ZRL_EXPORT bool RunGuarded(const std::function<void()>& body, std::string& reason);

} // namespace zrl::cadhost

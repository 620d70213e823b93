// Soundness of bodies. `CheckBody` runs the kernel's own validity analysis of a body's shape and the checks of
// the invariants the wrapper's topology rests on, and answers what it found in words a developer can act on.
//
// Stage checks: the engines call `CheckBodyAtStage` where one stage hands a body to the next. It does nothing
// unless stage checks are on: the environment variable "ZRL_CHECK_BODIES" set to "1" when the process first asks,
// or `SetStageBodyChecks` (tests). When on, a body with findings makes the call fail and the findings are written
// to the error stream with the stage's name.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelReturn.h"

#include <string>

namespace qel {

// Checks the body. Ok when it is sound, `findings` empty. Fails with `kErrorInvalidBody` when something is
// broken, one finding per fault ("edge 57: no curve on the surface of face 52", ...); with an invalid handle for
// a handle that names no body; with code 99 when the kernel failed during the check (the reason in `findings`).
// Sound means: the kernel finds the shape valid (a sheet may lie in pieces); every wire of every face runs end to end
// and closes; in a solid, every edge (but a degenerated one) has exactly two face sides (a seam counts twice on its
// face), in a sheet at most two; every face has a boundary; the body's faces, loops, coedges, edges and vertices each
// have one tag, the tags differ, and each names an entity of this body that its shape still holds. Never throws.
ZRL_EXPORT QelReturnStatus CheckBody(const QelBody& body, QelList<std::string>& findings);

// Whether stage checks are on (the environment is read once, on the first call of this or of the next two).
ZRL_EXPORT bool StageBodyChecksOn();
// Switches stage checks on or off for the process, whatever the environment said.
ZRL_EXPORT void SetStageBodyChecks(bool on);
// When stage checks are on, checks the body that leaves or enters `stage` and answers the failure of
// `CheckBody` (the findings written to the error stream, headed by the stage and the body's tag). Ok when they
// are off or the body is sound.
ZRL_EXPORT QelReturnStatus CheckBodyAtStage(const QelBody& body, const char* stage);

} // namespace qel

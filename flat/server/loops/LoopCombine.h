// Union and difference of two closed loops. Each function answers 1 and points `target` at a new loop that
// whoever owns the target pointer now owns (the old target is not freed here), or 0 and leaves the target as
// it was. The other loop is never changed.
#pragma once

#include "flat/server/entities/ZqObject.h"

namespace flat {

// The outline of both loops; 0 when they do not cross or the kept pieces do not close into one loop.
ZRL_EXPORT int UniteLoops(CLoop*& target, const CLoop* other);
// The target with the other cut out of it; 0 also when the loops only touch.
ZRL_EXPORT int SubtractLoop(CLoop*& target, const CLoop* other);
// Unites or subtracts: subtracts when asked to prefer it (and no union is forced); unites when forced, or when
// no vertex of the target lies inside the other; else subtracts when one of those vertices is a re-entrant
// corner of the target, and unites otherwise.
ZRL_EXPORT int CombineLoops(CLoop*& target, const CLoop* other, int forceUnite, int preferSubtract);

} // namespace flat

// The centre of a loop as the body matching and the tube unfold use it: the mean of the loop's edge end points
// (a closed edge: the points dividing it into four), nothing merged.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelVector.h"

// 0 with the centre; -1 (centre untouched) when the loop yields no point.
[[nodiscard]] ZRL_EXPORT int zs_pjdMatch_LoopCenter(const QelLoop& loop, QelPosition& centre);

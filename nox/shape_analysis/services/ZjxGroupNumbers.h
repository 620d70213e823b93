// The highest group numbers already used on the bodies of a body group, so that new formings and chamfers are
// numbered after them.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBodyGroup.h"

#include <cstdint>

// `lastForming`: the highest `GroupID` of a shape-type record of a forming (shape types 4 to 6) on a face or wire
// body of the group; `lastType9`: the highest of shape type 9 (chamfers). Both 0 when none. False when the
// group's bodies cannot be listed (both then 0).
ZRL_EXPORT bool zjx_getmaxgroupno(const QelBodyGroup& group, std::int32_t& lastForming, std::int32_t& lastType9);

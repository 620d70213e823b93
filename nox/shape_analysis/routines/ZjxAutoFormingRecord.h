// The record that automatic forming recognition leaves on a body group it recorded: "rcatfm", a 32-bit integer
// (the recognition type: 1 burring, 4 half-punch, 7 countersink, 10 and 11 the tappings). The forming pass reads
// it to hand the type on to the forming made of the group.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBodyGroup.h"

#include <cstdint>

namespace nox {
inline constexpr char kAttrAutoFormingRecord[] = "rcatfm";
} // namespace nox

// The group carries "rcatfm".
ZRL_EXPORT bool zjx_atchk_rcatfm(const QelBodyGroup& group);
// present = the group carries "rcatfm", value = its integer; 0, or -1 (present false) when it cannot be read.
[[nodiscard]] ZRL_EXPORT int zjx_atget_rcatfm(const QelBodyGroup& group, bool& present, std::int32_t& value);

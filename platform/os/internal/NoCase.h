// Letter-case-blind comparison of names (registry keys and values, file extensions).
#pragma once

#include "platform/text/WStr.h"

namespace zrl::os::internal {

bool EqualNoCase(const WStr& a, const WStr& b);

// Whether `text` begins with `prefix`, letter case ignored.
bool StartsWithNoCase(const WStr& text, const WStr& prefix);

} // namespace zrl::os::internal

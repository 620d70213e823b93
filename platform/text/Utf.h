// Conversions between the system's wide text (UTF-16) and UTF-8, which appears only at the
// operating-system edge: file names, the environment, the terminal. Malformed input never fails a
// conversion: each bad sequence becomes U+FFFD.
#pragma once

#include "platform/base/Export.h"
#include "platform/text/WStr.h"

#include <string>
#include <string_view>

namespace zrl::text {

ZRL_EXPORT std::string ToUtf8(const WStr& text);
ZRL_EXPORT WStr FromUtf8(std::string_view bytes);

} // namespace zrl::text

// The one wide-text type of the code base: UTF-16 code units, as the stored records, the flat
// interfaces and every length and index of the system count them. Narrow text (`AStr`) holds bytes
// of the ANSI code page, never UTF-8; UTF-8 appears only at the operating-system edge.
#pragma once

#include <string>

namespace zrl {

using WStr = std::u16string;
using AStr = std::string;

} // namespace zrl

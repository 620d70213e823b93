// A text into a fixed record field, cut to the field when longer: for values read from elsewhere than the
// field's own column (paths built from folder values, the part database), which may not fit.
#pragma once

#include "platform/text/Str.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace zrl::db {

// Copies at most N - 1 units and the terminator, never splitting a surrogate pair; false when cut.
template <std::size_t N> bool CopyTextCut(char16_t (&field)[N], std::u16string_view text) {
    const std::size_t keep = zrl::text::CutAtCharacter(text, N - 1).size();
    std::fill(std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(keep), field), field + N, u'\0');
    return keep == text.size();
}

} // namespace zrl::db

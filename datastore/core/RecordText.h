// Text in the fixed wide-character fields of records: bounded copies in and out.
#pragma once

#include "platform/text/WStr.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace zrl::db {

// Copies `text` into the field with its terminator; false (field untouched) when it does not fit.
template <std::size_t N> bool CopyText(char16_t (&field)[N], std::u16string_view text) {
    if (text.size() >= N)
        return false;
    std::fill(std::copy(text.begin(), text.end(), field), field + N, u'\0');
    return true;
}

// The text of a field, up to its terminator (or the whole field when it has none).
template <std::size_t N> WStr TextOf(const char16_t (&field)[N]) {
    return WStr(field, std::find(field, field + N, u'\0'));
}

} // namespace zrl::db

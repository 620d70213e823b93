// Walking UTF-16 text by code point and writing code points back, for the text layer's conversions.
// A lone surrogate comes out of the walk as itself; callers decide what it becomes.
#pragma once

#include "platform/text/WStr.h"

#include <unicode/utf16.h>

#include <string_view>

namespace zrl::text::internal {

template <class Visit> void ForEachCodePoint(std::u16string_view text, Visit visit) {
    const auto length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c = 0;
        U16_NEXT(text.data(), i, length, c);
        visit(c);
    }
}

inline void AppendCodePoint(WStr& out, UChar32 c) {
    if (U_IS_BMP(c)) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        out.push_back(static_cast<char16_t>(U16_LEAD(c)));
        out.push_back(static_cast<char16_t>(U16_TRAIL(c)));
    }
}

} // namespace zrl::text::internal

#include "platform/text/Utf.h"

#include "platform/text/internal/CodePoints.h"

#include <unicode/utf8.h>

namespace zrl::text {

std::string ToUtf8(const WStr& text) {
    std::string out;
    out.reserve(text.size());
    internal::ForEachCodePoint(text, [&out](UChar32 c) {
        if (U_IS_SURROGATE(c))
            c = 0xFFFD;
        char buffer[U8_MAX_LENGTH];
        int32_t n = 0;
        U8_APPEND_UNSAFE(buffer, n, c);
        out.append(buffer, static_cast<size_t>(n));
    });
    return out;
}

WStr FromUtf8(std::string_view bytes) {
    WStr out;
    out.reserve(bytes.size());
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto length = static_cast<int32_t>(bytes.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c = 0;
        U8_NEXT_OR_FFFD(data, i, length, c);
        internal::AppendCodePoint(out, c);
    }
    return out;
}

} // namespace zrl::text

#include "flat/server/part/NameText.h"

#include "platform/text/CodePage.h"

#include <cstring>

namespace flat {

size_t CopyNameText(char* field, size_t size, const char* text) {
    if (size == 0) {
        return 0;
    }
    std::memset(field, 0, size);
    if (text == nullptr) {
        return 0;
    }
    const size_t limit = size - 1;
    size_t i = 0;
    while (text[i] != '\0') {
        const bool lead = zrl::text::IsDbcsLeadByte(static_cast<unsigned char>(text[i])) && text[i + 1] != '\0';
        const size_t width = lead ? 2 : 1;
        if (i + width > limit) {
            break;
        }
        i += width;
    }
    std::memcpy(field, text, i);
    return i;
}

namespace {
unsigned char FoldAscii(unsigned char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c;
}
} // namespace

bool NameEqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (zrl::text::IsDbcsLeadByte(ca) && i + 1 < a.size()) {
            // A double-byte character compares byte for byte, its trail byte unfolded.
            if (ca != cb || a[i + 1] != b[i + 1]) {
                return false;
            }
            ++i;
            continue;
        }
        if (FoldAscii(ca) != FoldAscii(cb)) {
            return false;
        }
    }
    return true;
}

} // namespace flat

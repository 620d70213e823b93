// Narrow texts of the part data (names, materials, comments): held in fixed fields in the ANSI code page.
// A text is cut at a character boundary so that a double-byte character is never split, and names are
// compared ignoring case only for single-byte ASCII letters: trail bytes of double-byte characters (which
// include 0x40 to 0x7E) are never folded.
#pragma once

#include "platform/base/Export.h"

#include <cstddef>
#include <string_view>

namespace flat {

// Copies the text into a field of `size` bytes, zero-filled, keeping a terminator: at most size - 1 bytes,
// cut before a double-byte character that would not fit. Answers the bytes copied.
ZRL_EXPORT size_t CopyNameText(char* field, size_t size, const char* text);
// Equal ignoring the case of single-byte ASCII letters.
ZRL_EXPORT bool NameEqualsNoCase(std::string_view a, std::string_view b);

} // namespace flat

// Fixed-width names for the integer widths the stored layouts and flat interfaces are defined with:
// a 32-bit `long`, a 16-bit wide character, a 32-bit BOOL.
#pragma once

#include <cstdint>

using LONG32 = std::int32_t;
using DWORD = std::uint32_t;
using WORD = std::uint16_t;
using BOOL = std::int32_t;
using COLORREF = std::uint32_t;
using WCHAR = char16_t;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

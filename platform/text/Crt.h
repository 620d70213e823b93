// Number parsing and writing with the C runtime's rules, in the "C" locale (decimal point "."):
// leading blanks are skipped, the leading number is read and the rest ignored, text that starts with
// no number gives 0. Writing gives narrow ASCII text.
#pragma once

#include "platform/base/Export.h"
#include "platform/text/WStr.h"

#include <cstdint>
#include <string_view>

namespace zrl::text {

ZRL_EXPORT double Atof(std::u16string_view text);
ZRL_EXPORT double Atof(std::string_view text);

// A 32-bit result; a number beyond its range gives the nearest end of the range.
ZRL_EXPORT std::int32_t Atoi(std::u16string_view text);
ZRL_EXPORT std::int32_t Atoi(std::string_view text);
ZRL_EXPORT std::int32_t Atol(std::u16string_view text);
ZRL_EXPORT std::int32_t Atol(std::string_view text);

// The general form with `digits` significant digits (1 to 17): fixed notation while the decimal
// exponent lies between -1 and digits - 1, otherwise "d.ddde+XXX" with a sign and three exponent digits;
// trailing zeros of the fraction are dropped but the decimal point stays: 1 gives "1.", 0.5 gives "0.5",
// 1e-5 gives "1.e-005".
ZRL_EXPORT AStr Gcvt(double value, int digits);

// Integers in the radix (2 to 36; another radix gives empty text), lower-case digits. In a radix other
// than 10 a negative value is written as its 32-bit two's complement, as the C runtime does.
ZRL_EXPORT AStr Itoa(std::int32_t value, int radix = 10);
ZRL_EXPORT AStr Ultoa(std::uint32_t value, int radix = 10);

} // namespace zrl::text

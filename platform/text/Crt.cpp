#include "platform/text/Crt.h"

#include "platform/text/internal/CLocaleScope.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace zrl::text {

namespace {

// The ASCII start of a wide text: a number never holds anything else, so the first other unit ends it.
std::string AsciiPrefix(std::u16string_view text) {
    std::string out;
    for (const char16_t c : text) {
        if (c == 0 || c >= 0x80)
            break;
        out += static_cast<char>(c);
    }
    return out;
}

std::int32_t ClampToInt32(long long value) {
    return static_cast<std::int32_t>(std::clamp<long long>(value, std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max()));
}

AStr ToRadix(std::uint64_t magnitude, bool negative, int radix) {
    if (radix < 2 || radix > 36)
        return {};
    AStr digits;
    do {
        digits += "0123456789abcdefghijklmnopqrstuvwxyz"[magnitude % static_cast<unsigned>(radix)];
        magnitude /= static_cast<unsigned>(radix);
    } while (magnitude != 0);
    if (negative)
        digits += '-';
    return AStr(digits.rbegin(), digits.rend());
}

// Drops the trailing zeros of the fraction in `text`, keeping the decimal point.
void TrimFractionZeros(std::string& text) {
    if (text.find('.') == std::string::npos)
        return;
    text.erase(text.find_last_not_of('0') + 1);
}

} // namespace

double Atof(std::string_view text) {
    const std::string copy(text.substr(0, text.find('\0')));
    const internal::CLocaleScope scope;
    return std::strtod(copy.c_str(), nullptr);
}

double Atof(std::u16string_view text) {
    return Atof(AsciiPrefix(text));
}

std::int32_t Atoi(std::string_view text) {
    const std::string copy(text.substr(0, text.find('\0')));
    const internal::CLocaleScope scope;
    return ClampToInt32(std::strtoll(copy.c_str(), nullptr, 10));
}

std::int32_t Atoi(std::u16string_view text) {
    return Atoi(AsciiPrefix(text));
}
std::int32_t Atol(std::string_view text) {
    return Atoi(text);
}
std::int32_t Atol(std::u16string_view text) {
    return Atoi(text);
}

AStr Gcvt(double value, int digits) {
    digits = std::clamp(digits, 1, 17);
    const internal::CLocaleScope scope;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    std::string text = buffer;
    const auto e = text.find('e');
    if (e == std::string::npos) // inf, nan
        return text;
    const int exponent = std::atoi(text.c_str() + e + 1);
    if (exponent < -1 || exponent > digits - 1) {
        std::string mantissa = text.substr(0, e);
        if (mantissa.find('.') == std::string::npos)
            mantissa += '.';
        TrimFractionZeros(mantissa);
        std::snprintf(buffer, sizeof buffer, "e%c%03d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
        return mantissa + buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%#.*f", digits - 1 - exponent, value);
    text = buffer;
    TrimFractionZeros(text);
    return text;
}

AStr Itoa(std::int32_t value, int radix) {
    if (radix == 10 && value < 0)
        return ToRadix(static_cast<std::uint64_t>(-static_cast<std::int64_t>(value)), true, radix);
    return ToRadix(static_cast<std::uint32_t>(value), false, radix);
}

AStr Ultoa(std::uint32_t value, int radix) {
    return ToRadix(value, false, radix);
}

} // namespace zrl::text

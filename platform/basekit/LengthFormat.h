// Lengths as a person reads and types them: unit codes, conversion between units, the text of a number
// with a given count of decimals, and the number at the start of a typed text. Stored lengths are
// millimetres (unit code 0).
#pragma once

#include "platform/base/Export.h"
#include "platform/text/WStr.h"

#include <cstdint>
#include <string_view>

namespace basekit {

// Length unit codes of the host documents.
inline constexpr std::int32_t kUnitMillimetre = 0;
inline constexpr std::int32_t kUnitCentimetre = 1;
inline constexpr std::int32_t kUnitMetre = 2;
inline constexpr std::int32_t kUnitInch = 3;
inline constexpr std::int32_t kUnitFoot = 4;
inline constexpr std::int32_t kUnitInchBased = 5; // another inch unit of the host, shown as inches

class ZRL_EXPORT LengthFormat {
public:
    // Millimetres in one unit: 1, 10, 1000, 25.4, 304.8; 25.4 for code 5. Any other code counts as
    // millimetres.
    static double MillimetresPerUnit(std::int32_t unit);
    static bool IsInchBased(std::int32_t unit); // 3, 4 and 5
    static double Convert(std::int32_t from, std::int32_t to, double value);

    // "mm", "cm", "m", "in", "ft"; "in" for code 5; "mm" for any other code.
    static zrl::WStr UnitText(std::int32_t unit);

    // Decimals that show a length in the unit to about a hundredth of a millimetre: mm 2, cm 3, m 5, in 3,
    // ft 4.
    static std::int16_t DefaultDecimals(std::int32_t unit);

    // The number written as "%.*f" writes it (a negative count of decimals writes six, as printf does).
    static zrl::WStr Format(double value, int decimals);

    // The number at the start of the text, read by the C runtime's rules: leading blanks skipped, the rest
    // after the number ignored, no number reads as 0.
    static double Parse(std::u16string_view text);

    LengthFormat() = default;
    LengthFormat(std::int32_t unit, int decimals) : unit_(unit), decimals_(decimals) {}

    std::int32_t Unit() const { return unit_; }
    int Decimals() const { return decimals_; }

    // A length in millimetres as text in this unit, and a typed text in this unit back in millimetres.
    zrl::WStr Show(double millimetres) const;
    double Read(std::u16string_view text) const;

private:
    std::int32_t unit_ = kUnitMillimetre;
    int decimals_ = 2;
};

} // namespace basekit

#include "platform/basekit/LengthFormat.h"

#include "platform/text/Crt.h"
#include "platform/text/Format.h"

namespace basekit {

double LengthFormat::MillimetresPerUnit(std::int32_t unit) {
    switch (unit) {
    case kUnitCentimetre:
        return 10.0;
    case kUnitMetre:
        return 1000.0;
    case kUnitInch:
    case kUnitInchBased:
        return 25.4;
    case kUnitFoot:
        return 304.8;
    default:
        return 1.0;
    }
}

bool LengthFormat::IsInchBased(std::int32_t unit) {
    return unit == kUnitInch || unit == kUnitFoot || unit == kUnitInchBased;
}

double LengthFormat::Convert(std::int32_t from, std::int32_t to, double value) {
    const double fromFactor = MillimetresPerUnit(from);
    const double toFactor = MillimetresPerUnit(to);
    // Equal factors leave the value untouched, so that a round trip through one unit adds no error.
    if (fromFactor == toFactor)
        return value;
    return value * fromFactor / toFactor;
}

zrl::WStr LengthFormat::UnitText(std::int32_t unit) {
    switch (unit) {
    case kUnitCentimetre:
        return u"cm";
    case kUnitMetre:
        return u"m";
    case kUnitInch:
    case kUnitInchBased:
        return u"in";
    case kUnitFoot:
        return u"ft";
    default:
        return u"mm";
    }
}

std::int16_t LengthFormat::DefaultDecimals(std::int32_t unit) {
    switch (unit) {
    case kUnitCentimetre:
    case kUnitInch:
    case kUnitInchBased:
        return 3;
    case kUnitMetre:
        return 5;
    case kUnitFoot:
        return 4;
    default:
        return 2;
    }
}

zrl::WStr LengthFormat::Format(double value, int decimals) {
    return zrl::text::Format(u"%.*f", decimals, value);
}

double LengthFormat::Parse(std::u16string_view text) {
    return zrl::text::Atof(text);
}

zrl::WStr LengthFormat::Show(double millimetres) const {
    return Format(Convert(kUnitMillimetre, unit_, millimetres), decimals_);
}

double LengthFormat::Read(std::u16string_view text) const {
    return Convert(unit_, kUnitMillimetre, Parse(text));
}

} // namespace basekit

#include "platform/basekit/CLengthEdit.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace basekit {

namespace {

struct UnitSource {
    std::mutex mutex;
    std::function<std::int32_t()> source;
};

UnitSource& TheUnitSource() {
    static UnitSource unitSource;
    return unitSource;
}

} // namespace

void SetLengthUnitSource(std::function<std::int32_t()> source) {
    auto& unitSource = TheUnitSource();
    std::lock_guard lock(unitSource.mutex);
    unitSource.source = std::move(source);
}

std::int32_t CurrentLengthUnit() {
    std::function<std::int32_t()> source;
    {
        auto& unitSource = TheUnitSource();
        std::lock_guard lock(unitSource.mutex);
        source = unitSource.source;
    }
    return source ? source() : kUnitMillimetre;
}

CLengthEdit::CLengthEdit() {
    SetUnitInfo();
}

CLengthEdit::~CLengthEdit() = default;

void CLengthEdit::SetUnitInfo() {
    unit_ = CurrentLengthUnit();
}

void CLengthEdit::SetLengthUnit(std::int32_t unit) {
    unit_ = unit;
}

void CLengthEdit::SetFractionVal(std::int16_t decimals) {
    decimals_ = std::max<std::int16_t>(decimals, 0);
}

std::int16_t CLengthEdit::GetFractionVal() const {
    return decimals_ >= 0 ? decimals_ : LengthFormat::DefaultDecimals(unit_);
}

void CLengthEdit::SetValue(double value) {
    value_ = value;
}

zrl::WStr CLengthEdit::GetDispValue(double value) const {
    const double shown = convertUnit ? ConvertValue(kUnitMillimetre, unit_, value) : value;
    return LengthFormat::Format(shown, GetFractionVal());
}

zrl::WStr CLengthEdit::GetDispValueWithUnit(double value) const {
    const zrl::WStr unit = GetUnitStr();
    return unit.empty() ? GetDispValue(value) : GetDispValue(value) + u' ' + unit;
}

zrl::WStr CLengthEdit::GetUnitStr() const {
    return lengthUnitText ? LengthFormat::UnitText(unit_) : unitText;
}

zrl::WStr CLengthEdit::GetText() const {
    return showUnit ? GetDispValueWithUnit(value_) : GetDispValue(value_);
}

void CLengthEdit::SetDelta(std::int32_t whole, double fraction) {
    delta_ = whole + fraction;
}

void CLengthEdit::SetRange(double minimum, double maximum) {
    hasRange_ = true;
    minimum_ = std::min(minimum, maximum);
    maximum_ = std::max(minimum, maximum);
}

void CLengthEdit::StepValue(std::int32_t steps) {
    double value = value_;
    if (convertUnit) {
        const double shown = ConvertValue(kUnitMillimetre, unit_, value) + steps * delta_;
        value = ConvertValue(unit_, kUnitMillimetre, shown);
    } else {
        value += steps * delta_;
    }
    value_ = hasRange_ ? std::clamp(value, minimum_, maximum_) : value;
}

void CLengthEdit::SetPlainNumber(const zrl::WStr& text) {
    convertUnit = false;
    lengthUnitText = false;
    showUnit = true;
    unitText = text;
}

double CLengthEdit::ConvertValue(std::int32_t from, std::int32_t to, double value) {
    return LengthFormat::Convert(from, to, value);
}

} // namespace basekit

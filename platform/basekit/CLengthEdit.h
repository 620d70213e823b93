// The length edit: one value shown as a length in the document's length unit, or as a plain number with a
// unit text of its own ("%", "Times"). Lengths are stored in millimetres whatever the unit shown. A fresh
// edit takes the unit of the active document and serves as a formatter on its own; the dialog control built
// on it adds the window, the typed text and the change notification.
#pragma once

#include "platform/base/Export.h"
#include "platform/basekit/LengthFormat.h"
#include "platform/text/WStr.h"

#include <cstdint>
#include <functional>

namespace basekit {

// Where edits learn the active document's length unit (a unit code). The host installs it; without one, or
// with an empty function, the unit is millimetres.
ZRL_EXPORT void SetLengthUnitSource(std::function<std::int32_t()> source);
ZRL_EXPORT std::int32_t CurrentLengthUnit();

class ZRL_EXPORT CLengthEdit {
public:
    CLengthEdit(); // takes the current length unit (SetUnitInfo)
    virtual ~CLengthEdit();
    CLengthEdit(const CLengthEdit&) = default;
    CLengthEdit& operator=(const CLengthEdit&) = default;

    // Takes the active document's length unit again.
    void SetUnitInfo();
    void SetLengthUnit(std::int32_t unit);
    std::int32_t GetLengthUnit() const { return unit_; }

    // Decimals shown. Until set, those that suit the unit (LengthFormat::DefaultDecimals).
    void SetFractionVal(std::int16_t decimals);
    std::int16_t GetFractionVal() const;

    // The value: millimetres for a length, the number itself for a plain number.
    void SetValue(double value);
    double GetValue() const { return value_; }

    // A value as this edit shows it, without and with its unit text ("12.50", "12.50 mm").
    zrl::WStr GetDispValue(double value) const;
    zrl::WStr GetDispValueWithUnit(double value) const;
    zrl::WStr GetUnitStr() const;

    // The text the edit shows for its own value: with the unit text when `showUnit` is on.
    zrl::WStr GetText() const;

    // The step of the spin arrows in the unit shown: `whole` plus `fraction` (the pages pass 0 and 0.1);
    // 1 until set.
    void SetDelta(std::int32_t whole, double fraction);
    double GetDelta() const { return delta_; }

    // The values the spin arrows may reach (in the stored form). Until set there is no limit.
    void SetRange(double minimum, double maximum);

    // Moves the value by `steps` spin steps and keeps it inside the range.
    void StepValue(std::int32_t steps);

    // Switches to a plain number shown with the unit text `text`: no conversion, the unit text shown.
    void SetPlainNumber(const zrl::WStr& text);

    // Option switches, public as the pages set them directly. A plain number clears the first two, sets
    // the third and gives the unit text.
    bool convertUnit = true;    // a length: stored in millimetres, shown in the length unit
    bool lengthUnitText = true; // the unit text is the length unit's; off: `unitText`
    bool showUnit = false;      // the edit's text carries the unit text
    zrl::WStr unitText;         // the unit text of a plain number

protected:
    static double ConvertValue(std::int32_t from, std::int32_t to, double value);

    std::int32_t unit_ = kUnitMillimetre;
    std::int16_t decimals_ = -1; // -1: the unit's default
    double value_ = 0.0;
    double delta_ = 1.0;
    bool hasRange_ = false;
    double minimum_ = 0.0;
    double maximum_ = 0.0;
};

} // namespace basekit

using basekit::CLengthEdit;

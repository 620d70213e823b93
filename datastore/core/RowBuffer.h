// The row buffer of a table object: one value slot and one status word per column of its column table.
// After every move the current row is copied into it; getters read it, editors write it and then hand it to
// `SJxDbBase::Update`, `AddRecord` hands it to `SJxDbBase::AddRecord`.
//
// Status 0 means the value is present; any other status means "no value" (NULL, or a stored value that
// cannot be read as the column's type).
#pragma once

#include "datastore/core/TableDef.h"
#include "platform/base/Export.h"
#include "platform/text/WStr.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace zrl::db {

inline constexpr std::int32_t kStatusOk = 0;
inline constexpr std::int32_t kStatusCantConvert = 2;
inline constexpr std::int32_t kStatusNull = 3;

// Text a column can store and give back unchanged: no U+0000 (readers end a text there) and no lone
// surrogate (it has no UTF-8 form).
ZRL_EXPORT bool IsStorableText(std::u16string_view text);

class ZRL_EXPORT RowBuffer {
public:
    explicit RowBuffer(const TableDef& def);

    const TableDef& table() const { return *def_; }
    std::size_t size() const { return slots_.size(); }

    std::int32_t status(std::size_t col) const { return slots_[col].status; }
    bool hasValue(std::size_t col) const { return slots_[col].status == kStatusOk; }

    // Values as stored; meaningful when `hasValue`.
    std::u16string_view text(std::size_t col) const { return slots_[col].text; }
    std::int64_t integer(std::size_t col) const { return slots_[col].integer; } // Int32, Int16, Yes/No
    double real(std::size_t col) const { return slots_[col].real; }             // Double, Single

    // Writers (of a column the table has; any other is ignored): store the value with status 0 and mark the column
    // changed. A text longer than the column's width (its characters without the terminator), or not `IsStorableText`,
    // is refused: false, nothing changed. A Yes/No column stores -1 for any value other than 0. A Single column keeps
    // the value at float precision.
    bool setText(std::size_t col, std::u16string_view value);
    void setInteger(std::size_t col, std::int64_t value);
    void setReal(std::size_t col, double value);
    void setYesNo(std::size_t col, std::int64_t value);
    void setNull(std::size_t col);

    // Columns written since the row was loaded.
    bool changed(std::size_t col) const { return slots_[col].changed; }
    void clearChanged();

    // Loading a row read from the database (no change marks).
    void loadNull(std::size_t col, std::int32_t status);
    void loadText(std::size_t col, std::u16string_view value);
    void loadInteger(std::size_t col, std::int64_t value);
    void loadReal(std::size_t col, double value);

private:
    struct Slot {
        WStr text;
        std::int64_t integer = 0;
        double real = 0.0;
        std::int32_t status = kStatusNull;
        bool changed = false;
    };
    const TableDef* def_;
    std::vector<Slot> slots_;
};

} // namespace zrl::db

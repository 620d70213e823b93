#include "datastore/core/RowBuffer.h"

namespace zrl::db {

RowBuffer::RowBuffer(const TableDef& def) : def_(&def), slots_(def.columns.size()) {}

bool IsStorableText(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\0')
            return false;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF)
                return false;
            ++i;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return false;
        }
    }
    return true;
}

bool RowBuffer::setText(std::size_t col, std::u16string_view value) {
    if (col >= slots_.size())
        return false;
    const std::size_t chars = def_->columns[col].chars;
    if (chars != 0 && value.size() >= chars)
        return false;
    if (!IsStorableText(value))
        return false;
    Slot& s = slots_[col];
    s.text.assign(value);
    s.status = kStatusOk;
    s.changed = true;
    return true;
}

void RowBuffer::setInteger(std::size_t col, std::int64_t value) {
    if (col >= slots_.size())
        return;
    Slot& s = slots_[col];
    switch (def_->columns[col].type) {
    case ColType::Int16:
        s.integer = static_cast<std::int16_t>(value);
        break;
    case ColType::YesNo:
        s.integer = value != 0 ? -1 : 0;
        break;
    default:
        s.integer = static_cast<std::int32_t>(value);
        break;
    }
    s.status = kStatusOk;
    s.changed = true;
}

void RowBuffer::setReal(std::size_t col, double value) {
    if (col >= slots_.size())
        return;
    Slot& s = slots_[col];
    s.real = def_->columns[col].type == ColType::Single ? static_cast<double>(static_cast<float>(value)) : value;
    s.status = kStatusOk;
    s.changed = true;
}

void RowBuffer::setYesNo(std::size_t col, std::int64_t value) {
    if (col >= slots_.size())
        return;
    Slot& s = slots_[col];
    s.integer = value != 0 ? -1 : 0;
    s.status = kStatusOk;
    s.changed = true;
}

void RowBuffer::setNull(std::size_t col) {
    if (col >= slots_.size())
        return;
    Slot& s = slots_[col];
    s.status = kStatusNull;
    s.changed = true;
}

void RowBuffer::clearChanged() {
    for (Slot& s : slots_)
        s.changed = false;
}

void RowBuffer::loadNull(std::size_t col, std::int32_t status) {
    Slot& s = slots_[col];
    s.text.clear();
    s.integer = 0;
    s.real = 0.0;
    s.status = status;
    s.changed = false;
}

void RowBuffer::loadText(std::size_t col, std::u16string_view value) {
    Slot& s = slots_[col];
    s.text.assign(value);
    s.status = kStatusOk;
    s.changed = false;
}

void RowBuffer::loadInteger(std::size_t col, std::int64_t value) {
    Slot& s = slots_[col];
    s.integer = value;
    s.status = kStatusOk;
    s.changed = false;
}

void RowBuffer::loadReal(std::size_t col, double value) {
    Slot& s = slots_[col];
    s.real = value;
    s.status = kStatusOk;
    s.changed = false;
}

} // namespace zrl::db

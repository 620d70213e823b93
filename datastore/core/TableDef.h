// The column table of a table class: one entry per column of the SQL table, in column order. The one table
// drives everything mechanical about the class: the row buffer (type and width of each slot), copying
// between the row buffer and the class's record (which record member a column fills), searches by example
// (which search flag raises which condition), unit conversion on reading, and the CREATE TABLE statement of
// the schema. A class writes its table once with `TableBuilder`:
//
//     const TableDef& RawTrnTable() {
//         using R = tagSJxRawTrn;
//         static const TableDef def = TableBuilder<R>(DbFile::Matr, "TB_RAWTRN", " ORDER BY RATname_src ASC")
//             .text("RATname_src", &R::RawNameSrc).search(&R::SearchRawNameSrc, Search::Text)
//             .text("RATname_dst", &R::RawNameDst).search(&R::SearchRawNameDst, Search::Text)
//             .build();
//         return def;
//     }
#pragma once

#include "datastore/core/DbFile.h"
#include "datastore/core/Query.h"
#include "platform/base/Export.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace zrl::db {

// How a column is bound. Text is fixed-width UTF-16; Yes/No is a 32-bit integer holding -1 or 0.
enum class ColType : std::uint8_t { Text, Int32, Int16, Double, Single, YesNo };

// How a raised search flag turns the column's record value into a condition.
enum class Search : std::uint8_t {
    None,
    Text,               // col = 'value'
    Int,                // col = %d
    IntRange,           // col = %d when value equals its range end, else col BETWEEN %d AND %d
    YesNo,              // col = -1 for a value other than 0, else col = 0
    Real,               // col = %lf
    RealTolerance,      // col BETWEEN value-0.001 AND value+0.001
    RealRange,          // |value-end| < 0.001: col = %lf, else col BETWEEN value AND end
    RealRangeTolerance, // |value-end| < 0.001: col BETWEEN value-0.001 AND value+0.001, else value AND end
};

inline constexpr std::size_t kNoField = std::numeric_limits<std::size_t>::max();

struct Column {
    SqlLiteral name;
    ColType type = ColType::Int32;
    std::uint16_t chars = 0;      // Text: column width in UTF-16 units including the terminator
    std::uint16_t fieldChars = 0; // Text: size of the record's array (the column width unless narrower)
    std::size_t field = kNoField; // offset of the record member the column fills
    std::size_t flag = kNoField;  // offset of the record's search flag for the column
    Search search = Search::None;
    std::size_t rangeEnd = kNoField; // offset of the record's range end (`...To`) for range searches
    bool unit = false;               // lengths handed out through ConvUnit
    bool unique = false;             // no two rows hold the same value (a key the table hands out)
};

struct ZRL_EXPORT TableDef {
    DbFile file = DbFile::Form;
    SqlLiteral table = "";
    SqlLiteral order = ""; // the order clause, "" when the table has none
    std::vector<Column> columns;
    // An older layout read from a table that has since grown: a result with more columns binds its leading
    // ones (the rest are neither read nor written).
    bool leadingColumns = false;
    std::size_t recordSize = 0;
    const std::type_info* record = nullptr;

    // The column filled by the record member at `offset`; nothing when no column is.
    std::optional<std::size_t> columnOfField(std::size_t offset) const;
};

// Builds the column table of the record type `Rec` (a plain struct of fixed arrays and numbers).
template <class Rec> class TableBuilder {
    static_assert(std::is_standard_layout_v<Rec> && std::is_trivially_copyable_v<Rec>, "records are plain structures");

public:
    TableBuilder(DbFile file, SqlLiteral table, SqlLiteral order = "") {
        def_.file = file;
        def_.table = table;
        def_.order = order;
        def_.recordSize = sizeof(Rec);
        def_.record = &typeid(Rec);
    }

    // Columns filled by a record member.
    template <std::size_t N> TableBuilder& text(SqlLiteral name, char16_t (Rec::*member)[N]) {
        return text(name, member, static_cast<std::uint16_t>(N));
    }
    // A text column whose width (`chars`, terminator included) differs from the record's array: writes
    // refuse what does not fit the column, reads copy what fits the array.
    template <std::size_t N> TableBuilder& text(SqlLiteral name, char16_t (Rec::*member)[N], std::uint16_t chars) {
        static_assert(N > 1 && N < 65536, "a text field holds at least one character and its terminator");
        add(name, ColType::Text, chars, offsetOf(member));
        def_.columns.back().fieldChars = static_cast<std::uint16_t>(N);
        return *this;
    }
    TableBuilder& int32(SqlLiteral name, std::int32_t Rec::*member) {
        return add(name, ColType::Int32, 0, offsetOf(member));
    }
    TableBuilder& int16(SqlLiteral name, std::int16_t Rec::*member) {
        return add(name, ColType::Int16, 0, offsetOf(member));
    }
    TableBuilder& real(SqlLiteral name, double Rec::*member) { return add(name, ColType::Double, 0, offsetOf(member)); }
    TableBuilder& single(SqlLiteral name, float Rec::*member) {
        return add(name, ColType::Single, 0, offsetOf(member));
    }
    TableBuilder& yesNo(SqlLiteral name, std::int32_t Rec::*member) {
        return add(name, ColType::YesNo, 0, offsetOf(member));
    }
    // A column the record does not carry (filled by the class itself, such as a raw-material name).
    TableBuilder& column(SqlLiteral name, ColType type, std::uint16_t chars = 0) {
        return add(name, type, type == ColType::Text ? chars : 0, kNoField);
    }

    // Modifiers of the column added last.
    TableBuilder& unit() {
        def_.columns.back().unit = true;
        return *this;
    }
    TableBuilder& unique() {
        def_.columns.back().unique = true;
        return *this;
    }
    TableBuilder& search(std::int32_t Rec::*flag, Search kind) {
        def_.columns.back().flag = offsetOf(flag);
        def_.columns.back().search = kind;
        return *this;
    }
    template <class T> TableBuilder& search(std::int32_t Rec::*flag, Search kind, T Rec::*rangeEnd) {
        search(flag, kind);
        def_.columns.back().rangeEnd = offsetOf(rangeEnd);
        return *this;
    }

    // See `TableDef::leadingColumns`.
    TableBuilder& readsLeadingColumns() {
        def_.leadingColumns = true;
        return *this;
    }

    TableDef build() const { return def_; }

private:
    TableBuilder& add(SqlLiteral name, ColType type, std::uint16_t chars, std::size_t field) {
        Column c{name};
        c.type = type;
        c.chars = chars;
        c.fieldChars = chars;
        c.field = field;
        def_.columns.push_back(c);
        return *this;
    }
    template <class M> static std::size_t offsetOf(M Rec::*member) {
        static const Rec probe{};
        return static_cast<std::size_t>(reinterpret_cast<const char*>(&(probe.*member)) -
                                        reinterpret_cast<const char*>(&probe));
    }

    TableDef def_;
};

// The index of the column that a record member fills (see `TableDef::columnOfField`).
template <class Rec, class M> std::optional<std::size_t> ColumnOf(const TableDef& def, M Rec::*member) {
    static const Rec probe{};
    const auto offset = static_cast<std::size_t>(reinterpret_cast<const char*>(&(probe.*member)) -
                                                 reinterpret_cast<const char*>(&probe));
    return def.columnOfField(offset);
}

} // namespace zrl::db

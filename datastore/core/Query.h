// A query of the database layer: fixed SQL fragments written in the code, and values. The values never
// become SQL text: `sql()` holds a '?' for each and `params()` the values to bind, in order. `text()` renders
// the same query with the values written as literals (quotes doubled, integers in decimal, reals with six
// decimals): the form shown in trace output and compared by tests, never executed.
//
// A fragment is an `SqlLiteral`, which can only be made from a string literal at compile time, so no text
// that reaches the program from outside can become part of a statement.
#pragma once

#include "platform/base/Export.h"
#include "platform/text/WStr.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zrl::db {

class SqlLiteral {
public:
    template <std::size_t N>
    consteval SqlLiteral(const char (&text)[N]) : text_(text, N - 1) {} // NOLINT: literals convert implicitly
    constexpr std::string_view view() const { return text_; }
    constexpr bool empty() const { return text_.empty(); }

private:
    std::string_view text_;
};

// A bound value: NULL, a whole number, a real or a text.
using SqlValue = std::variant<std::monostate, std::int64_t, double, WStr>;

class ZRL_EXPORT Query {
public:
    // "SELECT * FROM <table>".
    static Query SelectAll(SqlLiteral table);

    // A fixed fragment, such as a column name, " = ", " OR " or a parenthesis.
    Query& sql(SqlLiteral fragment);

    // " WHERE " before the first condition, " AND " before every further one.
    Query& where();

    // Values. `text()` shows a text as 'it''s', an integer as %d, a real as %lf.
    Query& value(const WStr& text);
    Query& value(std::int64_t number);
    Query& value(double real);
    Query& value(int number) { return value(static_cast<std::int64_t>(number)); }
    // A text bound as `bound` while `text()` shows `shown` in its place (e.g. "\"\"" for the empty text).
    Query& valueShownAs(const WStr& bound, SqlLiteral shown);

    // Conditions, each preceded by `where()`.
    Query& equals(SqlLiteral column, const WStr& text);
    Query& equals(SqlLiteral column, std::int64_t number);
    Query& equals(SqlLiteral column, int number) { return equals(column, static_cast<std::int64_t>(number)); }
    Query& equals(SqlLiteral column, double real);
    // The same on a column of single precision: the value "%f" shows, taken to single precision as the column
    // stores it, so that a stored float is found by the value it was written with.
    Query& equalsSingle(SqlLiteral column, double real);
    // "column BETWEEN from AND to" in `text()`; bound with the smaller value first, so that a range given
    // upside down (an unset end of 0) still matches what lies between the two.
    Query& between(SqlLiteral column, double from, double to);
    Query& between(SqlLiteral column, std::int64_t from, std::int64_t to);

    // The order clause, beginning with a blank (" ORDER BY RATname_src ASC"); appended once, last.
    Query& orderBy(SqlLiteral clause);

    // The statement to prepare. Rows come in the order clause's order, ties and unordered queries in the
    // order the rows were stored; the row id is selected first as an extra column.
    std::string sql() const;
    const std::vector<SqlValue>& params() const { return params_; }
    // The literal form (see above).
    WStr text() const;

    bool hasCondition() const { return hasWhere_; }
    // The table after "SELECT * FROM ".
    std::string_view tableName() const { return table_; }

private:
    // A fixed fragment, or (when `fixed` is empty) the value `params_[index]`.
    struct Piece {
        std::string_view fixed;
        std::size_t index = 0;
    };
    Query() = default;
    Query& addValue(SqlValue bound, WStr shown);

    std::string_view table_;
    std::vector<Piece> pieces_;
    std::vector<SqlValue> params_;
    std::vector<WStr> shown_; // per value: its literal form in `text()`
    std::string_view order_;
    bool hasWhere_ = false;
};

// The quote-doubling of a text literal.
ZRL_EXPORT WStr ConvEscapeText(const WStr& text);

// The six-decimal form of a real ("%lf"), independent of the process locale.
ZRL_EXPORT std::string FormatReal(double value);

} // namespace zrl::db

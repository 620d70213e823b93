#include "datastore/core/Query.h"

#include "platform/text/Utf.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace zrl::db {

namespace {
constexpr std::string_view kWhere = " WHERE ";
constexpr std::string_view kAnd = " AND ";

WStr Widen(std::string_view text) {
    return zrl::text::FromUtf8(text);
}

std::string FormatInteger(std::int64_t value) {
    std::array<char, 24> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return std::string(buf.data(), res.ptr);
}

// The value "%lf" shows, read back: what the literal form of the query would have compared with.
double PrintedReal(double value) {
    if (!std::isfinite(value))
        return value;
    const std::string shown = FormatReal(value);
    double back = value;
    std::from_chars(shown.data(), shown.data() + shown.size(), back);
    return back;
}
} // namespace

std::string FormatReal(double value) {
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    std::array<char, 400> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, 6);
    return std::string(buf.data(), res.ptr);
}

WStr ConvEscapeText(const WStr& text) {
    WStr out;
    out.reserve(text.size() + 2);
    for (char16_t c : text) {
        out += c;
        if (c == u'\'')
            out += u'\'';
    }
    return out;
}

Query Query::SelectAll(SqlLiteral table) {
    Query q;
    q.table_ = table.view();
    return q;
}

Query& Query::sql(SqlLiteral fragment) {
    if (!fragment.empty())
        pieces_.push_back(Piece{fragment.view()});
    return *this;
}

Query& Query::where() {
    pieces_.push_back(Piece{hasWhere_ ? kAnd : kWhere});
    hasWhere_ = true;
    return *this;
}

Query& Query::addValue(SqlValue bound, WStr shown) {
    params_.push_back(std::move(bound));
    shown_.push_back(std::move(shown));
    pieces_.push_back(Piece{{}, params_.size() - 1});
    return *this;
}

Query& Query::value(const WStr& text) {
    WStr shown = u"'";
    shown += ConvEscapeText(text);
    shown += u'\'';
    return addValue(text, std::move(shown));
}

Query& Query::value(std::int64_t number) {
    return addValue(number, Widen(FormatInteger(number)));
}

Query& Query::value(double real) {
    return addValue(PrintedReal(real), Widen(FormatReal(real)));
}

Query& Query::valueShownAs(const WStr& bound, SqlLiteral shown) {
    return addValue(bound, Widen(shown.view()));
}

Query& Query::equals(SqlLiteral column, const WStr& text) {
    return where().sql(column).sql(" = ").value(text);
}

Query& Query::equals(SqlLiteral column, std::int64_t number) {
    return where().sql(column).sql(" = ").value(number);
}

Query& Query::equals(SqlLiteral column, double real) {
    return where().sql(column).sql(" = ").value(real);
}

Query& Query::equalsSingle(SqlLiteral column, double real) {
    const double printed = PrintedReal(real);
    const double stored = std::isfinite(printed) ? static_cast<double>(static_cast<float>(printed)) : printed;
    return where().sql(column).sql(" = ").addValue(stored, Widen(FormatReal(real)));
}

Query& Query::between(SqlLiteral column, double from, double to) {
    where().sql(column).sql(" BETWEEN ");
    const double a = PrintedReal(from);
    const double b = PrintedReal(to);
    addValue(std::min(a, b), Widen(FormatReal(from)));
    sql(" AND ");
    return addValue(std::max(a, b), Widen(FormatReal(to)));
}

Query& Query::between(SqlLiteral column, std::int64_t from, std::int64_t to) {
    where().sql(column).sql(" BETWEEN ");
    addValue(std::min(from, to), Widen(FormatInteger(from)));
    sql(" AND ");
    return addValue(std::max(from, to), Widen(FormatInteger(to)));
}

Query& Query::orderBy(SqlLiteral clause) {
    order_ = clause.view();
    return *this;
}

std::string Query::sql() const {
    std::string out = "SELECT rowid, * FROM ";
    out += table_;
    for (const Piece& p : pieces_)
        out += p.fixed.empty() ? std::string_view("?") : p.fixed;
    if (!order_.empty()) {
        out += order_;
        out += ", rowid";
    } else {
        out += " ORDER BY rowid";
    }
    return out;
}

WStr Query::text() const {
    WStr out = u"SELECT * FROM " + Widen(table_);
    for (const Piece& p : pieces_)
        out += p.fixed.empty() ? shown_[p.index] : Widen(p.fixed);
    out += Widen(order_);
    return out;
}

} // namespace zrl::db

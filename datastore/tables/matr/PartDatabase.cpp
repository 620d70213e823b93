#include "datastore/tables/matr/PartDatabase.h"

#include "datastore/core/internal/Report.h"

#include <algorithm>
#include <cmath>

namespace zrl::db {

namespace {
std::shared_ptr<PartDbSource> installedSource;

// The engine's generic error code, for failures met outside the engine.
constexpr int kGenericError = 1;
} // namespace

PartDbSource::~PartDbSource() = default;

void SetPartDbSource(std::shared_ptr<PartDbSource> source) {
    installedSource = std::move(source);
}

std::shared_ptr<PartDbSource> GetPartDbSource() {
    return installedSource;
}

void AppendPartDbRange(Query& query, SqlLiteral column, double value, double to, bool metric) {
    const double scale = metric ? 1.0 : 1.0 / 25.4;
    const double tolerance = metric ? 0.001 : 0.000001;
    const double v = value * scale;
    const double end = to * scale;
    if (std::fabs(v - end) < tolerance)
        query.between(column, v - tolerance, v + tolerance);
    else
        query.between(column, v, end);
}

bool PartDbRecordset::Open(const Query& query) {
    Close();
    internal::Trace(u"ADO: Recordset->Open() - Start\n");
    internal::Trace(u"ADO:  + SQL = " + query.text() + u"\n");
    WStr error;
    const auto source = GetPartDbSource();
    if (!source)
        error = u"The maker's part database is not available.";
    else if (source->Run(query, rows_, error))
        open_ = true;
    if (!open_) {
        rows_ = {};
        internal::ReportProviderError({kGenericError, error}, u"PartDbRecordset");
        return false;
    }
    position_ = 0;
    internal::Trace(u"ADO: Recordset->Open() - Done\n");
    return true;
}

void PartDbRecordset::Close() {
    rows_ = {};
    position_ = 0;
    open_ = false;
}

bool PartDbRecordset::IsBOF() const {
    return rows_.rows.empty() || position_ < 0;
}
bool PartDbRecordset::IsEOF() const {
    return position_ >= GetRecordCount();
}

void PartDbRecordset::MoveFirst() {
    position_ = 0;
}
void PartDbRecordset::MoveLast() {
    position_ = rows_.rows.empty() ? 0 : GetRecordCount() - 1;
}
void PartDbRecordset::MoveNext() {
    Move(1);
}
void PartDbRecordset::MovePrev() {
    Move(-1);
}
void PartDbRecordset::Move(int rows) {
    position_ = std::clamp<long>(position_ + rows, -1, GetRecordCount());
}

const SqlValue* PartDbRecordset::Cell(std::string_view column) const {
    if (position_ < 0 || position_ >= GetRecordCount())
        return nullptr;
    const auto& names = rows_.columns;
    const auto it = std::find(names.begin(), names.end(), column);
    if (it == names.end())
        return nullptr;
    const auto& row = rows_.rows[static_cast<std::size_t>(position_)];
    const auto index = static_cast<std::size_t>(it - names.begin());
    return index < row.size() ? &row[index] : nullptr;
}

WStr PartDbRecordset::GetText(std::string_view column) const {
    const SqlValue* cell = Cell(column);
    const WStr* text = cell ? std::get_if<WStr>(cell) : nullptr;
    if (!text)
        return {};
    const auto end = text->find_last_not_of(u' ');
    return end == WStr::npos ? WStr() : text->substr(0, end + 1);
}

LONG32 PartDbRecordset::GetLong(std::string_view column) const {
    const SqlValue* cell = Cell(column);
    if (const auto* i = cell ? std::get_if<std::int64_t>(cell) : nullptr)
        return static_cast<LONG32>(*i);
    if (const auto* d = cell ? std::get_if<double>(cell) : nullptr)
        return static_cast<LONG32>(*d);
    return 0;
}

double PartDbRecordset::GetDouble(std::string_view column) const {
    const SqlValue* cell = Cell(column);
    if (const auto* d = cell ? std::get_if<double>(cell) : nullptr)
        return *d;
    if (const auto* i = cell ? std::get_if<std::int64_t>(cell) : nullptr)
        return static_cast<double>(*i);
    return 0.0;
}

} // namespace zrl::db

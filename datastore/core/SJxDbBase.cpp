#include "datastore/core/SJxDbBase.h"

#include "datastore/core/internal/Connection.h"
#include "datastore/core/internal/Report.h"
#include "platform/text/Format.h"
#include "platform/text/Str.h"
#include "platform/text/Utf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

using zrl::WStr;
using zrl::db::ColType;
using zrl::db::Column;
using zrl::db::Query;
using zrl::db::RowBuffer;
using zrl::db::Search;
using zrl::db::SqlValue;
using zrl::db::TableDef;
using zrl::db::internal::Cell;
using zrl::db::internal::Connection;
using zrl::db::internal::DbError;
using zrl::db::internal::ResultSet;
using zrl::db::internal::Trace;

namespace {

constexpr int kSqliteMisuse = 21; // the engine's code for a call at the wrong time
constexpr double kRangeTolerance = 0.001;

template <class T> T ReadAt(const void* record, std::size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const char*>(record) + offset, sizeof(T));
    return value;
}

template <class T> void WriteAt(void* record, std::size_t offset, T value) {
    std::memcpy(static_cast<char*>(record) + offset, &value, sizeof(T));
}

// The text of a record's fixed field, up to its terminator; `complete` is false when the field holds no
// terminator (the text fills the field and does not fit the column).
std::u16string_view FieldText(const void* record, std::size_t offset, std::size_t chars, bool& complete) {
    const auto* p = reinterpret_cast<const char16_t*>(static_cast<const char*>(record) + offset);
    const auto* end = std::find(p, p + chars, u'\0');
    complete = end != p + chars;
    return {p, static_cast<std::size_t>(end - p)};
}

bool IsTextAffinity(const std::string& decl) {
    std::string up(decl);
    std::transform(up.begin(), up.end(), up.begin(), [](unsigned char c) { return std::toupper(c); });
    if (up.find("INT") != std::string::npos)
        return false;
    return up.find("CHAR") != std::string::npos || up.find("CLOB") != std::string::npos ||
           up.find("TEXT") != std::string::npos;
}

bool IsNumericAffinity(const std::string& decl) {
    std::string up(decl);
    std::transform(up.begin(), up.end(), up.begin(), [](unsigned char c) { return std::toupper(c); });
    return up.find("INT") != std::string::npos || up.find("REAL") != std::string::npos ||
           up.find("FLOA") != std::string::npos || up.find("DOUB") != std::string::npos;
}

WStr NumberText(const Cell& cell) {
    if (const auto* i = std::get_if<std::int64_t>(&cell))
        return zrl::text::Format(u"%lld", static_cast<long long>(*i));
    return zrl::text::Format(u"%.15g", std::get<double>(cell));
}

// The stored form of a buffer slot, as it is written.
SqlValue SlotValue(const RowBuffer& buffer, std::size_t col) {
    if (!buffer.hasValue(col))
        return std::monostate{};
    switch (buffer.table().columns[col].type) {
    case ColType::Text:
        return WStr(buffer.text(col));
    case ColType::Double:
    case ColType::Single:
        return buffer.real(col);
    default:
        return buffer.integer(col);
    }
}

Cell ToCell(const SqlValue& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v))
        return *i;
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    if (const auto* t = std::get_if<WStr>(&v))
        return *t;
    return std::monostate{};
}

// The condition that the row the cursor read is still the row in the file: its row id and every value it
// held, so a row deleted meanwhile and a new row given its id are told apart. A value that no bound type can
// take (a blob) is not compared.
void AppendRowMatch(std::string& sql, std::vector<SqlValue>& params, const zrl::db::internal::StoredRow& row,
                    const std::vector<std::string>& names, const TableDef* def) {
    sql += " WHERE rowid = ?";
    params.emplace_back(row.rowid);
    for (std::size_t col = 0; col < row.stored.size(); ++col) {
        const Cell& cell = row.stored[col];
        if (std::holds_alternative<zrl::db::internal::Unreadable>(cell))
            continue;
        std::string_view name;
        if (col < names.size())
            name = names[col];
        else if (def && col < def->columns.size())
            name = def->columns[col].name.view();
        else
            continue;
        sql += " AND \"";
        for (const char ch : name)
            sql += ch == '"' ? std::string("\"\"") : std::string(1, ch);
        sql += "\" IS ?";
        if (const auto* i = std::get_if<std::int64_t>(&cell))
            params.emplace_back(*i);
        else if (const auto* r = std::get_if<double>(&cell))
            params.emplace_back(*r);
        else if (const auto* t = std::get_if<WStr>(&cell))
            params.emplace_back(*t);
        else
            params.emplace_back(std::monostate{});
    }
}

// An empty column table and its buffer: what the table helpers work on for an object that has none, so a
// misuse is a reported failure and never a read outside the columns.
const TableDef& NoTable() {
    static const TableDef empty{};
    return empty;
}

} // namespace

struct SJxDbBase::Impl {
    const TableDef* table = nullptr;
    std::unique_ptr<RowBuffer> buffer;

    bool open = false;
    bool edited = false;
    WStr rawName = u"SPCC1.0";
    int adminGroup = 0;
    int unit = 0;
    int ChangeDB = 0;
    std::array<WStr, 8> paths;

    std::unique_ptr<Connection> connection;
    std::string_view queryTable;
    ResultSet result;
    std::ptrdiff_t pos = -1;
    bool justDeleted = false; // the row at `pos` follows the row just deleted
    RowBuffer* bound = nullptr;
    std::ptrdiff_t pendingRow = -1; // row holding staged values not yet written
    std::vector<bool> pendingColumns;

    std::ptrdiff_t count() const { return static_cast<std::ptrdiff_t>(result.rows.size()); }
    bool onRow() const { return open && !justDeleted && pos >= 0 && pos < count(); }
};

// --- Construction ------------------------------------------------------------------------------------------

SJxDbBase::SJxDbBase() : impl_(std::make_unique<Impl>()) {}

SJxDbBase::SJxDbBase(const TableDef& table) : impl_(std::make_unique<Impl>()) {
    impl_->table = &table;
    impl_->buffer = std::make_unique<RowBuffer>(table);
}

SJxDbBase::~SJxDbBase() {
    // A destructor must not fail: the pending edit is written and reported like any other.
    if (impl_->open)
        SJxDbBase::Close();
}

WStr SJxDbBase::GetDatabaseName() const {
    return impl_->table ? WStr(zrl::db::DbFileName(impl_->table->file)) : WStr(u"Zorlent_form.mdb");
}

// --- Paths ------------------------------------------------------------------------------------------------

WStr SJxDbBase::GetDatabasePath() const {
    const WStr name = GetDatabaseName();
    const auto file = zrl::db::DbFileFromName(name);
    if (!file)
        return {};
    if (impl_->ChangeDB != 0)
        return impl_->paths[static_cast<std::size_t>(*file)];
    // No folder value: the file is not looked for relative to whatever the working folder is.
    return zrl::db::PathInFolder(GetFolderName(zrl::db::FolderOf(*file)), *file);
}

WStr SJxDbBase::GetDbConnectionStr() const {
    return u"Data Source=" + GetDatabasePath();
}

LONG32 SJxDbBase::CheckDbExist() const {
    const WStr path = GetDatabasePath();
    if (path.empty())
        return -9;
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(path), ec) ? 1 : -9;
}

// --- Opening and closing ---------------------------------------------------------------------------------

LONG32 SJxDbBase::Open(const Query& query) {
    if (impl_->open)
        Close();
    const WStr missingKey =
        GetDatabaseName() + (impl_->ChangeDB != 0 ? u"|explicit|" : u"|folder|") + GetDatabasePath();
    if (CheckDbExist() == -9) {
        if (zrl::db::internal::NoteMissingFile(missingKey))
            zrl::db::internal::ShowMissingFile();
        return 0;
    }
    zrl::db::internal::NoteFoundFile(missingKey);
    if (DbConnect() == 0)
        return 0;
    impl_->open = true;
    if (DB_Open(query) == 0) {
        impl_->connection.reset();
        impl_->open = false;
        return 0;
    }
    return IsBOF() ? -1 : IsEOF() ? -2 : 1;
}

void SJxDbBase::ResetMissingFileReports() {
    zrl::db::internal::ForgetMissingFiles();
}

LONG32 SJxDbBase::SerchRecord(const Query& query) {
    Trace(u"ADO: Recordset->Search() - Start\n");
    if (!impl_->open || !impl_->connection) {
        OutputProviderError({kSqliteMisuse, u"The table is not open."});
        return 0;
    }
    FlushPending();
    if (DB_Open(query) == 0)
        return 0;
    Trace(u"ADO: Recordset->Search() - Done\n");
    return IsBOF() ? -1 : IsEOF() ? -2 : 1;
}

LONG32 SJxDbBase::DbConnect() {
    const WStr className = zrl::db::internal::ClassNameOf(typeid(*this));
    Trace(zrl::text::Format(u"ADO: Connection->Open() - Start - [%s]\n", className));
    Trace(zrl::text::Format(u"ADO:  + Connection String = %s\n", GetDbConnectionStr()));
    DbError error;
    impl_->connection = Connection::open(GetDatabasePath(), false, error);
    if (impl_->connection && !impl_->connection->checkNoForeignObjects(error))
        impl_->connection.reset();
    if (!impl_->connection) {
        OutputProviderError(error);
        return 0;
    }
    Trace(zrl::text::Format(u"ADO: Connection->Open() - Done  - [%s]\n", className));
    return 1;
}

// Runs a query on the open connection and takes its rows as the result; a query that met a file busy or
// locked beyond the wait is tried once more, then reported. Any other failure is reported at once.
LONG32 SJxDbBase::DB_Open(const Query& query) {
    Impl& d = *impl_;
    d.pendingRow = -1;
    d.bound = nullptr;
    d.result = {};
    d.pos = -1;
    d.justDeleted = false;
    d.queryTable = query.tableName();
    Trace(u"ADO: Recordset->Open() - Start\n");
    Trace(zrl::text::Format(u"ADO:  + SQL = %s\n", query.text()));
    DbError error;
    bool ok = d.connection->select(query, d.result, error);
    if (!ok && zrl::db::internal::IsBusy(error)) {
        Trace(u"ADO:  + the file is busy: the query runs once more\n");
        ok = d.connection->select(query, d.result, error);
    }
    if (!ok) {
        OutputProviderError(error);
        return 0;
    }
    Trace(u"ADO: Recordset->Open() - Done\n");
    d.pos = d.result.rows.empty() ? -1 : 0;
    return 1;
}

void SJxDbBase::OutputProviderError(const DbError& error) const {
    zrl::db::internal::ReportProviderError(error, zrl::db::internal::ClassNameOf(typeid(*this)));
}

LONG32 SJxDbBase::RecBinding(RowBuffer& buffer) {
    Impl& d = *impl_;
    if (!d.open)
        return 0;
    const TableDef& def = buffer.table();
    const std::size_t resultColumns = d.result.declaredTypes.size();
    bool matches = resultColumns == def.columns.size() || (def.leadingColumns && resultColumns > def.columns.size());
    for (std::size_t i = 0; matches && i < def.columns.size(); ++i) {
        const std::string& decl = d.result.declaredTypes[i];
        matches = def.columns[i].type == ColType::Text ? !IsNumericAffinity(decl) : !IsTextAffinity(decl);
    }
    if (!matches) {
        OutputProviderError(
            {kSqliteMisuse,
             zrl::text::Format(u"The columns of %s do not match the table class (%d columns, %d expected).",
                               zrl::text::FromUtf8(def.table.view()), static_cast<int>(d.result.declaredTypes.size()),
                               static_cast<int>(def.columns.size()))});
        return 0;
    }
    d.bound = &buffer;
    LoadCurrent();
    return 1;
}

LONG32 SJxDbBase::Close() {
    Impl& d = *impl_;
    if (!d.open)
        return 1;
    FlushPending();
    const WStr className = zrl::db::internal::ClassNameOf(typeid(*this));
    Trace(zrl::text::Format(u"ADO: Recordset->Close() - Start - [%s]\n", className));
    d.connection.reset();
    d.result = {};
    d.pos = -1;
    d.justDeleted = false;
    d.bound = nullptr;
    d.open = false;
    d.edited = false;
    Trace(zrl::text::Format(u"ADO: Recordset->Close() - Done  - [%s]\n", className));
    return 1;
}

LONG32 SJxDbBase::IsOpen() const {
    return impl_->open ? 1 : 0;
}

LONG32 SJxDbBase::HasCurrentRow() const {
    return impl_->onRow() ? 1 : 0;
}

// --- Rows -------------------------------------------------------------------------------------------------

std::string_view SJxDbBase::WriteTable() const {
    return impl_->bound ? impl_->bound->table().table.view() : impl_->queryTable;
}

LONG32 SJxDbBase::AddRecord(RowBuffer& buffer) {
    Impl& d = *impl_;
    if (!d.open) {
        OutputProviderError({kSqliteMisuse, u"The table is not open."});
        return 0;
    }
    FlushPending();
    Trace(u"ADO: Recordset->AddNew() - Start\n");
    const TableDef& def = buffer.table();
    std::string sql = "INSERT INTO ";
    sql += def.table.view();
    sql += " (";
    std::vector<SqlValue> params;
    for (std::size_t i = 0; i < def.columns.size(); ++i) {
        sql += i ? ", " : "";
        sql += def.columns[i].name.view();
        params.push_back(SlotValue(buffer, i));
    }
    sql += ") VALUES (";
    for (std::size_t i = 0; i < def.columns.size(); ++i)
        sql += i ? ", ?" : "?";
    sql += ")";
    DbError error;
    std::int64_t rowid = 0;
    if (!d.connection->run(sql, params, error, nullptr, &rowid)) {
        OutputProviderError(error);
        return 0;
    }
    // The new row as stored, at the end of the result, current.
    zrl::db::internal::StoredRow row;
    row.rowid = rowid;
    for (const SqlValue& v : params)
        row.cells.push_back(ToCell(v));
    row.stored = row.cells;
    d.result.rows.push_back(std::move(row));
    d.pos = d.count() - 1;
    d.justDeleted = false;
    LoadCurrent();
    buffer.clearChanged();
    Trace(u"ADO: Recordset->AddNew() - Done\n");
    return 1;
}

LONG32 SJxDbBase::DeleteRecord() {
    Impl& d = *impl_;
    if (!d.open) {
        OutputProviderError({kSqliteMisuse, u"The table is not open."});
        return 0;
    }
    if (IsBOF())
        return -1;
    if (IsEOF())
        return -2;
    if (d.justDeleted) {
        OutputProviderError({kSqliteMisuse, u"The current row has been deleted."});
        return 0;
    }
    if (d.pendingRow == d.pos)
        d.pendingRow = -1; // the staged values go with the row
    Trace(u"ADO: Recordset->Delete() - Start\n");
    std::string sql = "DELETE FROM ";
    sql += WriteTable();
    std::vector<SqlValue> params;
    AppendRowMatch(sql, params, d.result.rows[static_cast<std::size_t>(d.pos)], d.result.columnNames,
                   d.bound ? &d.bound->table() : d.table);
    DbError error;
    int changes = 0;
    if (!d.connection->run(sql, params, error, &changes)) {
        OutputProviderError(error);
        return 0;
    }
    if (changes == 0) {
        OutputProviderError({kSqliteMisuse, u"The row was changed or deleted by another user since it was read."});
        return 0;
    }
    d.result.rows.erase(d.result.rows.begin() + d.pos);
    if (d.pendingRow > d.pos)
        --d.pendingRow;
    d.justDeleted = true;
    Trace(u"ADO: Recordset->Delete() - Done\n");
    return 1;
}

LONG32 SJxDbBase::Update(RowBuffer& buffer) {
    Impl& d = *impl_;
    if (!d.edited)
        return 1;
    Trace(u"ADO: Recordset->Update() - Start\n");
    if (!d.onRow()) {
        Trace(u"ADO:  + no current row: the edit is not taken\n");
        return 0;
    }
    if (d.pendingRow != d.pos)
        FlushPending();
    auto& cells = d.result.rows[static_cast<std::size_t>(d.pos)].cells;
    d.pendingColumns.resize(cells.size(), false);
    for (std::size_t col = 0; col < buffer.size() && col < cells.size(); ++col) {
        if (!buffer.changed(col))
            continue;
        cells[col] = ToCell(SlotValue(buffer, col));
        d.pendingColumns[col] = true;
    }
    buffer.clearChanged();
    d.pendingRow = d.pos;
    Trace(u"ADO: Recordset->Update() - Done\n");
    return 1;
}

LONG32 SJxDbBase::Commit() {
    Impl& d = *impl_;
    if (!d.edited)
        return 1;
    if (!d.open)
        return 0;
    Trace(u"ADO: Recordset->Commit() - Start\n");
    const bool ok = FlushPending();
    d.edited = false;
    if (!ok)
        return 0;
    Trace(u"ADO: Recordset->Commit() - Done\n");
    return 1;
}

// Writes the staged values of the pending row; true when there was nothing to write or it was written.
bool SJxDbBase::FlushPending() {
    Impl& d = *impl_;
    if (d.pendingRow < 0)
        return true;
    const auto rowIndex = static_cast<std::size_t>(d.pendingRow);
    d.pendingRow = -1;
    const TableDef* def = d.bound ? &d.bound->table() : d.table;
    if (!def || rowIndex >= d.result.rows.size())
        return false;
    auto& row = d.result.rows[rowIndex];
    std::string sql = "UPDATE ";
    sql += def->table.view();
    sql += " SET ";
    std::vector<SqlValue> params;
    for (std::size_t col = 0; col < d.pendingColumns.size() && col < def->columns.size(); ++col) {
        if (!d.pendingColumns[col])
            continue;
        sql += params.empty() ? "" : ", ";
        sql += def->columns[col].name.view();
        sql += " = ?";
        const Cell& c = row.cells[col];
        if (const auto* i = std::get_if<std::int64_t>(&c))
            params.emplace_back(*i);
        else if (const auto* r = std::get_if<double>(&c))
            params.emplace_back(*r);
        else if (const auto* t = std::get_if<WStr>(&c))
            params.emplace_back(*t);
        else
            params.emplace_back(std::monostate{});
    }
    d.pendingColumns.assign(d.pendingColumns.size(), false);
    if (params.empty())
        return true;
    AppendRowMatch(sql, params, row, d.result.columnNames, def);
    DbError error;
    int changes = 0;
    bool ok = d.connection && d.connection->run(sql, params, error, &changes);
    if (ok && changes == 0) {
        error = {kSqliteMisuse, u"The row was changed or deleted by another user since it was read."};
        ok = false;
    }
    if (ok) {
        row.stored = row.cells;
    } else {
        row.cells = row.stored; // the cursor shows what the file held, not the edit that was refused
        LoadCurrent();
        OutputProviderError(error);
    }
    return ok;
}

int SJxDbBase::GetRecordCount() {
    return static_cast<int>(impl_->count());
}

// --- Moving -----------------------------------------------------------------------------------------------

void SJxDbBase::MoveTo(std::ptrdiff_t pos) {
    Impl& d = *impl_;
    FlushPending();
    d.pos = std::clamp<std::ptrdiff_t>(pos, -1, d.count());
    d.justDeleted = false;
    LoadCurrent();
}

LONG32 SJxDbBase::Move(const int& rows) {
    Impl& d = *impl_;
    if (!d.open)
        return 1;
    // After a delete the cursor already stands on the row that followed the deleted one.
    const std::ptrdiff_t from = d.justDeleted && rows > 0 ? d.pos - 1 : d.pos;
    MoveTo(from + rows);
    return 1;
}

LONG32 SJxDbBase::MoveFirst() {
    if (impl_->open)
        MoveTo(impl_->count() > 0 ? 0 : -1);
    return 1;
}

LONG32 SJxDbBase::MoveLast() {
    if (impl_->open)
        MoveTo(impl_->count() - 1);
    return 1;
}

LONG32 SJxDbBase::MoveNext() {
    Impl& d = *impl_;
    if (IsEOF())
        return -2;
    MoveTo(d.justDeleted ? d.pos : d.pos + 1);
    return 1;
}

LONG32 SJxDbBase::MovePrev() {
    if (IsBOF())
        return -1;
    MoveTo(impl_->pos - 1);
    return 1;
}

LONG32 SJxDbBase::IsBOF() {
    const Impl& d = *impl_;
    if (!d.open)
        return 0;
    return d.count() == 0 || d.pos < 0 ? 1 : 0;
}

LONG32 SJxDbBase::IsEOF() {
    const Impl& d = *impl_;
    if (!d.open)
        return 0;
    return d.count() == 0 || d.pos >= d.count() ? 1 : 0;
}

// Copies the current row into the bound row buffer.
void SJxDbBase::LoadCurrent() {
    Impl& d = *impl_;
    if (!d.bound || !d.onRow())
        return;
    RowBuffer& buf = *d.bound;
    const auto& cells = d.result.rows[static_cast<std::size_t>(d.pos)].cells;
    const auto& columns = buf.table().columns;
    for (std::size_t col = 0; col < columns.size() && col < cells.size(); ++col) {
        const Cell& cell = cells[col];
        const Column& c = columns[col];
        if (std::holds_alternative<std::monostate>(cell)) {
            buf.loadNull(col, zrl::db::kStatusNull);
        } else if (std::holds_alternative<zrl::db::internal::Unreadable>(cell)) {
            buf.loadNull(col, zrl::db::kStatusCantConvert);
        } else if (c.type == ColType::Text) {
            const WStr text = std::holds_alternative<WStr>(cell) ? std::get<WStr>(cell) : NumberText(cell);
            const std::u16string_view kept = zrl::text::CutAtCharacter(text, c.chars > 0 ? c.chars - 1u : text.size());
            if (kept.size() != text.size())
                Trace(zrl::text::Format(u"ADO:  + %s cut to %d characters\n", zrl::text::FromUtf8(c.name.view()),
                                        static_cast<int>(kept.size())));
            buf.loadText(col, kept);
        } else if (std::holds_alternative<WStr>(cell)) {
            buf.loadNull(col, zrl::db::kStatusCantConvert);
        } else if (c.type == ColType::Double || c.type == ColType::Single) {
            const double v = std::holds_alternative<double>(cell) ? std::get<double>(cell)
                                                                  : static_cast<double>(std::get<std::int64_t>(cell));
            buf.loadReal(col, c.type == ColType::Single ? static_cast<double>(static_cast<float>(v)) : v);
        } else {
            std::int64_t v = std::holds_alternative<std::int64_t>(cell) ? std::get<std::int64_t>(cell)
                                                                        : std::llround(std::get<double>(cell));
            v = c.type == ColType::Int16 ? static_cast<std::int16_t>(v) : static_cast<std::int32_t>(v);
            buf.loadInteger(col, v);
        }
    }
}

// --- SQL text helpers -------------------------------------------------------------------------------------

void SJxDbBase::EditSqlStr(Query& query) {
    query.where();
}

WStr SJxDbBase::ConvEscapeStr(WStr text) {
    return zrl::db::ConvEscapeText(text);
}

// --- Units and raw material -------------------------------------------------------------------------------

void SJxDbBase::SetUnit(int mode) {
    impl_->unit = mode;
}
int SJxDbBase::GetUnit() const {
    return impl_->unit;
}
double SJxDbBase::ConvUnit(double value) const {
    return impl_->unit == 1 ? value / 1000.0 : value;
}
float SJxDbBase::ConvUnit(float value) const {
    return impl_->unit == 1 ? static_cast<float>(value / 1000.0) : value;
}
void SJxDbBase::SetCurrentRawName(const WStr& name) {
    impl_->rawName = name;
}
WStr SJxDbBase::GetCurrentRawName() const {
    return impl_->rawName;
}
void SJxDbBase::SetAdminGrp(const int& group) {
    impl_->adminGroup = group;
}
void SJxDbBase::SetEditFlag() {
    impl_->edited = true;
}

// --- Explicit-file mode -----------------------------------------------------------------------------------

void SJxDbBase::SetChangeDB(const int& on) {
    impl_->ChangeDB = on;
}
int SJxDbBase::GetChangeDB() const {
    return impl_->ChangeDB;
}

namespace {
std::size_t Slot(zrl::db::DbFile f) {
    return static_cast<std::size_t>(f);
}
} // namespace

void SJxDbBase::SetFormDbName(const WStr& path) {
    impl_->paths[Slot(zrl::db::DbFile::Form)] = path;
}
void SJxDbBase::SetMatrDbName(const WStr& path) {
    impl_->paths[Slot(zrl::db::DbFile::Matr)] = path;
}
void SJxDbBase::SetPropDbName(const WStr& path) {
    impl_->paths[Slot(zrl::db::DbFile::Prop)] = path;
}
void SJxDbBase::SetOptnDbName(const WStr& path) {
    impl_->paths[Slot(zrl::db::DbFile::Optn)] = path;
}
void SJxDbBase::SetEstmDbName(const WStr& path) {
    impl_->paths[Slot(zrl::db::DbFile::Estm)] = path;
}
void SJxDbBase::SetToolDbName(const WStr& path) {
    impl_->paths[Slot(zrl::db::DbFile::Tool)] = path;
}
void SJxDbBase::SetUserDbName(const WStr& path) {
    impl_->paths[Slot(zrl::db::DbFile::User)] = path;
}
void SJxDbBase::SetMchkDbName(const WStr& path) {
    impl_->paths[Slot(zrl::db::DbFile::Mchk)] = path;
}
WStr SJxDbBase::GetFormDbName() const {
    return impl_->paths[Slot(zrl::db::DbFile::Form)];
}
WStr SJxDbBase::GetMatrDbName() const {
    return impl_->paths[Slot(zrl::db::DbFile::Matr)];
}
WStr SJxDbBase::GetPropDbName() const {
    return impl_->paths[Slot(zrl::db::DbFile::Prop)];
}
WStr SJxDbBase::GetOptnDbName() const {
    return impl_->paths[Slot(zrl::db::DbFile::Optn)];
}
WStr SJxDbBase::GetEstmDbName() const {
    return impl_->paths[Slot(zrl::db::DbFile::Estm)];
}
WStr SJxDbBase::GetToolDbName() const {
    return impl_->paths[Slot(zrl::db::DbFile::Tool)];
}
WStr SJxDbBase::GetUserDbName() const {
    return impl_->paths[Slot(zrl::db::DbFile::User)];
}
WStr SJxDbBase::GetMchkDbName() const {
    return impl_->paths[Slot(zrl::db::DbFile::Mchk)];
}

void SJxDbBase::ReflectChangeDB(const SJxDbBase* other) {
    if (!other)
        return;
    impl_->ChangeDB = other->GetChangeDB();
    if (impl_->ChangeDB != 0)
        impl_->paths = other->impl_->paths;
}

// --- Helpers of table classes -----------------------------------------------------------------------------

const TableDef& SJxDbBase::Table() const {
    return impl_->table ? *impl_->table : NoTable();
}

RowBuffer& SJxDbBase::RowBuf() {
    if (!impl_->buffer)
        impl_->buffer = std::make_unique<RowBuffer>(NoTable());
    return *impl_->buffer;
}

const RowBuffer& SJxDbBase::RowBuf() const {
    return const_cast<SJxDbBase*>(this)->RowBuf();
}

std::size_t SJxDbBase::ColumnIndex(std::string_view name) const {
    const auto& columns = Table().columns;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.view() == name)
            return i;
    return NoColumn();
}

bool SJxDbBase::CheckRecord(const std::type_info& type) const {
    if (impl_->table && Table().record != nullptr && *Table().record == type)
        return true;
    OutputProviderError({kSqliteMisuse, impl_->table ? WStr(u"A record of another type was passed to the table class.")
                                                     : WStr(u"The object has no column table.")});
    return false;
}

std::size_t SJxDbBase::NoColumn() {
    return zrl::db::kNoField;
}

bool SJxDbBase::CheckColumn(std::size_t col) const {
    if (col < Table().columns.size() && col < RowBuf().size())
        return true;
    OutputProviderError({kSqliteMisuse, u"The table class has no such column."});
    return false;
}

Query SJxDbBase::CreateSelect(int withOrder) const {
    Query q = Query::SelectAll(Table().table);
    if (withOrder != 0)
        AppendOrder(q);
    return q;
}

void SJxDbBase::AppendOrder(Query& query) const {
    if (!Table().order.empty())
        query.orderBy(Table().order);
}

void SJxDbBase::AppendSearchRaw(Query& q, const void* criteria) const {
    std::vector<const Column*> flagged;
    for (const Column& c : Table().columns)
        if (c.flag != zrl::db::kNoField && c.field != zrl::db::kNoField && c.search != Search::None)
            flagged.push_back(&c);
    std::sort(flagged.begin(), flagged.end(), [](const Column* a, const Column* b) { return a->flag < b->flag; });

    for (const Column* c : flagged) {
        if (ReadAt<std::int32_t>(criteria, c->flag) == 0)
            continue;
        const auto number = [&](std::size_t offset) -> double {
            switch (c->type) {
            case ColType::Double:
                return ReadAt<double>(criteria, offset);
            case ColType::Single:
                return static_cast<double>(ReadAt<float>(criteria, offset));
            case ColType::Int16:
                return ReadAt<std::int16_t>(criteria, offset);
            default:
                return ReadAt<std::int32_t>(criteria, offset);
            }
        };
        const auto integer = [&](std::size_t offset) -> std::int64_t {
            return c->type == ColType::Int16 ? ReadAt<std::int16_t>(criteria, offset)
                                             : ReadAt<std::int32_t>(criteria, offset);
        };
        const bool hasEnd = c->rangeEnd != zrl::db::kNoField;
        switch (c->search) {
        case Search::Text: {
            bool complete = true;
            q.equals(c->name, WStr(FieldText(criteria, c->field, c->fieldChars, complete)));
            break;
        }
        case Search::Int:
            q.equals(c->name, integer(c->field));
            break;
        case Search::IntRange: {
            const std::int64_t v = integer(c->field);
            const std::int64_t to = hasEnd ? integer(c->rangeEnd) : v;
            v == to ? q.equals(c->name, v) : q.between(c->name, v, to);
            break;
        }
        case Search::YesNo:
            q.equals(c->name, static_cast<std::int64_t>(integer(c->field) != 0 ? -1 : 0));
            break;
        case Search::Real:
            if (c->type == ColType::Single)
                q.equalsSingle(c->name, number(c->field));
            else
                q.equals(c->name, number(c->field));
            break;
        case Search::RealTolerance: {
            const double v = number(c->field);
            q.between(c->name, v - kRangeTolerance, v + kRangeTolerance);
            break;
        }
        case Search::RealRange:
        case Search::RealRangeTolerance: {
            const double v = number(c->field);
            const double to = hasEnd ? number(c->rangeEnd) : v;
            if (std::fabs(v - to) >= kRangeTolerance)
                q.between(c->name, v, to);
            else if (c->search == Search::RealRange)
                q.equals(c->name, v);
            else
                q.between(c->name, v - kRangeTolerance, v + kRangeTolerance);
            break;
        }
        case Search::None:
            break;
        }
    }
}

LONG32 SJxDbBase::OpenBound(const Query& query) {
    const LONG32 result = Open(query);
    if (result != 0 && RecBinding(RowBuf()) != 1)
        return 0;
    return result;
}

LONG32 SJxDbBase::SerchBound(const Query& query) {
    const LONG32 result = SerchRecord(query);
    if (result != 0 && RecBinding(RowBuf()) != 1)
        return 0;
    return result;
}

LONG32 SJxDbBase::ReadRecordRaw(void* record) const {
    const auto& columns = Table().columns;
    for (std::size_t col = 0; col < columns.size(); ++col) {
        const Column& c = columns[col];
        if (c.field == zrl::db::kNoField)
            continue;
        switch (c.type) {
        case ColType::Text: {
            auto* p = reinterpret_cast<char16_t*>(static_cast<char*>(record) + c.field);
            WStr text;
            GetField(col, text);
            const std::u16string_view kept = zrl::text::CutAtCharacter(text, c.fieldChars - 1u);
            std::fill(std::copy(kept.begin(), kept.end(), p), p + c.fieldChars, u'\0');
            break;
        }
        case ColType::Int16: {
            std::int16_t v = 0;
            GetField(col, v);
            WriteAt(record, c.field, v);
            break;
        }
        case ColType::Int32:
        case ColType::YesNo: {
            auto v = ReadAt<std::int32_t>(record, c.field);
            GetField(col, v);
            WriteAt(record, c.field, v);
            break;
        }
        case ColType::Double: {
            double v = 0;
            GetField(col, v);
            WriteAt(record, c.field, v);
            break;
        }
        case ColType::Single: {
            float v = 0;
            GetField(col, v);
            WriteAt(record, c.field, v);
            break;
        }
        }
    }
    return 1;
}

bool SJxDbBase::FillBufferRaw(const void* record) {
    RowBuffer& buf = RowBuf();
    const auto& columns = Table().columns;
    bool ok = true;
    for (std::size_t col = 0; col < columns.size(); ++col) {
        const Column& c = columns[col];
        if (c.field == zrl::db::kNoField) {
            // Filled by the class; never left holding the values of another row.
            c.type == ColType::Text                                    ? static_cast<void>(buf.setText(col, u""))
            : (c.type == ColType::Double || c.type == ColType::Single) ? buf.setReal(col, 0.0)
                                                                       : buf.setInteger(col, 0);
            continue;
        }
        switch (c.type) {
        case ColType::Text: {
            bool complete = true;
            const auto text = FieldText(record, c.field, c.fieldChars, complete);
            ok = complete && buf.setText(col, text) && ok;
            break;
        }
        case ColType::Int16:
            buf.setInteger(col, ReadAt<std::int16_t>(record, c.field));
            break;
        case ColType::Int32:
        case ColType::YesNo:
            buf.setInteger(col, ReadAt<std::int32_t>(record, c.field));
            break;
        case ColType::Double:
            buf.setReal(col, ReadAt<double>(record, c.field));
            break;
        case ColType::Single:
            buf.setReal(col, static_cast<double>(ReadAt<float>(record, c.field)));
            break;
        }
    }
    if (!ok)
        Trace(u"ADO:  + a text does not fit its column: the row is refused\n");
    return ok;
}

LONG32 SJxDbBase::EditFromRecordRaw(const void* record) {
    const auto& columns = Table().columns;
    bool ok = true;
    for (std::size_t col = 0; col < columns.size(); ++col)
        if (columns[col].field != zrl::db::kNoField)
            ok = EditFieldFromRecord(col, record) == 1 && ok;
    return ok ? 1 : 0;
}

LONG32 SJxDbBase::EditFieldFromRecord(std::size_t col, const void* record) {
    const Column& c = Table().columns[col];
    switch (c.type) {
    case ColType::Text: {
        bool complete = true;
        const auto text = FieldText(record, c.field, c.fieldChars, complete);
        return complete ? EditField(col, WStr(text)) : 0;
    }
    case ColType::Int16:
        return EditField(col, ReadAt<std::int16_t>(record, c.field));
    case ColType::Int32:
    case ColType::YesNo:
        return EditField(col, ReadAt<std::int32_t>(record, c.field));
    case ColType::Double:
        return EditField(col, ReadAt<double>(record, c.field));
    case ColType::Single:
        return EditField(col, ReadAt<float>(record, c.field));
    }
    return 0;
}

LONG32 SJxDbBase::GetField(std::size_t col, WStr& out) const {
    if (!CheckColumn(col))
        return 0;
    const RowBuffer& buf = RowBuf();
    out = buf.hasValue(col) ? WStr(buf.text(col)) : WStr();
    return 1;
}

LONG32 SJxDbBase::GetField(std::size_t col, std::int16_t& out) const {
    if (!CheckColumn(col))
        return 0;
    const RowBuffer& buf = RowBuf();
    out = buf.hasValue(col) ? static_cast<std::int16_t>(buf.integer(col)) : std::int16_t{0};
    return 1;
}

LONG32 SJxDbBase::GetField(std::size_t col, std::int32_t& out) const {
    if (!CheckColumn(col))
        return 0;
    const RowBuffer& buf = RowBuf();
    if (Table().columns[col].type == ColType::YesNo) {
        if (buf.hasValue(col))
            out = buf.integer(col) == -1 ? 1 : 0;
        return 1;
    }
    out = buf.hasValue(col) ? static_cast<std::int32_t>(buf.integer(col)) : 0;
    return 1;
}

LONG32 SJxDbBase::GetField(std::size_t col, double& out) const {
    if (!CheckColumn(col))
        return 0;
    const RowBuffer& buf = RowBuf();
    const double v = buf.hasValue(col) ? buf.real(col) : 0.0;
    out = Table().columns[col].unit ? ConvUnit(v) : v;
    return 1;
}

LONG32 SJxDbBase::GetField(std::size_t col, float& out) const {
    if (!CheckColumn(col))
        return 0;
    const RowBuffer& buf = RowBuf();
    const auto v = buf.hasValue(col) ? static_cast<float>(buf.real(col)) : 0.0F;
    out = Table().columns[col].unit ? ConvUnit(v) : v;
    return 1;
}

LONG32 SJxDbBase::EditField(std::size_t col, const WStr& value) {
    if (!CheckColumn(col))
        return 0;
    if (!RowBuf().setText(col, value)) {
        Trace(u"ADO:  + a text does not fit its column: the edit is refused\n");
        return 0;
    }
    SetEditFlag();
    return Update(RowBuf());
}

LONG32 SJxDbBase::EditField(std::size_t col, std::int16_t value) {
    return EditField(col, static_cast<std::int32_t>(value));
}

LONG32 SJxDbBase::EditField(std::size_t col, std::int32_t value) {
    if (!CheckColumn(col))
        return 0;
    RowBuf().setInteger(col, value);
    SetEditFlag();
    return Update(RowBuf());
}

LONG32 SJxDbBase::EditField(std::size_t col, double value) {
    if (!CheckColumn(col))
        return 0;
    // Lengths handed out in metres go back in millimetres.
    RowBuf().setReal(col, Table().columns[col].unit && impl_->unit == 1 ? value * 1000.0 : value);
    SetEditFlag();
    return Update(RowBuf());
}

LONG32 SJxDbBase::EditField(std::size_t col, float value) {
    return EditField(col, static_cast<double>(value));
}

#include "datastore/core/internal/Connection.h"

#include "platform/text/Utf.h"

#include <sqlite3.h>

#include <atomic>
#include <utility>

namespace zrl::db::internal {

// Owns one prepared statement: moved, never copied, so it is finalized exactly once.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& other) noexcept : stmt(std::exchange(other.stmt, nullptr)) {}
    Statement& operator=(Statement&& other) noexcept {
        if (this != &other) {
            sqlite3_finalize(stmt);
            stmt = std::exchange(other.stmt, nullptr);
        }
        return *this;
    }
    ~Statement() { sqlite3_finalize(stmt); }
};

namespace {

constexpr int kBusyTimeoutMs = 60000;
std::atomic<std::uint64_t> preparedStatements{0};

WStr FromEngine(const char* text) {
    return text ? zrl::text::FromUtf8(text) : WStr();
}

int Bind(sqlite3_stmt* stmt, const std::vector<SqlValue>& params) {
    int rc = SQLITE_OK;
    for (std::size_t i = 0; i < params.size() && rc == SQLITE_OK; ++i) {
        const int index = static_cast<int>(i + 1);
        const SqlValue& v = params[i];
        if (const auto* n = std::get_if<std::int64_t>(&v))
            rc = sqlite3_bind_int64(stmt, index, *n);
        else if (const auto* d = std::get_if<double>(&v))
            rc = sqlite3_bind_double(stmt, index, *d);
        else if (const auto* t = std::get_if<WStr>(&v))
            rc = sqlite3_bind_text16(stmt, index, t->data(), static_cast<int>(t->size() * sizeof(char16_t)),
                                     SQLITE_TRANSIENT);
        else
            rc = sqlite3_bind_null(stmt, index);
    }
    return rc;
}

Cell ReadCell(sqlite3_stmt* stmt, int col) {
    switch (sqlite3_column_type(stmt, col)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int64(stmt, col);
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, col);
    case SQLITE_TEXT: {
        const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(stmt, col));
        const int bytes = sqlite3_column_bytes16(stmt, col);
        return text ? WStr(text, static_cast<std::size_t>(bytes) / sizeof(char16_t)) : WStr();
    }
    case SQLITE_BLOB:
        return Unreadable{};
    default:
        return std::monostate{};
    }
}

} // namespace

bool IsBusy(const DbError& error) {
    const int primary = error.code & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::unique_ptr<Connection> Connection::open(const WStr& path, bool create, DbError& error) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const std::string utf8 = zrl::text::ToUtf8(path);
    int rc = sqlite3_open_v2(utf8.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        error.code = db ? sqlite3_extended_errcode(db) : rc;
        error.message = db ? FromEngine(sqlite3_errmsg(db)) : FromEngine(sqlite3_errstr(rc));
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // No double-quoted text literals; no changes to the file other than through SQL.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // Functions and virtual tables are never run from the schema of a file (its views and triggers).
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    return std::unique_ptr<Connection>(new Connection(db));
}

Connection::~Connection() {
    sqlite3_close(db_);
}

DbError Connection::lastError(int code) const {
    DbError e;
    e.code = code != SQLITE_OK ? sqlite3_extended_errcode(db_) : 0;
    if (e.code == 0)
        e.code = code;
    e.message = FromEngine(sqlite3_errmsg(db_));
    return e;
}

bool Connection::prepare(const std::string& sql, const std::vector<SqlValue>& params, Statement& st,
                         DbError& error) const {
    const char* tail = nullptr;
    ++preparedStatements;
    int rc = sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), 0, &st.stmt, &tail);
    if (rc == SQLITE_OK && tail && *tail) {
        error = {SQLITE_MISUSE, u"more than one statement"};
        return false;
    }
    if (rc == SQLITE_OK)
        rc = Bind(st.stmt, params);
    if (rc != SQLITE_OK) {
        error = lastError(rc);
        return false;
    }
    return true;
}

std::uint64_t Connection::PreparedStatements() {
    return preparedStatements.load();
}

bool Connection::checkNoForeignObjects(DbError& error) {
    Statement st;
    if (!prepare("SELECT type, name FROM sqlite_schema WHERE type IN ('trigger', 'view') ORDER BY name", {}, st, error))
        return false;
    const int rc = sqlite3_step(st.stmt);
    if (rc == SQLITE_ROW) {
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 0));
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 1));
        error = {SQLITE_AUTH, u"The file holds a " + FromEngine(type) + u" \"" + FromEngine(name) +
                                  u"\" that the schema does not define; it is not opened."};
        return false;
    }
    if (rc != SQLITE_DONE) {
        error = lastError(rc);
        return false;
    }
    return true;
}

bool Connection::select(const Query& query, ResultSet& out, DbError& error) {
    Statement st;
    if (!prepare(query.sql(), query.params(), st, error))
        return false;
    int rc = SQLITE_OK;
    const int columns = sqlite3_column_count(st.stmt);
    out.declaredTypes.clear();
    out.columnNames.clear();
    for (int c = 1; c < columns; ++c) {
        const char* decl = sqlite3_column_decltype(st.stmt, c);
        out.declaredTypes.emplace_back(decl ? decl : "");
        const char* name = sqlite3_column_name(st.stmt, c);
        out.columnNames.emplace_back(name ? name : "");
    }
    out.rows.clear();
    while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {
        StoredRow row;
        row.rowid = sqlite3_column_int64(st.stmt, 0);
        row.cells.reserve(static_cast<std::size_t>(columns > 0 ? columns - 1 : 0));
        for (int c = 1; c < columns; ++c)
            row.cells.push_back(ReadCell(st.stmt, c));
        row.stored = row.cells;
        out.rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        error = lastError(rc);
        out.rows.clear();
        return false;
    }
    return true;
}

bool Connection::rows(const std::string& sql, const std::vector<SqlValue>& params, std::vector<std::vector<Cell>>& out,
                      DbError& error) {
    out.clear();
    Statement st;
    if (!prepare(sql, params, st, error))
        return false;
    const int columns = sqlite3_column_count(st.stmt);
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {
        std::vector<Cell> row;
        for (int c = 0; c < columns; ++c)
            row.push_back(ReadCell(st.stmt, c));
        out.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        error = lastError(rc);
        out.clear();
        return false;
    }
    return true;
}

bool Connection::run(const std::string& sql, const std::vector<SqlValue>& params, DbError& error, int* changes,
                     std::int64_t* rowid) {
    Statement st;
    if (!prepare(sql, params, st, error))
        return false;
    const int rc = sqlite3_step(st.stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        error = lastError(rc);
        return false;
    }
    if (changes)
        *changes = sqlite3_changes(db_);
    if (rowid)
        *rowid = sqlite3_last_insert_rowid(db_);
    return true;
}

} // namespace zrl::db::internal

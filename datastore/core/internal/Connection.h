// The one place that talks to SQLite: a connection to one database file, a query read whole into memory,
// and single statements with bound values. Nothing here reports to the user; callers turn `DbError`s
// into the layer's reports.
#pragma once

#include "datastore/core/Query.h"
#include "platform/base/Export.h"
#include "platform/text/WStr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace zrl::db::internal {

struct DbError {
    int code = 0; // extended result code
    WStr message; // the engine's message
};

// The file was busy or locked beyond the wait: the one failure worth trying again.
bool IsBusy(const DbError& error);

// A stored value that no bound type can take (a blob).
struct Unreadable {};
using Cell = std::variant<std::monostate, std::int64_t, double, WStr, Unreadable>;

struct StoredRow {
    std::int64_t rowid = 0;
    std::vector<Cell> cells;  // the values the cursor shows, with edits not yet written
    std::vector<Cell> stored; // the values as the file held them when last read or written
};

struct ResultSet {
    std::vector<std::string> declaredTypes; // per column after the row id
    std::vector<std::string> columnNames;   // per column after the row id
    std::vector<StoredRow> rows;
};

struct Statement;

class Connection {
public:
    // Opens an existing file for reading and writing (read-only when the file is write-protected). Never
    // creates a file unless `create` is set. Null on failure, with `error` set.
    static std::unique_ptr<Connection> open(const WStr& path, bool create, DbError& error);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // False, with `error` naming it, when the file holds a trigger or a view: the schema defines none, so
    // such an object came with a file from outside (a restored copy, a user's file) and is not run.
    bool checkNoForeignObjects(DbError& error);

    // Runs a query whose first column is the row id and reads every row.
    bool select(const Query& query, ResultSet& out, DbError& error);

    // Runs a statement and reads every column of every row it gives (catalog queries, pragmas).
    bool rows(const std::string& sql, const std::vector<SqlValue>& params, std::vector<std::vector<Cell>>& out,
              DbError& error);

    // The statements prepared by every connection of the process so far (to count the tries of a query).
    ZRL_EXPORT static std::uint64_t PreparedStatements();

    // Runs one statement with bound values. `changes` receives the number of rows changed, `rowid` the row
    // id of an inserted row.
    bool run(const std::string& sql, const std::vector<SqlValue>& params, DbError& error, int* changes = nullptr,
             std::int64_t* rowid = nullptr);

private:
    explicit Connection(sqlite3* db) : db_(db) {}
    DbError lastError(int code) const;
    // Prepares the one statement of `sql` with its values bound into `st`; false with `error` set when the text
    // holds more than one statement or the engine refuses it.
    bool prepare(const std::string& sql, const std::vector<SqlValue>& params, Statement& st, DbError& error) const;

    sqlite3* db_;
};

} // namespace zrl::db::internal

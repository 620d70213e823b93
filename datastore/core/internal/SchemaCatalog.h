// The catalog of one database file: its tables and their columns as the file holds them, and the changes of
// layout the schema upgrades make (a column appended, a table created). Names compare exactly, as the
// catalog gives them; every change is a statement on the catalog's connection, so a caller that opens a
// transaction there makes a group of changes all or nothing.
#pragma once

#include "datastore/core/TableDef.h"
#include "datastore/core/internal/Connection.h"

#include <string>
#include <string_view>
#include <vector>

namespace zrl::db::internal {

// The column types of a layout change: Yes/No, 16-bit, 32-bit, real, text of a given width.
enum class CatalogType { Boolean, SmallInt, Integer, Double, VarWChar };

struct CatalogColumn {
    std::string name;
    CatalogType type = CatalogType::Integer;
    int size = 0;          // characters of a text column, 0 for the others
    bool nullable = false; // only text columns are nullable; the others get the default 0
};

struct CatalogTable {
    std::string type; // "TABLE", "VIEW" or "SYSTEM TABLE"
    std::string name;
};

class SchemaCatalog {
public:
    explicit SchemaCatalog(Connection& db) : db_(db) {}

    bool tables(std::vector<CatalogTable>& out, DbError& error);
    // The column names of a table, in column order.
    bool columns(std::string_view table, std::vector<std::string>& out, DbError& error);
    // Whether a table of that exact name and of type "TABLE" exists.
    bool hasTable(std::string_view table, bool& found, DbError& error);
    bool hasColumn(std::string_view table, std::string_view column, bool& found, DbError& error);

    bool appendColumn(std::string_view table, const CatalogColumn& column, DbError& error);
    bool createTable(std::string_view table, const std::vector<CatalogColumn>& columns, DbError& error);

    // The column in the form of the schema's own tables (Schema.h), for a column of a column table.
    static CatalogColumn FromSchema(const Column& column);

    Connection& connection() { return db_; }

private:
    Connection& db_;
};

// `name` as a quoted identifier.
std::string QuoteName(std::string_view name);

} // namespace zrl::db::internal

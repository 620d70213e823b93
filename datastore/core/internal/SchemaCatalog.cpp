#include "datastore/core/internal/SchemaCatalog.h"

#include "platform/text/Utf.h"

namespace zrl::db::internal {

namespace {

std::string TextOf(const Cell& cell) {
    if (const auto* t = std::get_if<WStr>(&cell))
        return zrl::text::ToUtf8(*t);
    return {};
}

std::string ColumnSql(const CatalogColumn& c) {
    std::string sql = QuoteName(c.name);
    switch (c.type) {
    case CatalogType::VarWChar:
        sql += " TEXT COLLATE NOCASE";
        break;
    case CatalogType::Double:
        sql += " REAL";
        break;
    default:
        sql += " INTEGER";
        break;
    }
    // A column that may not be NULL needs a default to be appended to a table that has rows.
    if (!c.nullable)
        sql += c.type == CatalogType::VarWChar ? " NOT NULL DEFAULT ''" : " NOT NULL DEFAULT 0";
    return sql;
}

} // namespace

std::string QuoteName(std::string_view name) {
    std::string out = "\"";
    for (const char ch : name) {
        if (ch == '"')
            out += '"';
        out += ch;
    }
    out += '"';
    return out;
}

bool SchemaCatalog::tables(std::vector<CatalogTable>& out, DbError& error) {
    std::vector<std::vector<Cell>> rows;
    if (!db_.rows("SELECT type, name FROM sqlite_schema WHERE type IN ('table', 'view') ORDER BY rowid", {}, rows,
                  error))
        return false;
    out.clear();
    for (const auto& row : rows) {
        CatalogTable t{TextOf(row[0]) == "view" ? "VIEW" : "TABLE", TextOf(row[1])};
        if (t.name.rfind("sqlite_", 0) == 0)
            t.type = "SYSTEM TABLE";
        out.push_back(std::move(t));
    }
    return true;
}

bool SchemaCatalog::columns(std::string_view table, std::vector<std::string>& out, DbError& error) {
    std::vector<std::vector<Cell>> rows;
    if (!db_.rows("SELECT name FROM pragma_table_info(?)", {zrl::text::FromUtf8(table)}, rows, error))
        return false;
    out.clear();
    for (const auto& row : rows)
        out.push_back(TextOf(row[0]));
    return true;
}

bool SchemaCatalog::hasTable(std::string_view table, bool& found, DbError& error) {
    std::vector<CatalogTable> all;
    if (!tables(all, error))
        return false;
    found = false;
    for (const CatalogTable& t : all)
        found = found || (t.type == "TABLE" && t.name == table);
    return true;
}

bool SchemaCatalog::hasColumn(std::string_view table, std::string_view column, bool& found, DbError& error) {
    std::vector<std::string> names;
    if (!columns(table, names, error))
        return false;
    found = false;
    for (const std::string& n : names)
        found = found || n == column;
    return true;
}

bool SchemaCatalog::appendColumn(std::string_view table, const CatalogColumn& column, DbError& error) {
    return db_.run("ALTER TABLE " + QuoteName(table) + " ADD COLUMN " + ColumnSql(column), {}, error);
}

bool SchemaCatalog::createTable(std::string_view table, const std::vector<CatalogColumn>& columns, DbError& error) {
    std::string sql = "CREATE TABLE " + QuoteName(table) + " (";
    for (std::size_t i = 0; i < columns.size(); ++i)
        sql += (i ? ", " : "") + ColumnSql(columns[i]);
    sql += ")";
    return db_.run(sql, {}, error);
}

CatalogColumn SchemaCatalog::FromSchema(const Column& column) {
    CatalogColumn c;
    c.name = std::string(column.name.view());
    c.nullable = true; // the schema's columns are nullable; writes never store NULL
    switch (column.type) {
    case ColType::Text:
        c.type = CatalogType::VarWChar;
        c.size = column.chars > 0 ? column.chars - 1 : 0;
        break;
    case ColType::Double:
    case ColType::Single:
        c.type = CatalogType::Double;
        break;
    case ColType::Int16:
        c.type = CatalogType::SmallInt;
        break;
    case ColType::YesNo:
        c.type = CatalogType::Boolean;
        break;
    default:
        c.type = CatalogType::Integer;
        break;
    }
    return c;
}

} // namespace zrl::db::internal

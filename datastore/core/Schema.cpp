#include "datastore/core/Schema.h"

#include "datastore/core/TableRegistry.h"
#include "datastore/core/internal/Connection.h"
#include "platform/text/Format.h"
#include "platform/text/Str.h"
#include "platform/text/Utf.h"

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zrl::db {

namespace {

WStr Wide(std::string_view text) {
    return zrl::text::FromUtf8(text);
}

bool SameLayout(const TableDef& a, const TableDef& b) {
    if (a.columns.size() != b.columns.size())
        return false;
    for (std::size_t i = 0; i < a.columns.size(); ++i)
        if (a.columns[i].name.view() != b.columns[i].name.view() || a.columns[i].type != b.columns[i].type)
            return false;
    return true;
}

// The stored value of one seed value in a column; false with `error` set when it does not fit the column.
bool SeedCell(const Column& c, const SeedValue& seed, SqlValue& out, WStr& error) {
    const SqlValue& v = seed.value();
    if (std::holds_alternative<std::monostate>(v)) {
        out = v;
        return true;
    }
    switch (c.type) {
    case ColType::Text:
        if (const auto* t = std::get_if<WStr>(&v)) {
            if (c.chars != 0 && t->size() >= c.chars) {
                error = u"text longer than the column";
                return false;
            }
            out = *t;
            return true;
        }
        break;
    case ColType::Double:
    case ColType::Single: {
        double d = 0;
        if (const auto* i = std::get_if<std::int64_t>(&v))
            d = static_cast<double>(*i);
        else if (const auto* r = std::get_if<double>(&v))
            d = *r;
        else
            break;
        out = c.type == ColType::Single ? static_cast<double>(static_cast<float>(d)) : d;
        return true;
    }
    default:
        if (const auto* i = std::get_if<std::int64_t>(&v)) {
            if (c.type == ColType::YesNo)
                out = std::int64_t{*i != 0 ? -1 : 0};
            else if (c.type == ColType::Int16 && (*i < -32768 || *i > 32767))
                break;
            else
                out = *i;
            return true;
        }
        break;
    }
    error = u"value of the wrong kind for the column";
    return false;
}

bool Fill(internal::Connection& db, const TableDef& def, SeedFn seed, WStr& error) {
    internal::DbError e;
    if (!db.run(CreateTableSql(def), {}, e)) {
        error = Wide(def.table.view()) + u": " + e.message;
        return false;
    }
    if (!seed)
        return true;
    std::string insert = "INSERT INTO ";
    insert += def.table.view();
    insert += " VALUES (";
    for (std::size_t i = 0; i < def.columns.size(); ++i)
        insert += i ? ", ?" : "?";
    insert += ")";
    const std::vector<SeedRow> rows = seed();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto where = [&](std::size_t col) {
            return zrl::text::Format(u"%s row %d column %d: ", Wide(def.table.view()), static_cast<int>(r + 1),
                                     static_cast<int>(col + 1));
        };
        if (rows[r].size() != def.columns.size()) {
            error = where(rows[r].size()) + u"the row does not have one value per column";
            return false;
        }
        std::vector<SqlValue> params(def.columns.size());
        for (std::size_t col = 0; col < def.columns.size(); ++col) {
            WStr why;
            if (!SeedCell(def.columns[col], rows[r][col], params[col], why)) {
                error = where(col) + why;
                return false;
            }
        }
        if (!db.run(insert, params, e)) {
            error = where(0) + e.message;
            return false;
        }
    }
    return true;
}

} // namespace

std::string CreateTableSql(const TableDef& table) {
    std::string sql = "CREATE TABLE ";
    sql += table.table.view();
    sql += " (";
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const Column& c = table.columns[i];
        sql += i ? ", " : "";
        sql += c.name.view();
        switch (c.type) {
        case ColType::Text:
            sql += " TEXT COLLATE NOCASE";
            break;
        case ColType::Double:
        case ColType::Single:
            sql += " REAL";
            break;
        default:
            sql += " INTEGER";
            break;
        }
    }
    sql += ")";
    return sql;
}

CreateResult CreateDatabaseFile(DbFile file, const WStr& path, WStr* error) {
    WStr why;
    const auto fail = [&](WStr text) {
        if (error)
            *error = std::move(text);
        return CreateResult::Failed;
    };
    const fs::path target(path);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(target, ec)))
        return CreateResult::Exists;

    // The tables of the file, each once.
    std::vector<RegisteredTable> tables;
    for (const RegisteredTable& t : RegisteredTables(file)) {
        bool seen = false;
        for (const RegisteredTable& u : tables) {
            if (!zrl::text::EqualNoCase(Wide(u.table().table.view()), Wide(t.table().table.view())))
                continue;
            if (!SameLayout(u.table(), t.table()))
                return fail(u"two layouts are registered for " + Wide(t.table().table.view()));
            seen = true;
        }
        if (!seen)
            tables.push_back(t);
    }

    // Built under a temporary name beside the target, then put in place only if the target is still free.
    static int counter = 0;
    const fs::path temp = target.parent_path() / (target.filename().string() + ".new-" + std::to_string(::getpid()) +
                                                  "-" + std::to_string(++counter));
    fs::remove(temp, ec);
    {
        internal::DbError e;
        auto db = internal::Connection::open(temp.u16string(), true, e);
        if (!db)
            return fail(path + u": " + e.message);
        bool ok = db->run("PRAGMA user_version = 16", {}, e) && db->run("BEGIN", {}, e);
        if (!ok)
            why = e.message;
        for (const RegisteredTable& t : tables)
            ok = ok && Fill(*db, t.table(), t.seed, why);
        ok = ok && db->run("COMMIT", {}, e);
        if (!ok) {
            db.reset();
            fs::remove(temp, ec);
            return fail(why.empty() ? e.message : why);
        }
    }
    const int linked = ::link(temp.c_str(), target.c_str());
    const int linkErrno = errno;
    fs::remove(temp, ec);
    if (linked != 0)
        return linkErrno == EEXIST ? CreateResult::Exists : fail(path + u": the file cannot be put in place");
    return CreateResult::Created;
}

} // namespace zrl::db

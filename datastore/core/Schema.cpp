#include "datastore/core/Schema.h"

#include "datastore/core/TableRegistry.h"
#include "datastore/core/internal/Connection.h"
#include "datastore/core/internal/SchemaCatalog.h"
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

// The tables of the file, each once; false when two layouts are registered for one table.
bool UniqueTables(DbFile file, std::vector<RegisteredTable>& tables, WStr& error) {
    tables.clear();
    for (const RegisteredTable& t : RegisteredTables(file)) {
        bool seen = false;
        for (const RegisteredTable& u : tables) {
            if (!zrl::text::EqualNoCase(Wide(u.table().table.view()), Wide(t.table().table.view())))
                continue;
            if (!SameLayout(u.table(), t.table())) {
                error = u"two layouts are registered for " + Wide(t.table().table.view());
                return false;
            }
            seen = true;
        }
        if (!seen)
            tables.push_back(t);
    }
    return true;
}

// A name as the file stores it: without the square brackets that quote a name holding a hyphen in SQL text.
std::string_view BareName(std::string_view name) {
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']')
        return name.substr(1, name.size() - 2);
    return name;
}

bool SameName(std::string_view a, std::string_view b) {
    return zrl::text::EqualNoCase(Wide(BareName(a)), Wide(BareName(b)));
}

// The value an existing row gets in an appended column: the first seed row's, else empty text or 0.
SqlValue AppendedValue(const RegisteredTable& t, std::size_t col) {
    const Column& c = t.table().columns[col];
    if (t.seed) {
        const std::vector<SeedRow> rows = t.seed();
        SqlValue v;
        WStr ignored;
        if (!rows.empty() && col < rows[0].size() && SeedCell(c, rows[0][col], v, ignored) &&
            !std::holds_alternative<std::monostate>(v))
            return v;
    }
    if (c.type == ColType::Text)
        return WStr();
    if (c.type == ColType::Double || c.type == ColType::Single)
        return 0.0;
    return std::int64_t{0};
}

// Whether the file is a sound database of this system; `reason` says why not.
bool SoundFile(internal::Connection& db, WStr& reason) {
    internal::DbError e;
    std::vector<std::vector<internal::Cell>> rows;
    if (!db.rows("PRAGMA quick_check", {}, rows, e)) {
        reason = e.message;
        return false;
    }
    const WStr* first = rows.empty() || rows[0].empty() ? nullptr : std::get_if<WStr>(&rows[0][0]);
    if (!first || *first != u"ok") {
        reason = first ? *first : WStr(u"the integrity check gave no answer");
        return false;
    }
    if (!db.checkNoForeignObjects(e)) {
        reason = e.message;
        return false;
    }
    return true;
}

} // namespace

UpgradeReport UpgradeDatabaseFile(DbFile file, const WStr& path, bool checkOnly) {
    UpgradeReport out;
    const auto stop = [&](UpgradeResult result, WStr reason) {
        out.result = result;
        out.reason = std::move(reason);
        out.changes.clear();
        return out;
    };
    std::error_code ec;
    const auto size = fs::file_size(fs::path(path), ec);
    if (ec)
        return stop(UpgradeResult::Damaged, u"the file cannot be read (" + Wide(ec.message()) + u")");
    if (::access(fs::path(path).c_str(), R_OK | W_OK) != 0)
        return stop(UpgradeResult::Unreadable, u"the file cannot be read and written (" +
                                                   Wide(std::error_code(errno, std::generic_category()).message()) +
                                                   u")");
    if (size == 0)
        return stop(UpgradeResult::Damaged, u"the file is empty");
    internal::DbError e;
    auto db = internal::Connection::open(path, false, e);
    if (!db)
        return stop(UpgradeResult::Damaged, e.message);
    WStr why;
    if (!SoundFile(*db, why))
        return stop(UpgradeResult::Damaged, why);

    std::vector<RegisteredTable> tables;
    if (!UniqueTables(file, tables, why))
        return stop(UpgradeResult::Failed, why);
    internal::SchemaCatalog catalog(*db);
    std::vector<internal::CatalogTable> present;
    if (!catalog.tables(present, e))
        return stop(UpgradeResult::Damaged, e.message);

    // What is missing, found before anything is written.
    struct Append {
        const RegisteredTable* table;
        std::string stored; // the table's name as the file has it
        std::size_t from;   // the first missing column
    };
    std::vector<const RegisteredTable*> creates;
    std::vector<Append> appends;
    for (const RegisteredTable& t : tables) {
        const TableDef& def = t.table();
        const internal::CatalogTable* found = nullptr;
        for (const internal::CatalogTable& p : present)
            if (SameName(p.name, def.table.view()))
                found = &p;
        if (!found) {
            creates.push_back(&t);
            continue;
        }
        if (found->type != "TABLE")
            return stop(UpgradeResult::Damaged, Wide(found->name) + u" is not a table");
        std::vector<std::string> columns;
        if (!catalog.columns(found->name, columns, e))
            return stop(UpgradeResult::Damaged, e.message);
        for (std::size_t i = 0; i < columns.size() && i < def.columns.size(); ++i)
            if (!SameName(columns[i], def.columns[i].name.view()))
                return stop(UpgradeResult::Failed,
                            zrl::text::Format(u"the table %s holds the column %s where %s is expected; its layout "
                                              u"cannot be extended",
                                              Wide(found->name), Wide(columns[i]), Wide(def.columns[i].name.view())));
        if (columns.size() < def.columns.size())
            appends.push_back({&t, found->name, columns.size()});
    }
    if (creates.empty() && appends.empty())
        return out;
    if (checkOnly) {
        for (const RegisteredTable* t : creates)
            out.changes.push_back(u"table " + Wide(t->table().table.view()));
        for (const Append& a : appends)
            for (std::size_t col = a.from; col < a.table->table().columns.size(); ++col)
                out.changes.push_back(u"column " + Wide(a.stored) + u"." +
                                      Wide(a.table->table().columns[col].name.view()));
        return out;
    }

    bool ok = db->run("BEGIN IMMEDIATE", {}, e);
    why = ok ? WStr() : e.message;
    for (const RegisteredTable* t : creates) {
        ok = ok && Fill(*db, t->table(), t->seed, why);
        if (ok)
            out.changes.push_back(u"table " + Wide(t->table().table.view()));
    }
    for (const Append& a : appends) {
        const TableDef& def = a.table->table();
        for (std::size_t col = a.from; ok && col < def.columns.size(); ++col) {
            const std::string name(def.columns[col].name.view());
            ok = catalog.appendColumn(a.stored, internal::SchemaCatalog::FromSchema(def.columns[col]), e) &&
                 db->run("UPDATE " + internal::QuoteName(a.stored) + " SET " + internal::QuoteName(name) + " = ?",
                         {AppendedValue(*a.table, col)}, e);
            if (ok)
                out.changes.push_back(u"column " + Wide(a.stored) + u"." + Wide(name));
            else
                why = Wide(a.stored) + u"." + Wide(name) + u": " + e.message;
        }
    }
    ok = ok && db->run("COMMIT", {}, e);
    if (!ok) {
        internal::DbError ignored;
        (void)db->run("ROLLBACK", {}, ignored); // nothing of the changes stays; the reason is the first failure
        return stop(UpgradeResult::Failed, why.empty() ? e.message : why);
    }
    out.result = UpgradeResult::Upgraded;
    return out;
}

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
        if (c.unique)
            sql += " UNIQUE";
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

    std::vector<RegisteredTable> tables;
    if (!UniqueTables(file, tables, why))
        return fail(why);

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

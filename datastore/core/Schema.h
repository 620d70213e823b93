// The schema of the database files, generated from the registered column tables (TableRegistry.h), and
// the creation of a database file from schema and seed rows.
#pragma once

#include "datastore/core/DbFile.h"
#include "datastore/core/TableDef.h"
#include "platform/base/Export.h"
#include "platform/text/WStr.h"

#include <string>
#include <vector>

namespace zrl::db {

// "CREATE TABLE <table> (<column> <type>, ...)": text columns TEXT COLLATE NOCASE, whole numbers and Yes/No
// INTEGER, reals REAL; no keys, no indexes.
ZRL_EXPORT std::string CreateTableSql(const TableDef& table);

enum class CreateResult { Created, Exists, Failed };

// Creates the database file `path` (UTF-16 path) with every registered table of `file` and their seed rows.
// An existing file is never touched (`Exists`). The file appears complete or not at all. `error` receives
// the reason of a failure.
ZRL_EXPORT CreateResult CreateDatabaseFile(DbFile file, const WStr& path, WStr* error = nullptr);

// What `UpgradeDatabaseFile` found and did.
enum class UpgradeResult {
    Current,    // every registered table and column is there; nothing was written
    Upgraded,   // missing tables (with their seed rows) and missing trailing columns were added
    Damaged,    // the file is not a sound database of this system (empty, not a database, corrupt, or holding
                // triggers or views); nothing was written
    Unreadable, // this user may not read and write the file; nothing was written
    Failed,     // a table has a layout that cannot be extended, or a change failed; nothing was written
};

struct UpgradeReport {
    UpgradeResult result = UpgradeResult::Current;
    std::vector<WStr> changes; // "table TB_X", "column TB_X.Y", in the order made
    WStr reason;               // why the file is damaged or the upgrade failed
};

// Checks an existing database file (`PRAGMA quick_check`, no triggers or views) and brings its layout up to
// the registered tables of `file`: a missing table is created with its seed rows; a table that lacks columns
// at its end gets them, each existing row given the column's first seed value (else empty text or 0). The
// rows a table holds are never changed otherwise. All changes are made in one transaction: the file is
// changed completely or not at all, and a damaged file is never written.
// With `checkOnly` nothing is written: the result says Damaged or Failed as above, else Current, with the
// changes that are due listed.
ZRL_EXPORT UpgradeReport UpgradeDatabaseFile(DbFile file, const WStr& path, bool checkOnly = false);

} // namespace zrl::db

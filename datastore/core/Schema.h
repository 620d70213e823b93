// The schema of the database files, generated from the registered column tables (TableRegistry.h), and
// the creation of a database file from schema and seed rows.
#pragma once

#include "datastore/core/DbFile.h"
#include "datastore/core/TableDef.h"
#include "platform/base/Export.h"
#include "platform/text/WStr.h"

#include <string>

namespace zrl::db {

// "CREATE TABLE <table> (<column> <type>, ...)": text columns TEXT COLLATE NOCASE, whole numbers and Yes/No
// INTEGER, reals REAL; no keys, no indexes.
ZRL_EXPORT std::string CreateTableSql(const TableDef& table);

enum class CreateResult { Created, Exists, Failed };

// Creates the database file `path` (UTF-16 path) with every registered table of `file` and their seed rows.
// An existing file is never touched (`Exists`). The file appears complete or not at all. `error` receives
// the reason of a failure.
ZRL_EXPORT CreateResult CreateDatabaseFile(DbFile file, const WStr& path, WStr* error = nullptr);

} // namespace zrl::db

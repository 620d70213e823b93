// The tables the database files are created with. Each table class's source file registers its column
// table and, when a fresh database must hold rows of it, a function giving those seed rows:
//
//     namespace {
//     std::vector<zrl::db::SeedRow> RawTrnSeed() { return {{u"SS400", u"SPCC"}}; }
//     const zrl::db::TableRegistration kRegistration{&RawTrnTable, &RawTrnSeed};
//     }
//
// A seed row holds one value per column of the column table, in column order: a text (u"..." or a WStr),
// an integer, a real, or `nullptr` for NULL. Yes/No columns take 1 or 0 (stored as -1 or 0).
#pragma once

#include "datastore/core/DbFile.h"
#include "datastore/core/TableDef.h"
#include "platform/base/Export.h"
#include "platform/text/WStr.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace zrl::db {

class ZRL_EXPORT SeedValue {
public:
    SeedValue(std::nullptr_t) {}                                     // NOLINT: NULL
    SeedValue(int v) : value_(static_cast<std::int64_t>(v)) {}       // NOLINT
    SeedValue(long v) : value_(static_cast<std::int64_t>(v)) {}      // NOLINT
    SeedValue(long long v) : value_(static_cast<std::int64_t>(v)) {} // NOLINT
    SeedValue(double v) : value_(v) {}                               // NOLINT
    SeedValue(const char16_t* v) : value_(WStr(v)) {}                // NOLINT
    SeedValue(WStr v) : value_(std::move(v)) {}                      // NOLINT

    const SqlValue& value() const { return value_; }

private:
    SqlValue value_;
};

using SeedRow = std::vector<SeedValue>;
using TableDefFn = const TableDef& (*)();
using SeedFn = std::vector<SeedRow> (*)();

struct RegisteredTable {
    TableDefFn table;
    SeedFn seed; // null: the table starts empty
};

// Registers a table at load time (a namespace-scope constant of the table class's source file).
class ZRL_EXPORT TableRegistration {
public:
    TableRegistration(TableDefFn table, SeedFn seed = nullptr);
};

// Every registered table, in registration order.
ZRL_EXPORT std::vector<RegisteredTable> RegisteredTables();
// Those of one database file.
ZRL_EXPORT std::vector<RegisteredTable> RegisteredTables(DbFile file);

} // namespace zrl::db

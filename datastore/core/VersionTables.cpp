// The version table of the estimation database, for the schema: it holds the layout version "16.0.0.1" in
// a fresh database. The version rows of the other databases are registered by their classes (SJxJxlSys,
// SJxMatSys, SJxMckSys, SJxPrpSys, SJxCtlSys, SJxOptSys).
#include "datastore/core/TableRegistry.h"
#include "platform/base/Types.h"

#include <array>
#include <utility>

namespace {

using zrl::db::DbFile;
using zrl::db::SqlLiteral;
using zrl::db::TableDef;
using zrl::db::TableRegistration;

struct VersionRecord {
    WCHAR DBVersion[21];
};

struct VersionTableSpec {
    DbFile file;
    SqlLiteral table;
    SqlLiteral column;
};

constexpr VersionTableSpec kVersionTables[] = {
    {DbFile::Estm, "System", "SYSdb_version"},
};

template <std::size_t I> const TableDef& VersionTable() {
    static const TableDef def = zrl::db::TableBuilder<VersionRecord>(kVersionTables[I].file, kVersionTables[I].table)
                                    .text(kVersionTables[I].column, &VersionRecord::DBVersion)
                                    .build();
    return def;
}

std::vector<zrl::db::SeedRow> VersionSeed() {
    return {{u"16.0.0.1"}};
}

template <std::size_t... I>
std::array<TableRegistration, sizeof...(I)> RegisterVersionTables(std::index_sequence<I...>) {
    return {TableRegistration{&VersionTable<I>, &VersionSeed}...};
}

const auto kRegistrations = RegisterVersionTables(std::make_index_sequence<std::size(kVersionTables)>{});

} // namespace

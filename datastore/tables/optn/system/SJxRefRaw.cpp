#include "datastore/tables/optn/system/SJxRefRaw.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxRefRaw
#define ZRL_COLUMN_RECORD tagSJxRefRaw

const zrl::db::TableDef& SJxRefRaw::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxRefRaw>(zrl::db::DbFile::Optn, "TB_REFRAW")
                                             ZRL_REFRAW_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxRefRaw::SJxRefRaw() : SJxOptionRow(Table()) {}
SJxRefRaw::~SJxRefRaw() = default;

ZRL_REFRAW_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// Both switches off: a fresh installation reads its own raw-material and bend-data tables.
std::vector<zrl::db::SeedRow> RefRawSeed() {
    return {{0, 0, 0}};
}
const zrl::db::TableRegistration kRegistration{&SJxRefRaw::Table, &RefRawSeed};
} // namespace

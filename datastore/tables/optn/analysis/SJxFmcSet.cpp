#include "datastore/tables/optn/analysis/SJxFmcSet.h"

#include "datastore/core/CommonNames.h"
#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxFmcSet
#define ZRL_COLUMN_RECORD tagSJxFmcSet

const zrl::db::TableDef& SJxFmcSet::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxFmcSet>(zrl::db::DbFile::Optn, "TB_FMCSET")
                                             ZRL_FMCSET_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxFmcSet::SJxFmcSet() : SJxOptionRow(Table()) {}
SJxFmcSet::~SJxFmcSet() = default;

LONG32 SJxFmcSet::AddRecord(const tagSJxFmcSet& record) {
    return AddFromRecord(record);
}

ZRL_FMCSET_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
std::vector<zrl::db::SeedRow> FmcSetSeed() {
    return {{u"146,60,157,50,76", zrl::db::seed::kDefaultGroup}};
}
const zrl::db::TableRegistration kRegistration{&SJxFmcSet::Table, &FmcSetSeed};
} // namespace

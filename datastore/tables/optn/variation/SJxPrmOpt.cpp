#include "datastore/tables/optn/variation/SJxPrmOpt.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxPrmOpt
#define ZRL_COLUMN_RECORD tagSJxPrmOpt

const zrl::db::TableDef& SJxPrmOpt::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxPrmOpt>(zrl::db::DbFile::Optn, "TB_PRMOPT")
                                             ZRL_PRMOPT_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxPrmOpt::SJxPrmOpt() : SJxOptionRow(Table()) {}
SJxPrmOpt::~SJxPrmOpt() = default;

LONG32 SJxPrmOpt::AddRecord(const tagSJxPrmOpt& record) {
    return AddFromRecord(record);
}

ZRL_PRMOPT_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// The delivered row: every option off, every number 0, every text empty.
std::vector<zrl::db::SeedRow> PrmoptSeed() {
    return {{ZRL_PRMOPT_COLUMNS(ZRL_COLUMN_SEED)}};
}
const zrl::db::TableRegistration kRegistration{&SJxPrmOpt::Table, &PrmoptSeed};
} // namespace

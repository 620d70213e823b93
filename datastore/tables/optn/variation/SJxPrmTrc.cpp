#include "datastore/tables/optn/variation/SJxPrmTrc.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxPrmTrc
#define ZRL_COLUMN_RECORD tagSJxPrmTrc

const zrl::db::TableDef& SJxPrmTrc::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxPrmTrc>(zrl::db::DbFile::Optn, "TB_PRMTRC")
                                             ZRL_PRMTRC_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxPrmTrc::SJxPrmTrc() : SJxOptionRow(Table()) {}
SJxPrmTrc::~SJxPrmTrc() = default;

LONG32 SJxPrmTrc::AddRecord(const tagSJxPrmTrc& record) {
    return AddFromRecord(record);
}

ZRL_PRMTRC_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// The delivered row: every option off, every number 0, every text empty.
std::vector<zrl::db::SeedRow> PrmtrcSeed() {
    return {{ZRL_PRMTRC_COLUMNS(ZRL_COLUMN_SEED)}};
}
const zrl::db::TableRegistration kRegistration{&SJxPrmTrc::Table, &PrmtrcSeed};
} // namespace

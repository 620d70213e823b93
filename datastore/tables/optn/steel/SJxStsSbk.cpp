#include "datastore/tables/optn/steel/SJxStsSbk.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxStsSbk
#define ZRL_COLUMN_RECORD tagSJxStsSbk

const zrl::db::TableDef& SJxStsSbk::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxStsSbk>(zrl::db::DbFile::Optn, "TB_STSSBK")
                                             ZRL_STSSBK_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxStsSbk::SJxStsSbk() : SJxOptionRow(Table()) {}
SJxStsSbk::~SJxStsSbk() = default;

ZRL_STSSBK_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// The delivered row: every option off, every number 0, every text empty.
std::vector<zrl::db::SeedRow> StssbkSeed() {
    return {{ZRL_STSSBK_COLUMNS(ZRL_COLUMN_SEED)}};
}
const zrl::db::TableRegistration kRegistration{&SJxStsSbk::Table, &StssbkSeed};
} // namespace

#include "datastore/tables/optn/drawing/SJxMakDrw.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxMakDrw
#define ZRL_COLUMN_RECORD tagSJxMakDrw

const zrl::db::TableDef& SJxMakDrw::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxMakDrw>(zrl::db::DbFile::Optn, "TB_MAKDRW")
                                             ZRL_MAKDRW_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxMakDrw::SJxMakDrw() : SJxOptionRow(Table()) {}
SJxMakDrw::~SJxMakDrw() = default;

ZRL_MAKDRW_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// The delivered row: every option off, every number 0, every text empty.
std::vector<zrl::db::SeedRow> MakdrwSeed() {
    return {{ZRL_MAKDRW_COLUMNS(ZRL_COLUMN_SEED)}};
}
const zrl::db::TableRegistration kRegistration{&SJxMakDrw::Table, &MakdrwSeed};
} // namespace

#include "datastore/tables/optn/batch/SJxBatPst.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxBatPst
#define ZRL_COLUMN_RECORD tagSJxBatPst

const zrl::db::TableDef& SJxBatPst::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxBatPst>(zrl::db::DbFile::Optn, "TB_BATPST")
                                             ZRL_BATPST_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxBatPst::SJxBatPst() : SJxOptionRow(Table()) {}
SJxBatPst::~SJxBatPst() = default;

ZRL_BATPST_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// The delivered row: every option off, every number 0, every text empty.
std::vector<zrl::db::SeedRow> BatpstSeed() {
    return {{ZRL_BATPST_COLUMNS(ZRL_COLUMN_SEED)}};
}
const zrl::db::TableRegistration kRegistration{&SJxBatPst::Table, &BatpstSeed};
} // namespace

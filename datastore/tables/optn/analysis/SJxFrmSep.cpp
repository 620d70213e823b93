#include "datastore/tables/optn/analysis/SJxFrmSep.h"

#include "datastore/core/SeedColors.h"
#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxFrmSep
#define ZRL_COLUMN_RECORD tagSJxFrmSep

const zrl::db::TableDef& SJxFrmSep::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxFrmSep>(zrl::db::DbFile::Optn, "TB_FRMSEP")
                                             ZRL_FRMSEP_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxFrmSep::SJxFrmSep() : SJxOptionRow(Table()) {}
SJxFrmSep::~SJxFrmSep() = default;

ZRL_FRMSEP_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
std::vector<zrl::db::SeedRow> FrmSepSeed() {
    using namespace zrl::db::seed;
    return {{kYellow, kMagenta, 2}};
}
const zrl::db::TableRegistration kRegistration{&SJxFrmSep::Table, &FrmSepSeed};
} // namespace

#include "datastore/tables/optn/unfold/SJxUnfChk.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxUnfChk
#define ZRL_COLUMN_RECORD tagSJxUnfChk

const zrl::db::TableDef& SJxUnfChk::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxUnfChk>(zrl::db::DbFile::Optn, "TB_UNFCHK")
                                             ZRL_UNFCHK_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxUnfChk::SJxUnfChk() : SJxOptionRow(Table()) {}
SJxUnfChk::~SJxUnfChk() = default;

ZRL_UNFCHK_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// All three checks on; lines and radii below a tenth of the thickness or 0.1 mm are minute.
std::vector<zrl::db::SeedRow> UnfChkSeed() {
    return {{1, 1, 0.1, 0.1, 1, 0.1, 0.1}};
}
const zrl::db::TableRegistration kRegistration{&SJxUnfChk::Table, &UnfChkSeed};
} // namespace

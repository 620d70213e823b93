#include "datastore/tables/optn/steel/SJxStsOut.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxStsOut
#define ZRL_COLUMN_RECORD tagSJxStsOut

const zrl::db::TableDef& SJxStsOut::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxStsOut>(zrl::db::DbFile::Optn, "TB_STSOUT")
                                             ZRL_STSOUT_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxStsOut::SJxStsOut() : SJxOptionRow(Table()) {}
SJxStsOut::~SJxStsOut() = default;

ZRL_STSOUT_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// The delivered row: the output in the part's own folder, Hx file with O number 1.
std::vector<zrl::db::SeedRow> StsOutSeed() {
    return {{0, 1, u"", 0, 0, 1, 1}};
}
const zrl::db::TableRegistration kRegistration{&SJxStsOut::Table, &StsOutSeed};
} // namespace

#include "datastore/tables/optn/drawing/SJxSrvPac.h"

#include "datastore/core/TableRegistry.h"
#include "datastore/tables/optn/batch/SJxBatOptRow.h"

#define ZRL_COLUMN_CLASS SJxSrvPac
#define ZRL_COLUMN_RECORD tagSJxSrvPac

const zrl::db::TableDef& SJxSrvPac::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxSrvPac>(zrl::db::DbFile::Optn, "TB_SRVPAC")
                                             ZRL_SRVPAC_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxSrvPac::SJxSrvPac() : SJxOptionRow(Table()) {}
SJxSrvPac::~SJxSrvPac() = default;

LONG32 SJxSrvPac::AddRecord(const tagSJxSrvPac& record) {
    return AddFromRecord(record);
}

ZRL_SRVPAC_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// The delivered row: every switch off, both codes 0, the CSV files in the fixed folder of the batch options.
std::vector<zrl::db::SeedRow> SrvPacSeed() {
    return {{0, 0, 0, 0, 0, zrl::db::kBatchCsvFolder}};
}
const zrl::db::TableRegistration kRegistration{&SJxSrvPac::Table, &SrvPacSeed};
} // namespace

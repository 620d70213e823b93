#include "datastore/tables/optn/steel/SJxStsDrw.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxStsDrw
#define ZRL_COLUMN_RECORD tagSJxStsDrw

const zrl::db::TableDef& SJxStsDrw::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxStsDrw>(zrl::db::DbFile::Optn, "TB_STSDRW")
                                             ZRL_STSDRW_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxStsDrw::SJxStsDrw() : SJxOptionRow(Table()) {}
SJxStsDrw::~SJxStsDrw() = default;

ZRL_STSDRW_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// The delivered row: the default template on A3 landscape, 10 mm margins, dimensions 10 mm off at 7 mm.
std::vector<zrl::db::SeedRow> StsDrwSeed() {
    return {{1, u"", 3, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.007, 0}};
}
const zrl::db::TableRegistration kRegistration{&SJxStsDrw::Table, &StsDrwSeed};
} // namespace

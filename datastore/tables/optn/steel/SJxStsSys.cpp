#include "datastore/tables/optn/steel/SJxStsSys.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxStsSys
#define ZRL_COLUMN_RECORD tagSJxStsSys

const zrl::db::TableDef& SJxStsSys::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxStsSys>(zrl::db::DbFile::Optn, "TB_STSSYS")
                                             ZRL_STSSYS_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxStsSys::SJxStsSys() : SJxOptionRow(Table()) {}
SJxStsSys::~SJxStsSys() = default;

ZRL_STSSYS_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// The delivered row: degrees, 1 decimal place each, an A3 sheet, the 12 views and 4 grouping keys.
std::vector<zrl::db::SeedRow> StsSysSeed() {
    return {{0, 1, 1, 0, 0.42, 0.297, 12, 4, 0, 0, 0.0}};
}
const zrl::db::TableRegistration kRegistration{&SJxStsSys::Table, &StsSysSeed};
} // namespace

#include "datastore/tables/prop/SJxPrpSys.h"

const zrl::db::TableDef& SJxPrpSys::Table() {
    static const zrl::db::TableDef def = MakeTable(zrl::db::DbFile::Prop, "TB_PRPSYS", "PRSdb_version");
    return def;
}

SJxPrpSys::SJxPrpSys() : SJxVersionRow(Table()) {}
SJxPrpSys::~SJxPrpSys() = default;

namespace {
const zrl::db::TableRegistration kRegistration{&SJxPrpSys::Table, &SJxPrpSys::Seed};
} // namespace

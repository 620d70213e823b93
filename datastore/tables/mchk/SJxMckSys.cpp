#include "datastore/tables/mchk/SJxMckSys.h"

const zrl::db::TableDef& SJxMckSys::Table() {
    static const zrl::db::TableDef def = MakeTable(zrl::db::DbFile::Mchk, "TB_MCKSYS", "MCSdb_version");
    return def;
}

SJxMckSys::SJxMckSys() : SJxVersionRow(Table()) {}
SJxMckSys::~SJxMckSys() = default;

namespace {
const zrl::db::TableRegistration kRegistration{&SJxMckSys::Table, &SJxMckSys::Seed};
} // namespace

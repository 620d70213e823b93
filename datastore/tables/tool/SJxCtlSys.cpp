#include "datastore/tables/tool/SJxCtlSys.h"

const zrl::db::TableDef& SJxCtlSys::Table() {
    static const zrl::db::TableDef def = MakeTable(zrl::db::DbFile::Tool, "TB_CTLSYS", "CTSdb_version");
    return def;
}

SJxCtlSys::SJxCtlSys() : SJxVersionRow(Table()) {}
SJxCtlSys::~SJxCtlSys() = default;

namespace {
const zrl::db::TableRegistration kRegistration{&SJxCtlSys::Table, &SJxCtlSys::Seed};
} // namespace

#include "datastore/tables/form/SJxJxlSys.h"

const zrl::db::TableDef& SJxJxlSys::Table() {
    static const zrl::db::TableDef def = MakeTable(zrl::db::DbFile::Form, "TB_JXLSYS", "JXSdb_version");
    return def;
}

SJxJxlSys::SJxJxlSys() : SJxVersionRow(Table()) {}
SJxJxlSys::~SJxJxlSys() = default;

zrl::WStr SJxJxlSys::GetDBApiVersion() {
    return kDbApiVersion;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxJxlSys::Table, &SJxJxlSys::Seed};
} // namespace

#include "datastore/tables/matr/SJxMatSys.h"

const zrl::db::TableDef& SJxMatSys::Table() {
    static const zrl::db::TableDef def = MakeTable(zrl::db::DbFile::Matr, "TB_MATSYS", "MTSdb_version");
    return def;
}

SJxMatSys::SJxMatSys() : SJxVersionRow(Table()) {}
SJxMatSys::~SJxMatSys() = default;

namespace {
const zrl::db::TableRegistration kRegistration{&SJxMatSys::Table, &SJxMatSys::Seed};
} // namespace

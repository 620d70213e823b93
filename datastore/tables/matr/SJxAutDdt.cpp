#include "datastore/tables/matr/SJxAutDdt.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxAutDdt
#define ZRL_COLUMN_RECORD tagSJxAutDdt

const zrl::db::TableDef& SJxAutDdt::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxAutDdt>(zrl::db::DbFile::Matr, "TB_AUTDDT")
                                             ZRL_AUTDDT_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxAutDdt::SJxAutDdt() : SJxOptionRow(Table()) {}
SJxAutDdt::~SJxAutDdt() = default;

ZRL_AUTDDT_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// From 15 to 165 degrees in steps of 15.
std::vector<zrl::db::SeedRow> AutDdtSeed() {
    return {{15.0, 165.0, 15.0}};
}
const zrl::db::TableRegistration kRegistration{&SJxAutDdt::Table, &AutDdtSeed};
} // namespace

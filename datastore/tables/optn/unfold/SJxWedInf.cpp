#include "datastore/tables/optn/unfold/SJxWedInf.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxWedInf
#define ZRL_COLUMN_RECORD tagSJxWedInf

const zrl::db::TableDef& SJxWedInf::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxWedInf>(zrl::db::DbFile::Optn, "TB_WEDINF")
                                             ZRL_WEDINF_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxWedInf::SJxWedInf() : SJxOptionRow(Table()) {}
SJxWedInf::~SJxWedInf() = default;

ZRL_WEDINF_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// Weld points closer than 5 mm are taken as one.
std::vector<zrl::db::SeedRow> WedInfSeed() {
    return {{5.0}};
}
const zrl::db::TableRegistration kRegistration{&SJxWedInf::Table, &WedInfSeed};
} // namespace

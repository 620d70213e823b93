#include "datastore/tables/optn/analysis/SJxEntAnl.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxEntAnl
#define ZRL_COLUMN_RECORD tagSJxEntAnl

const zrl::db::TableDef& SJxEntAnl::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxEntAnl>(zrl::db::DbFile::Optn, "TB_ENTANL")
                                             ZRL_ENTANL_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxEntAnl::SJxEntAnl() : SJxOptionRow(Table()) {}
SJxEntAnl::~SJxEntAnl() = default;

ZRL_ENTANL_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// Every part of an entity is analysed.
std::vector<zrl::db::SeedRow> EntAnlSeed() {
    return {{1, 1, 1, 1, 1}};
}
const zrl::db::TableRegistration kRegistration{&SJxEntAnl::Table, &EntAnlSeed};
} // namespace

#include "datastore/tables/optn/system/SJxZqdDef.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxZqdDef
#define ZRL_COLUMN_RECORD tagSJxZqdDef

const zrl::db::TableDef& SJxZqdDef::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxZqdDef>(zrl::db::DbFile::Optn, "TB_ZQDDEF")
                                             ZRL_ZQDDEF_COLUMNS(ZRL_COLUMN_BUILD_SEARCHED)
                                                 .build();
    return def;
}

SJxZqdDef::SJxZqdDef() : SJxSearchTable(Table()) {}
SJxZqdDef::SJxZqdDef(LONG32& result, const tagSJxZqdDef* criteria) : SJxSearchTable(Table(), result, criteria) {}
SJxZqdDef::~SJxZqdDef() = default;

ZRL_ZQDDEF_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// A fresh database holds no row of the table.
const zrl::db::TableRegistration kRegistration{&SJxZqdDef::Table};
} // namespace

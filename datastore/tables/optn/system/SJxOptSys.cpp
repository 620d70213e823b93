#include "datastore/tables/optn/system/SJxOptSys.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxOptSys
#define ZRL_COLUMN_RECORD tagSJxOptSys

const zrl::db::TableDef& SJxOptSys::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxOptSys>(zrl::db::DbFile::Optn, "TB_OPTSYS")
                                             ZRL_OPTSYS_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxOptSys::SJxOptSys() : SJxOptionRow(Table()) {}
SJxOptSys::~SJxOptSys() = default;

ZRL_OPTSYS_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
std::vector<zrl::db::SeedRow> OptSysSeed() {
    return {{u"16.0.0.1"}};
}
const zrl::db::TableRegistration kRegistration{&SJxOptSys::Table, &OptSysSeed};
} // namespace

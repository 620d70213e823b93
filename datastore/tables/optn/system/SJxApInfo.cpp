#include "datastore/tables/optn/system/SJxApInfo.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxApInfo
#define ZRL_COLUMN_RECORD tagSJxApInfo

const zrl::db::TableDef& SJxApInfo::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxApInfo>(zrl::db::DbFile::Optn, "TB_APINFO")
                                             ZRL_APINFO_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxApInfo::SJxApInfo() : SJxOptionRow(Table()) {}
SJxApInfo::~SJxApInfo() = default;

ZRL_APINFO_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
std::vector<zrl::db::SeedRow> ApInfoSeed() {
    return {{u"Zorlent", u"16.0.0.1"}};
}
const zrl::db::TableRegistration kRegistration{&SJxApInfo::Table, &ApInfoSeed};
} // namespace

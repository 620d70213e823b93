#include "datastore/tables/matr/SJxGrpMng.h"

#include "datastore/core/CommonNames.h"
#include "datastore/core/RecordText.h"
#include "datastore/core/TableRegistry.h"

using zrl::WStr;

#define ZRL_COLUMN_CLASS SJxGrpMng
#define ZRL_COLUMN_RECORD tagSJxGrpMng

const zrl::db::TableDef& SJxGrpMng::Table() {
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<tagSJxGrpMng>(zrl::db::DbFile::Matr, "TB_GRPMNG", " ORDER BY GPMgroup_name ASC")
            ZRL_GRPMNG_COLUMNS(ZRL_COLUMN_BUILD_SEARCHED)
                .build();
    return def;
}

SJxGrpMng::SJxGrpMng() : SJxSearchTable(Table()) {}
SJxGrpMng::SJxGrpMng(LONG32& result, const tagSJxGrpMng* criteria) : SJxSearchTable(Table(), result, criteria) {}
SJxGrpMng::~SJxGrpMng() = default;

ZRL_GRPMNG_COLUMNS(ZRL_COLUMN_DEFINE)

LONG32 SJxGrpMng::IsExistGroupName(const WStr& name, const std::int16_t& type) const {
    tagSJxGrpMng criteria{};
    if (!zrl::db::CopyText(criteria.GroupName, name))
        return 0; // longer than any stored name
    criteria.GroupType = type;
    criteria.SearchGroupName = 1;
    criteria.SearchGroupType = 1;
    return Exists(*this, criteria);
}

namespace {
// The delivered group, both as bend-data and as Z-bend group.
std::vector<zrl::db::SeedRow> Seed() {
    return {{zrl::db::seed::kDefaultGroup, 0}, {zrl::db::seed::kDefaultGroup, 1}};
}
const zrl::db::TableRegistration kRegistration{&SJxGrpMng::Table, &Seed};
} // namespace

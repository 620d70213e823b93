#include "datastore/tables/optn/system/SJxDefAtt.h"

#include "datastore/core/SeedColors.h"
#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxDefAtt
#define ZRL_COLUMN_RECORD tagSJxDefAtt

const zrl::db::TableDef& SJxDefAtt::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxDefAtt>(zrl::db::DbFile::Optn, "TB_DEFATT")
                                             ZRL_DEFATT_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxDefAtt::SJxDefAtt() : SJxOptionRow(Table()) {}
SJxDefAtt::~SJxDefAtt() = default;

ZRL_DEFATT_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// The base painted light grey when asked for, features green; behaviour 1 on a configuration change, the
// value an upgraded database starts with.
std::vector<zrl::db::SeedRow> DefAttSeed() {
    using namespace zrl::db::seed;
    return {{0, kLightGrey, kPaleGreen, 0, u"", 0, 0, 1}};
}
const zrl::db::TableRegistration kRegistration{&SJxDefAtt::Table, &DefAttSeed};
} // namespace

#include "datastore/tables/optn/unfold/SJxRelHol.h"

#include "datastore/core/CommonNames.h"
#include "datastore/core/TableRegistry.h"
#include "datastore/tables/optn/system/SJxParam.h"

#define ZRL_COLUMN_CLASS SJxRelHol
#define ZRL_COLUMN_RECORD tagSJxRelHol

using zrl::db::ColType;

const zrl::db::TableDef& SJxRelHol::Table() {
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<tagSJxRelHol>(zrl::db::DbFile::Optn, "TB_RELHOL")
            .column("RHLraw_name", ColType::Text, 61) ZRL_RELHOL_VALUES_A(ZRL_COLUMN_BUILD_SEARCHED)
            .column("RHLgroup_name", ColType::Text, 129) ZRL_RELHOL_VALUES_B(ZRL_COLUMN_BUILD_SEARCHED)
            .build();
    return def;
}

const SJxGroupKeyedTable::Layout& zrl::db::RelHolKeyLayout() {
    static const SJxGroupKeyedTable::Layout layout{.rawNameColumn = 0,
                                                   .groupColumn = 8,
                                                   .groupName = "RHLgroup_name",
                                                   .rawName = "RHLraw_name",
                                                   .withAllMaterials = true,
                                                   .materialOpen = "(RHLraw_name = ",
                                                   .materialOrAll = " OR RHLraw_name = ",
                                                   .order = " ORDER BY RHLtype ASC",
                                                   .orderByRawName = " ORDER BY RHLraw_name ASC",
                                                   .groupOfParam = &SJxParam::GetRhlGroupName};
    return layout;
}

SJxRelHol::SJxRelHol() : SJxGroupKeyedRows(Table(), zrl::db::RelHolKeyLayout()) {}

SJxRelHol::SJxRelHol(LONG32& result, const tagSJxRelHol* criteria)
    : SJxGroupKeyedRows(Table(), zrl::db::RelHolKeyLayout()) {
    result = criteria ? Open(*criteria, 1, 1) : Open(1, 1);
}

SJxRelHol::~SJxRelHol() = default;

ZRL_RELHOL_VALUES_A(ZRL_COLUMN_DEFINE)
ZRL_RELHOL_VALUES_B(ZRL_COLUMN_DEFINE)

namespace {
// One round relief hole of 2 mm for every material in the default group, its disposition checked.
std::vector<zrl::db::SeedRow> RelHolSeed() {
    return {{zrl::db::kAllMaterials, 0, 0, 0.0, 0, 2.0, 0.0, 0.0, zrl::db::seed::kDefaultGroup, 0, 0, 0.0, 0.0, 1}};
}
const zrl::db::TableRegistration kRegistration{&SJxRelHol::Table, &RelHolSeed};
} // namespace

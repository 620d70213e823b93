#include "datastore/tables/estm/costs/SJxMatCst_v12.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxMatCst_v12::Table() {
    using R = clSJxMatCst_v12;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "MaterialCostMaster", " ORDER BY MaterialName ASC")
                                    .text("MaterialName", &R::MaterialName)
                                    .search(&R::SearchMaterialName, Search::Text)
                                    .single("UnitCost", &R::UnitCost)
                                    .search(&R::SearchUnitCost, Search::Real)
                                    .build();
    return def;
}

SJxMatCst_v12::SJxMatCst_v12() : SJxEstRows(Table(), nullptr) {}

SJxMatCst_v12::SJxMatCst_v12(LONG32& result, const clSJxMatCst_v12* criteria) : SJxMatCst_v12() {
    result = criteria ? Open(*criteria) : Open();
}

SJxMatCst_v12::~SJxMatCst_v12() = default;

LONG32 SJxMatCst_v12::GetMaterialName(zrl::WStr& value) const {
    return GetField(&clSJxMatCst_v12::MaterialName, value);
}
LONG32 SJxMatCst_v12::GetUnitCost(float& value) const {
    return GetField(&clSJxMatCst_v12::UnitCost, value);
}
LONG32 SJxMatCst_v12::EditMaterialName(const zrl::WStr& value) {
    return EditField(&clSJxMatCst_v12::MaterialName, value);
}
LONG32 SJxMatCst_v12::EditUnitCost(const float& value) {
    return EditField(&clSJxMatCst_v12::UnitCost, value);
}

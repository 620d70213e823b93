#include "datastore/tables/estm/costs/SJxMatCst.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxMatCst::Table() {
    using R = clSJxMatCst;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "MaterialCostMaster", " ORDER BY MaterialName ASC")
                                    .text("MaterialName", &R::MaterialName)
                                    .search(&R::SearchMaterialName, Search::Text)
                                    .single("UnitCost", &R::UnitCost)
                                    .search(&R::SearchUnitCost, Search::Real)
                                    .real("Density", &R::Density)
                                    .search(&R::SearchDensity, Search::Real)
                                    .build();
    return def;
}

namespace {
std::vector<zrl::db::SeedRow> Seed() {
    return {{u"SPCC", 0.12, 0.0078}};
}
const zrl::db::TableRegistration kRegistration{&SJxMatCst::Table, &Seed};
} // namespace

SJxMatCst::SJxMatCst() : SJxEstRows(Table(), nullptr) {}

SJxMatCst::SJxMatCst(LONG32& result, const clSJxMatCst* criteria) : SJxMatCst() {
    result = criteria ? Open(*criteria) : Open();
}

SJxMatCst::~SJxMatCst() = default;

LONG32 SJxMatCst::GetMaterialName(zrl::WStr& value) const {
    return GetField(&clSJxMatCst::MaterialName, value);
}
LONG32 SJxMatCst::GetUnitCost(float& value) const {
    return GetField(&clSJxMatCst::UnitCost, value);
}
LONG32 SJxMatCst::GetDensity(double& value) const {
    return GetField(&clSJxMatCst::Density, value);
}
LONG32 SJxMatCst::EditMaterialName(const zrl::WStr& value) {
    return EditField(&clSJxMatCst::MaterialName, value);
}
LONG32 SJxMatCst::EditUnitCost(const float& value) {
    return EditField(&clSJxMatCst::UnitCost, value);
}
LONG32 SJxMatCst::EditDensity(const double& value) {
    return EditField(&clSJxMatCst::Density, value);
}

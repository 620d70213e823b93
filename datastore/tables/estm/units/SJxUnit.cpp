#include "datastore/tables/estm/units/SJxUnit.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxUnit::Table() {
    using R = clSJxUnit;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "UnitMaster", " ORDER BY UnitType ASC")
                                    .int32("UnitType", &R::UnitType)
                                    .search(&R::CondUnitType, Search::Int)
                                    .text("UnitName", &R::UnitName)
                                    .search(&R::CondUnitName, Search::Text)
                                    .build();
    return def;
}

namespace {
std::vector<zrl::db::SeedRow> Seed() {
    return {{1, u"mm"}, {2, u"inch"}};
}
const zrl::db::TableRegistration kRegistration{&SJxUnit::Table, &Seed};
} // namespace

SJxUnit::SJxUnit() : SJxEstRows(Table(), nullptr) {}

SJxUnit::SJxUnit(LONG32& result, const clSJxUnit* criteria) : SJxUnit() {
    result = criteria ? Open(*criteria) : Open();
}

SJxUnit::~SJxUnit() = default;

LONG32 SJxUnit::GetUnitType(LONG32& value) const {
    return GetField(&clSJxUnit::UnitType, value);
}
LONG32 SJxUnit::GetUnitName(zrl::WStr& value) const {
    return GetField(&clSJxUnit::UnitName, value);
}
LONG32 SJxUnit::EditUnitType(const LONG32& value) {
    return EditField(&clSJxUnit::UnitType, value);
}
LONG32 SJxUnit::EditUnitName(const zrl::WStr& value) {
    return EditField(&clSJxUnit::UnitName, value);
}

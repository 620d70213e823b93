#include "datastore/tables/estm/processes/SJxAsyChr.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxAsyChr::Table() {
    using R = clSJxAsyChr;
    static const TableDef def =
        TableBuilder<R>(DbFile::Estm, "AssyProcChargeMaster", "").single("AssyProcCharge", &R::AssyProcCharge).build();
    return def;
}

namespace {
std::vector<zrl::db::SeedRow> Seed() {
    return {{4000.0}};
}
const zrl::db::TableRegistration kRegistration{&SJxAsyChr::Table, &Seed};
} // namespace

SJxAsyChr::SJxAsyChr() : SJxOptionRow(Table()) {}

SJxAsyChr::~SJxAsyChr() = default;

LONG32 SJxAsyChr::GetAssyProcCharge(float& value) const {
    return GetField(&clSJxAsyChr::AssyProcCharge, value);
}
LONG32 SJxAsyChr::EditAssyProcCharge(const float& value) {
    return EditField(&clSJxAsyChr::AssyProcCharge, value);
}

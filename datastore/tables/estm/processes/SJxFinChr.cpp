#include "datastore/tables/estm/processes/SJxFinChr.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxFinChr::Table() {
    using R = clSJxFinChr;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "FinishProcChargeMaster", "")
                                    .single("FinishProcCharge", &R::FinishProcCharge)
                                    .build();
    return def;
}

namespace {
std::vector<zrl::db::SeedRow> Seed() {
    return {{4000.0}};
}
const zrl::db::TableRegistration kRegistration{&SJxFinChr::Table, &Seed};
} // namespace

SJxFinChr::SJxFinChr() : SJxOptionRow(Table()) {}

SJxFinChr::~SJxFinChr() = default;

LONG32 SJxFinChr::GetFinishProcCharge(float& value) const {
    return GetField(&clSJxFinChr::FinishProcCharge, value);
}
LONG32 SJxFinChr::EditFinishProcCharge(const float& value) {
    return EditField(&clSJxFinChr::FinishProcCharge, value);
}

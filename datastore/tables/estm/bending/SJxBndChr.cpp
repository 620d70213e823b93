#include "datastore/tables/estm/bending/SJxBndChr.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxBndChr::Table() {
    using R = clSJxBndChr;
    static const TableDef def =
        TableBuilder<R>(DbFile::Estm, "BendChargeMaster", "").single("BENDcharge", &R::BENDcharge).build();
    return def;
}

namespace {
std::vector<zrl::db::SeedRow> Seed() {
    return {{100.0}};
}
const zrl::db::TableRegistration kRegistration{&SJxBndChr::Table, &Seed};
} // namespace

SJxBndChr::SJxBndChr() : SJxOptionRow(Table()) {}

SJxBndChr::~SJxBndChr() = default;

LONG32 SJxBndChr::GetBENDcharge(float& value) const {
    return GetField(&clSJxBndChr::BENDcharge, value);
}
LONG32 SJxBndChr::EditBENDcharge(const float& value) {
    return EditField(&clSJxBndChr::BENDcharge, value);
}

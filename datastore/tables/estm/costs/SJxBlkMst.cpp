#include "datastore/tables/estm/costs/SJxBlkMst.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxBlkMst::Table() {
    using R = clSJxBlkMst;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "BlankChargeMaster", "")
                                    .single("NCTcharge", &R::NCTcharge)
                                    .single("LASERcharge", &R::LASERcharge)
                                    .build();
    return def;
}

namespace {
std::vector<zrl::db::SeedRow> Seed() {
    return {{80.0, 120.0}};
}
const zrl::db::TableRegistration kRegistration{&SJxBlkMst::Table, &Seed};
} // namespace

SJxBlkMst::SJxBlkMst() : SJxOptionRow(Table()) {}

SJxBlkMst::~SJxBlkMst() = default;

LONG32 SJxBlkMst::GetNCTcharge(float& value) const {
    return GetField(&clSJxBlkMst::NCTcharge, value);
}
LONG32 SJxBlkMst::GetLASERcharge(float& value) const {
    return GetField(&clSJxBlkMst::LASERcharge, value);
}
LONG32 SJxBlkMst::EditNCTcharge(const float& value) {
    return EditField(&clSJxBlkMst::NCTcharge, value);
}
LONG32 SJxBlkMst::EditLASERcharge(const float& value) {
    return EditField(&clSJxBlkMst::LASERcharge, value);
}

#include "datastore/tables/estm/cutting/SJxHolPrc.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxHolPrc::Table() {
    using R = clSJxHolPrc;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "HoleProcSpeedMaster", " ORDER BY HoleWidth ASC")
                                    .int32("LaserID", &R::LaserID)
                                    .search(&R::SearchLaserID, Search::Int)
                                    .single("HoleWidth", &R::HoleWidth)
                                    .search(&R::SearchHoleWidth, Search::Real)
                                    .single("ProcSpeed", &R::ProcSpeed)
                                    .search(&R::SearchProcSpeed, Search::Real)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxHolPrc::Table, nullptr};
} // namespace

SJxHolPrc::SJxHolPrc() : SJxEstRows(Table(), nullptr) {}

SJxHolPrc::SJxHolPrc(LONG32& result, const clSJxHolPrc* criteria) : SJxHolPrc() {
    result = criteria ? Open(*criteria) : Open();
}

SJxHolPrc::~SJxHolPrc() = default;

LONG32 SJxHolPrc::GetLaserID(LONG32& value) const {
    return GetField(&clSJxHolPrc::LaserID, value);
}
LONG32 SJxHolPrc::GetHoleWidth(float& value) const {
    return GetField(&clSJxHolPrc::HoleWidth, value);
}
LONG32 SJxHolPrc::GetProcSpeed(float& value) const {
    return GetField(&clSJxHolPrc::ProcSpeed, value);
}
LONG32 SJxHolPrc::EditLaserID(const LONG32& value) {
    return EditField(&clSJxHolPrc::LaserID, value);
}
LONG32 SJxHolPrc::EditHoleWidth(const float& value) {
    return EditField(&clSJxHolPrc::HoleWidth, value);
}
LONG32 SJxHolPrc::EditProcSpeed(const float& value) {
    return EditField(&clSJxHolPrc::ProcSpeed, value);
}

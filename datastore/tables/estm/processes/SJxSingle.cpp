#include "datastore/tables/estm/processes/SJxSingle.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxSingle::Table() {
    using R = clSJxSingle;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "SingleDivision", " ORDER BY DivisionID ASC")
                                    .int32("DivisionID", &R::DivisionID)
                                    .unique()
                                    .search(&R::CondDivisionID, Search::Int)
                                    .int32("ProcessID", &R::ProcessID)
                                    .search(&R::CondProcessID, Search::Int)
                                    .int32("NumberOfHits", &R::NumberOfHits)
                                    .search(&R::CondNumberOfHits, Search::Int)
                                    .real("CenterX", &R::CenterX)
                                    .search(&R::CondCenterX, Search::Real)
                                    .real("CenterY", &R::CenterY)
                                    .search(&R::CondCenterY, Search::Real)
                                    .real("Angle", &R::Angle)
                                    .search(&R::CondAngle, Search::Real)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxSingle::Table, nullptr};
} // namespace

SJxSingle::SJxSingle() : SJxEstRows(Table(), &clSJxSingle::DivisionID) {}

SJxSingle::SJxSingle(LONG32& result, const clSJxSingle* criteria) : SJxSingle() {
    result = criteria ? Open(*criteria) : Open();
}

SJxSingle::~SJxSingle() = default;

LONG32 SJxSingle::GetDivisionID(LONG32& value) const {
    return GetField(&clSJxSingle::DivisionID, value);
}
LONG32 SJxSingle::GetProcessID(LONG32& value) const {
    return GetField(&clSJxSingle::ProcessID, value);
}
LONG32 SJxSingle::GetNumberOfHits(LONG32& value) const {
    return GetField(&clSJxSingle::NumberOfHits, value);
}
LONG32 SJxSingle::GetCenterX(double& value) const {
    return GetField(&clSJxSingle::CenterX, value);
}
LONG32 SJxSingle::GetCenterY(double& value) const {
    return GetField(&clSJxSingle::CenterY, value);
}
LONG32 SJxSingle::GetAngle(double& value) const {
    return GetField(&clSJxSingle::Angle, value);
}
LONG32 SJxSingle::EditDivisionID(const LONG32& value) {
    return EditField(&clSJxSingle::DivisionID, value);
}
LONG32 SJxSingle::EditProcessID(const LONG32& value) {
    return EditField(&clSJxSingle::ProcessID, value);
}
LONG32 SJxSingle::EditNumberOfHits(const LONG32& value) {
    return EditField(&clSJxSingle::NumberOfHits, value);
}
LONG32 SJxSingle::EditCenterX(const double& value) {
    return EditField(&clSJxSingle::CenterX, value);
}
LONG32 SJxSingle::EditCenterY(const double& value) {
    return EditField(&clSJxSingle::CenterY, value);
}
LONG32 SJxSingle::EditAngle(const double& value) {
    return EditField(&clSJxSingle::Angle, value);
}
LONG32 SJxSingle::GetNextDivisionID() {
    return NextKey();
}

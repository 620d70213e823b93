#include "datastore/tables/estm/parts/SJxPrtFin.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxPrtFin::Table() {
    using R = clSJxPrtFin;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "PartFinishInfo", " ORDER BY PartID, FinishProcName ASC")
                                    .int32("PartID", &R::PartID)
                                    .search(&R::CondPartID, Search::Int)
                                    .text("FinishProcName", &R::FinishProcName)
                                    .search(&R::CondFinishProcName, Search::Text)
                                    .int32("FinishProcNum", &R::FinishProcNum)
                                    .search(&R::CondFinishProcNum, Search::Int)
                                    .single("FinishProcLength", &R::FinishProcLength)
                                    .search(&R::CondFinishProcLength, Search::Real)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxPrtFin::Table, nullptr};
} // namespace

SJxPrtFin::SJxPrtFin() : SJxEstRows(Table(), nullptr) {}

SJxPrtFin::SJxPrtFin(LONG32& result, const clSJxPrtFin* criteria) : SJxPrtFin() {
    result = criteria ? Open(*criteria) : Open();
}

SJxPrtFin::~SJxPrtFin() = default;

LONG32 SJxPrtFin::GetPartID(LONG32& value) const {
    return GetField(&clSJxPrtFin::PartID, value);
}
LONG32 SJxPrtFin::GetFinishProcName(zrl::WStr& value) const {
    return GetField(&clSJxPrtFin::FinishProcName, value);
}
LONG32 SJxPrtFin::GetFinishProcNum(LONG32& value) const {
    return GetField(&clSJxPrtFin::FinishProcNum, value);
}
LONG32 SJxPrtFin::GetFinishProcLength(float& value) const {
    return GetField(&clSJxPrtFin::FinishProcLength, value);
}
LONG32 SJxPrtFin::EditPartID(const LONG32& value) {
    return EditField(&clSJxPrtFin::PartID, value);
}
LONG32 SJxPrtFin::EditFinishProcName(const zrl::WStr& value) {
    return EditField(&clSJxPrtFin::FinishProcName, value);
}
LONG32 SJxPrtFin::EditFinishProcNum(const LONG32& value) {
    return EditField(&clSJxPrtFin::FinishProcNum, value);
}
LONG32 SJxPrtFin::EditFinishProcLength(const float& value) {
    return EditField(&clSJxPrtFin::FinishProcLength, value);
}

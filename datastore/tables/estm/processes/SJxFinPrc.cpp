#include "datastore/tables/estm/processes/SJxFinPrc.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxFinPrc::Table() {
    using R = clSJxFinPrc;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "FinishProcMaster", " ORDER BY FinishProcName ASC")
                                    .text("FinishProcName", &R::FinishProcName)
                                    .search(&R::SearchFinishProcName, Search::Text)
                                    .single("ProcNumTakt", &R::ProcNumTakt)
                                    .search(&R::SearchProcNumTakt, Search::Real)
                                    .single("ProcLengthTakt", &R::ProcLengthTakt)
                                    .search(&R::SearchProcLengthTakt, Search::Real)
                                    .single("Charge", &R::Charge)
                                    .search(&R::SearchCharge, Search::Real)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxFinPrc::Table, nullptr};
} // namespace

SJxFinPrc::SJxFinPrc() : SJxEstRows(Table(), nullptr) {}

SJxFinPrc::SJxFinPrc(LONG32& result, const clSJxFinPrc* criteria) : SJxFinPrc() {
    result = criteria ? Open(*criteria) : Open();
}

SJxFinPrc::~SJxFinPrc() = default;

LONG32 SJxFinPrc::GetFinishProcName(zrl::WStr& value) const {
    return GetField(&clSJxFinPrc::FinishProcName, value);
}
LONG32 SJxFinPrc::GetProcNumTakt(float& value) const {
    return GetField(&clSJxFinPrc::ProcNumTakt, value);
}
LONG32 SJxFinPrc::GetProcLengthTakt(float& value) const {
    return GetField(&clSJxFinPrc::ProcLengthTakt, value);
}
LONG32 SJxFinPrc::GetCharge(float& value) const {
    return GetField(&clSJxFinPrc::Charge, value);
}
LONG32 SJxFinPrc::EditFinishProcName(const zrl::WStr& value) {
    return EditField(&clSJxFinPrc::FinishProcName, value);
}
LONG32 SJxFinPrc::EditProcNumTakt(const float& value) {
    return EditField(&clSJxFinPrc::ProcNumTakt, value);
}
LONG32 SJxFinPrc::EditProcLengthTakt(const float& value) {
    return EditField(&clSJxFinPrc::ProcLengthTakt, value);
}
LONG32 SJxFinPrc::EditCharge(const float& value) {
    return EditField(&clSJxFinPrc::Charge, value);
}

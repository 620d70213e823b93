#include "datastore/tables/estm/processes/SJxAsyPrc.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxAsyPrc::Table() {
    using R = clSJxAsyPrc;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "AssyProcMaster", " ORDER BY AssyProcName ASC")
                                    .text("AssyProcName", &R::AssyProcName)
                                    .search(&R::SearchAssyProcName, Search::Text)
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
const zrl::db::TableRegistration kRegistration{&SJxAsyPrc::Table, nullptr};
} // namespace

SJxAsyPrc::SJxAsyPrc() : SJxEstRows(Table(), nullptr) {}

SJxAsyPrc::SJxAsyPrc(LONG32& result, const clSJxAsyPrc* criteria) : SJxAsyPrc() {
    result = criteria ? Open(*criteria) : Open();
}

SJxAsyPrc::~SJxAsyPrc() = default;

LONG32 SJxAsyPrc::GetAssyProcName(zrl::WStr& value) const {
    return GetField(&clSJxAsyPrc::AssyProcName, value);
}
LONG32 SJxAsyPrc::GetProcNumTakt(float& value) const {
    return GetField(&clSJxAsyPrc::ProcNumTakt, value);
}
LONG32 SJxAsyPrc::GetProcLengthTakt(float& value) const {
    return GetField(&clSJxAsyPrc::ProcLengthTakt, value);
}
LONG32 SJxAsyPrc::GetCharge(float& value) const {
    return GetField(&clSJxAsyPrc::Charge, value);
}
LONG32 SJxAsyPrc::EditAssyProcName(const zrl::WStr& value) {
    return EditField(&clSJxAsyPrc::AssyProcName, value);
}
LONG32 SJxAsyPrc::EditProcNumTakt(const float& value) {
    return EditField(&clSJxAsyPrc::ProcNumTakt, value);
}
LONG32 SJxAsyPrc::EditProcLengthTakt(const float& value) {
    return EditField(&clSJxAsyPrc::ProcLengthTakt, value);
}
LONG32 SJxAsyPrc::EditCharge(const float& value) {
    return EditField(&clSJxAsyPrc::Charge, value);
}

#include "datastore/tables/estm/processes/SJxFinPrc_v12.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxFinPrc_v12::Table() {
    using R = clSJxFinPrc_v12;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "FinishProcMaster", " ORDER BY FinishProcName ASC")
                                    .text("FinishProcName", &R::FinishProcName)
                                    .search(&R::SearchFinishProcName, Search::Text)
                                    .single("ProcNumTakt", &R::ProcNumTakt)
                                    .search(&R::SearchProcNumTakt, Search::Real)
                                    .single("ProcLengthTakt", &R::ProcLengthTakt)
                                    .search(&R::SearchProcLengthTakt, Search::Real)
                                    .build();
    return def;
}

SJxFinPrc_v12::SJxFinPrc_v12() : SJxEstRows(Table(), nullptr) {}

SJxFinPrc_v12::SJxFinPrc_v12(LONG32& result, const clSJxFinPrc_v12* criteria) : SJxFinPrc_v12() {
    result = criteria ? Open(*criteria) : Open();
}

SJxFinPrc_v12::~SJxFinPrc_v12() = default;

LONG32 SJxFinPrc_v12::GetFinishProcName(zrl::WStr& value) const {
    return GetField(&clSJxFinPrc_v12::FinishProcName, value);
}
LONG32 SJxFinPrc_v12::GetProcNumTakt(float& value) const {
    return GetField(&clSJxFinPrc_v12::ProcNumTakt, value);
}
LONG32 SJxFinPrc_v12::GetProcLengthTakt(float& value) const {
    return GetField(&clSJxFinPrc_v12::ProcLengthTakt, value);
}
LONG32 SJxFinPrc_v12::EditFinishProcName(const zrl::WStr& value) {
    return EditField(&clSJxFinPrc_v12::FinishProcName, value);
}
LONG32 SJxFinPrc_v12::EditProcNumTakt(const float& value) {
    return EditField(&clSJxFinPrc_v12::ProcNumTakt, value);
}
LONG32 SJxFinPrc_v12::EditProcLengthTakt(const float& value) {
    return EditField(&clSJxFinPrc_v12::ProcLengthTakt, value);
}

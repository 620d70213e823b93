#include "datastore/tables/estm/processes/SJxAsyPrc_v12.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxAsyPrc_v12::Table() {
    using R = clSJxAsyPrc_v12;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "AssyProcMaster", " ORDER BY AssyProcName ASC")
                                    .text("AssyProcName", &R::AssyProcName)
                                    .search(&R::SearchAssyProcName, Search::Text)
                                    .single("ProcNumTakt", &R::ProcNumTakt)
                                    .search(&R::SearchProcNumTakt, Search::Real)
                                    .single("ProcLengthTakt", &R::ProcLengthTakt)
                                    .search(&R::SearchProcLengthTakt, Search::Real)
                                    .build();
    return def;
}

SJxAsyPrc_v12::SJxAsyPrc_v12() : SJxEstRows(Table(), nullptr) {}

SJxAsyPrc_v12::SJxAsyPrc_v12(LONG32& result, const clSJxAsyPrc_v12* criteria) : SJxAsyPrc_v12() {
    result = criteria ? Open(*criteria) : Open();
}

SJxAsyPrc_v12::~SJxAsyPrc_v12() = default;

LONG32 SJxAsyPrc_v12::GetAssyProcName(zrl::WStr& value) const {
    return GetField(&clSJxAsyPrc_v12::AssyProcName, value);
}
LONG32 SJxAsyPrc_v12::GetProcNumTakt(float& value) const {
    return GetField(&clSJxAsyPrc_v12::ProcNumTakt, value);
}
LONG32 SJxAsyPrc_v12::GetProcLengthTakt(float& value) const {
    return GetField(&clSJxAsyPrc_v12::ProcLengthTakt, value);
}
LONG32 SJxAsyPrc_v12::EditAssyProcName(const zrl::WStr& value) {
    return EditField(&clSJxAsyPrc_v12::AssyProcName, value);
}
LONG32 SJxAsyPrc_v12::EditProcNumTakt(const float& value) {
    return EditField(&clSJxAsyPrc_v12::ProcNumTakt, value);
}
LONG32 SJxAsyPrc_v12::EditProcLengthTakt(const float& value) {
    return EditField(&clSJxAsyPrc_v12::ProcLengthTakt, value);
}

#include "datastore/tables/estm/parts/SJxPrtCmm.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxPrtCmm::Table() {
    using R = clSJxPrtCmm;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "PartComTitleMaster", " ORDER BY TitleID ASC")
                                    .int32("TitleID", &R::TitleID)
                                    .unique()
                                    .search(&R::CondTitleID, Search::Int)
                                    .text("TitleName", &R::TitleName)
                                    .search(&R::CondTitleName, Search::Text)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxPrtCmm::Table, nullptr};
} // namespace

SJxPrtCmm::SJxPrtCmm() : SJxEstRows(Table(), &clSJxPrtCmm::TitleID) {}

SJxPrtCmm::SJxPrtCmm(LONG32& result, const clSJxPrtCmm* criteria) : SJxPrtCmm() {
    result = criteria ? Open(*criteria) : Open();
}

SJxPrtCmm::~SJxPrtCmm() = default;

LONG32 SJxPrtCmm::GetTitleID(LONG32& value) const {
    return GetField(&clSJxPrtCmm::TitleID, value);
}
LONG32 SJxPrtCmm::GetTitleName(zrl::WStr& value) const {
    return GetField(&clSJxPrtCmm::TitleName, value);
}
LONG32 SJxPrtCmm::EditTitleID(const LONG32& value) {
    return EditField(&clSJxPrtCmm::TitleID, value);
}
LONG32 SJxPrtCmm::EditTitleName(const zrl::WStr& value) {
    return EditField(&clSJxPrtCmm::TitleName, value);
}
LONG32 SJxPrtCmm::GetNextTitleID() {
    return NextKey();
}

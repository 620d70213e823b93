#include "datastore/tables/estm/products/SJxProCmm.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxProCmm::Table() {
    using R = clSJxProCmm;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "ProductComTitleMaster", " ORDER BY TitleID ASC")
                                    .int32("TitleID", &R::TitleID)
                                    .unique()
                                    .search(&R::CondTitleID, Search::Int)
                                    .text("TitleName", &R::TitleName)
                                    .search(&R::CondTitleName, Search::Text)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxProCmm::Table, nullptr};
} // namespace

SJxProCmm::SJxProCmm() : SJxEstRows(Table(), &clSJxProCmm::TitleID) {}

SJxProCmm::SJxProCmm(LONG32& result, const clSJxProCmm* criteria) : SJxProCmm() {
    result = criteria ? Open(*criteria) : Open();
}

SJxProCmm::~SJxProCmm() = default;

LONG32 SJxProCmm::GetTitleID(LONG32& value) const {
    return GetField(&clSJxProCmm::TitleID, value);
}
LONG32 SJxProCmm::GetTitleName(zrl::WStr& value) const {
    return GetField(&clSJxProCmm::TitleName, value);
}
LONG32 SJxProCmm::EditTitleID(const LONG32& value) {
    return EditField(&clSJxProCmm::TitleID, value);
}
LONG32 SJxProCmm::EditTitleName(const zrl::WStr& value) {
    return EditField(&clSJxProCmm::TitleName, value);
}
LONG32 SJxProCmm::GetNextTitleID() {
    return NextKey();
}

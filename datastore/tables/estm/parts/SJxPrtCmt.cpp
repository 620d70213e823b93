#include "datastore/tables/estm/parts/SJxPrtCmt.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxPrtCmt::Table() {
    using R = clSJxPrtCmt;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "PartComment", " ORDER BY PartID, TitleID ASC")
                                    .int32("PartID", &R::PartID)
                                    .search(&R::CondPartID, Search::Int)
                                    .int32("TitleID", &R::TitleID)
                                    .search(&R::CondTitleID, Search::Int)
                                    .text("Comment", &R::Comment)
                                    .search(&R::CondComment, Search::Text)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxPrtCmt::Table, nullptr};
} // namespace

SJxPrtCmt::SJxPrtCmt() : SJxEstRows(Table(), nullptr) {}

SJxPrtCmt::SJxPrtCmt(LONG32& result, const clSJxPrtCmt* criteria) : SJxPrtCmt() {
    result = criteria ? Open(*criteria) : Open();
}

SJxPrtCmt::~SJxPrtCmt() = default;

LONG32 SJxPrtCmt::GetPartID(LONG32& value) const {
    return GetField(&clSJxPrtCmt::PartID, value);
}
LONG32 SJxPrtCmt::GetTitleID(LONG32& value) const {
    return GetField(&clSJxPrtCmt::TitleID, value);
}
LONG32 SJxPrtCmt::GetComment(zrl::WStr& value) const {
    return GetField(&clSJxPrtCmt::Comment, value);
}
LONG32 SJxPrtCmt::EditPartID(const LONG32& value) {
    return EditField(&clSJxPrtCmt::PartID, value);
}
LONG32 SJxPrtCmt::EditTitleID(const LONG32& value) {
    return EditField(&clSJxPrtCmt::TitleID, value);
}
LONG32 SJxPrtCmt::EditComment(const zrl::WStr& value) {
    return EditField(&clSJxPrtCmt::Comment, value);
}

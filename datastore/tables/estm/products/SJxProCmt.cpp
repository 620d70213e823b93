#include "datastore/tables/estm/products/SJxProCmt.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxProCmt::Table() {
    using R = clSJxProCmt;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "ProductComment", " ORDER BY ProductID, TitleID ASC")
                                    .int32("ProductID", &R::ProductID)
                                    .search(&R::CondProductID, Search::Int)
                                    .int32("TitleID", &R::TitleID)
                                    .search(&R::CondTitleID, Search::Int)
                                    .text("Comment", &R::Comment)
                                    .search(&R::CondComment, Search::Text)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxProCmt::Table, nullptr};
} // namespace

SJxProCmt::SJxProCmt() : SJxEstRows(Table(), nullptr) {}

SJxProCmt::SJxProCmt(LONG32& result, const clSJxProCmt* criteria) : SJxProCmt() {
    result = criteria ? Open(*criteria) : Open();
}

SJxProCmt::~SJxProCmt() = default;

LONG32 SJxProCmt::GetProductID(LONG32& value) const {
    return GetField(&clSJxProCmt::ProductID, value);
}
LONG32 SJxProCmt::GetTitleID(LONG32& value) const {
    return GetField(&clSJxProCmt::TitleID, value);
}
LONG32 SJxProCmt::GetComment(zrl::WStr& value) const {
    return GetField(&clSJxProCmt::Comment, value);
}
LONG32 SJxProCmt::EditProductID(const LONG32& value) {
    return EditField(&clSJxProCmt::ProductID, value);
}
LONG32 SJxProCmt::EditTitleID(const LONG32& value) {
    return EditField(&clSJxProCmt::TitleID, value);
}
LONG32 SJxProCmt::EditComment(const zrl::WStr& value) {
    return EditField(&clSJxProCmt::Comment, value);
}

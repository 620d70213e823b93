#include "datastore/tables/estm/products/SJxProInf_v12.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxProInf_v12::Table() {
    using R = clSJxProInf_v12;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "ProductInfo", " ORDER BY ProductID ASC")
                                    .int32("ProductID", &R::ProductID)
                                    .unique()
                                    .search(&R::CondProductID, Search::Int)
                                    .text("ProductName", &R::ProductName)
                                    .search(&R::CondProductName, Search::Text)
                                    .text("Customer", &R::Customer)
                                    .search(&R::CondCustomer, Search::Text)
                                    .text("Comment", &R::Comment)
                                    .search(&R::CondComment, Search::Text)
                                    .build();
    return def;
}

SJxProInf_v12::SJxProInf_v12() : SJxEstRows(Table(), &clSJxProInf_v12::ProductID) {}

SJxProInf_v12::SJxProInf_v12(LONG32& result, const clSJxProInf_v12* criteria) : SJxProInf_v12() {
    result = criteria ? Open(*criteria) : Open();
}

SJxProInf_v12::~SJxProInf_v12() = default;

LONG32 SJxProInf_v12::GetProductID(LONG32& value) const {
    return GetField(&clSJxProInf_v12::ProductID, value);
}
LONG32 SJxProInf_v12::GetProductName(zrl::WStr& value) const {
    return GetField(&clSJxProInf_v12::ProductName, value);
}
LONG32 SJxProInf_v12::GetCustomer(zrl::WStr& value) const {
    return GetField(&clSJxProInf_v12::Customer, value);
}
LONG32 SJxProInf_v12::GetComment(zrl::WStr& value) const {
    return GetField(&clSJxProInf_v12::Comment, value);
}
LONG32 SJxProInf_v12::EditProductID(const LONG32& value) {
    return EditField(&clSJxProInf_v12::ProductID, value);
}
LONG32 SJxProInf_v12::EditProductName(const zrl::WStr& value) {
    return EditField(&clSJxProInf_v12::ProductName, value);
}
LONG32 SJxProInf_v12::EditCustomer(const zrl::WStr& value) {
    return EditField(&clSJxProInf_v12::Customer, value);
}
LONG32 SJxProInf_v12::EditComment(const zrl::WStr& value) {
    return EditField(&clSJxProInf_v12::Comment, value);
}
LONG32 SJxProInf_v12::GetNextProductID() {
    return NextKey();
}
LONG32 SJxProInf_v12::DeleteAllProducts() {
    return DeleteRows(nullptr, [](const auto&) { return true; });
}

#include "datastore/tables/estm/products/SJxProInf.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxProInf::Table() {
    using R = clSJxProInf;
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
                                    .int32("LotNum", &R::LotNum)
                                    .search(&R::CondLotNum, Search::Int)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxProInf::Table, nullptr};
} // namespace

SJxProInf::SJxProInf() : SJxEstRows(Table(), &clSJxProInf::ProductID) {}

SJxProInf::SJxProInf(LONG32& result, const clSJxProInf* criteria) : SJxProInf() {
    result = criteria ? Open(*criteria) : Open();
}

SJxProInf::~SJxProInf() = default;

LONG32 SJxProInf::GetProductID(LONG32& value) const {
    return GetField(&clSJxProInf::ProductID, value);
}
LONG32 SJxProInf::GetProductName(zrl::WStr& value) const {
    return GetField(&clSJxProInf::ProductName, value);
}
LONG32 SJxProInf::GetCustomer(zrl::WStr& value) const {
    return GetField(&clSJxProInf::Customer, value);
}
LONG32 SJxProInf::GetComment(zrl::WStr& value) const {
    return GetField(&clSJxProInf::Comment, value);
}
LONG32 SJxProInf::GetLotNum(LONG32& value) const {
    return GetField(&clSJxProInf::LotNum, value);
}
LONG32 SJxProInf::EditProductID(const LONG32& value) {
    return EditField(&clSJxProInf::ProductID, value);
}
LONG32 SJxProInf::EditProductName(const zrl::WStr& value) {
    return EditField(&clSJxProInf::ProductName, value);
}
LONG32 SJxProInf::EditCustomer(const zrl::WStr& value) {
    return EditField(&clSJxProInf::Customer, value);
}
LONG32 SJxProInf::EditComment(const zrl::WStr& value) {
    return EditField(&clSJxProInf::Comment, value);
}
LONG32 SJxProInf::EditLotNum(const LONG32& value) {
    return EditField(&clSJxProInf::LotNum, value);
}
LONG32 SJxProInf::GetNextProductID() {
    return NextKey();
}
void SJxProInf::PrepareAdd(clSJxProInf& record) const {
    record.LotNum = 1;
}
LONG32 SJxProInf::DeleteAllProducts() {
    return DeleteRows(nullptr, [](const auto&) { return true; });
}

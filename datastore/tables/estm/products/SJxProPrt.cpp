#include "datastore/tables/estm/products/SJxProPrt.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxProPrt::Table() {
    using R = clSJxProPrt;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "ProductPartInfo", " ORDER BY ProductID ASC")
                                    .int32("ProductID", &R::ProductID)
                                    .search(&R::CondProductID, Search::Int)
                                    .int32("PartID", &R::PartID)
                                    .search(&R::CondPartID, Search::Int)
                                    .int32("PartNum", &R::PartNum)
                                    .search(&R::CondPartNum, Search::Int)
                                    .int32("Type", &R::Type)
                                    .search(&R::CondType, Search::Int)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxProPrt::Table, nullptr};
} // namespace

SJxProPrt::SJxProPrt() : SJxEstRows(Table(), nullptr) {}

SJxProPrt::SJxProPrt(LONG32& result, const clSJxProPrt* criteria) : SJxProPrt() {
    result = criteria ? Open(*criteria) : Open();
}

SJxProPrt::~SJxProPrt() = default;

LONG32 SJxProPrt::GetProductID(LONG32& value) const {
    return GetField(&clSJxProPrt::ProductID, value);
}
LONG32 SJxProPrt::GetPartID(LONG32& value) const {
    return GetField(&clSJxProPrt::PartID, value);
}
LONG32 SJxProPrt::GetPartNum(LONG32& value) const {
    return GetField(&clSJxProPrt::PartNum, value);
}
LONG32 SJxProPrt::GetType(LONG32& value) const {
    return GetField(&clSJxProPrt::Type, value);
}
LONG32 SJxProPrt::EditProductID(const LONG32& value) {
    return EditField(&clSJxProPrt::ProductID, value);
}
LONG32 SJxProPrt::EditPartID(const LONG32& value) {
    return EditField(&clSJxProPrt::PartID, value);
}
LONG32 SJxProPrt::EditPartNum(const LONG32& value) {
    return EditField(&clSJxProPrt::PartNum, value);
}
LONG32 SJxProPrt::EditType(const LONG32& value) {
    return EditField(&clSJxProPrt::Type, value);
}
LONG32 SJxProPrt::ClearComposition(const LONG32& productId) {
    clSJxProPrt criteria;
    criteria.ProductID = productId;
    criteria.CondProductID = 1;
    return DeleteRows(&criteria, [](const clSJxProPrt&) { return true; });
}

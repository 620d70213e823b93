#include "datastore/tables/estm/products/SJxProPrt_v12.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxProPrt_v12::Table() {
    using R = clSJxProPrt_v12;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "ProductPartInfo", " ORDER BY ProductID ASC")
                                    .int32("ProductID", &R::ProductID)
                                    .search(&R::CondProductID, Search::Int)
                                    .int32("PartID", &R::PartID)
                                    .search(&R::CondPartID, Search::Int)
                                    .int32("PartNum", &R::PartNum)
                                    .search(&R::CondPartNum, Search::Int)
                                    .build();
    return def;
}

SJxProPrt_v12::SJxProPrt_v12() : SJxEstRows(Table(), nullptr) {}

SJxProPrt_v12::SJxProPrt_v12(LONG32& result, const clSJxProPrt_v12* criteria) : SJxProPrt_v12() {
    result = criteria ? Open(*criteria) : Open();
}

SJxProPrt_v12::~SJxProPrt_v12() = default;

LONG32 SJxProPrt_v12::GetProductID(LONG32& value) const {
    return GetField(&clSJxProPrt_v12::ProductID, value);
}
LONG32 SJxProPrt_v12::GetPartID(LONG32& value) const {
    return GetField(&clSJxProPrt_v12::PartID, value);
}
LONG32 SJxProPrt_v12::GetPartNum(LONG32& value) const {
    return GetField(&clSJxProPrt_v12::PartNum, value);
}
LONG32 SJxProPrt_v12::EditProductID(const LONG32& value) {
    return EditField(&clSJxProPrt_v12::ProductID, value);
}
LONG32 SJxProPrt_v12::EditPartID(const LONG32& value) {
    return EditField(&clSJxProPrt_v12::PartID, value);
}
LONG32 SJxProPrt_v12::EditPartNum(const LONG32& value) {
    return EditField(&clSJxProPrt_v12::PartNum, value);
}

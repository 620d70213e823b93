#include "datastore/tables/estm/products/SJxProAsy.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxProAsy::Table() {
    using R = clSJxProAsy;
    static const TableDef def =
        TableBuilder<R>(DbFile::Estm, "ProductAssyInfo", " ORDER BY ProductID, AssyProcName ASC")
            .int32("ProductID", &R::ProductID)
            .search(&R::CondProductID, Search::Int)
            .text("AssyProcName", &R::AssyProcName)
            .search(&R::CondAssyProcName, Search::Text)
            .int32("AssyProcNum", &R::AssyProcNum)
            .search(&R::CondAssyProcNum, Search::Int)
            .single("AssyProcLength", &R::AssyProcLength)
            .search(&R::CondAssyProcLength, Search::Real)
            .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxProAsy::Table, nullptr};
} // namespace

SJxProAsy::SJxProAsy() : SJxEstRows(Table(), nullptr, {&clSJxProAsy::ProductID}) {}

SJxProAsy::SJxProAsy(LONG32& result, const clSJxProAsy* criteria) : SJxProAsy() {
    result = criteria ? Open(*criteria) : Open();
}

SJxProAsy::~SJxProAsy() = default;

LONG32 SJxProAsy::GetProductID(LONG32& value) const {
    return GetField(&clSJxProAsy::ProductID, value);
}
LONG32 SJxProAsy::GetAssyProcName(zrl::WStr& value) const {
    return GetField(&clSJxProAsy::AssyProcName, value);
}
LONG32 SJxProAsy::GetAssyProcNum(LONG32& value) const {
    return GetField(&clSJxProAsy::AssyProcNum, value);
}
LONG32 SJxProAsy::GetAssyProcLength(float& value) const {
    return GetField(&clSJxProAsy::AssyProcLength, value);
}
LONG32 SJxProAsy::EditProductID(const LONG32& value) {
    return EditField(&clSJxProAsy::ProductID, value);
}
LONG32 SJxProAsy::EditAssyProcName(const zrl::WStr& value) {
    return EditField(&clSJxProAsy::AssyProcName, value);
}
LONG32 SJxProAsy::EditAssyProcNum(const LONG32& value) {
    return EditField(&clSJxProAsy::AssyProcNum, value);
}
LONG32 SJxProAsy::EditAssyProcLength(const float& value) {
    return EditField(&clSJxProAsy::AssyProcLength, value);
}

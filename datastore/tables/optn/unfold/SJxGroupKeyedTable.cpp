#include "datastore/tables/optn/unfold/SJxGroupKeyedTable.h"

#include "datastore/core/MaterialCondition.h"

using zrl::WStr;
using zrl::db::Query;

SJxGroupKeyedTable::SJxGroupKeyedTable(const zrl::db::TableDef& table, const Layout& layout)
    : SJxDbBase(table), layout_(layout) {}

SJxGroupKeyedTable::~SJxGroupKeyedTable() = default;

void SJxGroupKeyedTable::SetOrderByRawName(const int& on) {
    orderByRawName_ = on;
}
int SJxGroupKeyedTable::GetOrderByRawName() const {
    return orderByRawName_;
}
void SJxGroupKeyedTable::SetCreatePlace(const WStr& group) {
    group_ = group;
}
void SJxGroupKeyedTable::SetInitCreatePlace() {
    SJxParam::ReadGroup(this, layout_.groupOfParam, group_);
}

LONG32 SJxGroupKeyedTable::GetRawName(WStr& value) const {
    return GetField(layout_.rawNameColumn, value);
}
LONG32 SJxGroupKeyedTable::EditRawName(const WStr& value) {
    return EditField(layout_.rawNameColumn, value);
}
LONG32 SJxGroupKeyedTable::GetCreatePlace(WStr& value) const {
    return GetField(layout_.groupColumn, value);
}
LONG32 SJxGroupKeyedTable::EditCreatePlace(const WStr& value) {
    return EditField(layout_.groupColumn, value);
}

Query SJxGroupKeyedTable::CreateSQL(const int& byRawName, const int& byGroup, const int& withOrder) const {
    Query q = CreateSelect(0);
    if (byGroup != 0)
        q.equals(layout_.groupName, group_);
    const WStr raw = GetCurrentRawName();
    if (byRawName != 0 && !raw.empty())
        AppendRawName(q, raw);
    if (withOrder != 0)
        AppendOrderClause(q);
    return q;
}

void SJxGroupKeyedTable::AppendRawName(Query& q, const WStr& rawName) const {
    if (layout_.withAllMaterials)
        zrl::db::AppendMaterialOrAll(q, layout_.materialOpen, layout_.materialOrAll, rawName);
    else
        q.equals(layout_.rawName, rawName);
}

void SJxGroupKeyedTable::AppendOrderClause(Query& q) const {
    q.orderBy(orderByRawName_ != 0 ? layout_.orderByRawName : layout_.order);
}

LONG32 SJxGroupKeyedTable::AddKeyedRow(const char16_t* rawName) {
    const WStr raw = rawName ? WStr(rawName) : GetCurrentRawName();
    if (!RowBuf().setText(layout_.rawNameColumn, raw) || !RowBuf().setText(layout_.groupColumn, group_))
        return 0;
    return SJxDbBase::AddRecord(RowBuf());
}

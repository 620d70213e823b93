#include "datastore/tables/form/SJxUseTable.h"

using zrl::WStr;
using zrl::db::Query;

namespace {
constexpr std::size_t kNameColumn = 0;
constexpr std::size_t kFlagColumn = 1;
} // namespace

SJxUseTable::SJxUseTable(const zrl::db::TableDef& table) : SJxDbBase(table) {}
SJxUseTable::~SJxUseTable() = default;

Query SJxUseTable::ByReference(const int& ref) const {
    return CreateSelect(0).equals(Table().columns[kFlagColumn].name, ref != 0 ? -1 : 0);
}

Query SJxUseTable::ByName(const WStr& name) const {
    return CreateSelect(0).equals(Table().columns[kNameColumn].name, name);
}

LONG32 SJxUseTable::OpenAll() {
    return OpenBound(CreateSelect(1));
}
LONG32 SJxUseTable::OpenByReference(const int& ref) {
    return OpenBound(ByReference(ref));
}
LONG32 SJxUseTable::OpenByName(const WStr& name) {
    return OpenBound(ByName(name));
}
LONG32 SJxUseTable::SerchRecord() {
    return SerchBound(CreateSelect(1));
}
LONG32 SJxUseTable::SerchRecord(const int& ref) {
    return SerchBound(ByReference(ref));
}
LONG32 SJxUseTable::SerchRecordByName(const WStr& name) {
    return SerchBound(ByName(name));
}
LONG32 SJxUseTable::GetName(WStr& name) const {
    return GetField(kNameColumn, name);
}
LONG32 SJxUseTable::EditName(const WStr& name) {
    return EditField(kNameColumn, name);
}

SJxUseRefTable::SJxUseRefTable(const zrl::db::TableDef& table, ParamGet get, ParamEdit edit)
    : SJxUseTable(table), get_(get), edit_(edit) {}
SJxUseRefTable::~SJxUseRefTable() = default;

LONG32 SJxUseRefTable::Open() {
    const LONG32 param = SetCurGroupName();
    if (param != 1)
        return param;
    return OpenAll();
}

LONG32 SJxUseRefTable::SetCurGroupName() {
    return SJxParam::ReadGroup(this, get_, reference_);
}

LONG32 SJxUseRefTable::GetRef(int& ref) const {
    WStr name;
    GetName(name);
    ref = name == reference_ ? 1 : 0;
    return 1;
}

LONG32 SJxUseRefTable::EditRef(const int& flag) {
    if (flag == 0)
        return 1;
    // Without a current row there is no group to make the reference: nothing is written.
    if (HasCurrentRow() != 1)
        return 0;
    WStr name;
    if (RowBuf().hasValue(kNameColumn))
        GetName(name);
    else
        name.assign(1, u' ');
    return SJxParam::WriteGroup(this, edit_, name);
}

LONG32 SJxUseRefTable::GetRefName(WStr& name) const {
    WStr group;
    if (SJxParam::ReadGroup(this, get_, group) != 1)
        return 0;
    name = group;
    return 1;
}

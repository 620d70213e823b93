#include "datastore/tables/mchk/SJxCheckGroupTable.h"

#include "datastore/tables/mchk/CheckRuleGroups.h"
#include "platform/os/Path.h"
#include "platform/text/Str.h"

#include <algorithm>

using zrl::WStr;
using zrl::db::Query;

// --- SJxCheckGroupTable -------------------------------------------------------------------------------------

SJxCheckGroupTable::SJxCheckGroupTable(const zrl::db::TableDef& table) : SJxDbBase(table) {}
SJxCheckGroupTable::~SJxCheckGroupTable() = default;

Query SJxCheckGroupTable::CreateSQL() const {
    return CreateSelect(1);
}

Query SJxCheckGroupTable::CreateSQLforGroup(const WStr& group) const {
    Query q = CreateSelect(0);
    q.equals(Table().columns[0].name, group);
    AppendOrder(q);
    return q;
}

Query SJxCheckGroupTable::CreateSQLforMaterial() const {
    const WStr material = GetMaterialName(GetCurrentRawName());
    return material.empty() ? CreateSQL() : CreateSQLforGroup(material);
}

Query SJxCheckGroupTable::CreateSQLforCurrent() const {
    return CreateSQLforGroup(GetCurrentGroupName());
}

LONG32 SJxCheckGroupTable::SerchRecord() {
    return SerchBound(CreateSQL());
}

LONG32 SJxCheckGroupTable::SerchRecord(const int&) {
    return OrCurrentGroup(SJxDbBase::SerchRecord(CreateSQLforMaterial()));
}

LONG32 SJxCheckGroupTable::OrCurrentGroup(LONG32 result) {
    if (result == -1 || result == -2)
        result = SJxDbBase::SerchRecord(CreateSQLforCurrent());
    return result == 0 || RecBinding(RowBuf()) != 1 ? 0 : result;
}

LONG32 SJxCheckGroupTable::GetGroupName(WStr& value) const {
    return GetField(0, value);
}
LONG32 SJxCheckGroupTable::EditGroupName(const WStr& value) {
    return EditField(0, value);
}

WStr SJxCheckGroupTable::GetCurrentGroupName() const {
    return zrl::db::CurrentCheckGroup(this);
}
WStr SJxCheckGroupTable::GetMaterialName(const WStr& rawName) const {
    return zrl::db::MaterialNameOf(this, rawName);
}

// --- SJxCheckRuleTable --------------------------------------------------------------------------------------

SJxCheckRuleTable::SJxCheckRuleTable(const zrl::db::TableDef& table, std::size_t guideColumn)
    : SJxCheckGroupTable(table), guideColumn_(guideColumn), guideFolder_(GetGuideBmpFolder()) {}

SJxCheckRuleTable::~SJxCheckRuleTable() = default;

LONG32 SJxCheckRuleTable::Open(const int& byGroup) {
    if (byGroup == 0)
        return OpenBound(CreateSQL());
    const WStr material = GetMaterialName(GetCurrentRawName());
    return OpenBound(IsExistGroupName(material) == 1 ? CreateSQLforGroup(material) : CreateSQLforCurrent());
}

LONG32 SJxCheckRuleTable::IsExistGroupName(const WStr& name) const {
    return zrl::db::CheckGroupExists(this, name);
}

LONG32 SJxCheckRuleTable::UpdateCurrentGroupName(const WStr& name) {
    return zrl::db::SetCurrentCheckGroup(this, name);
}

LONG32 SJxCheckRuleTable::GetGuideFile(WStr& value) const {
    return GuideOf(guideColumn_, value);
}

LONG32 SJxCheckRuleTable::EditGuideFile(const WStr& value) {
    return EditGuideOf(guideColumn_, value);
}

LONG32 SJxCheckRuleTable::GuideOf(std::size_t column, WStr& value) const {
    WStr stored;
    GetField(column, stored);
    value = guideFolder_ + stored;
    return 1;
}

LONG32 SJxCheckRuleTable::EditGuideOf(std::size_t column, const WStr& value) {
    return EditField(column, BareFileName(value));
}

WStr SJxCheckRuleTable::BareFileName(const WStr& path) {
    return zrl::os::FileName(path);
}

void SJxCheckRuleTable::FillGuideField(char16_t* field, std::size_t chars) const {
    WStr path;
    GetGuideFile(path);
    const std::size_t kept = zrl::text::CutAtCharacter(path, chars - 1).size();
    std::fill(std::copy_n(path.begin(), kept, field), field + chars, u'\0');
}

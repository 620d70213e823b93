#include "datastore/tables/optn/analysis/SJxChkMdl.h"

#include "datastore/core/CommonNames.h"
#include "datastore/core/RecordText.h"
#include "datastore/core/TableRegistry.h"
#include "datastore/tables/mchk/CheckRuleGroups.h"

#define ZRL_COLUMN_CLASS SJxChkMdl
#define ZRL_COLUMN_RECORD tagSJxChkMdl

using zrl::WStr;
using zrl::db::Query;

const zrl::db::TableDef& SJxChkMdl::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxChkMdl>(zrl::db::DbFile::Optn, "TB_CHKMDL")
                                             ZRL_CHKMDL_KEYS(ZRL_COLUMN_BUILD_SEARCHED)
                                                 ZRL_CHKMDL_LIMITS(ZRL_COLUMN_BUILD)
                                                     .build();
    return def;
}

SJxChkMdl::SJxChkMdl() : SJxDbBase(Table()) {}

SJxChkMdl::SJxChkMdl(LONG32& result, const tagSJxChkMdl* criteria) : SJxDbBase(Table()) {
    result = criteria ? Open(*criteria) : Open();
}

SJxChkMdl::~SJxChkMdl() = default;

// --- Queries ------------------------------------------------------------------------------------------------

Query SJxChkMdl::CreateSQLforMaterial() const {
    Query q = CreateSelect(0);
    const WStr material = zrl::db::MaterialNameOf(this, GetCurrentRawName());
    if (!material.empty())
        q.equals("CKMgroup_name", material);
    return q;
}

Query SJxChkMdl::CreateSQLforCurrent() const {
    Query q = CreateSelect(0);
    q.equals("CKMcurrent_group", -1);
    return q;
}

LONG32 SJxChkMdl::Open() {
    return OpenBound(CreateSelect(0));
}
LONG32 SJxChkMdl::Open(const tagSJxChkMdl& criteria) {
    return OpenBound(CreateSelect(criteria));
}
LONG32 SJxChkMdl::SerchRecord() {
    return SerchBound(CreateSelect(0));
}
LONG32 SJxChkMdl::SerchRecord(const tagSJxChkMdl& criteria) {
    return SerchBound(CreateSelect(criteria));
}

LONG32 SJxChkMdl::Open(const int&) {
    return OrCurrentGroup(SJxDbBase::Open(CreateSQLforMaterial()));
}
LONG32 SJxChkMdl::SerchRecord(const int&) {
    return OrCurrentGroup(SJxDbBase::SerchRecord(CreateSQLforMaterial()));
}

LONG32 SJxChkMdl::OrCurrentGroup(LONG32 result) {
    if (result == -1 || result == -2)
        result = SJxDbBase::SerchRecord(CreateSQLforCurrent());
    return result == 0 || RecBinding(RowBuf()) != 1 ? 0 : result;
}

// --- Rows ---------------------------------------------------------------------------------------------------

LONG32 SJxChkMdl::GetRecord(tagSJxChkMdl& record) const {
    return ReadRecord(record);
}
LONG32 SJxChkMdl::AddRecord(const tagSJxChkMdl& record) {
    return AddFromRecord(record);
}
LONG32 SJxChkMdl::EditRecord(const tagSJxChkMdl& record) {
    return EditFromRecord(record);
}

ZRL_CHKMDL_KEYS(ZRL_COLUMN_DEFINE)
ZRL_CHKMDL_LIMITS(ZRL_COLUMN_DEFINE)

// --- Groups -------------------------------------------------------------------------------------------------

LONG32 SJxChkMdl::IsExistGroupName(const WStr& name) const {
    SJxChkMdl groups;
    groups.ReflectChangeDB(this);
    tagSJxChkMdl criteria{};
    if (!zrl::db::CopyText(criteria.GroupName, name))
        return 0;
    criteria.SearchGroupName = 1;
    return groups.Open(criteria) == 1 ? 1 : 0;
}

WStr SJxChkMdl::GetCurrentGroupName() const {
    SJxChkMdl groups;
    groups.ReflectChangeDB(this);
    tagSJxChkMdl criteria{};
    criteria.CurrentGroup = 1;
    criteria.SearchCurrentGroup = 1;
    WStr name;
    if (groups.Open(criteria) == 1)
        groups.GetGroupName(name);
    return name;
}

LONG32 SJxChkMdl::UpdateCurrentGroupName(const WStr& name) {
    SJxChkMdl groups;
    groups.ReflectChangeDB(this);
    if (groups.Open() == 0)
        return 0;
    bool written = true;
    for (; groups.IsEOF() == 0; groups.MoveNext()) {
        WStr group;
        groups.GetGroupName(group);
        written = groups.EditCurrentGroup(group == name ? 1 : 0) == 1 && written;
    }
    return groups.Commit() == 1 && written ? 1 : 0;
}

namespace {
// The default group, current: the limits of the default check group of the check-rule database (hole
// distances two and one and a half thicknesses from bends, one and a half and one from outlines and other
// holes, flanges four and three thicknesses, holes and slits one and 0.8 thicknesses); forming heights are
// not checked.
std::vector<zrl::db::SeedRow> ChkMdlSeed() {
    return {{zrl::db::seed::kDefaultGroup,
             1,
             1,
             2.0,
             1.5,
             0.0,
             0.0,
             2.0,
             1.5,
             0.0,
             0.0,
             1,
             1.5,
             1.0,
             0.0,
             0.0,
             1.5,
             1.0,
             0.0,
             0.0,
             1,
             1.5,
             1.0,
             1,
             0,
             4.0,
             3.0,
             1,
             1.0,
             0.8,
             1,
             1.0,
             0.8,
             0,
             0.0,
             0.0,
             1,
             1.0,
             0.8,
             0.0,
             0.0}};
}
const zrl::db::TableRegistration kRegistration{&SJxChkMdl::Table, &ChkMdlSeed};
} // namespace

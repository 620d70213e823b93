#include "datastore/SJxRelHol.h"

#include "datastore/CommonNames.h"
#include "datastore/MaterialCondition.h"
#include "datastore/SJxParam.h"
#include "datastore/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxRelHol
#define ZRL_COLUMN_RECORD tagSJxRelHol

using zrl::WStr;
using zrl::db::ColType;
using zrl::db::Query;

namespace {
constexpr std::size_t kRawNameColumn = 0;
constexpr std::size_t kGroupColumn = 8;
} // namespace

const zrl::db::TableDef& SJxRelHol::Table() {
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<tagSJxRelHol>(zrl::db::DbFile::Optn, "TB_RELHOL")
            .column("RHLraw_name", ColType::Text, 61) ZRL_RELHOL_VALUES_A(ZRL_COLUMN_BUILD_SEARCHED)
            .column("RHLgroup_name", ColType::Text, 129) ZRL_RELHOL_VALUES_B(ZRL_COLUMN_BUILD_SEARCHED)
            .build();
    return def;
}

SJxRelHol::SJxRelHol() : SJxDbBase(Table()) {}

SJxRelHol::SJxRelHol(LONG32& result, const tagSJxRelHol* criteria) : SJxDbBase(Table()) {
    result = criteria ? Open(*criteria, 1, 1) : Open(1, 1);
}

SJxRelHol::~SJxRelHol() = default;

// --- Queries ------------------------------------------------------------------------------------------------

Query SJxRelHol::CreateSQL(const int& byRawName, const int& byGroup) const {
    Query q = CreateSelect(0);
    if (byGroup != 0)
        q.equals("RHLgroup_name", group_);
    const WStr raw = GetCurrentRawName();
    if (byRawName != 0 && !raw.empty())
        zrl::db::AppendMaterialOrAll(q, "(RHLraw_name = ", " OR RHLraw_name = ", raw);
    return q;
}

Query SJxRelHol::CreateSQL(const tagSJxRelHol& criteria, const int& byRawName, const int& byGroup) const {
    Query q = CreateSQL(byRawName, byGroup);
    AppendSearch(q, criteria);
    AppendOrderClause(q);
    return q;
}

Query SJxRelHol::CreateSQL(const tagSJxRelHol& criteria, const WStr& rawName) const {
    Query q = CreateSQL(0, 1);
    zrl::db::AppendMaterialOrAll(q, "(RHLraw_name = ", " OR RHLraw_name = ", rawName);
    AppendSearch(q, criteria);
    AppendOrderClause(q);
    return q;
}

void SJxRelHol::AppendOrderClause(Query& q) const {
    if (orderByRawName_ != 0)
        q.orderBy(" ORDER BY RHLraw_name ASC");
    else
        q.orderBy(" ORDER BY RHLtype ASC");
}

LONG32 SJxRelHol::Open(const int& byRawName, const int& byGroup) {
    SetInitCreatePlace();
    Query q = CreateSQL(byRawName, byGroup);
    AppendOrderClause(q);
    return OpenBound(q);
}

LONG32 SJxRelHol::Open(const tagSJxRelHol& criteria, const int& byRawName, const int& byGroup) {
    SetInitCreatePlace();
    return OpenBound(CreateSQL(criteria, byRawName, byGroup));
}

LONG32 SJxRelHol::Open(const tagSJxRelHol& criteria, const WStr& rawName) {
    SetInitCreatePlace();
    return OpenBound(CreateSQL(criteria, rawName));
}

LONG32 SJxRelHol::SerchRecord(const int& byRawName, const int& byGroup) {
    Query q = CreateSQL(byRawName, byGroup);
    AppendOrderClause(q);
    return SerchBound(q);
}

LONG32 SJxRelHol::SerchRecord(const tagSJxRelHol& criteria, const int& byRawName, const int& byGroup) {
    return SerchBound(CreateSQL(criteria, byRawName, byGroup));
}

LONG32 SJxRelHol::SerchRecord(const tagSJxRelHol& criteria, const WStr& rawName) {
    return SerchBound(CreateSQL(criteria, rawName));
}

void SJxRelHol::SetOrderByRawName(const int& on) { orderByRawName_ = on; }
int SJxRelHol::GetOrderByRawName() const { return orderByRawName_; }
void SJxRelHol::SetCreatePlace(const WStr& group) { group_ = group; }
void SJxRelHol::SetInitCreatePlace() { SJxParam::ReadGroup(this, &SJxParam::GetRhlGroupName, group_); }

// --- Rows ---------------------------------------------------------------------------------------------------

LONG32 SJxRelHol::GetRecord(tagSJxRelHol& record) const { return ReadRecord(record); }
LONG32 SJxRelHol::EditRecord(const tagSJxRelHol& record) { return EditFromRecord(record); }

LONG32 SJxRelHol::AddRecord(const tagSJxRelHol& values, const char16_t* rawName) {
    const WStr raw = rawName ? WStr(rawName) : GetCurrentRawName();
    if (!FillBuffer(values) || !RowBuf().setText(kRawNameColumn, raw) || !RowBuf().setText(kGroupColumn, group_))
        return 0;
    return SJxDbBase::AddRecord(RowBuf());
}

ZRL_RELHOL_VALUES_A(ZRL_COLUMN_DEFINE)
ZRL_RELHOL_VALUES_B(ZRL_COLUMN_DEFINE)

LONG32 SJxRelHol::GetRawName(WStr& value) const { return GetField(kRawNameColumn, value); }
LONG32 SJxRelHol::EditRawName(const WStr& value) { return EditField(kRawNameColumn, value); }
LONG32 SJxRelHol::GetCreatePlace(WStr& value) const { return GetField(kGroupColumn, value); }
LONG32 SJxRelHol::EditCreatePlace(const WStr& value) { return EditField(kGroupColumn, value); }

namespace {
// One round relief hole of 2 mm for every material in the default group, its disposition checked.
std::vector<zrl::db::SeedRow> RelHolSeed() {
    return {{zrl::db::kAllMaterials, 0, 0, 0.0, 0, 2.0, 0.0, 0.0, zrl::db::seed::kDefaultGroup, 0, 0, 0.0, 0.0, 1}};
}
const zrl::db::TableRegistration kRegistration{&SJxRelHol::Table, &RelHolSeed};
} // namespace

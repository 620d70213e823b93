#include "datastore/tables/form/SJxStdFet.h"

#include "datastore/core/MaterialCondition.h"
#include "datastore/core/RecordText.h"
#include "datastore/core/TableRegistry.h"
#include "datastore/tables/form/SJxUseStf.h"

using zrl::WStr;
using zrl::db::ColType;
using zrl::db::Query;

#define ZRL_COLUMN_CLASS SJxStdFet
#define ZRL_COLUMN_RECORD tagSJxStdFet

namespace {
constexpr std::size_t kRawNameColumn = 0;
constexpr std::size_t kCreatePlaceColumn = 6;
} // namespace

const zrl::db::TableDef& SJxStdFet::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxStdFet>(zrl::db::DbFile::Form, "TB_STDFET")
                                             .column("STFraw_name", ColType::Text, 61)
                                                 ZRL_STDFET_VALUES(ZRL_COLUMN_BUILD_SEARCHED)
                                                     .column("STFcreate_place", ColType::Text, 129)
                                                         ZRL_STDFET_COMMENT(ZRL_COLUMN_BUILD_SEARCHED)
                                                             .build();
    return def;
}

SJxStdFet::SJxStdFet() : SJxDbBase(Table()) {}

SJxStdFet::SJxStdFet(LONG32& result, const tagSJxStdFet* criteria) : SJxStdFet() {
    result = criteria ? Open(*criteria, 1, 1) : Open(1, 1);
}

SJxStdFet::~SJxStdFet() = default;

ZRL_STDFET_VALUES(ZRL_COLUMN_DEFINE)
ZRL_STDFET_COMMENT(ZRL_COLUMN_DEFINE)

WStr SJxStdFet::ConvertFeatureName(const WStr& name) {
    std::size_t end = name.size();
    while (end > 0 && name[end - 1] >= u'0' && name[end - 1] <= u'9')
        --end;
    return name.substr(0, end);
}

// --- Queries ---------------------------------------------------------------------------------------------

void SJxStdFet::AppendCriteria(Query& q, const tagSJxStdFet& criteria) const {
    tagSJxStdFet converted = criteria;
    zrl::db::CopyText(converted.FeatureName, ConvertFeatureName(zrl::db::TextOf(criteria.FeatureName)));
    AppendSearch(q, converted);
}

Query SJxStdFet::CreateSQL(const tagSJxStdFet* criteria, const int& byMaterial, const int& byCreatePlace) const {
    Query q = CreateSelect(0);
    if (byCreatePlace != 0)
        q.equals("STFcreate_place", ActiveCreatePlace);
    const WStr raw = GetCurrentRawName();
    if (byMaterial != 0 && !raw.empty())
        zrl::db::AppendMaterialOrAll(q, "(STFraw_name = ", " OR STFraw_name = ", raw);
    if (criteria)
        AppendCriteria(q, *criteria);
    AppendOrderClause(q);
    return q;
}

Query SJxStdFet::CreateSQL(const tagSJxStdFet& criteria, const WStr& rawName) const {
    Query q = CreateSelect(0);
    q.equals("STFcreate_place", ActiveCreatePlace);
    zrl::db::AppendMaterialOrAll(q, "(STFraw_name = ", " OR STFraw_name = ", rawName);
    AppendCriteria(q, criteria);
    AppendOrderClause(q);
    return q;
}

void SJxStdFet::AppendOrderClause(Query& q) const {
    if (OrderByRawName != 0)
        q.orderBy(" ORDER BY STFraw_name ASC, STFfeature_name ASC");
    else if (OrderByCallName != 0)
        q.orderBy(" ORDER BY STFraw_name ASC, STFcall_name ASC");
    else
        q.orderBy(" ORDER BY STFfeature_name ASC");
}

LONG32 SJxStdFet::Open(const int& byMaterial, const int& byCreatePlace) {
    SetInitCreatePlace();
    return OpenBound(CreateSQL(nullptr, byMaterial, byCreatePlace));
}
LONG32 SJxStdFet::Open(const tagSJxStdFet& criteria, const int& byMaterial, const int& byCreatePlace) {
    SetInitCreatePlace();
    return OpenBound(CreateSQL(&criteria, byMaterial, byCreatePlace));
}
LONG32 SJxStdFet::Open(const tagSJxStdFet& criteria, const WStr& rawName) {
    SetInitCreatePlace();
    return OpenBound(CreateSQL(criteria, rawName));
}
LONG32 SJxStdFet::SerchRecord(const int& byMaterial, const int& byCreatePlace) {
    return SerchBound(CreateSQL(nullptr, byMaterial, byCreatePlace));
}
LONG32 SJxStdFet::SerchRecord(const tagSJxStdFet& criteria, const int& byMaterial, const int& byCreatePlace) {
    return SerchBound(CreateSQL(&criteria, byMaterial, byCreatePlace));
}
LONG32 SJxStdFet::SerchRecord(const tagSJxStdFet& criteria, const WStr& rawName) {
    return SerchBound(CreateSQL(criteria, rawName));
}

// --- Rows ------------------------------------------------------------------------------------------------

LONG32 SJxStdFet::GetRecord(tagSJxStdFet& record) const {
    return ReadRecord(record);
}

LONG32 SJxStdFet::AddRecord(const tagSJxStdFet& record, const WStr* rawName) {
    if (!FillBuffer(record) || !RowBuf().setText(kRawNameColumn, rawName ? *rawName : GetCurrentRawName()) ||
        !RowBuf().setText(kCreatePlaceColumn, ActiveCreatePlace))
        return 0;
    return SJxDbBase::AddRecord(RowBuf());
}

LONG32 SJxStdFet::EditRecord(const tagSJxStdFet& record) {
    return EditFromRecord(record);
}

LONG32 SJxStdFet::GetRawName(WStr& value) const {
    return GetField(kRawNameColumn, value);
}
LONG32 SJxStdFet::EditRawName(const WStr& value) {
    return EditField(kRawNameColumn, value);
}
LONG32 SJxStdFet::GetCreatePlace(WStr& value) const {
    return GetField(kCreatePlaceColumn, value);
}
LONG32 SJxStdFet::EditCreatePlace(const WStr& value) {
    return EditField(kCreatePlaceColumn, value);
}

// --- Creation place, order, lookups ----------------------------------------------------------------------

void SJxStdFet::SetInitCreatePlace() {
    SJxUseStf features;
    features.ReflectChangeDB(this);
    WStr place;
    if (features.GetRefGroupName(place) == 1)
        ActiveCreatePlace = place;
}
void SJxStdFet::SetCreatePlace(const WStr& place) {
    ActiveCreatePlace = place;
}
void SJxStdFet::SetOrderByRawName(const int& on) {
    OrderByRawName = on;
}
int SJxStdFet::GetOrderByRawName() const {
    return OrderByRawName;
}
void SJxStdFet::SetOrderByCallName(const int& on) {
    OrderByCallName = on;
}
int SJxStdFet::GetOrderByCallName() const {
    return OrderByCallName;
}

namespace {
// A filter of one feature name; false when the name cannot be a stored one (longer than the column).
bool FeatureFilter(const WStr& name, tagSJxStdFet& criteria) {
    criteria = {};
    criteria.SearchFeatureName = 1;
    return zrl::db::CopyText(criteria.FeatureName, SJxStdFet::ConvertFeatureName(name));
}
} // namespace

LONG32 SJxStdFet::IsExistFeatureName(const WStr& name) {
    tagSJxStdFet criteria;
    if (!FeatureFilter(name, criteria))
        return 0;
    return SerchRecord(criteria, 1, 1) == 1 ? 1 : 0;
}

LONG32 SJxStdFet::IsExistFeatureNameWithoutOpen(const WStr& name) const {
    tagSJxStdFet criteria;
    if (!FeatureFilter(name, criteria))
        return 0;
    SJxStdFet other;
    other.ReflectChangeDB(this);
    other.SetCurrentRawName(GetCurrentRawName());
    return other.Open(criteria, 1, 1) == 1 ? 1 : 0;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxStdFet::Table};
} // namespace

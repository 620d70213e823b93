#include "datastore/tables/form/SJxStdFet.h"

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
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<tagSJxStdFet>(zrl::db::DbFile::Form, "TB_STDFET")
            .column("STFraw_name", ColType::Text, 61) ZRL_STDFET_VALUES(ZRL_COLUMN_BUILD_SEARCHED)
            .column("STFcreate_place", ColType::Text, 129) ZRL_STDFET_COMMENT(ZRL_COLUMN_BUILD_SEARCHED)
            .build();
    return def;
}

namespace {
LONG32 FeatureGroupInUse(const SJxDbBase& choice, WStr& place) {
    SJxUseStf features;
    features.ReflectChangeDB(&choice);
    return features.GetRefGroupName(place);
}
const zrl::db::PlaceLayout kLayout{kRawNameColumn,
                                   kCreatePlaceColumn,
                                   "STFcreate_place",
                                   "(STFraw_name = ",
                                   " OR STFraw_name = ",
                                   " ORDER BY STFfeature_name ASC",
                                   " ORDER BY STFraw_name ASC, STFfeature_name ASC",
                                   &FeatureGroupInUse};
} // namespace

SJxStdFet::SJxStdFet() : SJxPlaceKeyedRows(Table(), kLayout) {}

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

void SJxStdFet::AppendOrderClause(Query& q) const {
    if (OrderByRawName == 0 && OrderByCallName != 0)
        q.orderBy(" ORDER BY STFraw_name ASC, STFcall_name ASC");
    else
        SJxPlaceKeyedRows::AppendOrderClause(q);
}

// --- Rows ------------------------------------------------------------------------------------------------

LONG32 SJxStdFet::GetRecord(tagSJxStdFet& record) const {
    return ReadRecord(record);
}

LONG32 SJxStdFet::AddRecord(const tagSJxStdFet& record, const WStr* rawName) {
    return AddPlaceRow(record, rawName);
}

LONG32 SJxStdFet::EditRecord(const tagSJxStdFet& record) {
    return EditFromRecord(record);
}

// --- Creation place, order, lookups ----------------------------------------------------------------------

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
    return Lookup(other, criteria);
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxStdFet::Table};
} // namespace

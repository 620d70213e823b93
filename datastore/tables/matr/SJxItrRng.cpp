#include "datastore/tables/matr/SJxItrRng.h"

#include "datastore/core/CommonNames.h"
#include "datastore/core/MaterialCondition.h"
#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::ColType;
using zrl::db::Query;
using zrl::db::Search;

namespace {
constexpr std::size_t kRawNameColumn = 0;
constexpr double kBoundaryTolerance = 0.001;
} // namespace

const zrl::db::TableDef& SJxItrRng::Table() {
    using R = tagSJxItrRng;
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<R>(zrl::db::DbFile::Matr, "TB_ITRRNG", " ORDER BY ITRir ASC")
            .column("ITRraw_name", ColType::Text, 61)
            .real("ITRir", &R::IR)
            .search(&R::SearchIR, Search::RealRange, &R::IRTo)
            .real("ITRplus_range", &R::PlusRange)
            .search(&R::SearchPlusRange, Search::RealRange, &R::PlusRangeTo)
            .real("ITRminus_range", &R::MinusRange)
            .search(&R::SearchMinusRange, Search::RealRange, &R::MinusRangeTo)
            .build();
    return def;
}

SJxItrRng::SJxItrRng() : SJxDbBase(Table()) {}

SJxItrRng::SJxItrRng(LONG32& result, const tagSJxItrRng* criteria) : SJxDbBase(Table()) {
    result = criteria ? Open(*criteria, 1) : Open(1);
}

SJxItrRng::~SJxItrRng() = default;

// --- Queries ------------------------------------------------------------------------------------------------

Query SJxItrRng::CreateSQL(const int& byRawName) const {
    Query q = CreateSelect(0);
    const WStr raw = GetCurrentRawName();
    if (byRawName != 0 && !raw.empty())
        zrl::db::AppendMaterialOrAll(q, "(ITRraw_name = ", " OR ITRraw_name = ", raw);
    return q;
}

Query SJxItrRng::CreateSQL(const tagSJxItrRng& criteria, const int& byRawName) const {
    Query q = CreateSQL(byRawName);
    AppendSearch(q, criteria);
    return Ordered(q);
}

Query SJxItrRng::CreateSQL(const tagSJxItrRng& criteria, const WStr& rawName) const {
    Query q = CreateSelect(0);
    zrl::db::AppendMaterialOrAll(q, "(ITRraw_name = ", " OR ITRraw_name = ", rawName);
    AppendSearch(q, criteria);
    return Ordered(q);
}

Query SJxItrRng::Ordered(Query q) const {
    if (orderByRawName_ != 0)
        q.orderBy(" ORDER BY ITRraw_name ASC, ITRir ASC");
    else
        AppendOrder(q);
    return q;
}

LONG32 SJxItrRng::Open(const int& byRawName) {
    return OpenBound(Ordered(CreateSQL(byRawName)));
}
LONG32 SJxItrRng::Open(const tagSJxItrRng& c, const int& byRawName) {
    return OpenBound(CreateSQL(c, byRawName));
}
LONG32 SJxItrRng::Open(const tagSJxItrRng& c, const WStr& rawName) {
    return OpenBound(CreateSQL(c, rawName));
}
LONG32 SJxItrRng::SerchRecord(const int& byRawName) {
    return SerchBound(Ordered(CreateSQL(byRawName)));
}
LONG32 SJxItrRng::SerchRecord(const tagSJxItrRng& c, const int& byRawName) {
    return SerchBound(CreateSQL(c, byRawName));
}
LONG32 SJxItrRng::SerchRecord(const tagSJxItrRng& c, const WStr& rawName) {
    return SerchBound(CreateSQL(c, rawName));
}

void SJxItrRng::SetOrderByRawName(const int& on) {
    orderByRawName_ = on;
}
int SJxItrRng::GetOrderByRawName() const {
    return orderByRawName_;
}

// --- Rows ---------------------------------------------------------------------------------------------------

LONG32 SJxItrRng::GetRecord(tagSJxItrRng& record) const {
    return ReadRecord(record);
}
LONG32 SJxItrRng::GetRawName(WStr& value) const {
    return GetField(kRawNameColumn, value);
}
LONG32 SJxItrRng::GetIR(double& value) const {
    return GetField(&tagSJxItrRng::IR, value);
}
LONG32 SJxItrRng::GetPlusRange(double& value) const {
    return GetField(&tagSJxItrRng::PlusRange, value);
}
LONG32 SJxItrRng::GetMinusRange(double& value) const {
    return GetField(&tagSJxItrRng::MinusRange, value);
}
LONG32 SJxItrRng::EditRawName(const WStr& value) {
    return EditField(kRawNameColumn, value);
}
LONG32 SJxItrRng::EditIR(const double& value) {
    return EditField(&tagSJxItrRng::IR, value);
}
LONG32 SJxItrRng::EditPlusRange(const double& value) {
    return EditField(&tagSJxItrRng::PlusRange, value);
}
LONG32 SJxItrRng::EditMinusRange(const double& value) {
    return EditField(&tagSJxItrRng::MinusRange, value);
}
LONG32 SJxItrRng::EditRecord(const tagSJxItrRng& record) {
    return EditFromRecord(record);
}

LONG32 SJxItrRng::AddRecord(const tagSJxItrRng& record, const char16_t* rawName) {
    // The flat C interface passes no name: the row belongs to the object's current raw material.
    const WStr raw = rawName ? WStr(rawName) : GetCurrentRawName();
    if (!FillBuffer(record) || !RowBuf().setText(kRawNameColumn, raw))
        return 0;
    return SJxDbBase::AddRecord(RowBuf());
}

LONG32 SJxItrRng::GetNominalIR(const double& radius, double& nominal) {
    nominal = 0.0;
    SJxItrRng ranges;
    ranges.ReflectChangeDB(this);
    ranges.SetCurrentRawName(GetCurrentRawName());
    const LONG32 opened = ranges.Open(1);
    if (opened != 1)
        return opened;
    for (; ranges.IsEOF() == 0; ranges.MoveNext()) {
        tagSJxItrRng row{};
        ranges.GetRecord(row);
        if (row.IR - row.MinusRange - kBoundaryTolerance <= radius &&
            radius < row.IR + row.PlusRange - kBoundaryTolerance) {
            nominal = row.IR;
            return 1;
        }
    }
    return -1;
}

namespace {
// Nominal radii for every material, each standing for the radii up to halfway to its neighbours, without
// gaps: 0.5 (from 0.25 to 0.75), 1 (to 1.5), 2 to 5 (half a millimetre either way), 6 (to 7), 8 (to 9) and
// 10 (to 12).
std::vector<zrl::db::SeedRow> ItrRngSeed() {
    const WStr all = zrl::db::kAllMaterials;
    return {{all, 0.5, 0.25, 0.25}, {all, 1.0, 0.5, 0.25}, {all, 2.0, 0.5, 0.5},
            {all, 3.0, 0.5, 0.5},   {all, 4.0, 0.5, 0.5},  {all, 5.0, 0.5, 0.5},
            {all, 6.0, 1.0, 0.5},   {all, 8.0, 1.0, 1.0},  {all, 10.0, 2.0, 1.0}};
}
const zrl::db::TableRegistration kRegistration{&SJxItrRng::Table, &ItrRngSeed};
} // namespace

#include "datastore/tables/optn/unfold/SJxUnfSlt.h"

#include "datastore/core/CommonNames.h"
#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::ColType;
using zrl::db::Search;

namespace {
constexpr SJxGroupKeyedTable::Layout kLayout{0,
                                             8,
                                             "SLTgroup_name",
                                             "SLTraw_name",
                                             true,
                                             "(SLTraw_name = ",
                                             " OR SLTraw_name = ",
                                             " ORDER BY SLTproc_slit_type ASC",
                                             " ORDER BY SLTraw_name ASC",
                                             &SJxParam::GetUnfSltGroupName};
} // namespace

const zrl::db::TableDef& SJxUnfSlt::Table() {
    using R = tagSJxUnfSlt;
    static const zrl::db::TableDef def = zrl::db::TableBuilder<R>(zrl::db::DbFile::Optn, "TB_UNFSLT")
                                             .column("SLTraw_name", ColType::Text, 61)
                                             .int16("SLTtarg_slit_value", &R::TargSlitValue)
                                             .search(&R::FindTargSlitValue, Search::Int)
                                             .real("SLTtarg_slit_width", &R::TargSlitWidth)
                                             .search(&R::FindTargSlitWidth, Search::RealTolerance)
                                             .real("SLTtarg_slit_depth", &R::TargSlitDepth)
                                             .search(&R::FindTargSlitDepth, Search::RealTolerance)
                                             .int16("SLTproc_slit_type", &R::ProcSlitType)
                                             .search(&R::FindProcSlitType, Search::Int)
                                             .int16("SLTproc_slit_value", &R::ProcSlitValue)
                                             .search(&R::FindProcSlitValue, Search::Int)
                                             .real("SLTproc_slit_width", &R::ProcSlitWidth)
                                             .search(&R::FindProcSlitWidth, Search::RealTolerance)
                                             .real("SLTproc_slit_depth", &R::ProcSlitDepth)
                                             .search(&R::FindProcSlitDepth, Search::RealTolerance)
                                             .column("SLTgroup_name", ColType::Text, 129)
                                             .build();
    return def;
}

SJxUnfSlt::SJxUnfSlt() : SJxGroupKeyedTable(Table(), kLayout) {}

SJxUnfSlt::SJxUnfSlt(LONG32& result, const tagSJxUnfSlt* criteria) : SJxGroupKeyedTable(Table(), kLayout) {
    result = criteria ? Open(*criteria, 1, 1) : Open(1, 1);
}

SJxUnfSlt::~SJxUnfSlt() = default;

LONG32 SJxUnfSlt::Open(const int& byRawName, const int& byGroup) {
    SetInitCreatePlace();
    return OpenBound(CreateSQL(byRawName, byGroup, 1));
}

LONG32 SJxUnfSlt::Open(const tagSJxUnfSlt& criteria, const int& byRawName, const int& byGroup) {
    SetInitCreatePlace();
    return OpenBound(CreateSQL(criteria, byRawName, byGroup));
}

LONG32 SJxUnfSlt::Open(const tagSJxUnfSlt& criteria, const WStr& rawName) {
    SetInitCreatePlace();
    return OpenBound(CreateSQL(criteria, rawName));
}

LONG32 SJxUnfSlt::SerchRecord(const int& byRawName, const int& byGroup) {
    return SerchBound(CreateSQL(byRawName, byGroup, 1));
}

LONG32 SJxUnfSlt::SerchRecord(const tagSJxUnfSlt& criteria, const int& byRawName, const int& byGroup) {
    return SerchBound(CreateSQL(criteria, byRawName, byGroup));
}

LONG32 SJxUnfSlt::SerchRecord(const tagSJxUnfSlt& criteria, const WStr& rawName) {
    return SerchBound(CreateSQL(criteria, rawName));
}

LONG32 SJxUnfSlt::GetRecord(tagSJxUnfSlt& record) const {
    return ReadRecord(record);
}
LONG32 SJxUnfSlt::EditRecord(const tagSJxUnfSlt& record) {
    return EditFromRecord(record);
}

LONG32 SJxUnfSlt::AddRecord(const tagSJxUnfSlt& values, const char16_t* rawName) {
    return FillBuffer(values) ? AddKeyedRow(rawName) : 0;
}

LONG32 SJxUnfSlt::GetTargSlitValue(std::int16_t& v) const {
    return GetField(&tagSJxUnfSlt::TargSlitValue, v);
}
LONG32 SJxUnfSlt::GetTargSlitWidth(double& v) const {
    return GetField(&tagSJxUnfSlt::TargSlitWidth, v);
}
LONG32 SJxUnfSlt::GetTargSlitDepth(double& v) const {
    return GetField(&tagSJxUnfSlt::TargSlitDepth, v);
}
LONG32 SJxUnfSlt::GetProcSlitType(std::int16_t& v) const {
    return GetField(&tagSJxUnfSlt::ProcSlitType, v);
}
LONG32 SJxUnfSlt::GetProcSlitValue(std::int16_t& v) const {
    return GetField(&tagSJxUnfSlt::ProcSlitValue, v);
}
LONG32 SJxUnfSlt::GetProcSlitWidth(double& v) const {
    return GetField(&tagSJxUnfSlt::ProcSlitWidth, v);
}
LONG32 SJxUnfSlt::GetProcSlitDepth(double& v) const {
    return GetField(&tagSJxUnfSlt::ProcSlitDepth, v);
}
LONG32 SJxUnfSlt::EditTargSlitValue(const std::int16_t& v) {
    return EditField(&tagSJxUnfSlt::TargSlitValue, v);
}
LONG32 SJxUnfSlt::EditTargSlitWidth(const double& v) {
    return EditField(&tagSJxUnfSlt::TargSlitWidth, v);
}
LONG32 SJxUnfSlt::EditTargSlitDepth(const double& v) {
    return EditField(&tagSJxUnfSlt::TargSlitDepth, v);
}
LONG32 SJxUnfSlt::EditProcSlitType(const std::int16_t& v) {
    return EditField(&tagSJxUnfSlt::ProcSlitType, v);
}
LONG32 SJxUnfSlt::EditProcSlitValue(const std::int16_t& v) {
    return EditField(&tagSJxUnfSlt::ProcSlitValue, v);
}
LONG32 SJxUnfSlt::EditProcSlitWidth(const double& v) {
    return EditField(&tagSJxUnfSlt::ProcSlitWidth, v);
}
LONG32 SJxUnfSlt::EditProcSlitDepth(const double& v) {
    return EditField(&tagSJxUnfSlt::ProcSlitDepth, v);
}

LONG32 SJxUnfSlt::IsRecordUnique() {
    SJxUnfSlt rules;
    rules.SetCurrentRawName(GetCurrentRawName());
    const LONG32 result = rules.Open(1, 1);
    if (result == 0)
        return 0;
    return rules.GetRecordCount() >= 2 ? 0 : 1;
}

namespace {
// One rule for every material in the default group: slits are removed as they are.
std::vector<zrl::db::SeedRow> UnfSltSeed() {
    return {{zrl::db::kAllMaterials, 0, 1.0, 5.0, 0, 0, 0.0, 0.0, zrl::db::seed::kDefaultGroup}};
}
const zrl::db::TableRegistration kRegistration{&SJxUnfSlt::Table, &UnfSltSeed};
} // namespace

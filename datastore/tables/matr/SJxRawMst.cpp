#include "datastore/tables/matr/SJxRawMst.h"

#include "datastore/core/RecordText.h"
#include "datastore/core/RecordTextCut.h"
#include "datastore/core/TableRegistry.h"
#include "datastore/core/internal/PartDbMode.h"
#include "datastore/tables/matr/MaterialSeed.h"
#include "datastore/tables/matr/SJxRawTrn.h"
#include "datastore/tables/optn/system/SJxRefRaw.h"

using zrl::WStr;
using zrl::db::Query;
using zrl::db::Search;

namespace {
// Pounds per cubic inch in grams per cubic millimetre.
constexpr double kPoundsPerCubicInch = 36.1273;
} // namespace

const zrl::db::TableDef& SJxRawMst::Table() {
    using R = tagSJxRawMst;
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<R>(zrl::db::DbFile::Matr, "TB_RAWMST", " ORDER BY RAWname ASC")
            .text("RAWname", &R::RawName)
            .search(&R::SearchRawName, Search::Text)
            .text("RAWmaterial_name", &R::MaterialName)
            .search(&R::SearchMaterialName, Search::Text)
            .int16("RAWmaterial", &R::Material)
            .search(&R::SearchMaterial, Search::Int)
            .real("RAWthickness", &R::Thickness)
            .search(&R::SearchThickness, Search::RealRangeTolerance, &R::ThicknessTo)
            .real("RAWdensity", &R::Density)
            .search(&R::SearchDensity, Search::RealRangeTolerance, &R::DensityTo)
            .text("RAWsw_material", &R::SWMaterial)
            .search(&R::SearchSWMaterial, Search::Text)
            .text("RAWsw_material_db", &R::SWMaterialDB)
            .search(&R::SearchSWMaterialDB, Search::Text)
            .build();
    return def;
}

SJxRawMst::SJxRawMst() : SJxDbBase(Table()) {}
SJxRawMst::SJxRawMst(const int& ownTable) : SJxDbBase(Table()), ownTable_(ownTable) {}
SJxRawMst::SJxRawMst(LONG32& result, const tagSJxRawMst* criteria) : SJxDbBase(Table()) {
    result = criteria ? Open(*criteria) : Open();
}
SJxRawMst::~SJxRawMst() = default;

// --- Source -------------------------------------------------------------------------------------------------

void SJxRawMst::SetReferVbx() {
    partDb_ = false;
    optionsFailed_ = false;
    if (ownTable_ != 0)
        return;
    optionsFailed_ = !zrl::db::internal::ReadPartDbSwitch(this, &SJxRefRaw::GetRefRawmt, partDb_, metric_);
}

double SJxRawMst::PartDbLength(double value) const {
    return zrl::db::PartDbMillimetres(value, metric_);
}

// --- Queries ------------------------------------------------------------------------------------------------

Query SJxRawMst::CreatePartDbSQL(const tagSJxRawMst* criteria) const {
    Query q = Query::SelectAll("TB_RAWMA");
    if (criteria) {
        const tagSJxRawMst& c = *criteria;
        if (c.SearchRawName)
            q.equals("RAWcrmk", zrl::db::TextOf(c.RawName));
        if (c.SearchMaterialName)
            q.equals("RAWmtlx", zrl::db::TextOf(c.MaterialName));
        if (c.SearchMaterial)
            q.equals("RAWmtlx", GetMaterialStringByNo(c.Material));
        if (c.SearchThickness)
            zrl::db::AppendPartDbRange(q, "RAWthnx", c.Thickness, c.ThicknessTo, metric_);
    }
    q.orderBy(" ORDER BY RAWcrmk ASC");
    return q;
}

LONG32 SJxRawMst::OpenPartDb(const tagSJxRawMst* criteria) {
    if (!RawmaRecSet.Open(CreatePartDbSQL(criteria)))
        return 0;
    if (RawmaRecSet.IsEOF())
        return -2;
    if (RawmaRecSet.IsBOF())
        return -1;
    return 1;
}

LONG32 SJxRawMst::Open() {
    SetReferVbx();
    if (optionsFailed_)
        return 0;
    return partDb_ ? OpenPartDb(nullptr) : OpenBound(CreateSelect(1));
}

LONG32 SJxRawMst::Open(const tagSJxRawMst& criteria) {
    SetReferVbx();
    if (optionsFailed_)
        return 0;
    return partDb_ ? OpenPartDb(&criteria) : OpenBound(CreateSelect(criteria));
}

LONG32 SJxRawMst::SerchRecord() {
    if (optionsFailed_)
        return 0;
    return partDb_ ? OpenPartDb(nullptr) : SerchBound(CreateSelect(1));
}

LONG32 SJxRawMst::SerchRecord(const tagSJxRawMst& criteria) {
    if (optionsFailed_)
        return 0;
    return partDb_ ? OpenPartDb(&criteria) : SerchBound(CreateSelect(criteria));
}

// --- Reading ------------------------------------------------------------------------------------------------

LONG32 SJxRawMst::GetRecord(tagSJxRawMst& record) const {
    if (!partDb_)
        return ReadRecord(record);
    const WStr code = RawmaRecSet.GetText("RAWmtlx");
    zrl::db::CopyTextCut(record.RawName, RawmaRecSet.GetText("RAWcrmk"));
    zrl::db::CopyTextCut(record.MaterialName, code);
    record.Material = GetMaterialNoByString(code);
    record.Thickness = PartDbLength(RawmaRecSet.GetDouble("RAWthnx"));
    record.Density = PartDbDensity(code);
    record.SWMaterial[0] = u'\0';
    record.SWMaterialDB[0] = u'\0';
    return 1;
}

LONG32 SJxRawMst::GetRawName(WStr& value) const {
    if (partDb_) {
        value = RawmaRecSet.GetText("RAWcrmk");
        return 1;
    }
    return GetField(&tagSJxRawMst::RawName, value);
}

LONG32 SJxRawMst::GetMaterialName(WStr& value) const {
    if (partDb_) {
        value = RawmaRecSet.GetText("RAWmtlx");
        return 1;
    }
    return GetField(&tagSJxRawMst::MaterialName, value);
}

LONG32 SJxRawMst::GetMaterial(std::int16_t& value) const {
    if (partDb_) {
        value = GetMaterialNoByString(RawmaRecSet.GetText("RAWmtlx"));
        return 1;
    }
    return GetField(&tagSJxRawMst::Material, value);
}

LONG32 SJxRawMst::GetMaterial(WStr& value) const {
    if (partDb_) {
        value = RawmaRecSet.GetText("RAWmtlx");
        return 1;
    }
    std::int16_t kind = 0;
    GetField(&tagSJxRawMst::Material, kind);
    static const char16_t* const kSteel[] = {u"SPCC", u"STEEL", u"CRS"};
    static const char16_t* const kStainless[] = {u"SUS", u"SUS", u"SS"};
    const bool knownStyle = namingStyle_ >= 0 && namingStyle_ <= 2;
    switch (kind) {
    case 0:
        if (knownStyle)
            value = kSteel[namingStyle_];
        break;
    case 1:
        value = u"AL";
        break;
    case 2:
        if (knownStyle)
            value = kStainless[namingStyle_];
        break;
    default:
        value.clear();
        break;
    }
    return 1;
}

LONG32 SJxRawMst::GetThickness(double& value) const {
    if (partDb_) {
        value = PartDbLength(RawmaRecSet.GetDouble("RAWthnx"));
        return 1;
    }
    return GetField(&tagSJxRawMst::Thickness, value);
}

LONG32 SJxRawMst::GetDensity(double& value) const {
    if (partDb_) {
        value = PartDbDensity(RawmaRecSet.GetText("RAWmtlx"));
        return 1;
    }
    return GetField(&tagSJxRawMst::Density, value);
}

LONG32 SJxRawMst::GetSWMaterial(WStr& value) const {
    if (partDb_) {
        value.clear();
        return 1;
    }
    return GetField(&tagSJxRawMst::SWMaterial, value);
}

LONG32 SJxRawMst::GetSWMaterialDB(WStr& value) const {
    if (partDb_) {
        value.clear();
        return 1;
    }
    return GetField(&tagSJxRawMst::SWMaterialDB, value);
}

// --- Writing ------------------------------------------------------------------------------------------------

LONG32 SJxRawMst::AddRecord(const tagSJxRawMst& record) {
    return OwnTableWrite([&] { return AddFromRecord(record); });
}

LONG32 SJxRawMst::EditRecord(const tagSJxRawMst& record) {
    return OwnTableWrite([&] { return EditFromRecord(record); });
}

LONG32 SJxRawMst::EditRawName(const WStr& value) {
    return OwnTableWrite([&] { return EditField(&tagSJxRawMst::RawName, value); });
}
LONG32 SJxRawMst::EditMaterialName(const WStr& value) {
    return OwnTableWrite([&] { return EditField(&tagSJxRawMst::MaterialName, value); });
}
LONG32 SJxRawMst::EditMaterial(const std::int16_t& value) {
    return OwnTableWrite([&] { return EditField(&tagSJxRawMst::Material, value); });
}
LONG32 SJxRawMst::EditThickness(const double& value) {
    return OwnTableWrite([&] { return EditField(&tagSJxRawMst::Thickness, value); });
}
LONG32 SJxRawMst::EditDensity(const double& value) {
    return OwnTableWrite([&] { return EditField(&tagSJxRawMst::Density, value); });
}
LONG32 SJxRawMst::EditSWMaterial(const WStr& value) {
    return OwnTableWrite([&] { return EditField(&tagSJxRawMst::SWMaterial, value); });
}
LONG32 SJxRawMst::EditSWMaterialDB(const WStr& value) {
    return OwnTableWrite([&] { return EditField(&tagSJxRawMst::SWMaterialDB, value); });
}

LONG32 SJxRawMst::EditMaterial(const WStr& value) {
    for (std::int16_t kind = 0; kind <= 2; ++kind)
        if (value == GetMaterialStringByNo(kind))
            return EditMaterial(kind);
    return 0;
}

// --- Materials ----------------------------------------------------------------------------------------------

LONG32 SJxRawMst::SetUnitMode(const std::int16_t& style) {
    namingStyle_ = style;
    return 1;
}

std::int16_t SJxRawMst::GetMaterialNoByString(const WStr& code) const {
    if (!MatrlRecSet.Open(Query::SelectAll("TB_MATRL").equals("MTLmtlk", code)))
        return -1;
    const std::int16_t kind =
        MatrlRecSet.IsEOF() ? std::int16_t{-1} : zrl::db::internal::PartDbSwappedKind(MatrlRecSet.GetLong("MTLkind"));
    MatrlRecSet.Close();
    return kind;
}

double SJxRawMst::PartDbDensity(const WStr& code) const {
    if (!MatrlRecSet.Open(Query::SelectAll("TB_MATRL").equals("MTLmtlk", code)))
        return 0.0;
    double density = 0.0;
    if (!MatrlRecSet.IsEOF())
        density = MatrlRecSet.GetDouble("MTLdensity") / (metric_ ? 1000.0 : kPoundsPerCubicInch);
    MatrlRecSet.Close();
    return density;
}

WStr SJxRawMst::GetMaterialStringByNo(const std::int16_t& kind) {
    switch (kind) {
    case 0:
        return u"SPCC";
    case 1:
        return u"AL";
    case 2:
        return u"SUS";
    default:
        return {};
    }
}

double SJxRawMst::GetDensityByMaterialNo(const std::int16_t& kind) {
    switch (kind) {
    case 0:
        return 0.0078;
    case 1:
        return 0.0027;
    case 2:
        return 0.00793;
    default:
        return 0.0;
    }
}

LONG32 SJxRawMst::IsExistRawName(WStr& name) const {
    tagSJxRawMst criteria{};
    // A name longer than the column cannot be stored, so it cannot exist either.
    if (!zrl::db::CopyText(criteria.RawName, name))
        return 0;
    criteria.SearchRawName = 1;
    SJxRawMst master;
    master.ReflectChangeDB(this);
    const LONG32 found = master.Open(criteria);
    if (found == 0)
        return 0;
    if (found == 1)
        return 1;

    tagSJxRawTrn byName{};
    zrl::db::CopyText(byName.RawNameSrc, name);
    byName.SearchRawNameSrc = 1;
    SJxRawTrn translation;
    translation.ReflectChangeDB(this);
    if (translation.Open(byName) != 1)
        return 0;
    translation.GetRawNameDst(name);
    return 1;
}

// --- Moving -------------------------------------------------------------------------------------------------

LONG32 SJxRawMst::Close() {
    RawmaRecSet.Close();
    return SJxDbBase::Close();
}

int SJxRawMst::GetRecordCount() {
    if (!partDb_)
        return SJxDbBase::GetRecordCount();
    const int count = RawmaRecSet.GetRecordCount();
    RawmaRecSet.MoveFirst();
    return count;
}

LONG32 SJxRawMst::Move(const int& rows) {
    if (!partDb_)
        return SJxDbBase::Move(rows);
    RawmaRecSet.Move(rows);
    return 1;
}

LONG32 SJxRawMst::MoveFirst() {
    if (!partDb_)
        return SJxDbBase::MoveFirst();
    RawmaRecSet.MoveFirst();
    return 1;
}

LONG32 SJxRawMst::MoveLast() {
    if (!partDb_)
        return SJxDbBase::MoveLast();
    RawmaRecSet.MoveLast();
    return 1;
}

LONG32 SJxRawMst::MoveNext() {
    if (!partDb_)
        return SJxDbBase::MoveNext();
    RawmaRecSet.MoveNext();
    return 1;
}

LONG32 SJxRawMst::MovePrev() {
    if (!partDb_)
        return SJxDbBase::MovePrev();
    RawmaRecSet.MovePrev();
    return 1;
}

LONG32 SJxRawMst::IsBOF() {
    return partDb_ ? (RawmaRecSet.IsBOF() ? 1 : 0) : SJxDbBase::IsBOF();
}
LONG32 SJxRawMst::IsEOF() {
    return partDb_ ? (RawmaRecSet.IsEOF() ? 1 : 0) : SJxDbBase::IsEOF();
}

namespace {
std::vector<zrl::db::SeedRow> RawMstSeed() {
    std::vector<zrl::db::SeedRow> rows;
    for (const auto& m : zrl::db::seed::RawMaterials())
        rows.push_back({m.rawName, m.materialName, static_cast<int>(m.kind), m.thickness, m.density, u"", u""});
    return rows;
}
const zrl::db::TableRegistration kRegistration{&SJxRawMst::Table, &RawMstSeed};
} // namespace

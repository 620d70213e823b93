#include "datastore/tables/matr/SJxBndDat.h"

#include "datastore/core/CommonNames.h"
#include "datastore/core/RecordText.h"
#include "datastore/core/RecordTextCut.h"
#include "datastore/core/TableRegistry.h"
#include "datastore/core/internal/PartDbMode.h"
#include "datastore/tables/matr/MaterialSeed.h"
#include "datastore/tables/optn/system/SJxParam.h"
#include "datastore/tables/optn/system/SJxRefRaw.h"

#include <cmath>

using zrl::WStr;
using zrl::db::ColType;
using zrl::db::Query;
using zrl::db::Search;

namespace {
constexpr std::size_t kRawNameColumn = 0;
constexpr std::size_t kCreatePlaceColumn = 17;
constexpr double kTolerance = 0.001;
// The part database's kind of a bend made of several hits.
constexpr LONG32 kHitsKind = 1;
} // namespace

const zrl::db::TableDef& SJxBndDat::Table() {
    using R = tagSJxBndDat;
    // The entity and comment conditions are written by the class (an empty entity also finds NULL).
    static const zrl::db::TableDef def = zrl::db::TableBuilder<R>(zrl::db::DbFile::Matr, "TB_BNDDAT")
                                             .column("BNDraw_name", ColType::Text, 61)
                                             .real("BNDir", &R::IR)
                                             .search(&R::SearchIR, Search::RealRange, &R::IRTo)
                                             .real("BNDir2", &R::IR2)
                                             .search(&R::SearchIR2, Search::RealRange, &R::IR2To)
                                             .real("BNDv_size", &R::VSize)
                                             .search(&R::SearchVSize, Search::RealRange, &R::VSizeTo)
                                             .int16("BNDin_out", &R::InOut)
                                             .search(&R::SearchInOut, Search::Int)
                                             .int16("BNDstrch_side", &R::StrchSide)
                                             .search(&R::SearchStrchSide, Search::Int)
                                             .int16("BNDtype", &R::BndType)
                                             .search(&R::SearchBndType, Search::Int)
                                             .int32("BNDnum", &R::BndNum)
                                             .search(&R::SearchBndNum, Search::Int)
                                             .real("BNDangle", &R::BndAngle)
                                             .search(&R::SearchBndAngle, Search::RealRange, &R::BndAngleTo)
                                             .real("BNDangle2", &R::BndAngle2)
                                             .search(&R::SearchBndAngle2, Search::RealRange, &R::BndAngle2To)
                                             .real("BNDheight", &R::Height)
                                             .search(&R::SearchHeight, Search::RealRange, &R::HeightTo)
                                             .real("BNDheight2", &R::Height2)
                                             .search(&R::SearchHeight2, Search::RealRange, &R::Height2To)
                                             .yesNo("BNDauto_calc", &R::AutoCalc)
                                             .search(&R::SearchAutoCalc, Search::YesNo)
                                             .real("BNDstretch", &R::StrchSize)
                                             .search(&R::SearchStrchSize, Search::RealRange, &R::StrchSizeTo)
                                             .real("BNDstretch2", &R::StrchSize2)
                                             .search(&R::SearchStrchSize2, Search::RealRange, &R::StrchSize2To)
                                             .real("BNDzbend_stretch", &R::ZBendStretch)
                                             .search(&R::SearchZBendStretch, Search::RealRange, &R::ZBendStretchTo)
                                             .text("BNDentity", &R::Entity)
                                             .column("BNDcreate_place", ColType::Text, 129)
                                             .text("BNDcomment", &R::Comment)
                                             .build();
    return def;
}

SJxBndDat::SJxBndDat() : SJxDbBase(Table()) {
    SetReferVbx();
}
SJxBndDat::SJxBndDat(const int& ownTable) : SJxDbBase(Table()), ownTable_(ownTable) {
    SetReferVbx();
}
SJxBndDat::SJxBndDat(LONG32& result, const tagSJxBndDat* criteria) : SJxDbBase(Table()) {
    SetReferVbx();
    result = criteria ? Open(*criteria, 1, 1) : Open(1, 1);
}
SJxBndDat::~SJxBndDat() = default;

// --- Source and group ---------------------------------------------------------------------------------------

void SJxBndDat::SetReferVbx() {
    if (ownTable_ != 0)
        return;
    optionsFailed_ = !zrl::db::internal::ReadPartDbSwitch(this, &SJxRefRaw::GetRefBdinf, partDb_, metric_);
}

bool SJxBndDat::ReloadCreatePlace() {
    // Without a parameter row the group stays as it is; an options table that cannot be read leaves the
    // group unknown, and a query under an unknown group would find no rows where there are some.
    const LONG32 read = SJxParam::ReadGroup(this, &SJxParam::GetBndGroupName, CreatePlace);
    return read == 1 || read == -1 || read == -2;
}

void SJxBndDat::SetCreatePlace(const WStr& group) {
    CreatePlace = group;
}
void SJxBndDat::SetOrderByRawName(const int& on) {
    OrderByRawName = on;
}
int SJxBndDat::GetOrderByRawName() const {
    return OrderByRawName;
}

// --- Queries of the own table -------------------------------------------------------------------------------

Query SJxBndDat::CreateSQL(const int& byRawName, const int& byGroup) const {
    Query q = CreateSelect(0);
    if (byGroup != 0)
        q.equals("BNDcreate_place", CreatePlace);
    const WStr raw = GetCurrentRawName();
    if (byRawName != 0 && !raw.empty())
        q.equals("BNDraw_name", raw);
    return q;
}

Query SJxBndDat::CreateSQL(const tagSJxBndDat& criteria, const int& byRawName, const int& byGroup) const {
    Query q = CreateSQL(byRawName, byGroup);
    AppendCriteria(q, criteria);
    AppendOrderClause(q);
    return q;
}

Query SJxBndDat::CreateSQL(const tagSJxBndDat& criteria, const WStr& rawName) const {
    Query q = CreateSQL(0, 1);
    q.equals("BNDraw_name", rawName);
    AppendCriteria(q, criteria);
    AppendOrderClause(q);
    return q;
}

void SJxBndDat::AppendCriteria(Query& q, const tagSJxBndDat& criteria) const {
    AppendSearch(q, criteria);
    if (criteria.SearchEntity != 0) {
        const WStr entity = zrl::db::TextOf(criteria.Entity);
        if (entity.empty())
            q.where().sql("(BNDentity Is Null OR BNDentity = ").valueShownAs(u"", "\"\"").sql(")");
        else
            q.equals("BNDentity", entity);
    }
    if (criteria.SearchComment != 0)
        q.equals("BNDcomment", zrl::db::TextOf(criteria.Comment));
}

void SJxBndDat::AppendOrderClause(Query& q) const {
    if (OrderByRawName != 0)
        q.orderBy(" ORDER BY BNDraw_name ASC, BNDir ASC, BNDir2 ASC, BNDentity ASC, BNDangle ASC, BNDangle2 ASC");
    else
        q.orderBy(" ORDER BY BNDir ASC, BNDir2 ASC, BNDentity ASC, BNDangle ASC, BNDangle2 ASC");
}

// --- Opening ------------------------------------------------------------------------------------------------

LONG32 SJxBndDat::Open(const int& byRawName, const int& byGroup) {
    // The options failed once, reported by their own open: answer the failure without a second report.
    if (optionsFailed_ || !ReloadCreatePlace())
        return 0;
    if (partDb_)
        return OpenPartDb(nullptr, nullptr, byRawName);
    Query q = CreateSQL(byRawName, byGroup);
    AppendOrderClause(q);
    return OpenBound(q);
}

LONG32 SJxBndDat::Open(const tagSJxBndDat& criteria, const int& byRawName, const int& byGroup) {
    // The options failed once, reported by their own open: answer the failure without a second report.
    if (optionsFailed_ || !ReloadCreatePlace())
        return 0;
    if (partDb_)
        return OpenPartDb(&criteria, nullptr, byRawName);
    return OpenBound(CreateSQL(criteria, byRawName, byGroup));
}

LONG32 SJxBndDat::Open(const tagSJxBndDat& criteria, const WStr& rawName) {
    // The options failed once, reported by their own open: answer the failure without a second report.
    if (optionsFailed_ || !ReloadCreatePlace())
        return 0;
    if (partDb_)
        return OpenPartDb(&criteria, &rawName, 0);
    return OpenBound(CreateSQL(criteria, rawName));
}

LONG32 SJxBndDat::SerchRecord(const int& byRawName, const int& byGroup) {
    if (optionsFailed_)
        return 0;
    if (partDb_)
        return OpenPartDb(nullptr, nullptr, byRawName);
    Query q = CreateSQL(byRawName, byGroup);
    AppendOrderClause(q);
    return SerchBound(q);
}

LONG32 SJxBndDat::SerchRecord(const tagSJxBndDat& criteria, const int& byRawName, const int& byGroup) {
    if (optionsFailed_)
        return 0;
    if (partDb_)
        return OpenPartDb(&criteria, nullptr, byRawName);
    return SerchBound(CreateSQL(criteria, byRawName, byGroup));
}

LONG32 SJxBndDat::SerchRecord(const tagSJxBndDat& criteria, const WStr& rawName) {
    if (optionsFailed_)
        return 0;
    if (partDb_)
        return OpenPartDb(&criteria, &rawName, 0);
    return SerchBound(CreateSQL(criteria, rawName));
}

// --- The part database --------------------------------------------------------------------------------------

Query SJxBndDat::CreateSQLforBdstd(const WStr* rawName, int byRawName) const {
    // The part database has no groups.
    Query q = Query::SelectAll("TB_BDINF");
    const WStr raw = rawName ? *rawName : GetCurrentRawName();
    if (rawName || (byRawName != 0 && !raw.empty()))
        q.equals("BDIcrmk", raw);
    return q;
}

void SJxBndDat::CreateParamforBdstd(Query& query, const tagSJxBndDat& c) const {
    if (c.SearchIR)
        zrl::db::AppendPartDbRange(query, "BDIrszk", c.IR, c.IRTo, metric_);
    if (c.SearchVSize)
        zrl::db::AppendPartDbRange(query, "BDIvszx", c.VSize, c.VSizeTo, metric_);
    if (c.SearchInOut)
        query.equals("BDIoiflgx", static_cast<int>(c.InOut));
    if (c.SearchStrchSide)
        query.equals("BDIbflgx", static_cast<int>(c.StrchSide));
    if (c.SearchBndType)
        query.equals("BDIbkindx", static_cast<int>(GetBndTypeForBdstdNo(c.BndType)));
    if (c.SearchBndNum)
        query.equals("BDIbnumberx", static_cast<int>(c.BndNum));
    if (c.SearchComment)
        query.equals("BDIcmtx", zrl::db::TextOf(c.Comment));
}

void SJxBndDat::CreateOrderforBdstd(Query& query) const {
    if (OrderByRawName != 0)
        query.orderBy(" ORDER BY BDIcrmk ASC, BDIrszk ASC");
    else
        query.orderBy(" ORDER BY BDIrszk ASC");
}

LONG32 SJxBndDat::OpenPartDb(const tagSJxBndDat* criteria, const WStr* rawName, int byRawName) {
    BdstdRecSet.Close();
    Query q = CreateSQLforBdstd(rawName, byRawName);
    if (criteria)
        CreateParamforBdstd(q, *criteria);
    CreateOrderforBdstd(q);
    if (!BdinfRecSet.Open(q))
        return 0;
    if (BdinfRecSet.IsEOF())
        return -2;
    if (BdinfRecSet.IsBOF())
        return -1;
    OpenBdstd(criteria);
    return 1;
}

// The standards of the current bend information row; the angle and stretch conditions of a search record
// apply to the first row's standards only.
void SJxBndDat::OpenBdstd(const tagSJxBndDat* criteria) {
    Query q = Query::SelectAll("TB_BDSTD").equals("BDSnumberk", static_cast<int>(BdinfRecSet.GetLong("BDInumberk")));
    if (criteria && criteria->SearchBndAngle) {
        const double v = criteria->BndAngle;
        const double to = criteria->BndAngleTo;
        std::fabs(v - to) < kTolerance ? q.equals("BDSbangk", v) : q.between("BDSbangk", v, to);
    }
    if (criteria && criteria->SearchStrchSize) {
        // Stretches are stored in the part database's unit, like its other lengths.
        const double scale = metric_ ? 1.0 : 1.0 / 25.4;
        const double v = criteria->StrchSize;
        const double to = criteria->StrchSizeTo;
        std::fabs(v - to) < kTolerance ? q.equals("BDSstretchx", v * scale)
                                       : q.between("BDSstretchx", v * scale, to * scale);
    }
    (void)BdstdRecSet.Open(q); // answers 1 in every case: a set that cannot be run reads as no standards
}

double SJxBndDat::PartDbLength(double value) const {
    return zrl::db::PartDbMillimetres(value, metric_);
}

double SJxBndDat::PartDbAngle() const {
    if (BdstdRecSet.IsEOF())
        return 0.0;
    const double angle = BdstdRecSet.GetDouble("BDSbangk");
    if (BdinfRecSet.GetLong("BDIbkindx") == kHitsKind)
        return 180.0 - (180.0 - angle) * BdinfRecSet.GetLong("BDIbnumberx");
    return angle;
}

double SJxBndDat::PartDbStretch() const {
    if (BdstdRecSet.IsEOF())
        return 0.0;
    double stretch = BdstdRecSet.GetDouble("BDSstretchx");
    if (BdinfRecSet.GetLong("BDIbkindx") == kHitsKind)
        stretch *= BdinfRecSet.GetLong("BDIbnumberx");
    return PartDbLength(stretch);
}

int SJxBndDat::PartDbAutoCalc() const {
    return BdstdRecSet.IsEOF() ? 1 : 0;
}

// --- Reading ------------------------------------------------------------------------------------------------

LONG32 SJxBndDat::GetRecord(tagSJxBndDat& record) const {
    if (!partDb_)
        return ReadRecord(record);
    record.IR = PartDbLength(BdinfRecSet.GetDouble("BDIrszk"));
    record.VSize = PartDbLength(BdinfRecSet.GetDouble("BDIvszx"));
    record.InOut = static_cast<std::int16_t>(BdinfRecSet.GetLong("BDIoiflgx"));
    record.StrchSide = static_cast<std::int16_t>(BdinfRecSet.GetLong("BDIbflgx"));
    record.BndType = GetBndTypeByBdstdNo(static_cast<std::int16_t>(BdinfRecSet.GetLong("BDIbkindx")));
    record.BndNum = BdinfRecSet.GetLong("BDIbnumberx");
    record.BndAngle = PartDbAngle();
    record.AutoCalc = PartDbAutoCalc();
    record.StrchSize = PartDbStretch();
    zrl::db::CopyTextCut(record.Comment, BdinfRecSet.GetText("BDIcmtx"));
    return 1;
}

LONG32 SJxBndDat::GetRawName(WStr& value) const {
    if (!partDb_)
        return GetField(kRawNameColumn, value);
    value = BdinfRecSet.GetText("BDIcrmk");
    return 1;
}

LONG32 SJxBndDat::GetIR(double& value) const {
    if (!partDb_)
        return GetField(&tagSJxBndDat::IR, value);
    value = PartDbLength(BdinfRecSet.GetDouble("BDIrszk"));
    return 1;
}

LONG32 SJxBndDat::GetVSize(double& value) const {
    if (!partDb_)
        return GetField(&tagSJxBndDat::VSize, value);
    value = PartDbLength(BdinfRecSet.GetDouble("BDIvszx"));
    return 1;
}

LONG32 SJxBndDat::GetInOut(std::int16_t& value) const {
    if (!partDb_)
        return GetField(&tagSJxBndDat::InOut, value);
    value = static_cast<std::int16_t>(BdinfRecSet.GetLong("BDIoiflgx"));
    return 1;
}

LONG32 SJxBndDat::GetStrchSide(std::int16_t& value) const {
    if (!partDb_)
        return GetField(&tagSJxBndDat::StrchSide, value);
    value = static_cast<std::int16_t>(BdinfRecSet.GetLong("BDIbflgx"));
    return 1;
}

LONG32 SJxBndDat::GetBndType(std::int16_t& value) const {
    if (!partDb_)
        return GetField(&tagSJxBndDat::BndType, value);
    value = GetBndTypeByBdstdNo(static_cast<std::int16_t>(BdinfRecSet.GetLong("BDIbkindx")));
    return 1;
}

LONG32 SJxBndDat::GetBndNum(LONG32& value) const {
    if (!partDb_)
        return GetField(&tagSJxBndDat::BndNum, value);
    value = BdinfRecSet.GetLong("BDIbnumberx");
    return 1;
}

LONG32 SJxBndDat::GetBndAngle(double& value) const {
    if (!partDb_)
        return GetField(&tagSJxBndDat::BndAngle, value);
    value = PartDbAngle();
    return 1;
}

LONG32 SJxBndDat::GetAutoCalc(int& value) const {
    if (!partDb_)
        return GetField(&tagSJxBndDat::AutoCalc, value);
    value = PartDbAutoCalc();
    return 1;
}

LONG32 SJxBndDat::GetStrchSize(double& value) const {
    if (!partDb_)
        return GetField(&tagSJxBndDat::StrchSize, value);
    value = PartDbStretch();
    return 1;
}

LONG32 SJxBndDat::GetComment(WStr& value) const {
    if (!partDb_)
        return GetField(&tagSJxBndDat::Comment, value);
    value = BdinfRecSet.GetText("BDIcmtx");
    return 1;
}

// Columns the part database does not have: there the value is left as it was, texts are empty.
LONG32 SJxBndDat::GetIR2(double& value) const {
    return partDb_ ? 1 : GetField(&tagSJxBndDat::IR2, value);
}
LONG32 SJxBndDat::GetBndAngle2(double& value) const {
    return partDb_ ? 1 : GetField(&tagSJxBndDat::BndAngle2, value);
}
LONG32 SJxBndDat::GetHeight(double& value) const {
    return partDb_ ? 1 : GetField(&tagSJxBndDat::Height, value);
}
LONG32 SJxBndDat::GetHeight2(double& value) const {
    return partDb_ ? 1 : GetField(&tagSJxBndDat::Height2, value);
}
LONG32 SJxBndDat::GetStrchSize2(double& value) const {
    return partDb_ ? 1 : GetField(&tagSJxBndDat::StrchSize2, value);
}
LONG32 SJxBndDat::GetZBendStretch(double& value) const {
    return partDb_ ? 1 : GetField(&tagSJxBndDat::ZBendStretch, value);
}

LONG32 SJxBndDat::GetEntity(WStr& value) const {
    if (!partDb_)
        return GetField(&tagSJxBndDat::Entity, value);
    value.clear();
    return 1;
}

LONG32 SJxBndDat::GetCreatePlace(WStr& value) const {
    if (!partDb_)
        return GetField(kCreatePlaceColumn, value);
    value.clear();
    return 1;
}

// --- Writing ------------------------------------------------------------------------------------------------

LONG32 SJxBndDat::AddRecord(const tagSJxBndDat& record, const char16_t* rawName) {
    return OwnTableWrite([&]() -> LONG32 {
        const WStr raw = rawName ? WStr(rawName) : GetCurrentRawName();
        if (!FillBuffer(record) || !RowBuf().setText(kRawNameColumn, raw) ||
            !RowBuf().setText(kCreatePlaceColumn, CreatePlace))
            return 0;
        return SJxDbBase::AddRecord(RowBuf());
    });
}

LONG32 SJxBndDat::EditRecord(const tagSJxBndDat& record) {
    return OwnTableWrite([&] { return EditFromRecord(record); });
}

LONG32 SJxBndDat::EditRawName(const WStr& value) {
    return OwnTableWrite([&] { return EditField(kRawNameColumn, value); });
}
LONG32 SJxBndDat::EditCreatePlace(const WStr& value) {
    return OwnTableWrite([&] { return EditField(kCreatePlaceColumn, value); });
}
LONG32 SJxBndDat::EditIR(const double& value) {
    return OwnTableWrite([&] { return EditField(&tagSJxBndDat::IR, value); });
}
LONG32 SJxBndDat::EditIR2(const double& value) {
    return OwnTableWrite([&] { return EditField(&tagSJxBndDat::IR2, value); });
}
LONG32 SJxBndDat::EditVSize(const double& value) {
    return OwnTableWrite([&] { return EditField(&tagSJxBndDat::VSize, value); });
}
LONG32 SJxBndDat::EditInOut(const std::int16_t& value) {
    return OwnTableWrite([&] { return EditField(&tagSJxBndDat::InOut, value); });
}
LONG32 SJxBndDat::EditStrchSide(const std::int16_t& value) {
    return OwnTableWrite([&] { return EditField(&tagSJxBndDat::StrchSide, value); });
}
LONG32 SJxBndDat::EditBndType(const std::int16_t& value) {
    return OwnTableWrite([&] { return EditField(&tagSJxBndDat::BndType, value); });
}
LONG32 SJxBndDat::EditBndNum(const LONG32& value) {
    return OwnTableWrite([&] { return EditField(&tagSJxBndDat::BndNum, value); });
}
LONG32 SJxBndDat::EditBndAngle(const double& value) {
    return OwnTableWrite([&] { return EditField(&tagSJxBndDat::BndAngle, value); });
}
LONG32 SJxBndDat::EditBndAngle2(const double& value) {
    return OwnTableWrite([&] { return EditField(&tagSJxBndDat::BndAngle2, value); });
}
LONG32 SJxBndDat::EditHeight(const double& value) {
    return OwnTableWrite([&] { return EditField(&tagSJxBndDat::Height, value); });
}
LONG32 SJxBndDat::EditHeight2(const double& value) {
    return OwnTableWrite([&] { return EditField(&tagSJxBndDat::Height2, value); });
}
LONG32 SJxBndDat::EditAutoCalc(const int& value) {
    return OwnTableWrite([&] { return EditField(&tagSJxBndDat::AutoCalc, value); });
}
LONG32 SJxBndDat::EditStrchSize(const double& value) {
    return OwnTableWrite([&] { return EditField(&tagSJxBndDat::StrchSize, value); });
}
LONG32 SJxBndDat::EditStrchSize2(const double& value) {
    return OwnTableWrite([&] { return EditField(&tagSJxBndDat::StrchSize2, value); });
}
LONG32 SJxBndDat::EditZBendStretch(const double& value) {
    return OwnTableWrite([&] { return EditField(&tagSJxBndDat::ZBendStretch, value); });
}
LONG32 SJxBndDat::EditEntity(const WStr& value) {
    return OwnTableWrite([&] { return EditField(&tagSJxBndDat::Entity, value); });
}
LONG32 SJxBndDat::EditComment(const WStr& value) {
    return OwnTableWrite([&] { return EditField(&tagSJxBndDat::Comment, value); });
}

std::int16_t SJxBndDat::GetBndTypeByBdstdNo(const std::int16_t& kind) {
    return zrl::db::internal::PartDbSwappedKind(kind);
}

// The mapping is its own inverse.
std::int16_t SJxBndDat::GetBndTypeForBdstdNo(const std::int16_t& type) {
    return GetBndTypeByBdstdNo(type);
}

// --- Moving -------------------------------------------------------------------------------------------------

LONG32 SJxBndDat::Close() {
    BdinfRecSet.Close();
    BdstdRecSet.Close();
    return SJxDbBase::Close();
}

int SJxBndDat::GetRecordCount() {
    if (!partDb_)
        return SJxDbBase::GetRecordCount();
    int count = 0;
    for (BdinfRecSet.MoveFirst(); !BdinfRecSet.IsEOF(); BdinfRecSet.MoveNext()) {
        OpenBdstd(nullptr);
        count += BdstdRecSet.GetRecordCount() > 0 ? BdstdRecSet.GetRecordCount() : 1;
    }
    BdinfRecSet.MoveFirst();
    OpenBdstd(nullptr);
    return count;
}

LONG32 SJxBndDat::Move(const int& rows) {
    if (!partDb_)
        return SJxDbBase::Move(rows);
    BdstdRecSet.Move(rows);
    return 1;
}

LONG32 SJxBndDat::MoveFirst() {
    if (!partDb_)
        return SJxDbBase::MoveFirst();
    BdinfRecSet.MoveFirst();
    OpenBdstd(nullptr);
    return 1;
}

LONG32 SJxBndDat::MoveLast() {
    if (!partDb_)
        return SJxDbBase::MoveLast();
    BdinfRecSet.MoveLast();
    OpenBdstd(nullptr);
    return 1;
}

LONG32 SJxBndDat::MoveNext() {
    if (!partDb_)
        return SJxDbBase::MoveNext();
    if (!BdstdRecSet.IsEOF()) {
        BdstdRecSet.MoveNext();
        if (!BdstdRecSet.IsEOF())
            return 1;
    }
    if (BdinfRecSet.IsEOF())
        return -2;
    BdinfRecSet.MoveNext();
    if (!BdinfRecSet.IsEOF())
        OpenBdstd(nullptr);
    return 1;
}

LONG32 SJxBndDat::MovePrev() {
    if (!partDb_)
        return SJxDbBase::MovePrev();
    BdstdRecSet.MovePrev();
    if (!BdstdRecSet.IsBOF())
        return 1;
    if (BdinfRecSet.IsBOF())
        return -1;
    BdinfRecSet.MovePrev();
    if (!BdinfRecSet.IsBOF())
        OpenBdstd(nullptr);
    return 1;
}

LONG32 SJxBndDat::IsBOF() {
    if (!partDb_)
        return SJxDbBase::IsBOF();
    return BdinfRecSet.IsBOF() && BdstdRecSet.IsBOF() ? 1 : 0;
}

LONG32 SJxBndDat::IsEOF() {
    if (!partDb_)
        return SJxDbBase::IsEOF();
    return BdinfRecSet.IsEOF() && BdstdRecSet.IsEOF() ? 1 : 0;
}

namespace {
// The rows of the K-factor model (seed/README.md) in the default group.
std::vector<zrl::db::SeedRow> BndDatSeed() {
    std::vector<zrl::db::SeedRow> rows;
    for (const auto& b : zrl::db::seed::BendRows()) {
        // One comment for every row: the record that groups them takes it from its first row, the hem.
        const WStr comment = u"K-factor model, K " + zrl::db::seed::FormatK(b.kFactor) + u", hem K " +
                             zrl::db::seed::FormatK(b.hemKFactor);
        rows.push_back({b.rawName, b.innerRadius, 0.0, b.vWidth, 0, 0, 0, 0, b.angle, 0.0, 0.0, 0.0, 0, b.deduction,
                        0.0, 0.0, u"", zrl::db::seed::kDefaultGroup, comment});
    }
    return rows;
}
const zrl::db::TableRegistration kRegistration{&SJxBndDat::Table, &BndDatSeed};
} // namespace

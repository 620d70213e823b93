#include "datastore/tests/SJxSample.h"

#include "datastore/core/RecordText.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxSample::Table() {
    using R = tagSJxSample;
    static const TableDef def = TableBuilder<R>(DbFile::Form, "TB_SAMPLE", " ORDER BY SMPname ASC")
                                    .text("SMPname", &R::Name)
                                    .search(&R::SearchName, Search::Text)
                                    .int16("SMPkind", &R::Kind)
                                    .search(&R::SearchKind, Search::Int)
                                    .int32("SMPcount", &R::Count)
                                    .search(&R::SearchCount, Search::Int)
                                    .real("SMPthickness", &R::Thickness)
                                    .unit()
                                    .search(&R::SearchThickness, Search::RealRange, &R::ThicknessTo)
                                    .single("SMPratio", &R::Ratio)
                                    .yesNo("SMPactive", &R::Active)
                                    .search(&R::SearchActive, Search::YesNo)
                                    .column("SMPraw_name", zrl::db::ColType::Text, 61)
                                    .build();
    return def;
}

namespace {
constexpr std::size_t kRawNameColumn = 6;
}

SJxSample::SJxSample() : SJxDbBase(Table()) {}

SJxSample::SJxSample(LONG32& result, const tagSJxSample* criteria) : SJxDbBase(Table()) {
    result = criteria ? Open(*criteria) : Open();
}

SJxSample::~SJxSample() = default;

WStr SJxSample::GetDatabaseName() const {
    return u"Zorlent_form.mdb";
}

LONG32 SJxSample::Open() {
    return OpenBound(CreateSelect(1));
}
LONG32 SJxSample::Open(const tagSJxSample& criteria) {
    return OpenBound(CreateSelect(criteria));
}
LONG32 SJxSample::SerchRecord() {
    return SerchBound(CreateSelect(1));
}
LONG32 SJxSample::SerchRecord(const tagSJxSample& criteria) {
    return SerchBound(CreateSelect(criteria));
}

LONG32 SJxSample::GetRecord(tagSJxSample& record) const {
    return ReadRecord(record);
}
LONG32 SJxSample::GetName(WStr& value) const {
    return GetField(&tagSJxSample::Name, value);
}
LONG32 SJxSample::GetKind(std::int16_t& value) const {
    return GetField(&tagSJxSample::Kind, value);
}
LONG32 SJxSample::GetCount(LONG32& value) const {
    return GetField(&tagSJxSample::Count, value);
}
LONG32 SJxSample::GetThickness(double& value) const {
    return GetField(&tagSJxSample::Thickness, value);
}
LONG32 SJxSample::GetRatio(float& value) const {
    return GetField(&tagSJxSample::Ratio, value);
}
LONG32 SJxSample::GetActive(int& value) const {
    return GetField(&tagSJxSample::Active, value);
}
LONG32 SJxSample::GetRawName(WStr& value) const {
    return GetField(kRawNameColumn, value);
}

LONG32 SJxSample::AddRecord(const tagSJxSample& record) {
    if (!FillBuffer(record) || !RowBuf().setText(kRawNameColumn, GetCurrentRawName()))
        return 0;
    return SJxDbBase::AddRecord(RowBuf());
}

LONG32 SJxSample::EditRecord(const tagSJxSample& record) {
    return EditFromRecord(record);
}
LONG32 SJxSample::EditName(const WStr& value) {
    return EditField(&tagSJxSample::Name, value);
}
LONG32 SJxSample::EditKind(const std::int16_t& value) {
    return EditField(&tagSJxSample::Kind, value);
}
LONG32 SJxSample::EditCount(const LONG32& value) {
    return EditField(&tagSJxSample::Count, value);
}
LONG32 SJxSample::EditThickness(const double& value) {
    return EditField(&tagSJxSample::Thickness, value);
}
LONG32 SJxSample::EditRatio(const float& value) {
    return EditField(&tagSJxSample::Ratio, value);
}
LONG32 SJxSample::EditActive(const int& value) {
    return EditField(&tagSJxSample::Active, value);
}

LONG32 SJxSample::IsExistName(const WStr& name) {
    SJxSample other;
    other.ReflectChangeDB(this);
    tagSJxSample criteria{};
    // A name longer than the field cannot be stored, so it cannot exist either.
    if (!zrl::db::CopyText(criteria.Name, name))
        return 0;
    criteria.SearchName = 1;
    return other.Open(criteria) == 1 ? 1 : 0;
}

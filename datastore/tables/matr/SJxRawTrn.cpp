#include "datastore/tables/matr/SJxRawTrn.h"

#include "datastore/core/RecordText.h"
#include "datastore/core/TableRegistry.h"
#include "datastore/tables/matr/MaterialSeed.h"

using zrl::WStr;
using zrl::db::Search;

const zrl::db::TableDef& SJxRawTrn::Table() {
    using R = tagSJxRawTrn;
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<R>(zrl::db::DbFile::Matr, "TB_RAWTRN", " ORDER BY RATname_src ASC")
            .text("RATname_src", &R::RawNameSrc)
            .search(&R::SearchRawNameSrc, Search::Text)
            .text("RATname_dst", &R::RawNameDst)
            .search(&R::SearchRawNameDst, Search::Text)
            .build();
    return def;
}

SJxRawTrn::SJxRawTrn() : SJxDbBase(Table()) {}

SJxRawTrn::SJxRawTrn(LONG32& result, const tagSJxRawTrn* criteria) : SJxDbBase(Table()) {
    result = criteria ? Open(*criteria) : Open();
}

SJxRawTrn::~SJxRawTrn() = default;

LONG32 SJxRawTrn::Open() {
    return OpenBound(CreateSelect(1));
}
LONG32 SJxRawTrn::Open(const tagSJxRawTrn& criteria) {
    return OpenBound(CreateSelect(criteria));
}
LONG32 SJxRawTrn::SerchRecord() {
    return SerchBound(CreateSelect(1));
}
LONG32 SJxRawTrn::SerchRecord(const tagSJxRawTrn& criteria) {
    return SerchBound(CreateSelect(criteria));
}

LONG32 SJxRawTrn::GetRecord(tagSJxRawTrn& record) const {
    return ReadRecord(record);
}
LONG32 SJxRawTrn::AddRecord(const tagSJxRawTrn& record) {
    return AddFromRecord(record);
}
LONG32 SJxRawTrn::EditRecord(const tagSJxRawTrn& record) {
    return EditFromRecord(record);
}
LONG32 SJxRawTrn::GetRawNameSrc(WStr& value) const {
    return GetField(&tagSJxRawTrn::RawNameSrc, value);
}
LONG32 SJxRawTrn::GetRawNameDst(WStr& value) const {
    return GetField(&tagSJxRawTrn::RawNameDst, value);
}
LONG32 SJxRawTrn::EditRawNameSrc(const WStr& value) {
    return EditField(&tagSJxRawTrn::RawNameSrc, value);
}
LONG32 SJxRawTrn::EditRawNameDst(const WStr& value) {
    return EditField(&tagSJxRawTrn::RawNameDst, value);
}

namespace {
// Finds `name` in one column through a second object on the database file of `self`.
LONG32 Exists(const SJxRawTrn& self, const WStr& name, bool destination) {
    SJxRawTrn other;
    other.ReflectChangeDB(&self);
    tagSJxRawTrn criteria{};
    auto& field = destination ? criteria.RawNameDst : criteria.RawNameSrc;
    // A name longer than the column cannot be stored, so it cannot exist either.
    if (!zrl::db::CopyText(field, name))
        return 0;
    (destination ? criteria.SearchRawNameDst : criteria.SearchRawNameSrc) = 1;
    return other.Open(criteria) == 1 ? 1 : 0;
}

std::vector<zrl::db::SeedRow> RawTrnSeed() {
    std::vector<zrl::db::SeedRow> rows;
    for (const auto& t : zrl::db::seed::RawNameTranslations())
        rows.push_back({t.source, t.destination});
    return rows;
}
const zrl::db::TableRegistration kRegistration{&SJxRawTrn::Table, &RawTrnSeed};
} // namespace

LONG32 SJxRawTrn::IsExistRawName(const WStr& name) const {
    return Exists(*this, name, false);
}
LONG32 SJxRawTrn::IsExistRawNameDst(const WStr& name) const {
    return Exists(*this, name, true);
}

#include "datastore/tables/tool/SJxChkTol.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::Search;
using R = tagSJxChkTol;

const zrl::db::TableDef& SJxChkTol::Table() {
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<R>(zrl::db::DbFile::Tool, "TB_CHKTOL", " ORDER BY CTLid ASC")
            .int16("CTLid", &R::Id)
            .search(&R::SearchId, Search::Int)
            .text("CTLtype", &R::Type)
            .search(&R::SearchType, Search::Text)
            .text("CTLname", &R::Name)
            .search(&R::SearchName, Search::Text)
            .text("CTLaddress", &R::Address)
            .search(&R::SearchAddress, Search::Text)
            .text("CTLchk_address", &R::ChkAddress)
            .search(&R::SearchChkAddress, Search::Text)
            .text("CTLang_address", &R::AngAddress)
            .search(&R::SearchAngAddress, Search::Text)
            .build();
    return def;
}

SJxChkTol::SJxChkTol() : SJxDbBase(Table()) {}
SJxChkTol::SJxChkTol(LONG32& result, const tagSJxChkTol* criteria) : SJxDbBase(Table()) {
    result = criteria ? Open(*criteria) : Open();
}
SJxChkTol::~SJxChkTol() = default;

LONG32 SJxChkTol::Open() {
    return OpenBound(CreateSelect(1));
}
LONG32 SJxChkTol::Open(const tagSJxChkTol& criteria) {
    return OpenBound(CreateSelect(criteria));
}
LONG32 SJxChkTol::SerchRecord() {
    return SerchBound(CreateSelect(1));
}
LONG32 SJxChkTol::SerchRecord(const tagSJxChkTol& criteria) {
    return SerchBound(CreateSelect(criteria));
}
LONG32 SJxChkTol::GetRecord(tagSJxChkTol& record) const {
    return ReadRecord(record);
}
LONG32 SJxChkTol::AddRecord(const tagSJxChkTol& record) {
    return AddFromRecord(record);
}
LONG32 SJxChkTol::EditRecord(const tagSJxChkTol& record) {
    return EditFromRecord(record);
}
LONG32 SJxChkTol::GetId(std::int16_t& value) const {
    return GetField(&R::Id, value);
}
LONG32 SJxChkTol::GetType(WStr& value) const {
    return GetField(&R::Type, value);
}
LONG32 SJxChkTol::GetName(WStr& value) const {
    return GetField(&R::Name, value);
}
LONG32 SJxChkTol::GetAddress(WStr& value) const {
    return GetField(&R::Address, value);
}
LONG32 SJxChkTol::GetChkAddress(WStr& value) const {
    return GetField(&R::ChkAddress, value);
}
LONG32 SJxChkTol::GetAngAddress(WStr& value) const {
    return GetField(&R::AngAddress, value);
}
LONG32 SJxChkTol::EditId(const std::int16_t& value) {
    return EditField(&R::Id, value);
}
LONG32 SJxChkTol::EditType(const WStr& value) {
    return EditField(&R::Type, value);
}
LONG32 SJxChkTol::EditName(const WStr& value) {
    return EditField(&R::Name, value);
}
LONG32 SJxChkTol::EditAddress(const WStr& value) {
    return EditField(&R::Address, value);
}
LONG32 SJxChkTol::EditChkAddress(const WStr& value) {
    return EditField(&R::ChkAddress, value);
}
LONG32 SJxChkTol::EditAngAddress(const WStr& value) {
    return EditField(&R::AngAddress, value);
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxChkTol::Table};
} // namespace

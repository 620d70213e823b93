#include "datastore/tables/user/SJxUsrMng.h"

#include "datastore/core/RecordText.h"
#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::Search;
using R = tagSJxUsrMng;

const zrl::db::TableDef& SJxUsrMng::Table() {
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<R>(zrl::db::DbFile::User, "TB_USRMNG", " ORDER BY USRuser_name ASC")
            .text("USRuser_name", &R::UserName)
            .search(&R::SearchUserName, Search::Text)
            .int16("USRaccess_permission", &R::AccessPermission)
            .search(&R::SearchAccessPermission, Search::Int)
            .build();
    return def;
}

SJxUsrMng::SJxUsrMng() : SJxDbBase(Table()) {}
SJxUsrMng::SJxUsrMng(LONG32& result, const tagSJxUsrMng* criteria) : SJxDbBase(Table()) {
    result = criteria ? Open(*criteria) : Open();
}
SJxUsrMng::~SJxUsrMng() = default;

LONG32 SJxUsrMng::Open() {
    return OpenBound(CreateSelect(1));
}
LONG32 SJxUsrMng::Open(const tagSJxUsrMng& criteria) {
    return OpenBound(CreateSelect(criteria));
}
LONG32 SJxUsrMng::SerchRecord() {
    return SerchBound(CreateSelect(1));
}
LONG32 SJxUsrMng::SerchRecord(const tagSJxUsrMng& criteria) {
    return SerchBound(CreateSelect(criteria));
}
LONG32 SJxUsrMng::GetRecord(tagSJxUsrMng& record) const {
    return ReadRecord(record);
}
LONG32 SJxUsrMng::AddRecord(const tagSJxUsrMng& record) {
    return AddFromRecord(record);
}
LONG32 SJxUsrMng::EditRecord(const tagSJxUsrMng& record) {
    return EditFromRecord(record);
}
LONG32 SJxUsrMng::GetUserNameW(WStr& value) const {
    return GetField(&R::UserName, value);
}
LONG32 SJxUsrMng::GetAccessPermission(std::int16_t& value) const {
    return GetField(&R::AccessPermission, value);
}
LONG32 SJxUsrMng::EditUserName(const WStr& value) {
    return EditField(&R::UserName, value);
}
LONG32 SJxUsrMng::EditAccessPermission(const std::int16_t& value) {
    return EditField(&R::AccessPermission, value);
}

LONG32 SJxUsrMng::IsExistUserName(const WStr& name) const {
    SJxUsrMng other;
    other.ReflectChangeDB(this);
    tagSJxUsrMng criteria{};
    if (!zrl::db::CopyText(criteria.UserName, name))
        return 0; // longer than any stored name
    criteria.SearchUserName = 1;
    const LONG32 opened = other.Open(criteria);
    return opened == 1 ? 1 : opened == 0 ? -1 : 0;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxUsrMng::Table};
} // namespace

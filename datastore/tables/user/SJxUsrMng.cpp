#include "datastore/tables/user/SJxUsrMng.h"

#include "datastore/core/RecordText.h"
#include "datastore/core/TableRegistry.h"

using zrl::WStr;

#define ZRL_COLUMN_CLASS SJxUsrMng
#define ZRL_COLUMN_RECORD tagSJxUsrMng

const zrl::db::TableDef& SJxUsrMng::Table() {
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<tagSJxUsrMng>(zrl::db::DbFile::User, "TB_USRMNG", " ORDER BY USRuser_name ASC")
            ZRL_USRMNG_COLUMNS(ZRL_COLUMN_BUILD_SEARCHED)
                .build();
    return def;
}

SJxUsrMng::SJxUsrMng() : SJxSearchTable(Table()) {}
SJxUsrMng::SJxUsrMng(LONG32& result, const tagSJxUsrMng* criteria) : SJxSearchTable(Table(), result, criteria) {}
SJxUsrMng::~SJxUsrMng() = default;

ZRL_USRMNG_COLUMNS(ZRL_COLUMN_DEFINE)

LONG32 SJxUsrMng::GetUserNameW(WStr& value) const {
    return GetField(&tagSJxUsrMng::UserName, value);
}
LONG32 SJxUsrMng::EditUserName(const WStr& value) {
    return EditField(&tagSJxUsrMng::UserName, value);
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

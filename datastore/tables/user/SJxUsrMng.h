// SJxUsrMng: TB_USRMNG (user database), the users who work with restricted rights: one row per login name,
// with a 16-bit access-permission value. Rows come in user-name order.
#pragma once

#include "datastore/core/SJxSearchTable.h"
#include "datastore/core/TableColumns.h"

#define ZRL_USRMNG_COLUMNS(X)                                                                                          \
    X(UserName, Text, "USRuser_name", 129, Own)                                                                        \
    X(AccessPermission, Int16, "USRaccess_permission", 0, Plain)

struct tagSJxUsrMng {
    ZRL_USRMNG_COLUMNS(ZRL_COLUMN_MEMBER)
    ZRL_USRMNG_COLUMNS(ZRL_COLUMN_FLAG)
};

class ZRL_EXPORT SJxUsrMng : public SJxSearchTable<tagSJxUsrMng> {
public:
    SJxUsrMng();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxUsrMng(LONG32& result, const tagSJxUsrMng* criteria);
    ~SJxUsrMng() override;

    ZRL_USRMNG_COLUMNS(ZRL_COLUMN_DECLARE)
    // The getter of `UserName`.
    LONG32 GetUserNameW(zrl::WStr& value) const;
    LONG32 EditUserName(const zrl::WStr& value);

    // Whether the user is listed (and so works with restricted rights): 1 listed, 0 not listed; -1 when the
    // user table cannot be read, so that a caller can keep an unknown user restricted rather than grant
    // rights because a file is missing or damaged. This object is not touched.
    LONG32 IsExistUserName(const zrl::WStr& name) const;

    static const zrl::db::TableDef& Table();
};

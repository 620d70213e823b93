// SJxUsrMng: TB_USRMNG (user database), the users who work with restricted rights: one row per login name,
// with a 16-bit access-permission value. Rows come in user-name order.
#pragma once

#include "datastore/core/SJxDbBase.h"
#include "platform/base/Types.h"

struct tagSJxUsrMng {
    WCHAR UserName[129];           // USRuser_name
    std::int16_t AccessPermission; // USRaccess_permission
    LONG32 SearchUserName;
    LONG32 SearchAccessPermission;
};

class ZRL_EXPORT SJxUsrMng : public SJxDbBase {
public:
    SJxUsrMng();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxUsrMng(LONG32& result, const tagSJxUsrMng* criteria);
    ~SJxUsrMng() override;

    LONG32 Open();
    LONG32 Open(const tagSJxUsrMng& criteria);
    LONG32 SerchRecord();
    LONG32 SerchRecord(const tagSJxUsrMng& criteria);

    LONG32 GetRecord(tagSJxUsrMng& record) const;
    LONG32 AddRecord(const tagSJxUsrMng& record);
    LONG32 EditRecord(const tagSJxUsrMng& record);
    LONG32 GetUserNameW(zrl::WStr& value) const;
    LONG32 GetAccessPermission(std::int16_t& value) const;
    LONG32 EditUserName(const zrl::WStr& value);
    LONG32 EditAccessPermission(const std::int16_t& value);

    // Whether the user is listed (and so works with restricted rights): 1 listed, 0 not listed; -1 when the
    // user table cannot be read, so that a caller can keep an unknown user restricted rather than grant
    // rights because a file is missing or damaged. This object is not touched.
    LONG32 IsExistUserName(const zrl::WStr& name) const;

    static const zrl::db::TableDef& Table();
};

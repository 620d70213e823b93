// SJxCjtNum: the number of joints by unfold size for a combination detail row (`CmpJointNumMaster`), by
// ascending size.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxCjtNum {
    LONG32 CmpID;
    float UnfoldXY;
    LONG32 JointNum;
    int SearchCmpID;
    int SearchUnfoldXY;
    int SearchJointNum;

    clSJxCjtNum() { Init(); }
    // Every number 0, texts empty, no search flag.
    void Init() {
        CmpID = 0;
        UnfoldXY = 0;
        JointNum = 0;
        SearchCmpID = 0;
        SearchUnfoldXY = 0;
        SearchJointNum = 0;
    }
};

class ZRL_EXPORT SJxCjtNum : public SJxEstRows<clSJxCjtNum> {
public:
    SJxCjtNum();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxCjtNum(LONG32& result, const clSJxCjtNum* criteria);
    ~SJxCjtNum() override;

    LONG32 GetCmpID(LONG32& value) const;
    LONG32 GetUnfoldXY(float& value) const;
    LONG32 GetJointNum(LONG32& value) const;
    [[nodiscard]] LONG32 EditCmpID(const LONG32& value);
    [[nodiscard]] LONG32 EditUnfoldXY(const float& value);
    [[nodiscard]] LONG32 EditJointNum(const LONG32& value);

    static const zrl::db::TableDef& Table();
};

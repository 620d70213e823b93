// SJxJotNum: the number of joints by unfold size for a laser detail row (`JointNumMaster`), by ascending size.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxJotNum {
    LONG32 LaserID;
    float UnfoldXY;
    LONG32 JointNum;
    int SearchLaserID;
    int SearchUnfoldXY;
    int SearchJointNum;

    clSJxJotNum() { Init(); }
    // Every number 0, texts empty, no search flag.
    void Init() {
        LaserID = 0;
        UnfoldXY = 0;
        JointNum = 0;
        SearchLaserID = 0;
        SearchUnfoldXY = 0;
        SearchJointNum = 0;
    }
};

class ZRL_EXPORT SJxJotNum : public SJxEstRows<clSJxJotNum> {
public:
    SJxJotNum();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxJotNum(LONG32& result, const clSJxJotNum* criteria);
    ~SJxJotNum() override;

    LONG32 GetLaserID(LONG32& value) const;
    LONG32 GetUnfoldXY(float& value) const;
    LONG32 GetJointNum(LONG32& value) const;
    [[nodiscard]] LONG32 EditLaserID(const LONG32& value);
    [[nodiscard]] LONG32 EditUnfoldXY(const float& value);
    [[nodiscard]] LONG32 EditJointNum(const LONG32& value);

    static const zrl::db::TableDef& Table();
};

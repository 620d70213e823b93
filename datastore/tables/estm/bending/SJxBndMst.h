// SJxBndMst: the bending times (`[BEND-Master]`, one row): arrangement, V, hemming, RR, FR, Z and SZ bends.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxBndMst {
    float ArrangeTime;
    float VBendTime;
    float HemmingBendTime;
    float RRBendTime;
    float FRBendTime;
    float ZBendTime;
    float SZBendTime;

    clSJxBndMst() { Init(); }
    // Every number 0, texts empty.
    void Init() {
        ArrangeTime = 0;
        VBendTime = 0;
        HemmingBendTime = 0;
        RRBendTime = 0;
        FRBendTime = 0;
        ZBendTime = 0;
        SZBendTime = 0;
    }
};

class ZRL_EXPORT SJxBndMst : public SJxOptionRow<clSJxBndMst> {
public:
    SJxBndMst();
    ~SJxBndMst() override;

    LONG32 GetArrangeTime(float& value) const;
    LONG32 GetVBendTime(float& value) const;
    LONG32 GetHemmingBendTime(float& value) const;
    LONG32 GetRRBendTime(float& value) const;
    LONG32 GetFRBendTime(float& value) const;
    LONG32 GetZBendTime(float& value) const;
    LONG32 GetSZBendTime(float& value) const;
    [[nodiscard]] LONG32 EditArrangeTime(const float& value);
    [[nodiscard]] LONG32 EditVBendTime(const float& value);
    [[nodiscard]] LONG32 EditHemmingBendTime(const float& value);
    [[nodiscard]] LONG32 EditRRBendTime(const float& value);
    [[nodiscard]] LONG32 EditFRBendTime(const float& value);
    [[nodiscard]] LONG32 EditZBendTime(const float& value);
    [[nodiscard]] LONG32 EditSZBendTime(const float& value);

    static const zrl::db::TableDef& Table();
};

// SJxNctMst_v12: `[NCT-Master]` as databases of versions 11 and 12 hold it (no forming-hit time, coefficient
// or thickness limit; the work change time is the fourth column); read by the database migration.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxNctMst_v12 {
    float ArrangeFactor;
    float ArrangeTime;
    float OneHitTime;
    float WorkChangeTime;

    clSJxNctMst_v12() { Init(); }
    // Every number 0, texts empty.
    void Init() {
        ArrangeFactor = 0;
        ArrangeTime = 0;
        OneHitTime = 0;
        WorkChangeTime = 0;
    }
};

class ZRL_EXPORT SJxNctMst_v12 : public SJxOptionRow<clSJxNctMst_v12> {
public:
    SJxNctMst_v12();
    ~SJxNctMst_v12() override;

    LONG32 GetArrangeFactor(float& value) const;
    LONG32 GetArrangeTime(float& value) const;
    LONG32 GetOneHitTime(float& value) const;
    LONG32 GetWorkChangeTime(float& value) const;
    [[nodiscard]] LONG32 EditArrangeFactor(const float& value);
    [[nodiscard]] LONG32 EditArrangeTime(const float& value);
    [[nodiscard]] LONG32 EditOneHitTime(const float& value);
    [[nodiscard]] LONG32 EditWorkChangeTime(const float& value);

    static const zrl::db::TableDef& Table();
};

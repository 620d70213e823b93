// SJxLasMst_v12: `[LASER-Master]` as databases of versions 11 and 12 hold it (the first four values of the
// current layout); read by the database migration.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxLasMst_v12 {
    float ArrangeTime;
    float OuterProcSpeed;
    float HoleProcSpeed;
    float PiasTime;

    clSJxLasMst_v12() { Init(); }
    // Every number 0, texts empty.
    void Init() {
        ArrangeTime = 0;
        OuterProcSpeed = 0;
        HoleProcSpeed = 0;
        PiasTime = 0;
    }
};

class ZRL_EXPORT SJxLasMst_v12 : public SJxOptionRow<clSJxLasMst_v12> {
public:
    SJxLasMst_v12();
    ~SJxLasMst_v12() override;

    LONG32 GetArrangeTime(float& value) const;
    LONG32 GetOuterProcSpeed(float& value) const;
    LONG32 GetHoleProcSpeed(float& value) const;
    LONG32 GetPiasTime(float& value) const;
    [[nodiscard]] LONG32 EditArrangeTime(const float& value);
    [[nodiscard]] LONG32 EditOuterProcSpeed(const float& value);
    [[nodiscard]] LONG32 EditHoleProcSpeed(const float& value);
    [[nodiscard]] LONG32 EditPiasTime(const float& value);

    static const zrl::db::TableDef& Table();
};

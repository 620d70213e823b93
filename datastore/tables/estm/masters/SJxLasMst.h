// SJxLasMst: the values of the laser machine (`[LASER-Master]`, one row): arrangement time, outer and hole
// processing speeds, piercing time, joints on the outer shape, initial time, coefficient.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxLasMst {
    float ArrangeTime;
    float OuterProcSpeed;
    float HoleProcSpeed;
    float PiasTime;
    LONG32 OuterShapeJointNum;
    float InitialTime;
    float Coefficient;

    clSJxLasMst() { Init(); }
    // Every number 0, texts empty.
    void Init() {
        ArrangeTime = 0;
        OuterProcSpeed = 0;
        HoleProcSpeed = 0;
        PiasTime = 0;
        OuterShapeJointNum = 0;
        InitialTime = 0;
        Coefficient = 0;
    }
};

class ZRL_EXPORT SJxLasMst : public SJxOptionRow<clSJxLasMst> {
public:
    SJxLasMst();
    ~SJxLasMst() override;

    LONG32 GetArrangeTime(float& value) const;
    LONG32 GetOuterProcSpeed(float& value) const;
    LONG32 GetHoleProcSpeed(float& value) const;
    LONG32 GetPiasTime(float& value) const;
    LONG32 GetOuterShapeJointNum(LONG32& value) const;
    LONG32 GetInitialTime(float& value) const;
    LONG32 GetCoefficient(float& value) const;
    [[nodiscard]] LONG32 EditArrangeTime(const float& value);
    [[nodiscard]] LONG32 EditOuterProcSpeed(const float& value);
    [[nodiscard]] LONG32 EditHoleProcSpeed(const float& value);
    [[nodiscard]] LONG32 EditPiasTime(const float& value);
    [[nodiscard]] LONG32 EditOuterShapeJointNum(const LONG32& value);
    [[nodiscard]] LONG32 EditInitialTime(const float& value);
    [[nodiscard]] LONG32 EditCoefficient(const float& value);

    static const zrl::db::TableDef& Table();
};

// SJxCmpMst: the values of the combination (punch and laser) machine (`[CMP-Master]`, one row): the laser
// values, the punching values, the coefficient, the machine's charge and the upper limit of the sheet thickness.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxCmpMst {
    float OuterProcSpeed;
    float HoleProcSpeed;
    float PiasTime;
    LONG32 OuterShapeJointNum;
    float InitialTime;
    float ArrangeFactor;
    float ArrangeTime;
    float OneHitTime;
    float OneHitTimeForm;
    float WorkChangeTime;
    float Coefficient;
    float CmpCharge;
    float UpperLimitThickness;

    clSJxCmpMst() { Init(); }
    // Every number 0, texts empty.
    void Init() {
        OuterProcSpeed = 0;
        HoleProcSpeed = 0;
        PiasTime = 0;
        OuterShapeJointNum = 0;
        InitialTime = 0;
        ArrangeFactor = 0;
        ArrangeTime = 0;
        OneHitTime = 0;
        OneHitTimeForm = 0;
        WorkChangeTime = 0;
        Coefficient = 0;
        CmpCharge = 0;
        UpperLimitThickness = 0;
    }
};

class ZRL_EXPORT SJxCmpMst : public SJxOptionRow<clSJxCmpMst> {
public:
    SJxCmpMst();
    ~SJxCmpMst() override;

    LONG32 GetOuterProcSpeed(float& value) const;
    LONG32 GetHoleProcSpeed(float& value) const;
    LONG32 GetPiasTime(float& value) const;
    LONG32 GetOuterShapeJointNum(LONG32& value) const;
    LONG32 GetInitialTime(float& value) const;
    LONG32 GetArrangeFactor(float& value) const;
    LONG32 GetArrangeTime(float& value) const;
    LONG32 GetOneHitTime(float& value) const;
    LONG32 GetOneHitTimeForm(float& value) const;
    LONG32 GetWorkChangeTime(float& value) const;
    LONG32 GetCoefficient(float& value) const;
    LONG32 GetCmpCharge(float& value) const;
    LONG32 GetUpperLimitThickness(float& value) const;
    [[nodiscard]] LONG32 EditOuterProcSpeed(const float& value);
    [[nodiscard]] LONG32 EditHoleProcSpeed(const float& value);
    [[nodiscard]] LONG32 EditPiasTime(const float& value);
    [[nodiscard]] LONG32 EditOuterShapeJointNum(const LONG32& value);
    [[nodiscard]] LONG32 EditInitialTime(const float& value);
    [[nodiscard]] LONG32 EditArrangeFactor(const float& value);
    [[nodiscard]] LONG32 EditArrangeTime(const float& value);
    [[nodiscard]] LONG32 EditOneHitTime(const float& value);
    [[nodiscard]] LONG32 EditOneHitTimeForm(const float& value);
    [[nodiscard]] LONG32 EditWorkChangeTime(const float& value);
    [[nodiscard]] LONG32 EditCoefficient(const float& value);
    [[nodiscard]] LONG32 EditCmpCharge(const float& value);
    [[nodiscard]] LONG32 EditUpperLimitThickness(const float& value);

    static const zrl::db::TableDef& Table();
};

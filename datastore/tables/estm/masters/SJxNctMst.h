// SJxNctMst: the values of the punching machine (`[NCT-Master]`, one row): arrangement factor and time, time
// of a punch and of a forming hit, work change time, coefficient, upper limit of the sheet thickness.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxNctMst {
    float ArrangeFactor;
    float ArrangeTime;
    float OneHitTime;
    float OneHitTimeForm;
    float WorkChangeTime;
    float Coefficient;
    float UpperLimitThickness;

    clSJxNctMst() { Init(); }
    // Every number 0, texts empty.
    void Init() {
        ArrangeFactor = 0;
        ArrangeTime = 0;
        OneHitTime = 0;
        OneHitTimeForm = 0;
        WorkChangeTime = 0;
        Coefficient = 0;
        UpperLimitThickness = 0;
    }
};

class ZRL_EXPORT SJxNctMst : public SJxOptionRow<clSJxNctMst> {
public:
    SJxNctMst();
    ~SJxNctMst() override;

    LONG32 GetArrangeFactor(float& value) const;
    LONG32 GetArrangeTime(float& value) const;
    LONG32 GetOneHitTime(float& value) const;
    LONG32 GetOneHitTimeForm(float& value) const;
    LONG32 GetWorkChangeTime(float& value) const;
    LONG32 GetCoefficient(float& value) const;
    LONG32 GetUpperLimitThickness(float& value) const;
    [[nodiscard]] LONG32 EditArrangeFactor(const float& value);
    [[nodiscard]] LONG32 EditArrangeTime(const float& value);
    [[nodiscard]] LONG32 EditOneHitTime(const float& value);
    [[nodiscard]] LONG32 EditOneHitTimeForm(const float& value);
    [[nodiscard]] LONG32 EditWorkChangeTime(const float& value);
    [[nodiscard]] LONG32 EditCoefficient(const float& value);
    [[nodiscard]] LONG32 EditUpperLimitThickness(const float& value);

    static const zrl::db::TableDef& Table();
};

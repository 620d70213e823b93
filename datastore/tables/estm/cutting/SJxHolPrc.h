// SJxHolPrc: the processing speed by hole width for a laser detail row (`HoleProcSpeedMaster`), by ascending
// width.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxHolPrc {
    LONG32 LaserID;
    float HoleWidth;
    float ProcSpeed;
    int SearchLaserID;
    int SearchHoleWidth;
    int SearchProcSpeed;

    clSJxHolPrc() { Init(); }
    // Every number 0, texts empty, no search flag.
    void Init() {
        LaserID = 0;
        HoleWidth = 0;
        ProcSpeed = 0;
        SearchLaserID = 0;
        SearchHoleWidth = 0;
        SearchProcSpeed = 0;
    }
};

class ZRL_EXPORT SJxHolPrc : public SJxEstRows<clSJxHolPrc> {
public:
    SJxHolPrc();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxHolPrc(LONG32& result, const clSJxHolPrc* criteria);
    ~SJxHolPrc() override;

    LONG32 GetLaserID(LONG32& value) const;
    LONG32 GetHoleWidth(float& value) const;
    LONG32 GetProcSpeed(float& value) const;
    [[nodiscard]] LONG32 EditLaserID(const LONG32& value);
    [[nodiscard]] LONG32 EditHoleWidth(const float& value);
    [[nodiscard]] LONG32 EditProcSpeed(const float& value);

    static const zrl::db::TableDef& Table();
};

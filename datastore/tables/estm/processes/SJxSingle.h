// SJxSingle: the single hits of a process (`SingleDivision`), keyed by `DivisionID` (handed out): position,
// angle and number of hits.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxSingle {
    LONG32 DivisionID;
    LONG32 ProcessID;
    LONG32 NumberOfHits;
    double CenterX;
    double CenterY;
    double Angle;
    int CondDivisionID;
    int CondProcessID;
    int CondNumberOfHits;
    int CondCenterX;
    int CondCenterY;
    int CondAngle;

    clSJxSingle() { Init(); }
    // The key and the row links at -1, every other number 0, texts empty, no search flag.
    void Init() {
        DivisionID = -1;
        ProcessID = -1;
        NumberOfHits = -1;
        CenterX = 0;
        CenterY = 0;
        Angle = 0;
        CondDivisionID = 0;
        CondProcessID = 0;
        CondNumberOfHits = 0;
        CondCenterX = 0;
        CondCenterY = 0;
        CondAngle = 0;
    }
};

class ZRL_EXPORT SJxSingle : public SJxEstRows<clSJxSingle> {
public:
    SJxSingle();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxSingle(LONG32& result, const clSJxSingle* criteria);
    ~SJxSingle() override;

    LONG32 GetDivisionID(LONG32& value) const;
    LONG32 GetProcessID(LONG32& value) const;
    LONG32 GetNumberOfHits(LONG32& value) const;
    LONG32 GetCenterX(double& value) const;
    LONG32 GetCenterY(double& value) const;
    LONG32 GetAngle(double& value) const;
    [[nodiscard]] LONG32 EditDivisionID(const LONG32& value);
    [[nodiscard]] LONG32 EditProcessID(const LONG32& value);
    [[nodiscard]] LONG32 EditNumberOfHits(const LONG32& value);
    [[nodiscard]] LONG32 EditCenterX(const double& value);
    [[nodiscard]] LONG32 EditCenterY(const double& value);
    [[nodiscard]] LONG32 EditAngle(const double& value);

    static const zrl::db::TableDef& Table();

private:
    // The largest key of the table plus 1 (1 for an empty table), -1 when the table cannot be read.
    LONG32 GetNextDivisionID();
};

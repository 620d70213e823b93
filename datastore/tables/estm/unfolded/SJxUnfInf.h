// SJxUnfInf: the flat pattern of each part (`UnfoldDrawingInfo`), keyed by `UnfoldID` (handed out): perimeters,
// bounding rectangle, minimum height, areas and weights.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxUnfInf {
    LONG32 UnfoldID;
    LONG32 PartID;
    double RoundLengthAll;
    double RoundLengthwoNoch;
    double PosOfBottomLeftX;
    double PosOfBottomLeftY;
    double PosOfUpperRightX;
    double PosOfUpperRightY;
    double MinHeight;
    double SurfaceAreaAll;
    double SurfaceAreawoHole;
    double WeightAll;
    double WeightwoHole;
    int CondUnfoldID;
    int CondPartID;
    int CondRoundLengthAll;
    int CondRoundLengthwoNoch;
    int CondPosOfBottomLeftX;
    int CondPosOfBottomLeftY;
    int CondPosOfUpperRightX;
    int CondPosOfUpperRightY;
    int CondMinHeight;
    int CondSurfaceAreaAll;
    int CondSurfaceAreawoHole;
    int CondWeightAll;
    int CondWeightwoHole;

    clSJxUnfInf() { Init(); }
    // The key and the row links at -1, every other number 0, texts empty, no search flag.
    void Init() {
        UnfoldID = -1;
        PartID = -1;
        RoundLengthAll = 0;
        RoundLengthwoNoch = 0;
        PosOfBottomLeftX = 0;
        PosOfBottomLeftY = 0;
        PosOfUpperRightX = 0;
        PosOfUpperRightY = 0;
        MinHeight = 0;
        SurfaceAreaAll = 0;
        SurfaceAreawoHole = 0;
        WeightAll = 0;
        WeightwoHole = 0;
        CondUnfoldID = 0;
        CondPartID = 0;
        CondRoundLengthAll = 0;
        CondRoundLengthwoNoch = 0;
        CondPosOfBottomLeftX = 0;
        CondPosOfBottomLeftY = 0;
        CondPosOfUpperRightX = 0;
        CondPosOfUpperRightY = 0;
        CondMinHeight = 0;
        CondSurfaceAreaAll = 0;
        CondSurfaceAreawoHole = 0;
        CondWeightAll = 0;
        CondWeightwoHole = 0;
    }
};

class ZRL_EXPORT SJxUnfInf : public SJxEstRows<clSJxUnfInf> {
public:
    SJxUnfInf();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxUnfInf(LONG32& result, const clSJxUnfInf* criteria);
    ~SJxUnfInf() override;

    LONG32 GetUnfoldID(LONG32& value) const;
    LONG32 GetPartID(LONG32& value) const;
    LONG32 GetRoundLengthAll(double& value) const;
    LONG32 GetRoundLengthwoNoch(double& value) const;
    LONG32 GetPosOfBottomLeftX(double& value) const;
    LONG32 GetPosOfBottomLeftY(double& value) const;
    LONG32 GetPosOfUpperRightX(double& value) const;
    LONG32 GetPosOfUpperRightY(double& value) const;
    LONG32 GetMinHeight(double& value) const;
    LONG32 GetSurfaceAreaAll(double& value) const;
    LONG32 GetSurfaceAreawoHole(double& value) const;
    LONG32 GetWeightAll(double& value) const;
    LONG32 GetWeightwoHole(double& value) const;
    [[nodiscard]] LONG32 EditUnfoldID(const LONG32& value);
    [[nodiscard]] LONG32 EditPartID(const LONG32& value);
    [[nodiscard]] LONG32 EditRoundLengthAll(const double& value);
    [[nodiscard]] LONG32 EditRoundLengthwoNoch(const double& value);
    [[nodiscard]] LONG32 EditPosOfBottomLeftX(const double& value);
    [[nodiscard]] LONG32 EditPosOfBottomLeftY(const double& value);
    [[nodiscard]] LONG32 EditPosOfUpperRightX(const double& value);
    [[nodiscard]] LONG32 EditPosOfUpperRightY(const double& value);
    [[nodiscard]] LONG32 EditMinHeight(const double& value);
    [[nodiscard]] LONG32 EditSurfaceAreaAll(const double& value);
    [[nodiscard]] LONG32 EditSurfaceAreawoHole(const double& value);
    [[nodiscard]] LONG32 EditWeightAll(const double& value);
    [[nodiscard]] LONG32 EditWeightwoHole(const double& value);

    static const zrl::db::TableDef& Table();

private:
    // The largest key of the table plus 1 (1 for an empty table), -1 when the table cannot be read.
    LONG32 GetNextUnfoldID();
};

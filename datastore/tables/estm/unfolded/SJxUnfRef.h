// SJxUnfRef: the reference lines, points and joints of each flat pattern (`UnfoldReferenceLine`), keyed by
// `ReferenceLineID` (handed out).
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxUnfRef {
    LONG32 ReferenceLineID;
    LONG32 UnfoldID;
    LONG32 FaceDirectionType;
    LONG32 LineType;
    double LineLength;
    double LineAngle;
    double StartX;
    double StartY;
    double EndX;
    double EndY;
    double Radius;
    int CondReferenceLineID;
    int CondUnfoldID;
    int CondFaceDirectionType;
    int CondLineType;
    int CondLineLength;
    int CondLineAngle;
    int CondStartX;
    int CondStartY;
    int CondEndX;
    int CondEndY;
    int CondRadius;

    clSJxUnfRef() { Init(); }
    // The key and the row links at -1, every other number 0, texts empty, no search flag.
    void Init() {
        ReferenceLineID = -1;
        UnfoldID = -1;
        FaceDirectionType = 0;
        LineType = 0;
        LineLength = 0;
        LineAngle = 0;
        StartX = 0;
        StartY = 0;
        EndX = 0;
        EndY = 0;
        Radius = 0;
        CondReferenceLineID = 0;
        CondUnfoldID = 0;
        CondFaceDirectionType = 0;
        CondLineType = 0;
        CondLineLength = 0;
        CondLineAngle = 0;
        CondStartX = 0;
        CondStartY = 0;
        CondEndX = 0;
        CondEndY = 0;
        CondRadius = 0;
    }
};

class ZRL_EXPORT SJxUnfRef : public SJxEstRows<clSJxUnfRef> {
public:
    SJxUnfRef();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxUnfRef(LONG32& result, const clSJxUnfRef* criteria);
    ~SJxUnfRef() override;

    LONG32 GetReferenceLineID(LONG32& value) const;
    LONG32 GetUnfoldID(LONG32& value) const;
    LONG32 GetFaceDirectionType(LONG32& value) const;
    LONG32 GetLineType(LONG32& value) const;
    LONG32 GetLineLength(double& value) const;
    LONG32 GetLineAngle(double& value) const;
    LONG32 GetStartX(double& value) const;
    LONG32 GetStartY(double& value) const;
    LONG32 GetEndX(double& value) const;
    LONG32 GetEndY(double& value) const;
    LONG32 GetRadius(double& value) const;
    [[nodiscard]] LONG32 EditReferenceLineID(const LONG32& value);
    [[nodiscard]] LONG32 EditUnfoldID(const LONG32& value);
    [[nodiscard]] LONG32 EditFaceDirectionType(const LONG32& value);
    [[nodiscard]] LONG32 EditLineType(const LONG32& value);
    [[nodiscard]] LONG32 EditLineLength(const double& value);
    [[nodiscard]] LONG32 EditLineAngle(const double& value);
    [[nodiscard]] LONG32 EditStartX(const double& value);
    [[nodiscard]] LONG32 EditStartY(const double& value);
    [[nodiscard]] LONG32 EditEndX(const double& value);
    [[nodiscard]] LONG32 EditEndY(const double& value);
    [[nodiscard]] LONG32 EditRadius(const double& value);

    static const zrl::db::TableDef& Table();

private:
    // The largest key of the table plus 1 (1 for an empty table), -1 when the table cannot be read.
    LONG32 GetNextReferenceLineID();
};

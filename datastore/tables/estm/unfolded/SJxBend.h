// SJxBend: the bend rows of the unfolded parts (`Bends`), one per bend line, keyed by `BendID` (handed out)
// and linked to the part's unfold row, its bend group and its Z-bend row.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxBend {
    LONG32 BendID;
    LONG32 UnfoldID;
    LONG32 BendType;
    LONG32 DirectionType;
    double Angle;
    double InnerR;
    double VWidth;
    LONG32 BendCount;
    double Deduction;
    double BendLineLength;
    double StartX;
    double StartY;
    double EndX;
    double EndY;
    double BendLineAngle;
    LONG32 Group1ID;
    LONG32 Group2ID;
    LONG32 ZBendID;
    WCHAR Comment[257];
    int SearchBendID;
    int SearchUnfoldID;
    int SearchBendType;
    int SearchDirectionType;
    int SearchAngle;
    int SearchInnerR;
    int SearchVWidth;
    int SearchBendCount;
    int SearchDeduction;
    int SearchBendLineLength;
    int SearchStartX;
    int SearchStartY;
    int SearchEndX;
    int SearchEndY;
    int SearchBendLineAngle;
    int SearchGroup1ID;
    int SearchGroup2ID;
    int SearchZBendID;
    int SearchComment;

    clSJxBend() { Init(); }
    // The key and the row links at -1, every other number 0, texts empty, no search flag.
    void Init() {
        BendID = -1;
        UnfoldID = -1;
        BendType = 0;
        DirectionType = 0;
        Angle = 0;
        InnerR = 0;
        VWidth = 0;
        BendCount = 0;
        Deduction = 0;
        BendLineLength = 0;
        StartX = 0;
        StartY = 0;
        EndX = 0;
        EndY = 0;
        BendLineAngle = 0;
        Group1ID = -1;
        Group2ID = -1;
        ZBendID = -1;
        Comment[0] = 0;
        SearchBendID = 0;
        SearchUnfoldID = 0;
        SearchBendType = 0;
        SearchDirectionType = 0;
        SearchAngle = 0;
        SearchInnerR = 0;
        SearchVWidth = 0;
        SearchBendCount = 0;
        SearchDeduction = 0;
        SearchBendLineLength = 0;
        SearchStartX = 0;
        SearchStartY = 0;
        SearchEndX = 0;
        SearchEndY = 0;
        SearchBendLineAngle = 0;
        SearchGroup1ID = 0;
        SearchGroup2ID = 0;
        SearchZBendID = 0;
        SearchComment = 0;
    }
};

class ZRL_EXPORT SJxBend : public SJxEstRows<clSJxBend> {
public:
    SJxBend();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxBend(LONG32& result, const clSJxBend* criteria);
    ~SJxBend() override;

    LONG32 GetBendID(LONG32& value) const;
    LONG32 GetUnfoldID(LONG32& value) const;
    LONG32 GetBendType(LONG32& value) const;
    LONG32 GetDirectionType(LONG32& value) const;
    LONG32 GetAngle(double& value) const;
    LONG32 GetInnerR(double& value) const;
    LONG32 GetVWidth(double& value) const;
    LONG32 GetBendCount(LONG32& value) const;
    LONG32 GetDeduction(double& value) const;
    LONG32 GetBendLineLength(double& value) const;
    LONG32 GetStartX(double& value) const;
    LONG32 GetStartY(double& value) const;
    LONG32 GetEndX(double& value) const;
    LONG32 GetEndY(double& value) const;
    LONG32 GetBendLineAngle(double& value) const;
    LONG32 GetGroup1ID(LONG32& value) const;
    LONG32 GetGroup2ID(LONG32& value) const;
    LONG32 GetZBendID(LONG32& value) const;
    LONG32 GetComment(zrl::WStr& value) const;
    [[nodiscard]] LONG32 EditBendID(const LONG32& value);
    [[nodiscard]] LONG32 EditUnfoldID(const LONG32& value);
    [[nodiscard]] LONG32 EditBendType(const LONG32& value);
    [[nodiscard]] LONG32 EditDirectionType(const LONG32& value);
    [[nodiscard]] LONG32 EditAngle(const double& value);
    [[nodiscard]] LONG32 EditInnerR(const double& value);
    [[nodiscard]] LONG32 EditVWidth(const double& value);
    [[nodiscard]] LONG32 EditBendCount(const LONG32& value);
    [[nodiscard]] LONG32 EditDeduction(const double& value);
    [[nodiscard]] LONG32 EditBendLineLength(const double& value);
    [[nodiscard]] LONG32 EditStartX(const double& value);
    [[nodiscard]] LONG32 EditStartY(const double& value);
    [[nodiscard]] LONG32 EditEndX(const double& value);
    [[nodiscard]] LONG32 EditEndY(const double& value);
    [[nodiscard]] LONG32 EditBendLineAngle(const double& value);
    [[nodiscard]] LONG32 EditGroup1ID(const LONG32& value);
    [[nodiscard]] LONG32 EditGroup2ID(const LONG32& value);
    [[nodiscard]] LONG32 EditZBendID(const LONG32& value);
    [[nodiscard]] LONG32 EditComment(const zrl::WStr& value);

    static const zrl::db::TableDef& Table();

private:
    // The largest key of the table plus 1 (1 for an empty table), -1 when the table cannot be read.
    LONG32 GetNextBendID();
};

// SJxVwtTbl: TB_VWTTBL (check-rule database), the V-width table of each check group: for a range of sheet
// thickness (from, included, to, excluded) the die openings behind the warning and the error limit of the
// minimum flange height. The four lengths are millimetres, handed out through `ConvUnit`. Every query is
// ordered by the lower thickness. `GetValuesFromRawName` gives the two V widths for a raw material.
#pragma once

#include "datastore/tables/mchk/SJxCheckGroupTable.h"
#include "platform/base/Types.h"

struct tagSJxVwtTbl {
    WCHAR GroupName[101];
    double ThicknessFrom;
    double ThicknessFromMax; // the upper end of a range search on ThicknessFrom (likewise the other ...Max)
    double ThicknessTo;
    double ThicknessToMax;
    double WarningVWidth;
    double WarningVWidthMax;
    double ErrorVWidth;
    double ErrorVWidthMax;
    LONG32 SearchGroupName;
    LONG32 SearchThicknessFrom;
    LONG32 SearchThicknessTo;
    LONG32 SearchWarningVWidth;
    LONG32 SearchErrorVWidth;
};

class ZRL_EXPORT SJxVwtTbl : public SJxCheckGroupTable {
public:
    SJxVwtTbl();
    // Opens at once: `Open(*criteria)` when given, else `Open(1)`; the result goes to `result`.
    SJxVwtTbl(LONG32& result, const tagSJxVwtTbl* criteria);
    ~SJxVwtTbl() override;

    using SJxCheckGroupTable::SerchRecord;
    // 0: every row; not 0: the lines of the material's group, or of the current check group when the
    // material name is empty or its group has no line.
    LONG32 Open(const int& byGroup);
    // The rows that match the raised flags: equality when a value and its `...Max` differ by less than 0.001,
    // else BETWEEN them. The values are compared as stored (millimetres), whatever the unit mode.
    LONG32 Open(const tagSJxVwtTbl& criteria);
    LONG32 SerchRecord(const tagSJxVwtTbl& criteria);

    // The group name and the four lengths (converted); the `...Max` fields and the flags stay. 1.
    LONG32 GetRecord(tagSJxVwtTbl& record) const;
    LONG32 AddRecord(const tagSJxVwtTbl& record);
    // The five editors in column order; 1, or 0 when one failed.
    LONG32 EditRecord(const tagSJxVwtTbl& record);
    LONG32 GetThicknessFrom(double& value) const;
    LONG32 GetThicknessTo(double& value) const;
    LONG32 GetWarningVWidth(double& value) const;
    LONG32 GetErrorVWidth(double& value) const;
    LONG32 EditThicknessFrom(const double& value);
    LONG32 EditThicknessTo(const double& value);
    LONG32 EditWarningVWidth(const double& value);
    LONG32 EditErrorVWidth(const double& value);

    // The V widths of the line of the raw material's group whose thickness range holds the raw material's
    // thickness (the first such line in ascending lower thickness), converted by this object's unit mode: 1;
    // -1 when no line holds the thickness; 0 when the raw material is unknown or a table cannot be read. The
    // outputs change only on 1; this object's own rows are not touched.
    LONG32 GetValuesFromRawName(const zrl::WStr& rawName, double& warningVWidth, double& errorVWidth);

    static const zrl::db::TableDef& Table();
};

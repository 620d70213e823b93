// SJxProc: the processes of the special formings (`Processes`): holes, stamps and markings, possibly repeated
// in a pattern, keyed by `ProcessID` (handed out). The record carries five hole or stamp values and five
// pattern values; the table spreads them over its parameter columns by the row's hole type (10, 11 and 12
// are the stamp kinds) and pattern type (1 to 5).
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

struct clSJxProc {
    LONG32 ProcessID;
    LONG32 FormSpclID;
    LONG32 ProcessNum;
    LONG32 HoleType;
    double HoleParam[5];
    double CenterX;
    double CenterY;
    double RoundLength;
    WCHAR ManageName[101];
    WCHAR StampString[129];
    LONG32 PatternType;
    double PatternParam[5];
    WCHAR Comment[101];
    int CondProcessID;
    int CondFormSpclID;
    int CondProcessNum;
    int CondHoleType;
    int CondHoleParam; // never a condition: the parameter columns are not searched
    int CondCenterX;
    int CondCenterY;
    int CondRoundLength;
    int CondManageName;
    int CondStampString;
    int CondPatternType;
    int CondPatternParam; // never a condition
    int CondComment;

    clSJxProc() { Init(); }
    // The key, the forming and the process number at -1, every other number 0, texts empty, no condition.
    void Init() {
        ProcessID = -1;
        FormSpclID = -1;
        ProcessNum = -1;
        HoleType = 0;
        for (double& v : HoleParam)
            v = 0.0;
        CenterX = CenterY = RoundLength = 0.0;
        ManageName[0] = 0;
        StampString[0] = 0;
        PatternType = 0;
        for (double& v : PatternParam)
            v = 0.0;
        Comment[0] = 0;
        CondProcessID = CondFormSpclID = CondProcessNum = CondHoleType = CondHoleParam = 0;
        CondCenterX = CondCenterY = CondRoundLength = CondManageName = CondStampString = 0;
        CondPatternType = CondPatternParam = CondComment = 0;
    }
};

class ZRL_EXPORT SJxProc : public SJxEstRows<clSJxProc> {
public:
    SJxProc();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxProc(LONG32& result, const clSJxProc* criteria);
    ~SJxProc() override;

    // Every column, the parameters unpacked by the row's types into the record's arrays; 1.
    LONG32 GetRecord(clSJxProc& record) const;
    // Appends the record (a new key unless the convert mode is set), the parameters packed by its types.
    LONG32 AddRecord(const clSJxProc& record);
    // Every column but the key; the types are written before the parameters, which are packed by them.
    // 1, or 0 when a write was refused.
    LONG32 EditRecord(const clSJxProc& record);

    LONG32 GetProcessID(LONG32& value) const;
    LONG32 GetFormSpclID(LONG32& value) const;
    LONG32 GetProcNum(LONG32& value) const;
    LONG32 GetHoleType(LONG32& value) const;
    LONG32 GetCenterX(double& value) const;
    LONG32 GetCenterY(double& value) const;
    LONG32 GetRoundLength(double& value) const;
    LONG32 GetManageName(zrl::WStr& value) const;
    LONG32 GetStampString(zrl::WStr& value) const;
    LONG32 GetPatternType(LONG32& value) const;
    LONG32 GetComment(zrl::WStr& value) const;
    // Four hole values (the first four parameter columns), whatever the hole type.
    LONG32 GetHoleParam(double* values) const;
    // Five stamp values unpacked by the hole type; five zeros for a type that is no stamp.
    LONG32 GetStampParam(double* values) const;
    // Five pattern values unpacked by the pattern type; zeros for what the type does not store.
    LONG32 GetPatternParam(double* values) const;

    [[nodiscard]] LONG32 EditProcessID(const LONG32& value);
    [[nodiscard]] LONG32 EditFormSpclID(const LONG32& value);
    [[nodiscard]] LONG32 EditProcNum(const LONG32& value);
    [[nodiscard]] LONG32 EditHoleType(const LONG32& value);
    [[nodiscard]] LONG32 EditCenterX(const double& value);
    [[nodiscard]] LONG32 EditCenterY(const double& value);
    [[nodiscard]] LONG32 EditRoundLength(const double& value);
    [[nodiscard]] LONG32 EditManageName(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditStampString(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditPatternType(const LONG32& value);
    [[nodiscard]] LONG32 EditComment(const zrl::WStr& value);
    // Four values into the first four parameter columns.
    [[nodiscard]] LONG32 EditHoleParam(const double* values);
    // Five stamp values packed by the current row's hole type.
    [[nodiscard]] LONG32 EditStampParam(const double* values);
    // Five pattern values packed by the current row's pattern type.
    [[nodiscard]] LONG32 EditPatternParam(const double* values);

    // Packing into the row buffer and unpacking into a record, by the record's (or the row's) types.
    void SetStampParamToRs(const clSJxProc& record);
    void SetPatternParamToRs(const clSJxProc& record);
    void SetStampParamToCl(clSJxProc& record) const;
    void SetPatternParamToCl(clSJxProc& record) const;

    static const zrl::db::TableDef& Table();

private:
    LONG32 GetNextProcessID();
};

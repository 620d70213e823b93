// SJxNoch: the notches of the unfolded parts (`Noches`), keyed by `NochID` (handed out). The record carries up
// to five shape values; the table spreads them over its six parameter columns by the notch type (1 to 8).
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"

struct clSJxNoch {
    LONG32 NochID;
    LONG32 UnfoldID;
    LONG32 NochType;
    double Param[5];
    double BaseX;
    double BaseY;
    double BaseAngle;
    double RoundLength;
    int SearchNochID;
    int SearchUnfoldID;
    int SearchNochType;
    int SearchBaseX;
    int SearchBaseY;
    int SearchBaseAngle;
    int SearchRoundLength;

    clSJxNoch() { Init(); }
    // The key and the unfold row at -1, every other number 0, no search flag.
    void Init() {
        NochID = -1;
        UnfoldID = -1;
        NochType = 0;
        for (double& v : Param)
            v = 0.0;
        BaseX = BaseY = BaseAngle = RoundLength = 0.0;
        SearchNochID = SearchUnfoldID = SearchNochType = SearchBaseX = SearchBaseY = SearchBaseAngle =
            SearchRoundLength = 0;
    }
};

class ZRL_EXPORT SJxNoch : public SJxEstRows<clSJxNoch> {
public:
    SJxNoch();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxNoch(LONG32& result, const clSJxNoch* criteria);
    ~SJxNoch() override;

    // Every column, the parameters unpacked by the row's type (a type outside 1 to 8 leaves `Param`); 1.
    LONG32 GetRecord(clSJxNoch& record) const;
    // Appends the record (a new key unless the convert mode is set), the parameters packed by its type.
    LONG32 AddRecord(const clSJxNoch& record);
    // Every column but the key; the type is written before the parameters, which are packed by it.
    LONG32 EditRecord(const clSJxNoch& record);

    LONG32 GetNochID(LONG32& value) const;
    LONG32 GetUnfoldID(LONG32& value) const;
    LONG32 GetNochType(LONG32& value) const;
    LONG32 GetBaseX(double& value) const;
    LONG32 GetBaseY(double& value) const;
    LONG32 GetBaseAngle(double& value) const;
    LONG32 GetRoundLength(double& value) const;
    // Five values unpacked by the row's type; 0 in the slots the type does not use.
    LONG32 GetParam(double* values) const;

    [[nodiscard]] LONG32 EditNochID(const LONG32& value);
    [[nodiscard]] LONG32 EditUnfoldID(const LONG32& value);
    [[nodiscard]] LONG32 EditNochType(const LONG32& value);
    [[nodiscard]] LONG32 EditBaseX(const double& value);
    [[nodiscard]] LONG32 EditBaseY(const double& value);
    [[nodiscard]] LONG32 EditBaseAngle(const double& value);
    [[nodiscard]] LONG32 EditRoundLength(const double& value);
    // The six parameter columns of the current row from five values, by the row's type (all 0 outside 1 to 8).
    [[nodiscard]] LONG32 EditParam(const double* values);

    void SetNochParamToCl(clSJxNoch& record) const;
    void SetNochParamToRs(const clSJxNoch& record);

    static const zrl::db::TableDef& Table();

private:
    LONG32 GetNextNochID();
};

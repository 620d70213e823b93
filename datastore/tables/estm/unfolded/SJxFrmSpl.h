// SJxFrmSpl: the special formings, holes, markings and inner loops of the unfolded parts (`FormingSpecial`),
// keyed by `FormSpclID` (handed out); process rows name them by that key.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxFrmSpl {
    LONG32 FormSpclID;
    LONG32 UnfoldID;
    WCHAR FormSpclName[101];
    WCHAR TypeDimension[101];
    std::int16_t Type;
    double BaseX;
    double BaseY;
    double Angle;
    std::int16_t Direction;
    int ExtProcess;
    WCHAR Comment[101];
    int SearchFormSpclID;
    int SearchUnfoldID;
    int SearchFormSpclName;
    int SearchTypeDimension;
    int SearchType;
    int SearchBaseX;
    int SearchBaseY;
    int SearchAngle;
    int SearchDirection;
    int SearchExtProcess;
    int SearchComment;

    clSJxFrmSpl() { Init(); }
    // The key and the row links at -1, every other number 0, texts empty, no search flag.
    void Init() {
        FormSpclID = -1;
        UnfoldID = -1;
        FormSpclName[0] = 0;
        TypeDimension[0] = 0;
        Type = 0;
        BaseX = 0;
        BaseY = 0;
        Angle = 0;
        Direction = 0;
        ExtProcess = 0;
        Comment[0] = 0;
        SearchFormSpclID = 0;
        SearchUnfoldID = 0;
        SearchFormSpclName = 0;
        SearchTypeDimension = 0;
        SearchType = 0;
        SearchBaseX = 0;
        SearchBaseY = 0;
        SearchAngle = 0;
        SearchDirection = 0;
        SearchExtProcess = 0;
        SearchComment = 0;
    }
};

class ZRL_EXPORT SJxFrmSpl : public SJxEstRows<clSJxFrmSpl> {
public:
    SJxFrmSpl();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxFrmSpl(LONG32& result, const clSJxFrmSpl* criteria);
    ~SJxFrmSpl() override;

    LONG32 GetFormSpclID(LONG32& value) const;
    LONG32 GetUnfoldID(LONG32& value) const;
    LONG32 GetFormSpclName(zrl::WStr& value) const;
    LONG32 GetTypeDimension(zrl::WStr& value) const;
    LONG32 GetType(std::int16_t& value) const;
    LONG32 GetBaseX(double& value) const;
    LONG32 GetBaseY(double& value) const;
    LONG32 GetAngle(double& value) const;
    LONG32 GetDirection(std::int16_t& value) const;
    LONG32 GetExtProcess(int& value) const;
    LONG32 GetComment(zrl::WStr& value) const;
    [[nodiscard]] LONG32 EditFormSpclID(const LONG32& value);
    [[nodiscard]] LONG32 EditUnfoldID(const LONG32& value);
    [[nodiscard]] LONG32 EditFormSpclName(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditTypeDimension(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditType(const std::int16_t& value);
    [[nodiscard]] LONG32 EditBaseX(const double& value);
    [[nodiscard]] LONG32 EditBaseY(const double& value);
    [[nodiscard]] LONG32 EditAngle(const double& value);
    [[nodiscard]] LONG32 EditDirection(const std::int16_t& value);
    [[nodiscard]] LONG32 EditExtProcess(const int& value);
    [[nodiscard]] LONG32 EditComment(const zrl::WStr& value);

    static const zrl::db::TableDef& Table();

private:
    // The largest key of the table plus 1 (1 for an empty table), -1 when the table cannot be read.
    LONG32 GetNextFormSpclID();
};

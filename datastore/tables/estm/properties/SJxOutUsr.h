// SJxOutUsr: the custom properties written out for each part (`OutputUserProperty`), keyed by `PropertyID`
// (handed out); a property needs a name.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxOutUsr {
    LONG32 PropertyID;
    LONG32 PartID;
    WCHAR Name[101];
    LONG32 Type;
    WCHAR ValueOfText[101];
    WCHAR ValueOfDate[101];
    double ValueOfNumeric;
    int ValueOfYesNo;
    WCHAR Comment[101];
    int CondPropertyID;
    int CondPartID;
    int CondName;
    int CondType;
    int CondValueOfText;
    int CondValueOfDate;
    int CondValueOfNumeric;
    int CondValueOfYesNo;
    int CondComment;

    clSJxOutUsr() { Init(); }
    // The key and the row links at -1, every other number 0, texts empty, no search flag.
    void Init() {
        PropertyID = -1;
        PartID = -1;
        Name[0] = 0;
        Type = 0;
        ValueOfText[0] = 0;
        ValueOfDate[0] = 0;
        ValueOfNumeric = 0;
        ValueOfYesNo = 0;
        Comment[0] = 0;
        CondPropertyID = 0;
        CondPartID = 0;
        CondName = 0;
        CondType = 0;
        CondValueOfText = 0;
        CondValueOfDate = 0;
        CondValueOfNumeric = 0;
        CondValueOfYesNo = 0;
        CondComment = 0;
    }
};

class ZRL_EXPORT SJxOutUsr : public SJxEstRows<clSJxOutUsr> {
public:
    SJxOutUsr();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxOutUsr(LONG32& result, const clSJxOutUsr* criteria);
    ~SJxOutUsr() override;

    LONG32 GetPropertyID(LONG32& value) const;
    LONG32 GetPartID(LONG32& value) const;
    LONG32 GetName(zrl::WStr& value) const;
    LONG32 GetType(LONG32& value) const;
    LONG32 GetText(zrl::WStr& value) const;
    LONG32 GetDate(zrl::WStr& value) const;
    LONG32 GetNumeric(double& value) const;
    LONG32 GetYesNo(int& value) const;
    LONG32 GetComment(zrl::WStr& value) const;
    [[nodiscard]] LONG32 EditPropertyID(const LONG32& value);
    [[nodiscard]] LONG32 EditPartID(const LONG32& value);
    [[nodiscard]] LONG32 EditName(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditType(const LONG32& value);
    [[nodiscard]] LONG32 EditText(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditDate(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditNumeric(const double& value);
    [[nodiscard]] LONG32 EditYesNo(const int& value);
    [[nodiscard]] LONG32 EditComment(const zrl::WStr& value);

    static const zrl::db::TableDef& Table();

protected:
    // Refuses a record whose `Name` is empty.
    bool AcceptsRecord(const clSJxOutUsr& record) const override;

private:
    // The largest key of the table plus 1 (1 for an empty table), -1 when the table cannot be read.
    LONG32 GetNextPropertyID();
};

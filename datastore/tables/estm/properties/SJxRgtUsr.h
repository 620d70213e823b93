// SJxRgtUsr: the custom properties registered for each part (`RegistUserProperty`), keyed by `PropertyID`
// (handed out); a property needs a name, and only the value column its type selects is stored.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxRgtUsr {
    LONG32 PropertyID;
    LONG32 PartID;
    LONG32 RegistFieldType;
    WCHAR Name[101];
    LONG32 Type;
    WCHAR ValueOfText[101];
    WCHAR ValueOfDate[101];
    double ValueOfNumeric;
    int ValueOfYesNo;
    int CondPropertyID;
    int CondPartID;
    int CondRegistFieldType;
    int CondName;
    int CondType;
    int CondValueOfText;
    int CondValueOfDate;
    int CondValueOfNumeric;
    int CondValueOfYesNo;

    clSJxRgtUsr() { Init(); }
    // The key and the row links at -1, every other number 0, texts empty, no search flag.
    void Init() {
        PropertyID = -1;
        PartID = -1;
        RegistFieldType = -1;
        Name[0] = 0;
        Type = 0;
        ValueOfText[0] = 0;
        ValueOfDate[0] = 0;
        ValueOfNumeric = 0;
        ValueOfYesNo = 0;
        CondPropertyID = 0;
        CondPartID = 0;
        CondRegistFieldType = 0;
        CondName = 0;
        CondType = 0;
        CondValueOfText = 0;
        CondValueOfDate = 0;
        CondValueOfNumeric = 0;
        CondValueOfYesNo = 0;
    }
};

class ZRL_EXPORT SJxRgtUsr : public SJxEstRows<clSJxRgtUsr> {
public:
    SJxRgtUsr();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxRgtUsr(LONG32& result, const clSJxRgtUsr* criteria);
    ~SJxRgtUsr() override;

    LONG32 GetPropertyID(LONG32& value) const;
    LONG32 GetPartID(LONG32& value) const;
    LONG32 GetRegistFieldType(LONG32& value) const;
    LONG32 GetName(zrl::WStr& value) const;
    LONG32 GetType(LONG32& value) const;
    LONG32 GetText(zrl::WStr& value) const;
    LONG32 GetDate(zrl::WStr& value) const;
    LONG32 GetNumeric(double& value) const;
    LONG32 GetYesNo(int& value) const;
    [[nodiscard]] LONG32 EditPropertyID(const LONG32& value);
    [[nodiscard]] LONG32 EditPartID(const LONG32& value);
    [[nodiscard]] LONG32 EditRegistFieldType(const LONG32& value);
    [[nodiscard]] LONG32 EditName(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditType(const LONG32& value);
    [[nodiscard]] LONG32 EditText(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditDate(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditNumeric(const double& value);
    [[nodiscard]] LONG32 EditYesNo(const int& value);

    // Registers the part's values for every registration item of the property database (item code, name and
    // type from it, the value from the part's row and its flat pattern: name, unit, comment, perimeters,
    // unfold width and height, minimum height, areas, weights), each row with a new key. 1 when done; 0 when a
    // table cannot be read or an append is refused (the rows added so far stay); -1 / -2 when the part or its
    // flat pattern is missing.
    LONG32 CreateRecord(const LONG32& partId);

    static const zrl::db::TableDef& Table();

protected:
    // Refuses a record whose `Name` is empty.
    bool AcceptsRecord(const clSJxRgtUsr& record) const override;
    void PrepareAdd(clSJxRgtUsr& record) const override;

private:
    // The largest key of the table plus 1 (1 for an empty table), -1 when the table cannot be read.
    LONG32 GetNextPropertyID();
};

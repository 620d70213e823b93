// SJxZBend: the Z-bends of each flat pattern (`ZBends`), keyed by `ZBendID` (handed out); the two bends of a
// Z-bend name it. A new row holds the kind 9 for a special Z-bend, else 8.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxZBend {
    LONG32 ZBendID;
    LONG32 UnfoldID;
    LONG32 ZBendType;
    LONG32 Bend1ID;
    LONG32 Bend2ID;
    double Height1;
    double Height2;
    double ZDeduction;
    WCHAR Comment[257];
    int CondZBendID;
    int CondUnfoldID;
    int CondZBendType;
    int CondBend1ID;
    int CondBend2ID;
    int CondHeight1;
    int CondHeight2;
    int CondZDeduction;
    int CondComment;

    clSJxZBend() { Init(); }
    // The key and the row links at -1, every other number 0, texts empty, no search flag.
    void Init() {
        ZBendID = -1;
        UnfoldID = -1;
        ZBendType = 0;
        Bend1ID = -1;
        Bend2ID = -1;
        Height1 = 0;
        Height2 = 0;
        ZDeduction = 0;
        Comment[0] = 0;
        CondZBendID = 0;
        CondUnfoldID = 0;
        CondZBendType = 0;
        CondBend1ID = 0;
        CondBend2ID = 0;
        CondHeight1 = 0;
        CondHeight2 = 0;
        CondZDeduction = 0;
        CondComment = 0;
    }
};

class ZRL_EXPORT SJxZBend : public SJxEstRows<clSJxZBend> {
public:
    SJxZBend();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxZBend(LONG32& result, const clSJxZBend* criteria);
    ~SJxZBend() override;

    LONG32 GetZBendID(LONG32& value) const;
    LONG32 GetUnfoldID(LONG32& value) const;
    LONG32 GetZBendType(LONG32& value) const;
    LONG32 GetBend1ID(LONG32& value) const;
    LONG32 GetBend2ID(LONG32& value) const;
    LONG32 GetHeight1(double& value) const;
    LONG32 GetHeight2(double& value) const;
    LONG32 GetZDeduction(double& value) const;
    LONG32 GetComment(zrl::WStr& value) const;
    [[nodiscard]] LONG32 EditZBendID(const LONG32& value);
    [[nodiscard]] LONG32 EditUnfoldID(const LONG32& value);
    [[nodiscard]] LONG32 EditZBendType(const LONG32& value);
    [[nodiscard]] LONG32 EditBend1ID(const LONG32& value);
    [[nodiscard]] LONG32 EditBend2ID(const LONG32& value);
    [[nodiscard]] LONG32 EditHeight1(const double& value);
    [[nodiscard]] LONG32 EditHeight2(const double& value);
    [[nodiscard]] LONG32 EditZDeduction(const double& value);
    [[nodiscard]] LONG32 EditComment(const zrl::WStr& value);

    static const zrl::db::TableDef& Table();

protected:
    void PrepareAdd(clSJxZBend& record) const override;

private:
    // The largest key of the table plus 1 (1 for an empty table), -1 when the table cannot be read.
    LONG32 GetNextZBendID();
};

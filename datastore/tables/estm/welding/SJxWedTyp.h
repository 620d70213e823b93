// SJxWedTyp: the weld types with their factors (`WeldTypeMaster`), keyed by `WeldID` (handed out).
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxWedTyp {
    LONG32 WeldID;
    WCHAR WeldTypeName[101];
    float WeldTypeFactor;
    int CondWeldID;
    int CondWeldTypeName;
    int CondWeldTypeFactor;

    clSJxWedTyp() { Init(); }
    // The key and the row links at -1, every other number 0, texts empty, no search flag.
    void Init() {
        WeldID = -1;
        WeldTypeName[0] = 0;
        WeldTypeFactor = 0;
        CondWeldID = 0;
        CondWeldTypeName = 0;
        CondWeldTypeFactor = 0;
    }
};

class ZRL_EXPORT SJxWedTyp : public SJxEstRows<clSJxWedTyp> {
public:
    SJxWedTyp();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxWedTyp(LONG32& result, const clSJxWedTyp* criteria);
    ~SJxWedTyp() override;

    LONG32 GetWeldID(LONG32& value) const;
    LONG32 GetWeldTypeName(zrl::WStr& value) const;
    LONG32 GetWeldTypeFactor(float& value) const;
    [[nodiscard]] LONG32 EditWeldID(const LONG32& value);
    [[nodiscard]] LONG32 EditWeldTypeName(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditWeldTypeFactor(const float& value);

    static const zrl::db::TableDef& Table();

private:
    // The largest key of the table plus 1 (1 for an empty table), -1 when the table cannot be read.
    LONG32 GetNextWeldID();
};

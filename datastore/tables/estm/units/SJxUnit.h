// SJxUnit: the unit systems by code (`UnitMaster`): 1 millimetre, 2 inch.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxUnit {
    LONG32 UnitType;
    WCHAR UnitName[101];
    int CondUnitType;
    int CondUnitName;

    clSJxUnit() { Init(); }
    // Every number 0, texts empty, no search flag.
    void Init() {
        UnitType = 0;
        UnitName[0] = 0;
        CondUnitType = 0;
        CondUnitName = 0;
    }
};

class ZRL_EXPORT SJxUnit : public SJxEstRows<clSJxUnit> {
public:
    SJxUnit();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxUnit(LONG32& result, const clSJxUnit* criteria);
    ~SJxUnit() override;

    LONG32 GetUnitType(LONG32& value) const;
    LONG32 GetUnitName(zrl::WStr& value) const;
    [[nodiscard]] LONG32 EditUnitType(const LONG32& value);
    [[nodiscard]] LONG32 EditUnitName(const zrl::WStr& value);

    static const zrl::db::TableDef& Table();
};

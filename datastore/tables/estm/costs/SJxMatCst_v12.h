// SJxMatCst_v12: `MaterialCostMaster` as databases of versions 11 and 12 hold it, before the density;
// read by the database migration.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxMatCst_v12 {
    WCHAR MaterialName[101];
    float UnitCost;
    int SearchMaterialName;
    int SearchUnitCost;

    clSJxMatCst_v12() { Init(); }
    // Every number 0, texts empty, no search flag.
    void Init() {
        MaterialName[0] = 0;
        UnitCost = 0;
        SearchMaterialName = 0;
        SearchUnitCost = 0;
    }
};

class ZRL_EXPORT SJxMatCst_v12 : public SJxEstRows<clSJxMatCst_v12> {
public:
    SJxMatCst_v12();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxMatCst_v12(LONG32& result, const clSJxMatCst_v12* criteria);
    ~SJxMatCst_v12() override;

    LONG32 GetMaterialName(zrl::WStr& value) const;
    LONG32 GetUnitCost(float& value) const;
    [[nodiscard]] LONG32 EditMaterialName(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditUnitCost(const float& value);

    static const zrl::db::TableDef& Table();
};

// SJxMatCst: the cost per unit and the density of each material (`MaterialCostMaster`), by material name.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxMatCst {
    WCHAR MaterialName[101];
    float UnitCost;
    double Density;
    int SearchMaterialName;
    int SearchUnitCost;
    int SearchDensity;

    clSJxMatCst() { Init(); }
    // Every number 0, texts empty, no search flag.
    void Init() {
        MaterialName[0] = 0;
        UnitCost = 0;
        Density = 0;
        SearchMaterialName = 0;
        SearchUnitCost = 0;
        SearchDensity = 0;
    }
};

class ZRL_EXPORT SJxMatCst : public SJxEstRows<clSJxMatCst> {
public:
    SJxMatCst();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxMatCst(LONG32& result, const clSJxMatCst* criteria);
    ~SJxMatCst() override;

    LONG32 GetMaterialName(zrl::WStr& value) const;
    LONG32 GetUnitCost(float& value) const;
    LONG32 GetDensity(double& value) const;
    [[nodiscard]] LONG32 EditMaterialName(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditUnitCost(const float& value);
    [[nodiscard]] LONG32 EditDensity(const double& value);

    static const zrl::db::TableDef& Table();
};

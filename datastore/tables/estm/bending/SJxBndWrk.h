// SJxBndWrk: the work factor by part weight (`BendWorkMaster`), by ascending weight.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxBndWrk {
    float PartWeight;
    float WorkWeightFactor;
    int SearchPartWeight;
    int SearchWorkWeightFactor;

    clSJxBndWrk() { Init(); }
    // Every number 0, texts empty, no search flag.
    void Init() {
        PartWeight = 0;
        WorkWeightFactor = 0;
        SearchPartWeight = 0;
        SearchWorkWeightFactor = 0;
    }
};

class ZRL_EXPORT SJxBndWrk : public SJxEstRows<clSJxBndWrk> {
public:
    SJxBndWrk();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxBndWrk(LONG32& result, const clSJxBndWrk* criteria);
    ~SJxBndWrk() override;

    LONG32 GetPartWeight(float& value) const;
    LONG32 GetWorkWeightFactor(float& value) const;
    [[nodiscard]] LONG32 EditPartWeight(const float& value);
    [[nodiscard]] LONG32 EditWorkWeightFactor(const float& value);

    static const zrl::db::TableDef& Table();
};

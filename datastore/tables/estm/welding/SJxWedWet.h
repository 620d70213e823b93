// SJxWedWet: the weight factors by weight (`WeldWeightMaster`), by ascending weight.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxWedWet {
    float Weight;
    float WeightFactor;
    int CondWeight;
    int CondWeightFactor;

    clSJxWedWet() { Init(); }
    // Every number 0, texts empty, no search flag.
    void Init() {
        Weight = 0;
        WeightFactor = 0;
        CondWeight = 0;
        CondWeightFactor = 0;
    }
};

class ZRL_EXPORT SJxWedWet : public SJxEstRows<clSJxWedWet> {
public:
    SJxWedWet();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxWedWet(LONG32& result, const clSJxWedWet* criteria);
    ~SJxWedWet() override;

    LONG32 GetWeight(float& value) const;
    LONG32 GetWeightFactor(float& value) const;
    [[nodiscard]] LONG32 EditWeight(const float& value);
    [[nodiscard]] LONG32 EditWeightFactor(const float& value);

    static const zrl::db::TableDef& Table();
};

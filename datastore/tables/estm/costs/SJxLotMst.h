// SJxLotMst: the lot factors by largest lot size (`LotFactorMaster`), in ascending lot size.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxLotMst {
    LONG32 MaxLotNum;
    float LotFactor;
    int SearchMaxLotNum;
    int SearchLotFactor;

    clSJxLotMst() { Init(); }
    // Every number 0, texts empty, no search flag.
    void Init() {
        MaxLotNum = 0;
        LotFactor = 0;
        SearchMaxLotNum = 0;
        SearchLotFactor = 0;
    }
};

class ZRL_EXPORT SJxLotMst : public SJxEstRows<clSJxLotMst> {
public:
    SJxLotMst();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxLotMst(LONG32& result, const clSJxLotMst* criteria);
    ~SJxLotMst() override;

    LONG32 GetMaxLotNum(LONG32& value) const;
    LONG32 GetLotFactor(float& value) const;
    [[nodiscard]] LONG32 EditMaxLotNum(const LONG32& value);
    [[nodiscard]] LONG32 EditLotFactor(const float& value);

    static const zrl::db::TableDef& Table();
};

// SJxUseWrk: the use-work number by perimeter (`UseWorkNumMaster`), by ascending perimeter.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxUseWrk {
    float RoundLength;
    LONG32 UseWorkNum;
    int CondRoundLength;
    int CondUseWorkNum;

    clSJxUseWrk() { Init(); }
    // Every number 0, texts empty, no search flag.
    void Init() {
        RoundLength = 0;
        UseWorkNum = 0;
        CondRoundLength = 0;
        CondUseWorkNum = 0;
    }
};

class ZRL_EXPORT SJxUseWrk : public SJxEstRows<clSJxUseWrk> {
public:
    SJxUseWrk();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxUseWrk(LONG32& result, const clSJxUseWrk* criteria);
    ~SJxUseWrk() override;

    LONG32 GetRoundLength(float& value) const;
    LONG32 GetUseWorkNum(LONG32& value) const;
    [[nodiscard]] LONG32 EditRoundLength(const float& value);
    [[nodiscard]] LONG32 EditUseWorkNum(const LONG32& value);

    static const zrl::db::TableDef& Table();
};

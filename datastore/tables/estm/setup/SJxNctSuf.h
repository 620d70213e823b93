// SJxNctSuf: the setup factor by lot size of the punching machine (`NctSetupFactor`; the factor is its column
// `SetupTact`).
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxNctSuf {
    LONG32 LotNum;
    float SetupFactor;
    int SearchLotNum;
    int SearchSetupFactor;

    clSJxNctSuf() { Init(); }
    // Every number 0, texts empty, no search flag.
    void Init() {
        LotNum = 0;
        SetupFactor = 0;
        SearchLotNum = 0;
        SearchSetupFactor = 0;
    }
};

class ZRL_EXPORT SJxNctSuf : public SJxEstRows<clSJxNctSuf> {
public:
    SJxNctSuf();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxNctSuf(LONG32& result, const clSJxNctSuf* criteria);
    ~SJxNctSuf() override;

    LONG32 GetLotNum(LONG32& value) const;
    LONG32 GetSetupFactor(float& value) const;
    [[nodiscard]] LONG32 EditLotNum(const LONG32& value);
    [[nodiscard]] LONG32 EditSetupFactor(const float& value);

    static const zrl::db::TableDef& Table();
};

// SJxPrtFin: the finishing processes of each part with their count and length (`PartFinishInfo`).
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxPrtFin {
    LONG32 PartID;
    WCHAR FinishProcName[101];
    LONG32 FinishProcNum;
    float FinishProcLength;
    int CondPartID;
    int CondFinishProcName;
    int CondFinishProcNum;
    int CondFinishProcLength;

    clSJxPrtFin() { Init(); }
    // The key and the row links at -1, every other number 0, texts empty, no search flag.
    void Init() {
        PartID = -1;
        FinishProcName[0] = 0;
        FinishProcNum = 0;
        FinishProcLength = 0;
        CondPartID = 0;
        CondFinishProcName = 0;
        CondFinishProcNum = 0;
        CondFinishProcLength = 0;
    }
};

class ZRL_EXPORT SJxPrtFin : public SJxEstRows<clSJxPrtFin> {
public:
    SJxPrtFin();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxPrtFin(LONG32& result, const clSJxPrtFin* criteria);
    ~SJxPrtFin() override;

    LONG32 GetPartID(LONG32& value) const;
    LONG32 GetFinishProcName(zrl::WStr& value) const;
    LONG32 GetFinishProcNum(LONG32& value) const;
    LONG32 GetFinishProcLength(float& value) const;
    [[nodiscard]] LONG32 EditPartID(const LONG32& value);
    [[nodiscard]] LONG32 EditFinishProcName(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditFinishProcNum(const LONG32& value);
    [[nodiscard]] LONG32 EditFinishProcLength(const float& value);

    static const zrl::db::TableDef& Table();
};

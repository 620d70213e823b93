// SJxAvrPit: the average pitch by rectangle length (`AveragePitchMaster`), by ascending length.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxAvrPit {
    float RectLength;
    float AveragePitch;
    int SearchRectLength;
    int SearchAveragePitch;

    clSJxAvrPit() { Init(); }
    // Every number 0, texts empty, no search flag.
    void Init() {
        RectLength = 0;
        AveragePitch = 0;
        SearchRectLength = 0;
        SearchAveragePitch = 0;
    }
};

class ZRL_EXPORT SJxAvrPit : public SJxEstRows<clSJxAvrPit> {
public:
    SJxAvrPit();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxAvrPit(LONG32& result, const clSJxAvrPit* criteria);
    ~SJxAvrPit() override;

    LONG32 GetRectLength(float& value) const;
    LONG32 GetAveragePitch(float& value) const;
    [[nodiscard]] LONG32 EditRectLength(const float& value);
    [[nodiscard]] LONG32 EditAveragePitch(const float& value);

    static const zrl::db::TableDef& Table();
};

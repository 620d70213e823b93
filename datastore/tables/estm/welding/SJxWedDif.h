// SJxWedDif: the weld difficulties with their factors (`WeldDifficultyMaster`), keyed by `WeldDifficultyID`
// (handed out).
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxWedDif {
    LONG32 WeldDifficultyID;
    WCHAR WeldDifficultyName[511];
    float Factor;
    int CondWeldDifficultyID;
    int CondWeldDifficultyName;
    int CondFactor;

    clSJxWedDif() { Init(); }
    // Every number 0, texts empty, no search flag.
    void Init() {
        WeldDifficultyID = 0;
        WeldDifficultyName[0] = 0;
        Factor = 0;
        CondWeldDifficultyID = 0;
        CondWeldDifficultyName = 0;
        CondFactor = 0;
    }
};

class ZRL_EXPORT SJxWedDif : public SJxEstRows<clSJxWedDif> {
public:
    SJxWedDif();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxWedDif(LONG32& result, const clSJxWedDif* criteria);
    ~SJxWedDif() override;

    LONG32 GetWeldDifficultyID(LONG32& value) const;
    LONG32 GetWeldDifficultyName(zrl::WStr& value) const;
    LONG32 GetFactor(float& value) const;
    [[nodiscard]] LONG32 EditWeldDifficultyID(const LONG32& value);
    [[nodiscard]] LONG32 EditWeldDifficultyName(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditFactor(const float& value);

    static const zrl::db::TableDef& Table();

private:
    // The largest key of the table plus 1 (1 for an empty table), -1 when the table cannot be read.
    LONG32 GetNextWeldID();
};

// SJxBndDif: the bend difficulty classes (`BendDifficultyMaster`), keyed by `BendDifficultyID` (handed out);
// the part rows name their class by that key.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxBndDif {
    LONG32 BendDifficultyID;
    WCHAR BendDifficultyName[511];
    float Factor;
    int SearchBendDifficultyID;
    int SearchBendDifficultyName;
    int SearchFactor;

    clSJxBndDif() { Init(); }
    // Every number 0, texts empty, no search flag.
    void Init() {
        BendDifficultyID = 0;
        BendDifficultyName[0] = 0;
        Factor = 0;
        SearchBendDifficultyID = 0;
        SearchBendDifficultyName = 0;
        SearchFactor = 0;
    }
};

class ZRL_EXPORT SJxBndDif : public SJxEstRows<clSJxBndDif> {
public:
    SJxBndDif();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxBndDif(LONG32& result, const clSJxBndDif* criteria);
    ~SJxBndDif() override;

    LONG32 GetBendDifficultyID(LONG32& value) const;
    LONG32 GetBendDifficultyName(zrl::WStr& value) const;
    LONG32 GetFactor(float& value) const;
    [[nodiscard]] LONG32 EditBendDifficultyID(const LONG32& value);
    [[nodiscard]] LONG32 EditBendDifficultyName(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditFactor(const float& value);

    static const zrl::db::TableDef& Table();

private:
    // The largest key of the table plus 1 (1 for an empty table), -1 when the table cannot be read.
    LONG32 GetNextBendID();
};

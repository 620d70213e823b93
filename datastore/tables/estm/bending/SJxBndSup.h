// SJxBndSup: the setup takt by bend length (`BendSetupMaster`), by ascending length.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxBndSup {
    float BendLength;
    float SetupTact;
    int SearchBendLength;
    int SearchSetupTact;

    clSJxBndSup() { Init(); }
    // Every number 0, texts empty, no search flag.
    void Init() {
        BendLength = 0;
        SetupTact = 0;
        SearchBendLength = 0;
        SearchSetupTact = 0;
    }
};

class ZRL_EXPORT SJxBndSup : public SJxEstRows<clSJxBndSup> {
public:
    SJxBndSup();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxBndSup(LONG32& result, const clSJxBndSup* criteria);
    ~SJxBndSup() override;

    LONG32 GetBendLength(float& value) const;
    LONG32 GetSetupTact(float& value) const;
    [[nodiscard]] LONG32 EditBendLength(const float& value);
    [[nodiscard]] LONG32 EditSetupTact(const float& value);

    static const zrl::db::TableDef& Table();
};

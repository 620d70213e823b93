// SJxNctSup: the setup takt by process takt of the punching machine (`NctSetupMaster`).
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxNctSup {
    float ProcTact;
    float SetupTact;
    int SearchProcTact;
    int SearchSetupTact;

    clSJxNctSup() { Init(); }
    // Every number 0, texts empty, no search flag.
    void Init() {
        ProcTact = 0;
        SetupTact = 0;
        SearchProcTact = 0;
        SearchSetupTact = 0;
    }
};

class ZRL_EXPORT SJxNctSup : public SJxEstRows<clSJxNctSup> {
public:
    SJxNctSup();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxNctSup(LONG32& result, const clSJxNctSup* criteria);
    ~SJxNctSup() override;

    LONG32 GetProcTact(float& value) const;
    LONG32 GetSetupTact(float& value) const;
    [[nodiscard]] LONG32 EditProcTact(const float& value);
    [[nodiscard]] LONG32 EditSetupTact(const float& value);

    static const zrl::db::TableDef& Table();
};

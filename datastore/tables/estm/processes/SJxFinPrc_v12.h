// SJxFinPrc_v12: `FinishProcMaster` as databases of versions 11 and 12 hold it, before the charge; read by the
// database migration.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxFinPrc_v12 {
    WCHAR FinishProcName[101];
    float ProcNumTakt;
    float ProcLengthTakt;
    int SearchFinishProcName;
    int SearchProcNumTakt;
    int SearchProcLengthTakt;

    clSJxFinPrc_v12() { Init(); }
    // Every number 0, texts empty, no search flag.
    void Init() {
        FinishProcName[0] = 0;
        ProcNumTakt = 0;
        ProcLengthTakt = 0;
        SearchFinishProcName = 0;
        SearchProcNumTakt = 0;
        SearchProcLengthTakt = 0;
    }
};

class ZRL_EXPORT SJxFinPrc_v12 : public SJxEstRows<clSJxFinPrc_v12> {
public:
    SJxFinPrc_v12();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxFinPrc_v12(LONG32& result, const clSJxFinPrc_v12* criteria);
    ~SJxFinPrc_v12() override;

    LONG32 GetFinishProcName(zrl::WStr& value) const;
    LONG32 GetProcNumTakt(float& value) const;
    LONG32 GetProcLengthTakt(float& value) const;
    [[nodiscard]] LONG32 EditFinishProcName(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditProcNumTakt(const float& value);
    [[nodiscard]] LONG32 EditProcLengthTakt(const float& value);

    static const zrl::db::TableDef& Table();
};

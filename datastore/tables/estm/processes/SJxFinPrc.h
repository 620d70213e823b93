// SJxFinPrc: the finishing processes (`FinishProcMaster`) with their takts and charge, by name.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxFinPrc {
    WCHAR FinishProcName[101];
    float ProcNumTakt;
    float ProcLengthTakt;
    float Charge;
    int SearchFinishProcName;
    int SearchProcNumTakt;
    int SearchProcLengthTakt;
    int SearchCharge;

    clSJxFinPrc() { Init(); }
    // Every number 0, texts empty, no search flag.
    void Init() {
        FinishProcName[0] = 0;
        ProcNumTakt = 0;
        ProcLengthTakt = 0;
        Charge = 0;
        SearchFinishProcName = 0;
        SearchProcNumTakt = 0;
        SearchProcLengthTakt = 0;
        SearchCharge = 0;
    }
};

class ZRL_EXPORT SJxFinPrc : public SJxEstRows<clSJxFinPrc> {
public:
    SJxFinPrc();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxFinPrc(LONG32& result, const clSJxFinPrc* criteria);
    ~SJxFinPrc() override;

    LONG32 GetFinishProcName(zrl::WStr& value) const;
    LONG32 GetProcNumTakt(float& value) const;
    LONG32 GetProcLengthTakt(float& value) const;
    LONG32 GetCharge(float& value) const;
    [[nodiscard]] LONG32 EditFinishProcName(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditProcNumTakt(const float& value);
    [[nodiscard]] LONG32 EditProcLengthTakt(const float& value);
    [[nodiscard]] LONG32 EditCharge(const float& value);

    static const zrl::db::TableDef& Table();
};

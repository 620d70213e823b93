// SJxAsyPrc: the assembly processes (`AssyProcMaster`) with their takts and charge, by name.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxAsyPrc {
    WCHAR AssyProcName[101];
    float ProcNumTakt;
    float ProcLengthTakt;
    float Charge;
    int SearchAssyProcName;
    int SearchProcNumTakt;
    int SearchProcLengthTakt;
    int SearchCharge;

    clSJxAsyPrc() { Init(); }
    // Every number 0, texts empty, no search flag.
    void Init() {
        AssyProcName[0] = 0;
        ProcNumTakt = 0;
        ProcLengthTakt = 0;
        Charge = 0;
        SearchAssyProcName = 0;
        SearchProcNumTakt = 0;
        SearchProcLengthTakt = 0;
        SearchCharge = 0;
    }
};

class ZRL_EXPORT SJxAsyPrc : public SJxEstRows<clSJxAsyPrc> {
public:
    SJxAsyPrc();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxAsyPrc(LONG32& result, const clSJxAsyPrc* criteria);
    ~SJxAsyPrc() override;

    LONG32 GetAssyProcName(zrl::WStr& value) const;
    LONG32 GetProcNumTakt(float& value) const;
    LONG32 GetProcLengthTakt(float& value) const;
    LONG32 GetCharge(float& value) const;
    [[nodiscard]] LONG32 EditAssyProcName(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditProcNumTakt(const float& value);
    [[nodiscard]] LONG32 EditProcLengthTakt(const float& value);
    [[nodiscard]] LONG32 EditCharge(const float& value);

    static const zrl::db::TableDef& Table();
};

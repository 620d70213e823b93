// SJxAsyPrc_v12: `AssyProcMaster` as databases of versions 11 and 12 hold it, before the charge; read by the
// database migration.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxAsyPrc_v12 {
    WCHAR AssyProcName[101];
    float ProcNumTakt;
    float ProcLengthTakt;
    int SearchAssyProcName;
    int SearchProcNumTakt;
    int SearchProcLengthTakt;

    clSJxAsyPrc_v12() { Init(); }
    // Every number 0, texts empty, no search flag.
    void Init() {
        AssyProcName[0] = 0;
        ProcNumTakt = 0;
        ProcLengthTakt = 0;
        SearchAssyProcName = 0;
        SearchProcNumTakt = 0;
        SearchProcLengthTakt = 0;
    }
};

class ZRL_EXPORT SJxAsyPrc_v12 : public SJxEstRows<clSJxAsyPrc_v12> {
public:
    SJxAsyPrc_v12();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxAsyPrc_v12(LONG32& result, const clSJxAsyPrc_v12* criteria);
    ~SJxAsyPrc_v12() override;

    LONG32 GetAssyProcName(zrl::WStr& value) const;
    LONG32 GetProcNumTakt(float& value) const;
    LONG32 GetProcLengthTakt(float& value) const;
    [[nodiscard]] LONG32 EditAssyProcName(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditProcNumTakt(const float& value);
    [[nodiscard]] LONG32 EditProcLengthTakt(const float& value);

    static const zrl::db::TableDef& Table();
};

// SJxFinChr: the general charge rate of finishing (`FinishProcChargeMaster`, one row).
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxFinChr {
    float FinishProcCharge;

    clSJxFinChr() { Init(); }
    // Every number 0, texts empty.
    void Init() { FinishProcCharge = 0; }
};

class ZRL_EXPORT SJxFinChr : public SJxOptionRow<clSJxFinChr> {
public:
    SJxFinChr();
    ~SJxFinChr() override;

    LONG32 GetFinishProcCharge(float& value) const;
    [[nodiscard]] LONG32 EditFinishProcCharge(const float& value);

    static const zrl::db::TableDef& Table();
};

// SJxAsyChr: the general charge rate of assembly (`AssyProcChargeMaster`, one row).
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxAsyChr {
    float AssyProcCharge;

    clSJxAsyChr() { Init(); }
    // Every number 0, texts empty.
    void Init() { AssyProcCharge = 0; }
};

class ZRL_EXPORT SJxAsyChr : public SJxOptionRow<clSJxAsyChr> {
public:
    SJxAsyChr();
    ~SJxAsyChr() override;

    LONG32 GetAssyProcCharge(float& value) const;
    [[nodiscard]] LONG32 EditAssyProcCharge(const float& value);

    static const zrl::db::TableDef& Table();
};

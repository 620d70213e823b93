// SJxBndChr: the charge rate of bending (`BendChargeMaster`, one row).
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxBndChr {
    float BENDcharge;

    clSJxBndChr() { Init(); }
    // Every number 0, texts empty.
    void Init() { BENDcharge = 0; }
};

class ZRL_EXPORT SJxBndChr : public SJxOptionRow<clSJxBndChr> {
public:
    SJxBndChr();
    ~SJxBndChr() override;

    LONG32 GetBENDcharge(float& value) const;
    [[nodiscard]] LONG32 EditBENDcharge(const float& value);

    static const zrl::db::TableDef& Table();
};

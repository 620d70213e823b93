// SJxBlkMst: the blanking charges of the punching and of the laser machine (`BlankChargeMaster`, one row).
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxBlkMst {
    float NCTcharge;
    float LASERcharge;

    clSJxBlkMst() { Init(); }
    // Every number 0, texts empty.
    void Init() {
        NCTcharge = 0;
        LASERcharge = 0;
    }
};

class ZRL_EXPORT SJxBlkMst : public SJxOptionRow<clSJxBlkMst> {
public:
    SJxBlkMst();
    ~SJxBlkMst() override;

    LONG32 GetNCTcharge(float& value) const;
    LONG32 GetLASERcharge(float& value) const;
    [[nodiscard]] LONG32 EditNCTcharge(const float& value);
    [[nodiscard]] LONG32 EditLASERcharge(const float& value);

    static const zrl::db::TableDef& Table();
};

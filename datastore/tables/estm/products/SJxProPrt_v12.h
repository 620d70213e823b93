// SJxProPrt_v12: `ProductPartInfo` as databases of versions 11 and 12 hold it, before the entry type; read
// by the database migration.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxProPrt_v12 {
    LONG32 ProductID;
    LONG32 PartID;
    LONG32 PartNum;
    int CondProductID;
    int CondPartID;
    int CondPartNum;

    clSJxProPrt_v12() { Init(); }
    // The key and the row links at -1, every other number 0, texts empty, no search flag.
    void Init() {
        ProductID = -1;
        PartID = -1;
        PartNum = 0;
        CondProductID = 0;
        CondPartID = 0;
        CondPartNum = 0;
    }
};

class ZRL_EXPORT SJxProPrt_v12 : public SJxEstRows<clSJxProPrt_v12> {
public:
    SJxProPrt_v12();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxProPrt_v12(LONG32& result, const clSJxProPrt_v12* criteria);
    ~SJxProPrt_v12() override;

    LONG32 GetProductID(LONG32& value) const;
    LONG32 GetPartID(LONG32& value) const;
    LONG32 GetPartNum(LONG32& value) const;
    [[nodiscard]] LONG32 EditProductID(const LONG32& value);
    [[nodiscard]] LONG32 EditPartID(const LONG32& value);
    [[nodiscard]] LONG32 EditPartNum(const LONG32& value);

    static const zrl::db::TableDef& Table();
};

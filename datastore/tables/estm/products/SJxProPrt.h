// SJxProPrt: the parts of each product with their number of pieces (`ProductPartInfo`).
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxProPrt {
    LONG32 ProductID;
    LONG32 PartID;
    LONG32 PartNum;
    LONG32 Type;
    int CondProductID;
    int CondPartID;
    int CondPartNum;
    int CondType;

    clSJxProPrt() { Init(); }
    // The key and the row links at -1, every other number 0, texts empty, no search flag.
    void Init() {
        ProductID = -1;
        PartID = -1;
        PartNum = 0;
        Type = 0;
        CondProductID = 0;
        CondPartID = 0;
        CondPartNum = 0;
        CondType = 0;
    }
};

class ZRL_EXPORT SJxProPrt : public SJxEstRows<clSJxProPrt> {
public:
    SJxProPrt();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxProPrt(LONG32& result, const clSJxProPrt* criteria);
    ~SJxProPrt() override;

    LONG32 GetProductID(LONG32& value) const;
    LONG32 GetPartID(LONG32& value) const;
    LONG32 GetPartNum(LONG32& value) const;
    LONG32 GetType(LONG32& value) const;
    [[nodiscard]] LONG32 EditProductID(const LONG32& value);
    [[nodiscard]] LONG32 EditPartID(const LONG32& value);
    [[nodiscard]] LONG32 EditPartNum(const LONG32& value);
    [[nodiscard]] LONG32 EditType(const LONG32& value);

    // Deletes every row of the product: 1 (also when it has none), 0 when the table cannot be read or a
    // deletion is refused.
    LONG32 ClearComposition(const LONG32& productId);

    static const zrl::db::TableDef& Table();
};

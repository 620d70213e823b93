// SJxProAsy: the assembly processes of each product with their count and length (`ProductAssyInfo`);
// `EditRecord` leaves the product as it is.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxProAsy {
    LONG32 ProductID;
    WCHAR AssyProcName[101];
    LONG32 AssyProcNum;
    float AssyProcLength;
    int CondProductID;
    int CondAssyProcName;
    int CondAssyProcNum;
    int CondAssyProcLength;

    clSJxProAsy() { Init(); }
    // The key and the row links at -1, every other number 0, texts empty, no search flag.
    void Init() {
        ProductID = -1;
        AssyProcName[0] = 0;
        AssyProcNum = 0;
        AssyProcLength = 0;
        CondProductID = 0;
        CondAssyProcName = 0;
        CondAssyProcNum = 0;
        CondAssyProcLength = 0;
    }
};

class ZRL_EXPORT SJxProAsy : public SJxEstRows<clSJxProAsy> {
public:
    SJxProAsy();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxProAsy(LONG32& result, const clSJxProAsy* criteria);
    ~SJxProAsy() override;

    LONG32 GetProductID(LONG32& value) const;
    LONG32 GetAssyProcName(zrl::WStr& value) const;
    LONG32 GetAssyProcNum(LONG32& value) const;
    LONG32 GetAssyProcLength(float& value) const;
    [[nodiscard]] LONG32 EditProductID(const LONG32& value);
    [[nodiscard]] LONG32 EditAssyProcName(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditAssyProcNum(const LONG32& value);
    [[nodiscard]] LONG32 EditAssyProcLength(const float& value);

    static const zrl::db::TableDef& Table();
};

// SJxProInf_v12: `ProductInfo` as databases of versions 11 and 12 hold it, before the lot size; read by the
// database migration.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxProInf_v12 {
    LONG32 ProductID;
    WCHAR ProductName[101];
    WCHAR Customer[101];
    WCHAR Comment[101];
    int CondProductID;
    int CondProductName;
    int CondCustomer;
    int CondComment;

    clSJxProInf_v12() { Init(); }
    // The key and the row links at -1, every other number 0, texts empty, no search flag.
    void Init() {
        ProductID = -1;
        ProductName[0] = 0;
        Customer[0] = 0;
        Comment[0] = 0;
        CondProductID = 0;
        CondProductName = 0;
        CondCustomer = 0;
        CondComment = 0;
    }
};

class ZRL_EXPORT SJxProInf_v12 : public SJxEstRows<clSJxProInf_v12> {
public:
    SJxProInf_v12();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxProInf_v12(LONG32& result, const clSJxProInf_v12* criteria);
    ~SJxProInf_v12() override;

    LONG32 GetProductID(LONG32& value) const;
    LONG32 GetProductName(zrl::WStr& value) const;
    LONG32 GetCustomer(zrl::WStr& value) const;
    LONG32 GetComment(zrl::WStr& value) const;
    [[nodiscard]] LONG32 EditProductID(const LONG32& value);
    [[nodiscard]] LONG32 EditProductName(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditCustomer(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditComment(const zrl::WStr& value);

    // Deletes every product: 1 (also for an empty table), 0 when the table cannot be read or a deletion is
    // refused.
    LONG32 DeleteAllProducts();

    static const zrl::db::TableDef& Table();

private:
    // The largest key of the table plus 1 (1 for an empty table), -1 when the table cannot be read.
    LONG32 GetNextProductID();
};

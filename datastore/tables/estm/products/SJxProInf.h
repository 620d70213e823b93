// SJxProInf: the products (`ProductInfo`), keyed by `ProductID` (handed out); a new product starts with lot size 1.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxProInf {
    LONG32 ProductID;
    WCHAR ProductName[101];
    WCHAR Customer[101];
    WCHAR Comment[101];
    LONG32 LotNum;
    int CondProductID;
    int CondProductName;
    int CondCustomer;
    int CondComment;
    int CondLotNum;

    clSJxProInf() { Init(); }
    // The key and the row links at -1, every other number 0, texts empty, no search flag.
    void Init() {
        ProductID = -1;
        ProductName[0] = 0;
        Customer[0] = 0;
        Comment[0] = 0;
        LotNum = 1;
        CondProductID = 0;
        CondProductName = 0;
        CondCustomer = 0;
        CondComment = 0;
        CondLotNum = 0;
    }
};

class ZRL_EXPORT SJxProInf : public SJxEstRows<clSJxProInf> {
public:
    SJxProInf();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxProInf(LONG32& result, const clSJxProInf* criteria);
    ~SJxProInf() override;

    LONG32 GetProductID(LONG32& value) const;
    LONG32 GetProductName(zrl::WStr& value) const;
    LONG32 GetCustomer(zrl::WStr& value) const;
    LONG32 GetComment(zrl::WStr& value) const;
    LONG32 GetLotNum(LONG32& value) const;
    [[nodiscard]] LONG32 EditProductID(const LONG32& value);
    [[nodiscard]] LONG32 EditProductName(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditCustomer(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditComment(const zrl::WStr& value);
    [[nodiscard]] LONG32 EditLotNum(const LONG32& value);

    // Deletes every product: 1 (also for an empty table), 0 when the table cannot be read or a deletion is
    // refused.
    LONG32 DeleteAllProducts();

    static const zrl::db::TableDef& Table();

protected:
    void PrepareAdd(clSJxProInf& record) const override;

private:
    // The largest key of the table plus 1 (1 for an empty table), -1 when the table cannot be read.
    LONG32 GetNextProductID();
};

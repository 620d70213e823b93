// SJxProCmt: the comments of each product under their titles (`ProductComment`).
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxProCmt {
    LONG32 ProductID;
    LONG32 TitleID;
    WCHAR Comment[101];
    int CondProductID;
    int CondTitleID;
    int CondComment;

    clSJxProCmt() { Init(); }
    // The key and the row links at -1, every other number 0, texts empty, no search flag.
    void Init() {
        ProductID = -1;
        TitleID = -1;
        Comment[0] = 0;
        CondProductID = 0;
        CondTitleID = 0;
        CondComment = 0;
    }
};

class ZRL_EXPORT SJxProCmt : public SJxEstRows<clSJxProCmt> {
public:
    SJxProCmt();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxProCmt(LONG32& result, const clSJxProCmt* criteria);
    ~SJxProCmt() override;

    LONG32 GetProductID(LONG32& value) const;
    LONG32 GetTitleID(LONG32& value) const;
    LONG32 GetComment(zrl::WStr& value) const;
    [[nodiscard]] LONG32 EditProductID(const LONG32& value);
    [[nodiscard]] LONG32 EditTitleID(const LONG32& value);
    [[nodiscard]] LONG32 EditComment(const zrl::WStr& value);

    static const zrl::db::TableDef& Table();
};

// SJxPrtCmt: the comments of each part under their titles (`PartComment`).
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxPrtCmt {
    LONG32 PartID;
    LONG32 TitleID;
    WCHAR Comment[101];
    int CondPartID;
    int CondTitleID;
    int CondComment;

    clSJxPrtCmt() { Init(); }
    // The key and the row links at -1, every other number 0, texts empty, no search flag.
    void Init() {
        PartID = -1;
        TitleID = -1;
        Comment[0] = 0;
        CondPartID = 0;
        CondTitleID = 0;
        CondComment = 0;
    }
};

class ZRL_EXPORT SJxPrtCmt : public SJxEstRows<clSJxPrtCmt> {
public:
    SJxPrtCmt();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxPrtCmt(LONG32& result, const clSJxPrtCmt* criteria);
    ~SJxPrtCmt() override;

    LONG32 GetPartID(LONG32& value) const;
    LONG32 GetTitleID(LONG32& value) const;
    LONG32 GetComment(zrl::WStr& value) const;
    [[nodiscard]] LONG32 EditPartID(const LONG32& value);
    [[nodiscard]] LONG32 EditTitleID(const LONG32& value);
    [[nodiscard]] LONG32 EditComment(const zrl::WStr& value);

    static const zrl::db::TableDef& Table();
};

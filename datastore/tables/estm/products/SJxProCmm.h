// SJxProCmm: the titles of product comments (`ProductComTitleMaster`), keyed by `TitleID` (handed out).
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxProCmm {
    LONG32 TitleID;
    WCHAR TitleName[101];
    int CondTitleID;
    int CondTitleName;

    clSJxProCmm() { Init(); }
    // The key and the row links at -1, every other number 0, texts empty, no search flag.
    void Init() {
        TitleID = -1;
        TitleName[0] = 0;
        CondTitleID = 0;
        CondTitleName = 0;
    }
};

class ZRL_EXPORT SJxProCmm : public SJxEstRows<clSJxProCmm> {
public:
    SJxProCmm();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxProCmm(LONG32& result, const clSJxProCmm* criteria);
    ~SJxProCmm() override;

    LONG32 GetTitleID(LONG32& value) const;
    LONG32 GetTitleName(zrl::WStr& value) const;
    [[nodiscard]] LONG32 EditTitleID(const LONG32& value);
    [[nodiscard]] LONG32 EditTitleName(const zrl::WStr& value);

    static const zrl::db::TableDef& Table();

private:
    // The largest key of the table plus 1 (1 for an empty table), -1 when the table cannot be read.
    LONG32 GetNextTitleID();
};

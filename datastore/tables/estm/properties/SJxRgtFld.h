// SJxRgtFld: the fields a custom property can be registered from (`RegistFieldMaster`), by code.
#pragma once

#include "datastore/tables/estm/core/SJxEstRows.h"
#include "platform/base/Export.h"
#include "platform/base/Types.h"
#include "platform/text/WStr.h"

#include <cstdint>

struct clSJxRgtFld {
    LONG32 RegistFieldType;
    WCHAR RegistFieldName[101];
    int CondRegistFieldType;
    int CondRegistFieldName;

    clSJxRgtFld() { Init(); }
    // Every number 0, texts empty, no search flag.
    void Init() {
        RegistFieldType = 0;
        RegistFieldName[0] = 0;
        CondRegistFieldType = 0;
        CondRegistFieldName = 0;
    }
};

class ZRL_EXPORT SJxRgtFld : public SJxEstRows<clSJxRgtFld> {
public:
    SJxRgtFld();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxRgtFld(LONG32& result, const clSJxRgtFld* criteria);
    ~SJxRgtFld() override;

    LONG32 GetRgtFldType(LONG32& value) const;
    LONG32 GetRgtFldName(zrl::WStr& value) const;
    [[nodiscard]] LONG32 EditRgtFldType(const LONG32& value);
    [[nodiscard]] LONG32 EditRgtFldName(const zrl::WStr& value);

    static const zrl::db::TableDef& Table();
};

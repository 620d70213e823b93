// SJxRefRaw: the one row of TB_REFRAW (options database), three switches that send the raw-material table
// (`RefRawmt`) and the bend-data table (`RefBdinf`) to the maker's part database, and whether actual results
// are referred to (`RefActResult`).
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_REFRAW_COLUMNS(X)                                                                                          \
    X(RefRawmt, YesNo, "RefRawmt", 0, Plain)                                                                           \
    X(RefBdinf, YesNo, "RefBdinf", 0, Plain)                                                                           \
    X(RefActResult, YesNo, "RefActResult", 0, Plain)

struct tagSJxRefRaw {
    ZRL_REFRAW_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxRefRaw : public SJxOptionRow<tagSJxRefRaw> {
public:
    SJxRefRaw();
    ~SJxRefRaw() override;

    ZRL_REFRAW_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

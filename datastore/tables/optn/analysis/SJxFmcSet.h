// SJxFmcSet: the one row of TB_FMCSET (options database): the column widths of the forming colour list and
// the group chosen in the forming colour dialog.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_FMCSET_COLUMNS(X)                                                                                          \
    X(Header, Text, "FMCheader", 129, Plain)                                                                           \
    X(CurrentGroup, Text, "FMCcurrent_group", 129, Plain)

struct tagSJxFmcSet {
    ZRL_FMCSET_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxFmcSet : public SJxOptionRow<tagSJxFmcSet> {
public:
    SJxFmcSet();
    ~SJxFmcSet() override;

    // Appends a row of the record's values; the caller commits.
    LONG32 AddRecord(const tagSJxFmcSet& record);

    ZRL_FMCSET_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

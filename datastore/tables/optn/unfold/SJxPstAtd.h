// SJxPstAtd: the one row of TB_PSTATD (options database): whether the flat size in X and Y and the part name
// are dimensioned on the unfold drawing after automatic dimensioning.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_PSTATD_COLUMNS(X)                                                                                          \
    X(FlatSizeXY, YesNo, "PSDflat_size_xy", 0, Plain)                                                                  \
    X(PartName, YesNo, "PSDpart_name", 0, Plain)

struct tagSJxPstAtd {
    ZRL_PSTATD_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxPstAtd : public SJxOptionRow<tagSJxPstAtd> {
public:
    SJxPstAtd();
    ~SJxPstAtd() override;

    // Appends a row of the record's values (the flags stored as -1 or 0); the caller commits.
    LONG32 AddRecord(const tagSJxPstAtd& record);

    ZRL_PSTATD_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

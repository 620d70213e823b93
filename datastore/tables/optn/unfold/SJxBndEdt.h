// SJxBndEdt: the one row of TB_BNDEDT (options database), the remembered layout of the unfold drawing
// dialog of the manufacturing plug-in: the dialog width and the widths of its bend list's columns, both as
// text ("751", "20,50,58,40,40,89,60,70,40,52,52").
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_BNDEDT_COLUMNS(X)                                                                                          \
    X(DialogSize, Text, "BEDdialog_size", 129, Plain)                                                                  \
    X(ColumnSize, Text, "BEDcolumn_size", 129, Plain)

struct tagSJxBndEdt {
    ZRL_BNDEDT_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxBndEdt : public SJxOptionRow<tagSJxBndEdt> {
public:
    SJxBndEdt();
    ~SJxBndEdt() override;

    // Appends a row of the record's values; the caller commits.
    LONG32 AddRecord(const tagSJxBndEdt& record);

    ZRL_BNDEDT_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

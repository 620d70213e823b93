// SJxFrmSep: the one row of TB_FRMSEP (options database), the display settings of the forming separation:
// the colour of the selected forming, the colour of a separated forming and the echo width of the selection.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_FRMSEP_COLUMNS(X)                                                                                          \
    X(SelectedColor, Int32, "SelectedColor", 0, Plain)                                                                 \
    X(SeparatedFormColor, Int32, "SeparatedFormColor", 0, Plain)                                                       \
    X(SelectedEchoWidth, Int32, "SelectedEchoWidth", 0, Plain)

struct tagSJxFrmSep {
    ZRL_FRMSEP_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxFrmSep : public SJxOptionRow<tagSJxFrmSep> {
public:
    SJxFrmSep();
    ~SJxFrmSep() override;

    ZRL_FRMSEP_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

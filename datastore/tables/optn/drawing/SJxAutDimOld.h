// The older layouts of TB_AUTDIM, for the database migrator: layout 12 (versions 11 and 12) binds columns 1
// to 26, layout 14 (versions 13 to 15 without the true-dimension view) columns 1 to 27 and carries the
// hole-dimension fields; both read the leading columns, so a table given the later columns since still
// opens. The layout of version 11 binds 27 columns with the slant-flange type in column 27 and fills only
// the first 26 fields of the current record.
#pragma once

#include "datastore/tables/optn/drawing/SJxAutDim.h"

struct tagSJxAutDim_v12 {
    ZRL_AUTDIM_COLUMNS_V11(ZRL_COLUMN_MEMBER)
    ZRL_AUTDIM_COLUMN_SLANT(ZRL_COLUMN_MEMBER)
};

struct tagSJxAutDim_v14 {
    ZRL_AUTDIM_COLUMNS_V11(ZRL_COLUMN_MEMBER)
    ZRL_AUTDIM_COLUMN_SLANT(ZRL_COLUMN_MEMBER)
    ZRL_AUTDIM_COLUMN_BENDLINES(ZRL_COLUMN_MEMBER)
    ZRL_AUTDIM_HOLE_FIELDS
};

class ZRL_EXPORT SJxAutDim_v12 : public SJxAutDimRow<tagSJxAutDim_v12> {
public:
    SJxAutDim_v12();
    ~SJxAutDim_v12() override;
    ZRL_AUTDIM_COLUMNS_V11(ZRL_COLUMN_DECLARE)
    ZRL_AUTDIM_COLUMN_SLANT(ZRL_COLUMN_DECLARE)
    static const zrl::db::TableDef& Table();
};

class ZRL_EXPORT SJxAutDim_v14 : public SJxAutDimRow<tagSJxAutDim_v14> {
public:
    SJxAutDim_v14();
    ~SJxAutDim_v14() override;
    ZRL_AUTDIM_COLUMNS_V11(ZRL_COLUMN_DECLARE)
    ZRL_AUTDIM_COLUMN_SLANT(ZRL_COLUMN_DECLARE)
    ZRL_AUTDIM_COLUMN_BENDLINES(ZRL_COLUMN_DECLARE)
    static const zrl::db::TableDef& Table();
};

// Reads and writes the fields 1 to 26 of the current record; the others are left as they are.
class ZRL_EXPORT SJxAutDim_v11 : public SJxOptionRow<tagSJxAutDim> {
public:
    SJxAutDim_v11();
    ~SJxAutDim_v11() override;
    ZRL_AUTDIM_COLUMNS_V11(ZRL_COLUMN_DECLARE)
    ZRL_AUTDIM_COLUMN_SLANT(ZRL_COLUMN_DECLARE)
    static const zrl::db::TableDef& Table();
};

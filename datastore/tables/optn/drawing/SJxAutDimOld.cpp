#include "datastore/tables/optn/drawing/SJxAutDimOld.h"

#define ZRL_COLUMN_RECORD tagSJxAutDim_v12
#define ZRL_COLUMN_CLASS SJxAutDim_v12

const zrl::db::TableDef& SJxAutDim_v12::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxAutDim_v12>(zrl::db::DbFile::Optn, "TB_AUTDIM")
                                             ZRL_AUTDIM_COLUMNS_V11(ZRL_COLUMN_BUILD)
                                                 ZRL_AUTDIM_COLUMN_SLANT(ZRL_COLUMN_BUILD)
                                                     .readsLeadingColumns()
                                                     .build();
    return def;
}
SJxAutDim_v12::SJxAutDim_v12() : SJxAutDimRow(Table()) {}
SJxAutDim_v12::~SJxAutDim_v12() = default;
ZRL_AUTDIM_COLUMNS_V11(ZRL_COLUMN_DEFINE)
ZRL_AUTDIM_COLUMN_SLANT(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_RECORD
#undef ZRL_COLUMN_CLASS
#define ZRL_COLUMN_RECORD tagSJxAutDim_v14
#define ZRL_COLUMN_CLASS SJxAutDim_v14

const zrl::db::TableDef& SJxAutDim_v14::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxAutDim_v14>(zrl::db::DbFile::Optn, "TB_AUTDIM")
                                             ZRL_AUTDIM_COLUMNS_V11(ZRL_COLUMN_BUILD)
                                                 ZRL_AUTDIM_COLUMN_SLANT(ZRL_COLUMN_BUILD)
                                                     ZRL_AUTDIM_COLUMN_BENDLINES(ZRL_COLUMN_BUILD)
                                                         .readsLeadingColumns()
                                                         .build();
    return def;
}
SJxAutDim_v14::SJxAutDim_v14() : SJxAutDimRow(Table()) {}
SJxAutDim_v14::~SJxAutDim_v14() = default;
ZRL_AUTDIM_COLUMNS_V11(ZRL_COLUMN_DEFINE)
ZRL_AUTDIM_COLUMN_SLANT(ZRL_COLUMN_DEFINE)
ZRL_AUTDIM_COLUMN_BENDLINES(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_RECORD
#undef ZRL_COLUMN_CLASS
#define ZRL_COLUMN_RECORD tagSJxAutDim
#define ZRL_COLUMN_CLASS SJxAutDim_v11

const zrl::db::TableDef& SJxAutDim_v11::Table() {
    // Column 26 is bound but neither read nor written; the slant-flange type is column 27.
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxAutDim>(zrl::db::DbFile::Optn, "TB_AUTDIM")
                                             ZRL_AUTDIM_COLUMNS_V11(ZRL_COLUMN_BUILD)
                                                 .column("SlantFlangeDimType", zrl::db::ColType::Int32)
                                                 .int32("BendLinesDimension", &tagSJxAutDim::SlantFlangeDimType)
                                                 .readsLeadingColumns()
                                                 .build();
    return def;
}
SJxAutDim_v11::SJxAutDim_v11() : SJxOptionRow(Table()) {}
SJxAutDim_v11::~SJxAutDim_v11() = default;
ZRL_AUTDIM_COLUMNS_V11(ZRL_COLUMN_DEFINE)
ZRL_AUTDIM_COLUMN_SLANT(ZRL_COLUMN_DEFINE)

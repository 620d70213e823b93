#include "datastore/tables/optn/system/SJxParamOld.h"

using zrl::db::ColType;
using zrl::db::DbFile;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

// --- SJxParam_v11 ---------------------------------------------------------------------------------------------

#define ZRL_COLUMN_CLASS SJxParam_v11
#define ZRL_COLUMN_RECORD tagSJxParam_v11

const TableDef& SJxParam_v11::Table() {
    static const TableDef def =
        TableBuilder<tagSJxParam_v11>(DbFile::Optn, "TB_PARAM") ZRL_PARAM_V11_COLUMNS(ZRL_COLUMN_BUILD).build();
    return def;
}

SJxParam_v11::SJxParam_v11() : SJxParamRow(Table()) {}
SJxParam_v11::~SJxParam_v11() = default;

ZRL_PARAM_V11_COLUMNS(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

// --- SJxParam_v12 ---------------------------------------------------------------------------------------------

#define ZRL_COLUMN_CLASS SJxParam_v12
#define ZRL_COLUMN_RECORD tagSJxParam_v12

const TableDef& SJxParam_v12::Table() {
    static const TableDef def = TableBuilder<tagSJxParam_v12>(DbFile::Optn, "TB_PARAM")
                                    ZRL_PARAM_V11_COLUMNS(ZRL_COLUMN_BUILD) ZRL_PARAM_STS_VIW_COLUMN(ZRL_COLUMN_BUILD)
                                        .column("UnusedText40", ColType::Text, 101)
                                        .column("UnusedText41", ColType::Text, 101)
                                        .column("UnusedText42", ColType::Text, 101)
                                        .column("UnusedLong43", ColType::Int32)
                                        .column("UnusedLong44", ColType::Int32)
                                            ZRL_PARAM_V12_DIST_COLUMN(ZRL_COLUMN_BUILD)
                                        .build();
    return def;
}

SJxParam_v12::SJxParam_v12() : SJxParamRow(Table()) {}
SJxParam_v12::~SJxParam_v12() = default;

ZRL_PARAM_V11_COLUMNS(ZRL_COLUMN_DEFINE)
ZRL_PARAM_STS_VIW_COLUMN(ZRL_COLUMN_DEFINE)
ZRL_PARAM_V12_DIST_COLUMN(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

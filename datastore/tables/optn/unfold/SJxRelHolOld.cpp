#include "datastore/tables/optn/unfold/SJxRelHolOld.h"

using zrl::db::ColType;
using zrl::db::DbFile;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

// --- SJxRelHol_v13 --------------------------------------------------------------------------------------------

#define ZRL_COLUMN_CLASS SJxRelHol_v13
#define ZRL_COLUMN_RECORD tagSJxRelHol_v13

const TableDef& SJxRelHol_v13::Table() {
    static const TableDef def =
        TableBuilder<tagSJxRelHol_v13>(DbFile::Optn, "TB_RELHOL")
            .column("RHLraw_name", ColType::Text, 61) ZRL_RELHOL_VALUES_A(ZRL_COLUMN_BUILD_SEARCHED)
            .column("RHLgroup_name", ColType::Text, 129)
            .column("RHLparam1", ColType::Int32) ZRL_RELHOL_V13_RELIEF_ARC(ZRL_COLUMN_BUILD_SEARCHED)
            .readsLeadingColumns()
            .build();
    return def;
}

SJxRelHol_v13::SJxRelHol_v13() : SJxGroupKeyedRows(Table(), zrl::db::RelHolKeyLayout()) {}
SJxRelHol_v13::~SJxRelHol_v13() = default;

ZRL_RELHOL_VALUES_A(ZRL_COLUMN_DEFINE)
ZRL_RELHOL_V13_RELIEF_ARC(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

// --- SJxRelHol_v15 --------------------------------------------------------------------------------------------

#define ZRL_COLUMN_CLASS SJxRelHol_v15
#define ZRL_COLUMN_RECORD tagSJxRelHol_v15

const TableDef& SJxRelHol_v15::Table() {
    static const TableDef def =
        TableBuilder<tagSJxRelHol_v15>(DbFile::Optn, "TB_RELHOL")
            .column("RHLraw_name", ColType::Text, 61) ZRL_RELHOL_VALUES_A(ZRL_COLUMN_BUILD_SEARCHED)
            .column("RHLgroup_name", ColType::Text, 129) ZRL_RELHOL_RELIEF_ARC(ZRL_COLUMN_BUILD_SEARCHED)
            .readsLeadingColumns()
            .build();
    return def;
}

SJxRelHol_v15::SJxRelHol_v15() : SJxGroupKeyedRows(Table(), zrl::db::RelHolKeyLayout()) {}
SJxRelHol_v15::~SJxRelHol_v15() = default;

ZRL_RELHOL_VALUES_A(ZRL_COLUMN_DEFINE)
ZRL_RELHOL_RELIEF_ARC(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

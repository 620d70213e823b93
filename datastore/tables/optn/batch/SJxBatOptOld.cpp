#include "datastore/tables/optn/batch/SJxBatOptOld.h"

#define ZRL_COLUMN_RECORD tagSJxBatOpt_v12
#define ZRL_COLUMN_CLASS SJxBatOpt_v12

const zrl::db::TableDef& SJxBatOpt_v12::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxBatOpt_v12>(zrl::db::DbFile::Optn, "TB_BATOPT")
                                             ZRL_BATOPT_COLUMNS_V12(ZRL_COLUMN_BUILD)
                                                 .readsLeadingColumns()
                                                 .build();
    return def;
}
SJxBatOpt_v12::SJxBatOpt_v12() : SJxBatOptRow(Table()) {}
SJxBatOpt_v12::~SJxBatOpt_v12() = default;
ZRL_BATOPT_COLUMNS_V12(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_RECORD
#undef ZRL_COLUMN_CLASS
#define ZRL_COLUMN_RECORD tagSJxBatOpt_v13
#define ZRL_COLUMN_CLASS SJxBatOpt_v13

const zrl::db::TableDef& SJxBatOpt_v13::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxBatOpt_v13>(zrl::db::DbFile::Optn, "TB_BATOPT")
                                             ZRL_BATOPT_COLUMNS_V12(ZRL_COLUMN_BUILD)
                                                 ZRL_BATOPT_COLUMNS_V13(ZRL_COLUMN_BUILD)
                                                     .readsLeadingColumns()
                                                     .build();
    return def;
}
SJxBatOpt_v13::SJxBatOpt_v13() : SJxBatOptRow(Table()) {}
SJxBatOpt_v13::~SJxBatOpt_v13() = default;
ZRL_BATOPT_COLUMNS_V12(ZRL_COLUMN_DEFINE)
ZRL_BATOPT_COLUMNS_V13(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_RECORD
#undef ZRL_COLUMN_CLASS
#define ZRL_COLUMN_RECORD tagSJxBatOpt_v14
#define ZRL_COLUMN_CLASS SJxBatOpt_v14

const zrl::db::TableDef& SJxBatOpt_v14::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxBatOpt_v14>(zrl::db::DbFile::Optn, "TB_BATOPT")
                                             ZRL_BATOPT_COLUMNS_V12(ZRL_COLUMN_BUILD)
                                                 ZRL_BATOPT_COLUMNS_V13(ZRL_COLUMN_BUILD)
                                                     .readsLeadingColumns()
                                                     .build();
    return def;
}
SJxBatOpt_v14::SJxBatOpt_v14() : SJxBatOptRow(Table()) {}
SJxBatOpt_v14::~SJxBatOpt_v14() = default;
ZRL_BATOPT_COLUMNS_V12(ZRL_COLUMN_DEFINE)
ZRL_BATOPT_COLUMNS_V13(ZRL_COLUMN_DEFINE)

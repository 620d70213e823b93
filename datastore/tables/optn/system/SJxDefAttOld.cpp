#include "datastore/tables/optn/system/SJxDefAttOld.h"

using zrl::db::ColType;
using zrl::db::DbFile;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

// --- SJxDefAtt_v13 --------------------------------------------------------------------------------------------

#define ZRL_COLUMN_CLASS SJxDefAtt_v13
#define ZRL_COLUMN_RECORD tagSJxDefAtt_v13

const TableDef& SJxDefAtt_v13::Table() {
    static const TableDef def =
        TableBuilder<tagSJxDefAtt_v13>(DbFile::Optn, "TB_DEFATT") ZRL_DEFATT_LEADING_COLUMNS(ZRL_COLUMN_BUILD)
            .column("DFAunused_text", ColType::Text, 101) ZRL_DEFATT_MEASURE_COLUMN(ZRL_COLUMN_BUILD)
            .readsLeadingColumns()
            .build();
    return def;
}

SJxDefAtt_v13::SJxDefAtt_v13() : SJxOptionRow(Table()) {}
SJxDefAtt_v13::~SJxDefAtt_v13() = default;

ZRL_DEFATT_LEADING_COLUMNS(ZRL_COLUMN_DEFINE)
ZRL_DEFATT_MEASURE_COLUMN(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

// --- SJxDefAtt_v15 --------------------------------------------------------------------------------------------

#define ZRL_COLUMN_CLASS SJxDefAtt_v15
#define ZRL_COLUMN_RECORD tagSJxDefAtt_v15

const TableDef& SJxDefAtt_v15::Table() {
    static const TableDef def = TableBuilder<tagSJxDefAtt_v15>(DbFile::Optn, "TB_DEFATT")
                                    ZRL_DEFATT_LEADING_COLUMNS(ZRL_COLUMN_BUILD)
                                        ZRL_DEFATT_MEASURE_COLUMN(ZRL_COLUMN_BUILD)
                                            .readsLeadingColumns()
                                            .build();
    return def;
}

SJxDefAtt_v15::SJxDefAtt_v15() : SJxOptionRow(Table()) {}
SJxDefAtt_v15::~SJxDefAtt_v15() = default;

ZRL_DEFATT_LEADING_COLUMNS(ZRL_COLUMN_DEFINE)
ZRL_DEFATT_MEASURE_COLUMN(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

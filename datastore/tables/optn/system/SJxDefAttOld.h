// The older column layouts of TB_DEFATT (options database), with which the database migrator reads the
// attribute definition defaults of an old database: SJxDefAtt_v13 (databases of versions 11 to 13: columns
// 1 to 6, a text column 7 that nothing reads or writes, then `MeasureMultiplePoints`) and SJxDefAtt_v15
// (versions 14 and 15: columns 1 to 7). Neither has `ChangeConfigBehavior`; an old table that the schema
// upgrade has given that column since is read all the same (its leading columns).
#pragma once

#include "datastore/tables/optn/system/SJxDefAtt.h"

struct tagSJxDefAtt_v13 {
    ZRL_DEFATT_LEADING_COLUMNS(ZRL_COLUMN_MEMBER)
    ZRL_DEFATT_MEASURE_COLUMN(ZRL_COLUMN_MEMBER)
};

struct tagSJxDefAtt_v15 {
    ZRL_DEFATT_LEADING_COLUMNS(ZRL_COLUMN_MEMBER)
    ZRL_DEFATT_MEASURE_COLUMN(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxDefAtt_v13 : public SJxOptionRow<tagSJxDefAtt_v13> {
public:
    SJxDefAtt_v13();
    ~SJxDefAtt_v13() override;

    ZRL_DEFATT_LEADING_COLUMNS(ZRL_COLUMN_DECLARE)
    ZRL_DEFATT_MEASURE_COLUMN(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

class ZRL_EXPORT SJxDefAtt_v15 : public SJxOptionRow<tagSJxDefAtt_v15> {
public:
    SJxDefAtt_v15();
    ~SJxDefAtt_v15() override;

    ZRL_DEFATT_LEADING_COLUMNS(ZRL_COLUMN_DECLARE)
    ZRL_DEFATT_MEASURE_COLUMN(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

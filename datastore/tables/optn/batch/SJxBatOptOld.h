// The older layouts of TB_BATOPT, read by the database migrator only: layout 12 (databases 11 and 12) binds
// columns 1 to 65, layouts 13 and 14 (databases 13 to 15 without the comment columns) columns 1 to 71; the
// record of layout 14 also carries the CSV output fields. Each reads the leading columns, so a table that
// has since been given the later columns still opens.
#pragma once

#include "datastore/tables/optn/batch/SJxBatOpt.h"

struct tagSJxBatOpt_v12 {
    ZRL_BATOPT_COLUMNS_V12(ZRL_COLUMN_MEMBER)
};

struct tagSJxBatOpt_v13 {
    ZRL_BATOPT_COLUMNS_V12(ZRL_COLUMN_MEMBER)
    ZRL_BATOPT_COLUMNS_V13(ZRL_COLUMN_MEMBER)
};

struct tagSJxBatOpt_v14 {
    ZRL_BATOPT_COLUMNS_V12(ZRL_COLUMN_MEMBER)
    ZRL_BATOPT_COLUMNS_V13(ZRL_COLUMN_MEMBER)
    int OutputCsv;
    char16_t CsvFolder[511];
};

class ZRL_EXPORT SJxBatOpt_v12 : public SJxBatOptRow<tagSJxBatOpt_v12> {
public:
    SJxBatOpt_v12();
    ~SJxBatOpt_v12() override;
    ZRL_BATOPT_COLUMNS_V12(ZRL_COLUMN_DECLARE)
    static const zrl::db::TableDef& Table();
};

class ZRL_EXPORT SJxBatOpt_v13 : public SJxBatOptRow<tagSJxBatOpt_v13> {
public:
    SJxBatOpt_v13();
    ~SJxBatOpt_v13() override;
    ZRL_BATOPT_COLUMNS_V12(ZRL_COLUMN_DECLARE)
    ZRL_BATOPT_COLUMNS_V13(ZRL_COLUMN_DECLARE)
    static const zrl::db::TableDef& Table();
};

class ZRL_EXPORT SJxBatOpt_v14 : public SJxBatOptRow<tagSJxBatOpt_v14> {
public:
    SJxBatOpt_v14();
    ~SJxBatOpt_v14() override;
    ZRL_BATOPT_COLUMNS_V12(ZRL_COLUMN_DECLARE)
    ZRL_BATOPT_COLUMNS_V13(ZRL_COLUMN_DECLARE)
    static const zrl::db::TableDef& Table();
};

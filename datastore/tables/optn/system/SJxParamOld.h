// The older column layouts of TB_PARAM (options database), with which the database migrator reads the
// system parameters of an old database: SJxParam_v11 (version 11: columns 1 to 38) and SJxParam_v12
// (version 12: columns 1 to 39, three texts and two whole numbers that nothing reads or writes, then
// `DistFromEdge2`, a distance that belongs to the tab macro options now). Both pin the part-database kind,
// set the bend-data and Z-bend groups together and give the default DXF file as SJxParam does.
#pragma once

#include "datastore/tables/optn/system/SJxParam.h"

#define ZRL_PARAM_V12_DIST_COLUMN(X) X(DistFromEdge2, Double, "DistFromEdge2", 0, Plain)

struct tagSJxParam_v11 {
    ZRL_PARAM_V11_COLUMNS(ZRL_COLUMN_MEMBER)
};

struct tagSJxParam_v12 {
    ZRL_PARAM_V11_COLUMNS(ZRL_COLUMN_MEMBER)
    ZRL_PARAM_STS_VIW_COLUMN(ZRL_COLUMN_MEMBER)
    ZRL_PARAM_V12_DIST_COLUMN(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxParam_v11 : public SJxParamRow<tagSJxParam_v11> {
public:
    SJxParam_v11();
    ~SJxParam_v11() override;

    ZRL_PARAM_V11_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

class ZRL_EXPORT SJxParam_v12 : public SJxParamRow<tagSJxParam_v12> {
public:
    SJxParam_v12();
    ~SJxParam_v12() override;

    ZRL_PARAM_V11_COLUMNS(ZRL_COLUMN_DECLARE)
    ZRL_PARAM_STS_VIW_COLUMN(ZRL_COLUMN_DECLARE)
    ZRL_PARAM_V12_DIST_COLUMN(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

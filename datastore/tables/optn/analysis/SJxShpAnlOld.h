// The older column layouts of TB_SHPANL (options database), with which the database migrator reads the
// shape-analysis options of an old database. Columns 1 to 28 are the same in every layout; then
// - SJxShpAnl_v11 (version 11): a text and a whole number that nothing reads, then `DelReservedColor`;
// - SJxShpAnl_v13 (versions 12 and 13): `DelReservedColor`, `AutoDevide`, a text that nothing reads,
//   `ProcessSuppress`;
// - SJxShpAnl_v14 (version 14): `DelReservedColor`, `AutoDevide`, `ProcessSuppress`, a text that nothing
//   reads, `CrossSectionPress`;
// - SJxShpAnl_v15 (version 15): `DelReservedColor`, `AutoDevide`, `ProcessSuppress`, `CrossSectionPress`.
// A record holds its layout's members in the order of the current record.
#pragma once

#include "datastore/tables/optn/analysis/SJxShpAnl.h"

#define ZRL_SHPANL_V13_MEMBERS(X)                                                                                      \
    ZRL_SHPANL_COMMON_COLUMNS(X)                                                                                       \
    ZRL_SHPANL_DEL_RESERVED_COLUMN(X)                                                                                  \
    ZRL_SHPANL_AUTO_DEVIDE_COLUMN(X)                                                                                   \
    ZRL_SHPANL_PROCESS_SUPPRESS_COLUMN(X)
#define ZRL_SHPANL_V14_MEMBERS(X) ZRL_SHPANL_V13_MEMBERS(X) ZRL_SHPANL_CROSS_SECTION_COLUMN(X)

struct tagSJxShpAnl_v11 {
    ZRL_SHPANL_COMMON_COLUMNS(ZRL_COLUMN_MEMBER)
    ZRL_SHPANL_DEL_RESERVED_COLUMN(ZRL_COLUMN_MEMBER)
};

struct tagSJxShpAnl_v13 {
    ZRL_SHPANL_V13_MEMBERS(ZRL_COLUMN_MEMBER)
};

struct tagSJxShpAnl_v14 {
    ZRL_SHPANL_V14_MEMBERS(ZRL_COLUMN_MEMBER)
};

struct tagSJxShpAnl_v15 {
    ZRL_SHPANL_V14_MEMBERS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxShpAnl_v11 : public SJxOptionRow<tagSJxShpAnl_v11> {
public:
    SJxShpAnl_v11();
    ~SJxShpAnl_v11() override;

    ZRL_SHPANL_COMMON_COLUMNS(ZRL_COLUMN_DECLARE)
    ZRL_SHPANL_DEL_RESERVED_COLUMN(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

class ZRL_EXPORT SJxShpAnl_v13 : public SJxOptionRow<tagSJxShpAnl_v13> {
public:
    SJxShpAnl_v13();
    ~SJxShpAnl_v13() override;

    ZRL_SHPANL_V13_MEMBERS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

class ZRL_EXPORT SJxShpAnl_v14 : public SJxOptionRow<tagSJxShpAnl_v14> {
public:
    SJxShpAnl_v14();
    ~SJxShpAnl_v14() override;

    ZRL_SHPANL_V14_MEMBERS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

class ZRL_EXPORT SJxShpAnl_v15 : public SJxOptionRow<tagSJxShpAnl_v15> {
public:
    SJxShpAnl_v15();
    ~SJxShpAnl_v15() override;

    ZRL_SHPANL_V14_MEMBERS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

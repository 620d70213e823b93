// The older column layouts of TB_RELHOL (options database), with which the database migrator reads the
// relief-hole rows of an old database. Columns 1 to 9 are those of the current layout; then
// - SJxRelHol_v13 (versions 11 to 13): a whole number that nothing reads or writes, and the relief-arc kind
//   in `RHLparam2`;
// - SJxRelHol_v15 (versions 14 and 15): the relief-arc kind in `RHLrelief_arc_info`.
// Their records hold the values of type to corner radius 2 and the relief-arc kind, then a search flag for
// each. The queries, the group and the added rows work as in SJxRelHol. An old table to which the schema
// upgrade has appended the disposition-check column since is read all the same (its leading columns).
#pragma once

#include "datastore/tables/optn/unfold/SJxRelHol.h"

#define ZRL_RELHOL_V13_RELIEF_ARC(X) X(ReliefArcInfo, Int16, "RHLparam2", 0, Plain)

struct tagSJxRelHol_v13 {
    ZRL_RELHOL_VALUES_A(ZRL_COLUMN_MEMBER)
    ZRL_RELHOL_V13_RELIEF_ARC(ZRL_COLUMN_MEMBER)
    ZRL_RELHOL_VALUES_A(ZRL_COLUMN_FLAG)
    ZRL_RELHOL_V13_RELIEF_ARC(ZRL_COLUMN_FLAG)
};

struct tagSJxRelHol_v15 {
    ZRL_RELHOL_VALUES_A(ZRL_COLUMN_MEMBER)
    ZRL_RELHOL_RELIEF_ARC(ZRL_COLUMN_MEMBER)
    ZRL_RELHOL_VALUES_A(ZRL_COLUMN_FLAG)
    ZRL_RELHOL_RELIEF_ARC(ZRL_COLUMN_FLAG)
};

class ZRL_EXPORT SJxRelHol_v13 : public SJxGroupKeyedRows<tagSJxRelHol_v13> {
public:
    SJxRelHol_v13();
    ~SJxRelHol_v13() override;

    ZRL_RELHOL_VALUES_A(ZRL_COLUMN_DECLARE)
    ZRL_RELHOL_V13_RELIEF_ARC(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

class ZRL_EXPORT SJxRelHol_v15 : public SJxGroupKeyedRows<tagSJxRelHol_v15> {
public:
    SJxRelHol_v15();
    ~SJxRelHol_v15() override;

    ZRL_RELHOL_VALUES_A(ZRL_COLUMN_DECLARE)
    ZRL_RELHOL_RELIEF_ARC(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

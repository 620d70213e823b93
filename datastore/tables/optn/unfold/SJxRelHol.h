// SJxRelHol: TB_RELHOL (options database), the bend-relief hole settings. A row describes one relief-hole
// shape for one raw material, or for every material ("All Materials"), within one relief-hole group. The
// object keeps a group (the current relief-hole group of TB_PARAM, reloaded by every `Open`) and an order
// switch; its queries filter by that group, by the current raw material with "All Materials", and by the
// raised flags of a search record.
#pragma once

#include "datastore/core/TableColumns.h"
#include "datastore/tables/optn/unfold/SJxGroupKeyedRows.h"

// Columns 2 to 8 and 10 to 14; column 1 is the raw-material name and column 9 the group, neither in the
// record. The relief-arc kind is a 16-bit value in a 32-bit column.
#define ZRL_RELHOL_VALUES_A(X)                                                                                         \
    X(Type, Int16, "RHLtype", 0, Plain)                                                                                \
    X(AssistAcuteAngle, YesNo, "RHLassist_acute_angle", 0, Plain)                                                      \
    X(CenterPos, Double, "RHLcenter_pos", 0, Plain)                                                                    \
    X(DiameterValType, Int16, "RHLdiameter_val_type", 0, Plain)                                                        \
    X(Diameter, Double, "RHLdiameter", 0, Plain)                                                                       \
    X(ConnerR1, Double, "RHLconner_r1", 0, Plain)                                                                      \
    X(ConnerR2, Double, "RHLconner_r2", 0, Plain)
#define ZRL_RELHOL_RELIEF_ARC(X) X(ReliefArcInfo, Int16, "RHLrelief_arc_info", 0, Plain)
#define ZRL_RELHOL_POSITION(X)                                                                                         \
    X(PositionType, Int16, "RHLposition_type", 0, Plain)                                                               \
    X(XPos, Double, "RHLx_pos", 0, Plain)                                                                              \
    X(YPos, Double, "RHLy_pos", 0, Plain)                                                                              \
    X(CheckDisposition, YesNo, "RHLcheck_disposition", 0, Plain)
#define ZRL_RELHOL_VALUES_B(X) ZRL_RELHOL_RELIEF_ARC(X) ZRL_RELHOL_POSITION(X)

struct tagSJxRelHol {
    ZRL_RELHOL_VALUES_A(ZRL_COLUMN_MEMBER)
    ZRL_RELHOL_VALUES_B(ZRL_COLUMN_MEMBER)
    ZRL_RELHOL_VALUES_A(ZRL_COLUMN_FLAG)
    ZRL_RELHOL_VALUES_B(ZRL_COLUMN_FLAG)
};

namespace zrl::db {
// Where the layouts of TB_RELHOL keep raw material and group, and how they order their rows.
ZRL_EXPORT const SJxGroupKeyedTable::Layout& RelHolKeyLayout();
} // namespace zrl::db

// The queries of every layout: the group from TB_PARAM (reloaded by every `Open`, held by `SerchRecord`);
// `byRawName`: the rows of the current raw material and of "All Materials" (no condition when the current
// name is empty), or those of a named raw material and "All Materials"; `byGroup`: the rows of the group.
// Ordered by type, or by raw-material name with the order switch on. The group: `SetCreatePlace`,
// `SetInitCreatePlace`; raw name and group of a row: `GetRawName`, `GetCreatePlace` and their editors.
class ZRL_EXPORT SJxRelHol : public SJxGroupKeyedRows<tagSJxRelHol> {
public:
    SJxRelHol();
    // Opens at once: `Open(*criteria, 1, 1)` when given, else `Open(1, 1)`; the result goes to `result`.
    SJxRelHol(LONG32& result, const tagSJxRelHol* criteria);
    ~SJxRelHol() override;

    ZRL_RELHOL_VALUES_A(ZRL_COLUMN_DECLARE)
    ZRL_RELHOL_VALUES_B(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

// SJxChkMdl: TB_CHKMDL (options database), the model-check limits kept as named groups (a group is named after a
// material; one row is marked the current group): switches and warning and error limits for the distances
// from bends, outlines and other holes to holes, the minimum bend height, the ratio to the thickness, hole
// dimensions, forming heights, slits and lengths. The group for a part is the one named after the material
// of its raw material, failing that the current group. Of the search flags only the group name and the
// current-group flag select rows.
#pragma once

#include "datastore/core/SJxDbBase.h"
#include "datastore/core/TableColumns.h"

#define ZRL_CHKMDL_KEYS(X)                                                                                             \
    X(GroupName, Text, "CKMgroup_name", 101, Plain)                                                                    \
    X(CurrentGroup, YesNo, "CKMcurrent_group", 0, Plain)

#define ZRL_CHKMDL_LIMITS(X)                                                                                           \
    X(BendToEdgeLen, YesNo, "CKMbend_to_edge_len", 0, Plain)                                                           \
    X(B2ECirWar1, Double, "CKMb2e_cir_war1", 0, Plain)                                                                 \
    X(B2ECirErr1, Double, "CKMb2e_cir_err1", 0, Plain)                                                                 \
    X(B2ECirWar2, Double, "CKMb2e_cir_war2", 0, Plain)                                                                 \
    X(B2ECirErr2, Double, "CKMb2e_cir_err2", 0, Plain)                                                                 \
    X(B2EUncirWar1, Double, "CKMb2e_uncir_war1", 0, Plain)                                                             \
    X(B2EUncirErr1, Double, "CKMb2e_uncir_err1", 0, Plain)                                                             \
    X(B2EUncirWar2, Double, "CKMb2e_uncir_war2", 0, Plain)                                                             \
    X(B2EUncirErr2, Double, "CKMb2e_uncir_err2", 0, Plain)                                                             \
    X(ExternalToEdgeLen, YesNo, "CKMexternal_to_edge_len", 0, Plain)                                                   \
    X(X2ECirWar1, Double, "CKMx2e_cir_war1", 0, Plain)                                                                 \
    X(X2ECirErr1, Double, "CKMx2e_cir_err1", 0, Plain)                                                                 \
    X(X2ECirWar2, Double, "CKMx2e_cir_war2", 0, Plain)                                                                 \
    X(X2ECirErr2, Double, "CKMx2e_cir_err2", 0, Plain)                                                                 \
    X(X2EUncirWar1, Double, "CKMx2e_uncir_war1", 0, Plain)                                                             \
    X(X2EUncirErr1, Double, "CKMx2e_uncir_err1", 0, Plain)                                                             \
    X(X2EUncirWar2, Double, "CKMx2e_uncir_war2", 0, Plain)                                                             \
    X(X2EUncirErr2, Double, "CKMx2e_uncir_err2", 0, Plain)                                                             \
    X(EdgeToEdgeLen, YesNo, "CKMedge_to_edge_len", 0, Plain)                                                           \
    X(E2EWar, Double, "CKMe2e_war", 0, Plain)                                                                          \
    X(E2EErr, Double, "CKMe2e_err", 0, Plain)                                                                          \
    X(MinimumBendHeight, YesNo, "CKMminimum_bend_height", 0, Plain)                                                    \
    X(BendHeightType, Int16, "CKMbend_height_type", 0, Plain)                                                          \
    X(RatioOfThicknessWar, Double, "CKMratio_of_thickness_war", 0, Plain)                                              \
    X(RatioOfTHicknessErr, Double, "CKMratio_of_thickness_err", 0, Plain)                                              \
    X(CircularDim, YesNo, "CKMcircular_dim", 0, Plain)                                                                 \
    X(CircularDimWar, Double, "CKMcircular_dim_war", 0, Plain)                                                         \
    X(CircularDimErr, Double, "CKMcircular_dim_err", 0, Plain)                                                         \
    X(UncircularDim, YesNo, "CKMuncircular_dim", 0, Plain)                                                             \
    X(UncircularDimWar, Double, "CKMuncircular_dim_war", 0, Plain)                                                     \
    X(UncircularDimErr, Double, "CKMuncircular_dim_err", 0, Plain)                                                     \
    X(FormingHeight, YesNo, "CKMforming_height", 0, Plain)                                                             \
    X(FormingHeightWar, Double, "CKMforming_height_war", 0, Plain)                                                     \
    X(FormingHeightErr, Double, "CKMforming_height_err", 0, Plain)                                                     \
    X(SlitAndLen, YesNo, "CKMslit_and_len", 0, Plain)                                                                  \
    X(SlitAndLenWar1, Double, "CKMslit_and_len_war1", 0, Plain)                                                        \
    X(SlitAndLenErr1, Double, "CKMslit_and_len_err1", 0, Plain)                                                        \
    X(SlitAndLenWar2, Double, "CKMslit_and_len_war2", 0, Plain)                                                        \
    X(SlitAndLenErr2, Double, "CKMslit_and_len_err2", 0, Plain)

struct tagSJxChkMdl {
    ZRL_CHKMDL_KEYS(ZRL_COLUMN_MEMBER)
    ZRL_CHKMDL_LIMITS(ZRL_COLUMN_MEMBER)
    ZRL_CHKMDL_KEYS(ZRL_COLUMN_FLAG)
    ZRL_CHKMDL_LIMITS(ZRL_COLUMN_FLAG)
};

class ZRL_EXPORT SJxChkMdl : public SJxDbBase {
public:
    SJxChkMdl();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxChkMdl(LONG32& result, const tagSJxChkMdl* criteria);
    ~SJxChkMdl() override;

    // Every group.
    LONG32 Open();
    // The group of the current raw material's material, else (no such row) the current group; with a raw
    // material the master does not know, every row. The argument is not used.
    LONG32 Open(const int& byMaterial);
    LONG32 Open(const tagSJxChkMdl& criteria);
    LONG32 SerchRecord();
    LONG32 SerchRecord(const int& byMaterial);
    LONG32 SerchRecord(const tagSJxChkMdl& criteria);

    LONG32 GetRecord(tagSJxChkMdl& record) const;
    LONG32 AddRecord(const tagSJxChkMdl& record);
    // Every column's editor in column order; 1, or 0 when one failed.
    LONG32 EditRecord(const tagSJxChkMdl& record);
    ZRL_CHKMDL_KEYS(ZRL_COLUMN_DECLARE)
    ZRL_CHKMDL_LIMITS(ZRL_COLUMN_DECLARE)

    // 1 when a row has that group name, else 0.
    LONG32 IsExistGroupName(const zrl::WStr& name) const;
    // The group name of the row marked current, or "".
    zrl::WStr GetCurrentGroupName() const;
    // Marks the row named `name` (exact letter case) current and every other row not current: 1, or 0 when
    // the table cannot be read or the write fails. A name no row has leaves no row current.
    LONG32 UpdateCurrentGroupName(const zrl::WStr& name);

    static const zrl::db::TableDef& Table();

private:
    zrl::db::Query CreateSQLforMaterial() const;
    zrl::db::Query CreateSQLforCurrent() const;
    // After the material's query: the current group's rows when it found none; the buffer bound.
    LONG32 OrCurrentGroup(LONG32 result);
};

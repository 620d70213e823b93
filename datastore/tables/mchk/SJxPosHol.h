// SJxPosHol: TB_POSHOL (check-rule database), the hole-position rules of each check group, one row a group;
// TB_POSHOL is also the list of the check groups of the whole database. Three distance checks on holes, each
// with a switch, warning and error limits as multiples of the thickness (`...1`) and as lengths (`...2`,
// handed out through `ConvUnit`), the texts and links shown with a finding and a guide picture: hole to bend
// line (`B2E`, circular holes `Cir` and other shapes `Uncir`; `B2EContainIR` adds the inner bend radius to
// the thickness limits), hole to outline (`X2E`, the same two kinds), hole edge to hole edge (`E2E`). Of the
// search flags only `SearchGroupName` selects rows.
#pragma once

#include "datastore/tables/mchk/SJxCheckGroupTable.h"

#define ZRL_POSHOL_COLUMNS(X)                                                                                          \
    X(GroupName, Group, "PHLgroup_name", 101, Own)                                                                     \
    X(BendToEdgeLen, YesNo, "PHLbend_to_edge_len", 0, Plain)                                                           \
    X(B2ECirWar1, Double, "PHLb2e_cir_war1", 0, Plain)                                                                 \
    X(B2ECirErr1, Double, "PHLb2e_cir_err1", 0, Plain)                                                                 \
    X(B2ECirWar2, Length, "PHLb2e_cir_war2", 0, Plain)                                                                 \
    X(B2ECirErr2, Length, "PHLb2e_cir_err2", 0, Plain)                                                                 \
    X(B2ECirWarMessage, Text, "PHLb2e_cir_war_message", 257, Plain)                                                    \
    X(B2ECirWarUrl, Text, "PHLb2e_cir_war_url", 129, Plain)                                                            \
    X(B2ECirErrMessage, Text, "PHLb2e_cir_err_message", 257, Plain)                                                    \
    X(B2ECirErrUrl, Text, "PHLb2e_cir_err_url", 129, Plain)                                                            \
    X(B2EUncirWar1, Double, "PHLb2e_uncir_war1", 0, Plain)                                                             \
    X(B2EUncirErr1, Double, "PHLb2e_uncir_err1", 0, Plain)                                                             \
    X(B2EUncirWar2, Length, "PHLb2e_uncir_war2", 0, Plain)                                                             \
    X(B2EUncirErr2, Length, "PHLb2e_uncir_err2", 0, Plain)                                                             \
    X(B2EUncirWarMessage, Text, "PHLb2e_uncir_war_message", 257, Plain)                                                \
    X(B2EUncirWarUrl, Text, "PHLb2e_uncir_war_url", 129, Plain)                                                        \
    X(B2EUncirErrMessage, Text, "PHLb2e_uncir_err_message", 257, Plain)                                                \
    X(B2EUncirErrUrl, Text, "PHLb2e_uncir_err_url", 129, Plain)                                                        \
    X(B2EContainIR, YesNo, "PHLb2e_contain_ir", 0, Plain)                                                              \
    X(B2EGuideFile, Text, "PHLb2e_guide_file", 129, Own)                                                               \
    X(ExternalToEdgeLen, YesNo, "PHLexternal_to_edge_len", 0, Plain)                                                   \
    X(X2ECirWar1, Double, "PHLx2e_cir_war1", 0, Plain)                                                                 \
    X(X2ECirErr1, Double, "PHLx2e_cir_err1", 0, Plain)                                                                 \
    X(X2ECirWar2, Length, "PHLx2e_cir_war2", 0, Plain)                                                                 \
    X(X2ECirErr2, Length, "PHLx2e_cir_err2", 0, Plain)                                                                 \
    X(X2ECirWarMessage, Text, "PHLx2e_cir_war_message", 257, Plain)                                                    \
    X(X2ECirWarUrl, Text, "PHLx2e_cir_war_url", 129, Plain)                                                            \
    X(X2ECirErrMessage, Text, "PHLx2e_cir_err_message", 257, Plain)                                                    \
    X(X2ECirErrUrl, Text, "PHLx2e_cir_err_url", 129, Plain)                                                            \
    X(X2EUncirWar1, Double, "PHLx2e_uncir_war1", 0, Plain)                                                             \
    X(X2EUncirErr1, Double, "PHLx2e_uncir_err1", 0, Plain)                                                             \
    X(X2EUncirWar2, Length, "PHLx2e_uncir_war2", 0, Plain)                                                             \
    X(X2EUncirErr2, Length, "PHLx2e_uncir_err2", 0, Plain)                                                             \
    X(X2EUncirWarMessage, Text, "PHLx2e_uncir_war_message", 257, Plain)                                                \
    X(X2EUncirWarUrl, Text, "PHLx2e_uncir_war_url", 129, Plain)                                                        \
    X(X2EUncirErrMessage, Text, "PHLx2e_uncir_err_message", 257, Plain)                                                \
    X(X2EUncirErrUrl, Text, "PHLx2e_uncir_err_url", 129, Plain)                                                        \
    X(X2EGuideFile, Text, "PHLx2e_guide_file", 129, Own)                                                               \
    X(EdgeToEdgeLen, YesNo, "PHLedge_to_edge_len", 0, Plain)                                                           \
    X(E2EWar1, Double, "PHLe2e_war1", 0, Plain)                                                                        \
    X(E2EErr1, Double, "PHLe2e_err1", 0, Plain)                                                                        \
    X(E2EWar2, Length, "PHLe2e_war2", 0, Plain)                                                                        \
    X(E2EErr2, Length, "PHLe2e_err2", 0, Plain)                                                                        \
    X(E2EWarMessage, Text, "PHLe2e_war_message", 257, Plain)                                                           \
    X(E2EWarUrl, Text, "PHLe2e_war_url", 129, Plain)                                                                   \
    X(E2EErrMessage, Text, "PHLe2e_err_message", 257, Plain)                                                           \
    X(E2EErrUrl, Text, "PHLe2e_err_url", 129, Plain)                                                                   \
    X(E2EGuideFile, Text, "PHLe2e_guide_file", 129, Own)

struct tagSJxPosHol {
    ZRL_POSHOL_COLUMNS(ZRL_COLUMN_MEMBER)
    ZRL_POSHOL_COLUMNS(ZRL_COLUMN_FLAG)
};

class ZRL_EXPORT SJxPosHol : public SJxCheckRuleTable {
public:
    SJxPosHol();
    // Opens at once: `Open(*criteria)` when given, else `Open(1)`; the result goes to `result`.
    SJxPosHol(LONG32& result, const tagSJxPosHol* criteria);
    ~SJxPosHol() override;

    using SJxCheckRuleTable::Open;
    using SJxCheckRuleTable::SerchRecord;
    // The rows of the record's group when its flag is raised, else every row.
    LONG32 Open(const tagSJxPosHol& criteria);
    LONG32 SerchRecord(const tagSJxPosHol& criteria);

    // Every column by the reading rules, the three guide files behind the guide-picture folder. 1.
    LONG32 GetRecord(tagSJxPosHol& record) const;
    // Appends a row of the record's values (the guide files reduced to their bare names); 0 when refused.
    LONG32 AddRecord(const tagSJxPosHol& record);
    // Every column's editor in column order; 1, or 0 when one failed.
    LONG32 EditRecord(const tagSJxPosHol& record);
    ZRL_POSHOL_COLUMNS(ZRL_COLUMN_DECLARE)

    // The guide-picture folder followed by the stored file name of each check (the folder alone when none).
    LONG32 GetB2EGuideFile(zrl::WStr& value) const;
    LONG32 GetX2EGuideFile(zrl::WStr& value) const;
    LONG32 GetE2EGuideFile(zrl::WStr& value) const;
    // Store the part of `value` after its last separator ('\' or '/').
    LONG32 EditB2EGuideFile(const zrl::WStr& value);
    LONG32 EditX2EGuideFile(const zrl::WStr& value);
    LONG32 EditE2EGuideFile(const zrl::WStr& value);

    static const zrl::db::TableDef& Table();
};

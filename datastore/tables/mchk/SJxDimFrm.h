// SJxDimFrm: TB_DIMFRM (check-rule database), the forming-size rules of each check group: per forming type an
// error rule (`ErrWar` 0) or a warning rule (1) whose four limits bound the forming height and hole diameter
// as multiples of the thickness (never converted), with a guide picture and the texts shown with a finding.
// Every query is ordered by kind of rule, forming type and first limit; the flags of columns 1 to 8 select
// rows (reals within 0.001 either way).
#pragma once

#include "datastore/tables/mchk/SJxCheckGroupTable.h"

#define ZRL_DIMFRM_COLUMNS(X)                                                                                          \
    X(GroupName, Group, "DFMgroup_name", 101, Own)                                                                     \
    X(ErrWar, SInt16, "DFMerr_war", 0, Plain)                                                                          \
    X(FormingType, SText, "DFMforming_type", 129, Plain)                                                               \
    X(FormingTypeNo, SInt16, "DFMforming_type_no", 0, Plain)                                                           \
    X(War1, SReal, "DFMwar1", 0, Plain)                                                                                \
    X(Err1, SReal, "DFMerr1", 0, Plain)                                                                                \
    X(War2, SReal, "DFMwar2", 0, Plain)                                                                                \
    X(Err2, SReal, "DFMerr2", 0, Plain)                                                                                \
    X(GuideFile, Text, "DFMguide_file", 129, Own)                                                                      \
    X(WarMessage, Text, "DFMwar_message", 257, Plain)                                                                  \
    X(WarUrl, Text, "DFMwar_url", 129, Plain)                                                                          \
    X(ErrMessage, Text, "DFMerr_message", 257, Plain)                                                                  \
    X(ErrUrl, Text, "DFMerr_url", 129, Plain)

struct tagSJxDimFrm {
    ZRL_DIMFRM_COLUMNS(ZRL_COLUMN_MEMBER)
    ZRL_DIMFRM_COLUMNS(ZRL_COLUMN_FLAG)
};

class ZRL_EXPORT SJxDimFrm : public SJxCheckRuleTable {
public:
    SJxDimFrm();
    // Opens at once: `Open(*criteria)` when given, else `Open(1)`; the result goes to `result`.
    SJxDimFrm(LONG32& result, const tagSJxDimFrm* criteria);
    ~SJxDimFrm() override;

    using SJxCheckRuleTable::Open;
    using SJxCheckRuleTable::SerchRecord;
    // The rows that match the raised flags.
    LONG32 Open(const tagSJxDimFrm& criteria);
    LONG32 SerchRecord(const tagSJxDimFrm& criteria);

    // Every column by the reading rules, the guide file behind the guide-picture folder. 1.
    LONG32 GetRecord(tagSJxDimFrm& record) const;
    // Appends a row of the record's values (the guide file reduced to its bare name); 0 when refused.
    LONG32 AddRecord(const tagSJxDimFrm& record);
    // Every column's editor in column order; 1, or 0 when one failed.
    LONG32 EditRecord(const tagSJxDimFrm& record);
    ZRL_DIMFRM_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

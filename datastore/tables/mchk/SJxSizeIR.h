// SJxSizeIR: TB_SIZEIR (check-rule database), the inner-radius rules of each check group: an error rule
// (`ErrWar` 0) or a warning rule (1) for bends whose inner radius lies from `Err` to below `War` times the
// thickness, with a guide picture and the texts shown with a finding. Nothing is unit-converted. Every
// query is ordered by kind of rule and `Err`; the flags of the group, the kind and the two limits select
// rows (the limits within 0.001 either way).
#pragma once

#include "datastore/tables/mchk/SJxCheckGroupTable.h"

#define ZRL_SIZEIR_COLUMNS(X)                                                                                          \
    X(GroupName, Group, "SIRgroup_name", 101, Own)                                                                     \
    X(ErrWar, SInt16, "SIRerr_war", 0, Plain)                                                                          \
    X(War, SReal, "SIRwar", 0, Plain)                                                                                  \
    X(Err, SReal, "SIRerr", 0, Plain)                                                                                  \
    X(GuideFile, Text, "SIRguide_file", 129, Own)                                                                      \
    X(WarMessage, Text, "SIRwar_message", 257, Plain)                                                                  \
    X(WarUrl, Text, "SIRwar_url", 129, Plain)                                                                          \
    X(ErrMessage, Text, "SIRerr_message", 257, Plain)                                                                  \
    X(ErrUrl, Text, "SIRerr_url", 129, Plain)

struct tagSJxSizeIR {
    ZRL_SIZEIR_COLUMNS(ZRL_COLUMN_MEMBER)
    ZRL_SIZEIR_COLUMNS(ZRL_COLUMN_FLAG)
};

class ZRL_EXPORT SJxSizeIR : public SJxCheckRuleTable {
public:
    SJxSizeIR();
    // Opens at once: `Open(*criteria)` when given, else `Open(1)`; the result goes to `result`.
    SJxSizeIR(LONG32& result, const tagSJxSizeIR* criteria);
    ~SJxSizeIR() override;

    using SJxCheckRuleTable::Open;
    using SJxCheckRuleTable::SerchRecord;
    // The rows that match the raised flags.
    LONG32 Open(const tagSJxSizeIR& criteria);
    LONG32 SerchRecord(const tagSJxSizeIR& criteria);

    // Every column by the reading rules, the guide file behind the guide-picture folder. 1.
    LONG32 GetRecord(tagSJxSizeIR& record) const;
    // Appends a row of the record's values (the guide file reduced to its bare name); 0 when refused.
    LONG32 AddRecord(const tagSJxSizeIR& record);
    // Every column's editor in column order; 1, or 0 when one failed.
    LONG32 EditRecord(const tagSJxSizeIR& record);
    ZRL_SIZEIR_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

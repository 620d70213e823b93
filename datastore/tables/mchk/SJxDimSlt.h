// SJxDimSlt: TB_DIMSLT (check-rule database), the slit-size rule of each check group: warning and error
// limits of the slit width and depth as multiples of the thickness (`...1`) and as lengths (`...2`, handed
// out through `ConvUnit`), the texts shown with a finding and a guide picture. Of the search flags only
// `SearchGroupName` selects rows.
#pragma once

#include "datastore/tables/mchk/SJxCheckGroupTable.h"

#define ZRL_DIMSLT_COLUMNS(X)                                                                                          \
    X(GroupName, Group, "DSTgroup_name", 101, Own)                                                                     \
    X(CheckDimSlit, YesNo, "DSTcheck_dim_slit", 0, Plain)                                                              \
    X(WidthWar1, Double, "DSTwidth_war1", 0, Plain)                                                                    \
    X(WidthErr1, Double, "DSTwidth_err1", 0, Plain)                                                                    \
    X(WidthWar2, Length, "DSTwidth_war2", 0, Plain)                                                                    \
    X(WidthErr2, Length, "DSTwidth_err2", 0, Plain)                                                                    \
    X(LengthWar1, Double, "DSTlength_war1", 0, Plain)                                                                  \
    X(LengthErr1, Double, "DSTlength_err1", 0, Plain)                                                                  \
    X(LengthWar2, Length, "DSTlength_war2", 0, Plain)                                                                  \
    X(LengthErr2, Length, "DSTlength_err2", 0, Plain)                                                                  \
    X(WarMessage, Text, "DSTwar_message", 257, Plain)                                                                  \
    X(WarUrl, Text, "DSTwar_url", 129, Plain)                                                                          \
    X(ErrMessage, Text, "DSTerr_message", 257, Plain)                                                                  \
    X(ErrUrl, Text, "DSTerr_url", 129, Plain)                                                                          \
    X(GuideFile, Text, "DSTguide_file", 129, Own)

struct tagSJxDimSlt {
    ZRL_DIMSLT_COLUMNS(ZRL_COLUMN_MEMBER)
    ZRL_DIMSLT_COLUMNS(ZRL_COLUMN_FLAG)
};

class ZRL_EXPORT SJxDimSlt : public SJxCheckRuleTable {
public:
    SJxDimSlt();
    // Opens at once: `Open(*criteria)` when given, else `Open(1)`; the result goes to `result`.
    SJxDimSlt(LONG32& result, const tagSJxDimSlt* criteria);
    ~SJxDimSlt() override;

    using SJxCheckRuleTable::Open;
    using SJxCheckRuleTable::SerchRecord;
    // The rows that match the raised flags.
    LONG32 Open(const tagSJxDimSlt& criteria);
    LONG32 SerchRecord(const tagSJxDimSlt& criteria);

    // Every column by the reading rules, the guide file behind the guide-picture folder. 1.
    LONG32 GetRecord(tagSJxDimSlt& record) const;
    // Appends a row of the record's values (the guide file reduced to its bare name); 0 when refused.
    LONG32 AddRecord(const tagSJxDimSlt& record);
    // Every column's editor in column order; 1, or 0 when one failed.
    LONG32 EditRecord(const tagSJxDimSlt& record);
    ZRL_DIMSLT_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

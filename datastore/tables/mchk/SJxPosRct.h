// SJxPosRct: TB_POSRCT (check-rule database), the position rules of wide holes (long holes and other
// rectangular openings) of each check group, any number of rows a group. A rule gives a range of the
// distance to a bend as two thickness factors (`War1`, `Err1`; the inner bend radius added with `ContainIR`)
// or two lengths (`War2`, `Err2`), a range of the hole width (`War3`, `Err3`), and whether a hole that meets it
// is an error (`ErrWar` 0) or a warning; a guide picture and the texts shown with a finding. The lengths are
// handed out through `ConvUnit`. Rows come ordered by `ErrWar`, then `Err1`.
#pragma once

#include "datastore/tables/mchk/SJxCheckGroupTable.h"

#define ZRL_POSRCT_COLUMNS(X)                                                                                          \
    X(GroupName, Group, "PRTgroup_name", 101, Own)                                                                     \
    X(ErrWar, SInt16, "PRTerr_war", 0, Plain)                                                                          \
    X(War1, SReal, "PRTwar1", 0, Plain)                                                                                \
    X(Err1, SReal, "PRTerr1", 0, Plain)                                                                                \
    X(War2, SLength, "PRTwar2", 0, Plain)                                                                              \
    X(Err2, SLength, "PRTerr2", 0, Plain)                                                                              \
    X(War3, SLength, "PRTwar3", 0, Plain)                                                                              \
    X(Err3, SLength, "PRTerr3", 0, Plain)                                                                              \
    X(ContainIR, YesNo, "PRTcontain_ir", 0, Plain)                                                                     \
    X(GuideFile, Text, "PRTguide_file", 129, Own)                                                                      \
    X(WarMessage, Text, "PRTwar_message", 257, Plain)                                                                  \
    X(WarUrl, Text, "PRTwar_url", 129, Plain)                                                                          \
    X(ErrMessage, Text, "PRTerr_message", 257, Plain)                                                                  \
    X(ErrUrl, Text, "PRTerr_url", 129, Plain)

struct tagSJxPosRct {
    ZRL_POSRCT_COLUMNS(ZRL_COLUMN_MEMBER)
    ZRL_POSRCT_COLUMNS(ZRL_COLUMN_FLAG)
};

class ZRL_EXPORT SJxPosRct : public SJxCheckRuleTable {
public:
    SJxPosRct();
    // Opens at once: `Open(*criteria)` when given, else `Open(1)`; the result goes to `result`.
    SJxPosRct(LONG32& result, const tagSJxPosRct* criteria);
    ~SJxPosRct() override;

    using SJxCheckRuleTable::Open;
    using SJxCheckRuleTable::SerchRecord;
    // The rows that match the raised flags of the first eight columns (the reals within 0.001 either way of
    // the value as stored).
    LONG32 Open(const tagSJxPosRct& criteria);
    LONG32 SerchRecord(const tagSJxPosRct& criteria);

    // Every column by the reading rules, the guide file behind the guide-picture folder. 1.
    LONG32 GetRecord(tagSJxPosRct& record) const;
    // Appends a row of the record's values (the guide file reduced to its bare name); 0 when refused.
    LONG32 AddRecord(const tagSJxPosRct& record);
    // Every column's editor in column order; 1, or 0 when one failed.
    LONG32 EditRecord(const tagSJxPosRct& record);
    ZRL_POSRCT_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

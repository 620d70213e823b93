// SJxDimHol: TB_DIMHOL (check-rule database), the hole-size rule of each check group, for circular holes and
// for other hole shapes: the warning and error limits as multiples of the thickness (`...1`) and as lengths
// (`...2`, handed out through `ConvUnit`), the texts shown with a finding and a guide picture. Of the search
// flags only `SearchGroupName` selects rows.
#pragma once

#include "datastore/tables/mchk/SJxCheckGroupTable.h"

#define ZRL_DIMHOL_COLUMNS(X)                                                                                          \
    X(GroupName, Group, "DHLgroup_name", 101, Own)                                                                     \
    X(CheckDimHole, YesNo, "DHLcheck_dim_hole", 0, Plain)                                                              \
    X(CircularDimWar1, Double, "DHLcircular_dim_war1", 0, Plain)                                                       \
    X(CircularDimErr1, Double, "DHLcircular_dim_err1", 0, Plain)                                                       \
    X(CircularDimWar2, Length, "DHLcircular_dim_war2", 0, Plain)                                                       \
    X(CircularDimErr2, Length, "DHLcircular_dim_err2", 0, Plain)                                                       \
    X(CirWarMessage, Text, "DHLcir_war_message", 257, Plain)                                                           \
    X(CirWarUrl, Text, "DHLcir_war_url", 129, Plain)                                                                   \
    X(CirErrMessage, Text, "DHLcir_err_message", 257, Plain)                                                           \
    X(CirErrUrl, Text, "DHLcir_err_url", 129, Plain)                                                                   \
    X(UncircularDimWar1, Double, "DHLuncircular_dim_war1", 0, Plain)                                                   \
    X(UncircularDimErr1, Double, "DHLuncircular_dim_err1", 0, Plain)                                                   \
    X(UncircularDimWar2, Length, "DHLuncircular_dim_war2", 0, Plain)                                                   \
    X(UncircularDimErr2, Length, "DHLuncircular_dim_err2", 0, Plain)                                                   \
    X(UncirWarMessage, Text, "DHLuncir_war_message", 257, Plain)                                                       \
    X(UncirWarUrl, Text, "DHLuncir_war_url", 129, Plain)                                                               \
    X(UncirErrMessage, Text, "DHLuncir_err_message", 257, Plain)                                                       \
    X(UncirErrUrl, Text, "DHLuncir_err_url", 129, Plain)                                                               \
    X(GuideFile, Text, "DHLguide_file", 129, Own)

struct tagSJxDimHol {
    ZRL_DIMHOL_COLUMNS(ZRL_COLUMN_MEMBER)
    ZRL_DIMHOL_COLUMNS(ZRL_COLUMN_FLAG)
};

class ZRL_EXPORT SJxDimHol : public SJxCheckRuleTable {
public:
    SJxDimHol();
    // Opens at once: `Open(*criteria)` when given, else `Open(1)`; the result goes to `result`.
    SJxDimHol(LONG32& result, const tagSJxDimHol* criteria);
    ~SJxDimHol() override;

    using SJxCheckRuleTable::Open;
    using SJxCheckRuleTable::SerchRecord;
    // The rows that match the raised flags.
    LONG32 Open(const tagSJxDimHol& criteria);
    LONG32 SerchRecord(const tagSJxDimHol& criteria);

    // Every column by the reading rules, the guide file behind the guide-picture folder. 1.
    LONG32 GetRecord(tagSJxDimHol& record) const;
    // Appends a row of the record's values (the guide file reduced to its bare name); 0 when refused.
    LONG32 AddRecord(const tagSJxDimHol& record);
    // Every column's editor in column order; 1, or 0 when one failed.
    LONG32 EditRecord(const tagSJxDimHol& record);
    ZRL_DIMHOL_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

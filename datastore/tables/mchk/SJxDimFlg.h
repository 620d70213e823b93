// SJxDimFlg: TB_DIMFLG (check-rule database), the flange-height rule of each check group: whether the minimum
// flange (bend) height is checked and how (`BendHeightType` 1: by the oblique edge of the die, from the V-width
// table), the warning and error limits as multiples of the thickness (`...1`) and as lengths (`...2`, handed
// out through `ConvUnit`), whether the inner radius counts, the notch-angle check, a guide picture and the
// texts shown with a finding. Column 15 is kept for an older use: new rows hold 0 there, edits leave it.
// Of the search flags only `SearchGroupName` selects rows.
#pragma once

#include "datastore/tables/mchk/SJxCheckGroupTable.h"

#define ZRL_DIMFLG_COLUMNS(X)                                                                                          \
    X(GroupName, Group, "DFLgroup_name", 101, Own)                                                                     \
    X(MinimumBendHeight, YesNo, "DFLminimum_bend_height", 0, Plain)                                                    \
    X(BendHeightType, Int16, "DFLbend_height_type", 0, Plain)                                                          \
    X(RatioOfThicknessWar1, Double, "DFLratio_of_thickness_war1", 0, Plain)                                            \
    X(RatioOfThicknessErr1, Double, "DFLratio_of_thickness_err1", 0, Plain)                                            \
    X(RatioOfThicknessWar2, Length, "DFLratio_of_thickness_war2", 0, Plain)                                            \
    X(RatioOfThicknessErr2, Length, "DFLratio_of_thickness_err2", 0, Plain)                                            \
    X(ContainIR, YesNo, "DFLcontain_ir", 0, Plain)                                                                     \
    X(GuideFile, Text, "DFLguide_file", 129, Own)                                                                      \
    X(WarMessage, Text, "DFLwar_message", 257, Plain)                                                                  \
    X(WarUrl, Text, "DFLwar_url", 129, Plain)                                                                          \
    X(ErrMessage, Text, "DFLerr_message", 257, Plain)                                                                  \
    X(ErrUrl, Text, "DFLerr_url", 129, Plain)                                                                          \
    X(CheckObliqueAngle, YesNo, "DFLcheck_oblique_angle", 0, Plain)

#define ZRL_DIMFLG_COLUMNS_AFTER(X) X(ObliqueAngle, Double, "DFLoblique_angle", 0, Plain)

struct tagSJxDimFlg {
    ZRL_DIMFLG_COLUMNS(ZRL_COLUMN_MEMBER)
    ZRL_DIMFLG_COLUMNS_AFTER(ZRL_COLUMN_MEMBER)
    ZRL_DIMFLG_COLUMNS(ZRL_COLUMN_FLAG)
    LONG32 SearchReserved; // column 15, never searched
    ZRL_DIMFLG_COLUMNS_AFTER(ZRL_COLUMN_FLAG)
};

class ZRL_EXPORT SJxDimFlg : public SJxCheckRuleTable {
public:
    SJxDimFlg();
    // Opens at once: `Open(*criteria)` when given, else `Open(1)`; the result goes to `result`.
    SJxDimFlg(LONG32& result, const tagSJxDimFlg* criteria);
    ~SJxDimFlg() override;

    using SJxCheckRuleTable::Open;
    using SJxCheckRuleTable::SerchRecord;
    // The rows that match the raised flags.
    LONG32 Open(const tagSJxDimFlg& criteria);
    LONG32 SerchRecord(const tagSJxDimFlg& criteria);

    // Every column by the reading rules, the guide file behind the guide-picture folder. 1.
    LONG32 GetRecord(tagSJxDimFlg& record) const;
    // Appends a row of the record's values (the guide file reduced to its bare name); 0 when refused.
    LONG32 AddRecord(const tagSJxDimFlg& record);
    // Every column's editor in column order; 1, or 0 when one failed.
    LONG32 EditRecord(const tagSJxDimFlg& record);
    ZRL_DIMFLG_COLUMNS(ZRL_COLUMN_DECLARE)
    ZRL_DIMFLG_COLUMNS_AFTER(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

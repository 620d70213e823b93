// SJxAdvChk: TB_ADVCHK (check-rule database), the advanced distance checks of each check group, any number of
// rows a group, ordered by `CheckNo`. A row checks the distance between a first and a second item (a forming
// and a bend line, two holes, ...): an error (`ErrWar` 0) or a warning, a calculation kind (`CalcType`), a
// distance range as two factors (`War1`, `Err1`: of the thickness for calculation kinds 0 and 1, else
// lengths) or two lengths (`War2`, `Err2`), the switches `ContainIR` and `ContainRootR`, a guide picture and
// the texts shown with a finding. Lengths are handed out through `ConvUnit`.
#pragma once

#include "datastore/tables/mchk/SJxCheckGroupTable.h"

#define ZRL_ADVCHK_HEAD(X)                                                                                             \
    X(GroupName, Group, "ACKgroup_name", 101, Own)                                                                     \
    X(CheckNo, Int32, "ACKcheck_no", 0, Plain)                                                                         \
    X(CheckType, SInt16, "ACKcheck_type", 0, Plain)                                                                    \
    X(ErrWar, SInt16, "ACKerr_war", 0, Plain)                                                                          \
    X(FirstItem, SText, "ACKfirst_item", 129, Plain)                                                                   \
    X(SecondItem, SText, "ACKsecond_item", 129, Plain)                                                                 \
    X(FirstItemNo, Int16, "ACKfirst_item_no", 0, Plain)                                                                \
    X(SecondItemNo, Int16, "ACKsecond_item_no", 0, Plain)                                                              \
    X(CalcType, SInt16, "ACKcalc_type", 0, Plain)
// A factor or a length by the calculation kind.
#define ZRL_ADVCHK_FACTORS(X)                                                                                          \
    X(War1, SReal, "ACKwar1", 0, Own)                                                                                  \
    X(Err1, SReal, "ACKerr1", 0, Own)
#define ZRL_ADVCHK_TAIL(X)                                                                                             \
    X(War2, SLength, "ACKwar2", 0, Plain)                                                                              \
    X(Err2, SLength, "ACKerr2", 0, Plain)                                                                              \
    X(ContainIR, YesNo, "ACKcontain_ir", 0, Plain)                                                                     \
    X(ContainRootR, YesNo, "ACKcontain_root_r", 0, Plain)                                                              \
    X(GuideFile, Text, "ACKguide_file", 129, Own)                                                                      \
    X(WarMessage, Text, "ACKwar_message", 257, Plain)                                                                  \
    X(WarUrl, Text, "ACKwar_url", 129, Plain)                                                                          \
    X(ErrMessage, Text, "ACKerr_message", 257, Plain)                                                                  \
    X(ErrUrl, Text, "ACKerr_url", 129, Plain)
#define ZRL_ADVCHK_COLUMNS(X) ZRL_ADVCHK_HEAD(X) ZRL_ADVCHK_FACTORS(X) ZRL_ADVCHK_TAIL(X)

struct tagSJxAdvChk {
    ZRL_ADVCHK_COLUMNS(ZRL_COLUMN_MEMBER)
    ZRL_ADVCHK_COLUMNS(ZRL_COLUMN_FLAG)
};

class ZRL_EXPORT SJxAdvChk : public SJxCheckRuleTable {
public:
    SJxAdvChk();
    // Opens at once: `Open(*criteria)` when given, else `Open(1)`; the result goes to `result`.
    SJxAdvChk(LONG32& result, const tagSJxAdvChk* criteria);
    ~SJxAdvChk() override;

    using SJxCheckRuleTable::Open;
    using SJxCheckRuleTable::SerchRecord;
    // The rows that match the raised flags of group, numbers, item names, calculation kind and the four
    // limits (the reals within 0.001 either way of the value as stored).
    LONG32 Open(const tagSJxAdvChk& criteria);
    LONG32 SerchRecord(const tagSJxAdvChk& criteria);

    // Every column by the reading rules (`War1`, `Err1` through `ConvUnit` unless the row's calculation kind
    // is 0 or 1), the guide file behind the guide-picture folder. 1.
    LONG32 GetRecord(tagSJxAdvChk& record) const;
    // Appends a row of the record's values (the guide file reduced to its bare name); 0 when refused.
    LONG32 AddRecord(const tagSJxAdvChk& record);
    // Every column's editor in column order; 1, or 0 when one failed.
    LONG32 EditRecord(const tagSJxAdvChk& record);
    ZRL_ADVCHK_HEAD(ZRL_COLUMN_DECLARE)
    ZRL_ADVCHK_TAIL(ZRL_COLUMN_DECLARE)
    // 0 (and 1) when the value or the row's calculation kind is NULL; else the value, through `ConvUnit`
    // unless the calculation kind is 0 or 1.
    LONG32 GetWar1(double& value) const;
    LONG32 GetErr1(double& value) const;
    // Store the value; a length given in metres (unit mode 1, calculation kind other than 0 and 1) is stored
    // in millimetres.
    LONG32 EditWar1(const double& value);
    LONG32 EditErr1(const double& value);

    static const zrl::db::TableDef& Table();

private:
    bool IsLengthRow() const;
    LONG32 GetFactor(std::size_t column, double& value) const;
    LONG32 EditFactor(std::size_t column, double value);
};

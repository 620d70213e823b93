// SJxPrtNam: TB_PRTNAM (options database), the user's part-name conversion rules: an ordered list of text
// replacements (rule 1, "Change") and deletions (rule 2, "Delete"), applied to every new part name in
// ascending order number (SJxZqInfo::GetNewPartName). Any other rule number has no effect.
#pragma once

#include "datastore/core/SJxDbBase.h"
#include "datastore/core/TableColumns.h"

#define ZRL_PRTNAM_COLUMNS(X)                                                                                          \
    X(Order, Int16, "PNCorder", 0, Plain)                                                                              \
    X(Rule, Int16, "PNCrule", 0, Plain)                                                                                \
    X(BeforeConversion, Text, "PNCbefore_conversion", 101, Plain)                                                      \
    X(AfterConversion, Text, "PNCafter_conversion", 101, Plain)

struct tagSJxPrtNam {
    ZRL_PRTNAM_COLUMNS(ZRL_COLUMN_MEMBER)
    ZRL_PRTNAM_COLUMNS(ZRL_COLUMN_FLAG)
};

class ZRL_EXPORT SJxPrtNam : public SJxDbBase {
public:
    SJxPrtNam();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxPrtNam(LONG32& result, const tagSJxPrtNam* criteria);
    ~SJxPrtNam() override;

    // Every rule, or those of the raised flags, in ascending order number.
    LONG32 Open();
    LONG32 Open(const tagSJxPrtNam& criteria);
    LONG32 SerchRecord();
    LONG32 SerchRecord(const tagSJxPrtNam& criteria);

    LONG32 GetRecord(tagSJxPrtNam& record) const;
    LONG32 AddRecord(const tagSJxPrtNam& record);
    // Every column's editor in column order; 1, or 0 when one failed.
    LONG32 EditRecord(const tagSJxPrtNam& record);
    ZRL_PRTNAM_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

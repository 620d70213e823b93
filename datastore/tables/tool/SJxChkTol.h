// SJxChkTol: TB_CHKTOL (tool database), the check tools. A row is one check tool: a 16-bit identifier, a type
// text, a name and three address texts that the system keeps and hands back unchanged. Rows come in
// identifier order; the forming-type page lists them and the flat C interface reaches them as kind 24.
#pragma once

#include "datastore/core/SJxSearchTable.h"
#include "datastore/core/TableColumns.h"

#define ZRL_CHKTOL_COLUMNS(X)                                                                                          \
    X(Id, Int16, "CTLid", 0, Plain)                                                                                    \
    X(Type, Text, "CTLtype", 25, Plain)                                                                                \
    X(Name, Text, "CTLname", 129, Plain)                                                                               \
    X(Address, Text, "CTLaddress", 21, Plain)                                                                          \
    X(ChkAddress, Text, "CTLchk_address", 21, Plain)                                                                   \
    X(AngAddress, Text, "CTLang_address", 21, Plain)

struct tagSJxChkTol {
    ZRL_CHKTOL_COLUMNS(ZRL_COLUMN_MEMBER)
    ZRL_CHKTOL_COLUMNS(ZRL_COLUMN_FLAG)
};

class ZRL_EXPORT SJxChkTol : public SJxSearchTable<tagSJxChkTol> {
public:
    SJxChkTol();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxChkTol(LONG32& result, const tagSJxChkTol* criteria);
    ~SJxChkTol() override;

    ZRL_CHKTOL_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

// SJxUdpOut: TB_UDPOUT (property database), the user-defined properties that are output (saved with the
// document's properties): name, type code and comment, in name order.
#pragma once

#include "datastore/core/SJxSearchTable.h"
#include "datastore/core/TableColumns.h"

#define ZRL_UDPOUT_COLUMNS(X)                                                                                          \
    X(Name, Text, "USOname", 101, Plain)                                                                               \
    X(Type, Int16, "USOtype", 0, Plain)                                                                                \
    X(Comment, Text, "USOcomment", 101, Plain)

struct tagSJxUdpOut {
    ZRL_UDPOUT_COLUMNS(ZRL_COLUMN_MEMBER)
    ZRL_UDPOUT_COLUMNS(ZRL_COLUMN_FLAG)
};

class ZRL_EXPORT SJxUdpOut : public SJxSearchTable<tagSJxUdpOut> {
public:
    SJxUdpOut();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxUdpOut(LONG32& result, const tagSJxUdpOut* criteria);
    ~SJxUdpOut() override;

    ZRL_UDPOUT_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

// SJxUdpRgt: TB_UDPRGT (property database), the user-defined properties registered in documents: item
// number (the position in the registration list, from 1), type code and name, in item order.
#pragma once

#include "datastore/core/SJxSearchTable.h"
#include "datastore/core/TableColumns.h"

#define ZRL_UDPRGT_COLUMNS(X)                                                                                          \
    X(Item, Int16, "USRitem", 0, Plain)                                                                                \
    X(Type, Int16, "USRtype", 0, Plain)                                                                                \
    X(Name, Text, "USRname", 101, Plain)

struct tagSJxUdpRgt {
    ZRL_UDPRGT_COLUMNS(ZRL_COLUMN_MEMBER)
    ZRL_UDPRGT_COLUMNS(ZRL_COLUMN_FLAG)
};

class ZRL_EXPORT SJxUdpRgt : public SJxSearchTable<tagSJxUdpRgt> {
public:
    SJxUdpRgt();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxUdpRgt(LONG32& result, const tagSJxUdpRgt* criteria);
    ~SJxUdpRgt() override;

    ZRL_UDPRGT_COLUMNS(ZRL_COLUMN_DECLARE)
    // Whether the properties are registered per configuration (the user-defined type of the user's
    // parameter row, read through this object's database choice): 1 with `specific` set to 1 or 0; the
    // result of opening the parameter row (0, -1, -2) with `specific` unchanged when there is none.
    LONG32 GetConfigurationSpecific(LONG32& specific) const;

    static const zrl::db::TableDef& Table();
};

// SJxZqdDef: TB_ZQDDEF (options database), per target system and drive the default group and whether the
// drive is the target system's default drive. Target systems: 0 Brun, 1 Tavrin, 2 Marlo, 3 Brisal.
#pragma once

#include "datastore/core/SJxSearchTable.h"
#include "datastore/core/TableColumns.h"

#define ZRL_ZQDDEF_COLUMNS(X)                                                                                          \
    X(ZqType, Int16, "ZQFzq_type", 0, Plain)                                                                           \
    X(DriveName, Text, "ZQFdrive_name", 101, Plain)                                                                    \
    X(GroupName, Text, "ZQFgroup_name", 101, Plain)                                                                    \
    X(DriveDef, YesNo, "ZQFdrive_def", 0, Plain)

struct tagSJxZqdDef {
    ZRL_ZQDDEF_COLUMNS(ZRL_COLUMN_MEMBER)
    ZRL_ZQDDEF_COLUMNS(ZRL_COLUMN_FLAG)
};

class ZRL_EXPORT SJxZqdDef : public SJxSearchTable<tagSJxZqdDef> {
public:
    SJxZqdDef();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxZqdDef(LONG32& result, const tagSJxZqdDef* criteria);
    ~SJxZqdDef() override;

    ZRL_ZQDDEF_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

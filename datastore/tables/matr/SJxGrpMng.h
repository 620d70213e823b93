// SJxGrpMng: TB_GRPMNG (material database), the registered groups of bend data (type 0) and of Z-bend data
// (type 1): one row per group name and type, in name order. The bend-data and Z-bend pages register new
// groups here; the unfold page lists them.
#pragma once

#include "datastore/core/SJxSearchTable.h"
#include "datastore/core/TableColumns.h"

#define ZRL_GRPMNG_COLUMNS(X)                                                                                          \
    X(GroupName, Text, "GPMgroup_name", 129, Plain)                                                                    \
    X(GroupType, Int16, "GPMgroup_type", 0, Plain)

struct tagSJxGrpMng {
    ZRL_GRPMNG_COLUMNS(ZRL_COLUMN_MEMBER)
    ZRL_GRPMNG_COLUMNS(ZRL_COLUMN_FLAG)
};

class ZRL_EXPORT SJxGrpMng : public SJxSearchTable<tagSJxGrpMng> {
public:
    SJxGrpMng();
    // Opens at once: `Open(*criteria)` when given, else `Open()`; the result goes to `result`.
    SJxGrpMng(LONG32& result, const tagSJxGrpMng* criteria);
    ~SJxGrpMng() override;

    ZRL_GRPMNG_COLUMNS(ZRL_COLUMN_DECLARE)
    // 1 when a group of that name and type is registered in this object's database file, else 0 (also when
    // the file cannot be read); this object is not touched.
    LONG32 IsExistGroupName(const zrl::WStr& name, const std::int16_t& type) const;

    static const zrl::db::TableDef& Table();
};

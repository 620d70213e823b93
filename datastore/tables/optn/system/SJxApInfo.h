// SJxApInfo: the one row of TB_APINFO (options database), the application information the unfold conditions
// hold with the other settings of a run: the product name and the version of the settings it was written by.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_APINFO_COLUMNS(X)                                                                                          \
    X(AppName, Text, "APIapp_name", 61, Plain)                                                                         \
    X(AppVersion, Text, "APIapp_version", 21, Plain)

struct tagSJxApInfo {
    ZRL_APINFO_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxApInfo : public SJxOptionRow<tagSJxApInfo> {
public:
    SJxApInfo();
    ~SJxApInfo() override;

    ZRL_APINFO_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

// SJxOptSys: the one row of TB_OPTSYS (options database), the version text of the options database. The
// part before the first "." is the major version: "16" is the current layout, "11" to "15" name the older
// layouts the database migrator converts. A NULL version reads as the empty text, which names no version.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_OPTSYS_COLUMNS(X) X(DBVersion, Text, "OPSdb_version", 21, Plain)

struct tagSJxOptSys {
    ZRL_OPTSYS_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxOptSys : public SJxOptionRow<tagSJxOptSys> {
public:
    SJxOptSys();
    ~SJxOptSys() override;

    ZRL_OPTSYS_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

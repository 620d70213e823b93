// SJxStsGrp: TB_STSGRP (options database), one row per grouping key of the steel analysis output: whether
// the output is grouped by that key.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_STSGRP_COLUMNS(X)                                                                                          \
    X(KeyNo, Int16, "STGkey_no", 0, Plain)                                                                             \
    X(KeyUse, YesNo, "STGkey_use", 0, Plain)

struct tagSJxStsGrp {
    ZRL_STSGRP_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxStsGrp : public SJxOptionRow<tagSJxStsGrp> {
public:
    SJxStsGrp();
    ~SJxStsGrp() override;

    ZRL_STSGRP_COLUMNS(ZRL_COLUMN_DECLARE)

    using SJxOptionRow<tagSJxStsGrp>::Open;
    // The row of one grouping key number, "SELECT * FROM TB_STSGRP WHERE STGkey_no = n"; -1 or -2 when there is none.
    LONG32 Open(const std::int16_t& keyNo);
    LONG32 SerchRecord();
    LONG32 SerchRecord(const std::int16_t& keyNo);
    // Appends a row of the record's values; the caller commits.
    LONG32 AddRecord(const tagSJxStsGrp& record);

    static const zrl::db::TableDef& Table();
};

// SJxStsSbk: the one row of TB_STSSBK (options database), the last state of the angle-steel setback
// command's page: the setback type (0 "Slant1", 1 "One Side1", 2 "One Side2", 3 "Slant2", 4 "One Side3"),
// the flip and the angle compensation.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_STSSBK_COLUMNS(X)                                                                                          \
    X(SetbackType, Int16, "SSBsetback_type", 0, Plain)                                                                 \
    X(Flip, YesNo, "SSBflip", 0, Plain)                                                                                \
    X(AngleCompensation, Double, "SSBangle_compensation", 0, Plain)

struct tagSJxStsSbk {
    ZRL_STSSBK_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxStsSbk : public SJxOptionRow<tagSJxStsSbk> {
public:
    SJxStsSbk();
    ~SJxStsSbk() override;

    ZRL_STSSBK_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

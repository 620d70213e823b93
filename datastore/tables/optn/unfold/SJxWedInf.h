// SJxWedInf: the one row of TB_WEDINF (options database), the limit value of weld points, a length in
// millimetres.
#pragma once

#include "datastore/core/SJxOptionRow.h"
#include "datastore/core/TableColumns.h"

#define ZRL_WEDINF_COLUMNS(X) X(PointLimitValue, Double, "PointLimitValue", 0, Plain)

struct tagSJxWedInf {
    ZRL_WEDINF_COLUMNS(ZRL_COLUMN_MEMBER)
};

class ZRL_EXPORT SJxWedInf : public SJxOptionRow<tagSJxWedInf> {
public:
    SJxWedInf();
    ~SJxWedInf() override;

    ZRL_WEDINF_COLUMNS(ZRL_COLUMN_DECLARE)

    static const zrl::db::TableDef& Table();
};

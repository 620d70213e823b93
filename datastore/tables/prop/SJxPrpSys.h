// SJxPrpSys: the one row of TB_PRPSYS (property database), the layout version of Zorlent_prop.mdb; the database
// migrator and the import checks read it.
#pragma once

#include "datastore/core/SJxVersionRow.h"

struct tagSJxPrpSys {
    WCHAR DBVersion[21];
};

class ZRL_EXPORT SJxPrpSys : public SJxVersionRow<tagSJxPrpSys> {
public:
    SJxPrpSys();
    ~SJxPrpSys() override;

    static const zrl::db::TableDef& Table();
};

// SJxMckSys: the one row of TB_MCKSYS (check-rule database), the layout version of Zorlent_mchk.mdb; the database
// migrator and the import checks read it.
#pragma once

#include "datastore/core/SJxVersionRow.h"

struct tagSJxMckSys {
    WCHAR DBVersion[21];
};

class ZRL_EXPORT SJxMckSys : public SJxVersionRow<tagSJxMckSys> {
public:
    SJxMckSys();
    ~SJxMckSys() override;

    static const zrl::db::TableDef& Table();
};

// SJxMatSys: the one row of TB_MATSYS (material database), the layout version of Zorlent_matr.mdb; the database
// migrator and the import checks read it.
#pragma once

#include "datastore/core/SJxVersionRow.h"

struct tagSJxMatSys {
    WCHAR DBVersion[21];
};

class ZRL_EXPORT SJxMatSys : public SJxVersionRow<tagSJxMatSys> {
public:
    SJxMatSys();
    ~SJxMatSys() override;

    static const zrl::db::TableDef& Table();
};

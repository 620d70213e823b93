// SJxCtlSys: the one row of TB_CTLSYS (tool database), the layout version of Zorlent_tool.mdb; the database migrator
// and the import checks read it.
#pragma once

#include "datastore/core/SJxVersionRow.h"

struct tagSJxCtlSys {
    WCHAR DBVersion[21];
};

class ZRL_EXPORT SJxCtlSys : public SJxVersionRow<tagSJxCtlSys> {
public:
    SJxCtlSys();
    ~SJxCtlSys() override;

    static const zrl::db::TableDef& Table();
};

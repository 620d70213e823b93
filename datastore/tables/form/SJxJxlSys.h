// SJxJxlSys: the one row of TB_JXLSYS (forming-tool database), the layout version of Zorlent_form.mdb; the database
// migrator and the import checks read it.
#pragma once

#include "datastore/core/SJxVersionRow.h"

struct tagSJxJxlSys {
    WCHAR DBVersion[21];
};

class ZRL_EXPORT SJxJxlSys : public SJxVersionRow<tagSJxJxlSys> {
public:
    SJxJxlSys();
    ~SJxJxlSys() override;

    // The layout version this library is built for, "16.0.0.1", whatever the file holds; needs no open
    // object.
    static zrl::WStr GetDBApiVersion();

    static const zrl::db::TableDef& Table();
};

#include "datastore/tables/form/SJxFrmStdOld.h"

#include "datastore/tables/form/FrmStdColumns.h"

using zrl::db::ColType;
using zrl::db::Search;

const zrl::db::TableDef& SJxFrmStd_v11::Table() {
    using R = tagSJxFrmStd_v11;
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<R>(zrl::db::DbFile::Form, "TB_FRMSTD") ZRL_FRMSTD_COLUMNS_1_30.build();
    return def;
}

const zrl::db::TableDef& SJxFrmStd_v12::Table() {
    using R = tagSJxFrmStd_v12;
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<R>(zrl::db::DbFile::Form, "TB_FRMSTD") ZRL_FRMSTD_COLUMNS_1_30 ZRL_FRMSTD_COLUMNS_31_32
            // Three texts and a number no operation reads (written empty and 0), then the packed flags.
            .column("FMSv12_text1", ColType::Text, 101)
            .column("FMSv12_text2", ColType::Text, 101)
            .column("FMSv12_text3", ColType::Text, 101)
            .column("FMSv12_number", ColType::Int32)
            .column("FMSv12_flags", ColType::Int32)
            .build();
    return def;
}

const zrl::db::TableDef& SJxFrmStd_v13::Table() {
    using R = tagSJxFrmStd_v13;
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<R>(zrl::db::DbFile::Form, "TB_FRMSTD")
            ZRL_FRMSTD_COLUMNS_1_30 ZRL_FRMSTD_COLUMNS_31_32 ZRL_FRMSTD_COLUMNS_33_34.build();
    return def;
}

#define ZRL_FRMSTD_OLD_LAYOUT_DEFINE(Class)                                                                            \
    Class::Class() : SJxFrmStdRows(Table()) {}                                                                         \
    Class::Class(LONG32& result, const tag##Class* criteria) : Class() {                                               \
        result = criteria ? Open(*criteria, 1, 1) : Open(1, 1);                                                        \
    }                                                                                                                  \
    Class::~Class() = default;

ZRL_FRMSTD_OLD_LAYOUT_DEFINE(SJxFrmStd_v11)
ZRL_FRMSTD_OLD_LAYOUT_DEFINE(SJxFrmStd_v12)
ZRL_FRMSTD_OLD_LAYOUT_DEFINE(SJxFrmStd_v13)

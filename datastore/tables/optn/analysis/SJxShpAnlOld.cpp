#include "datastore/tables/optn/analysis/SJxShpAnlOld.h"

using zrl::db::ColType;
using zrl::db::DbFile;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

namespace {
// The width of the text column that the older layouts bind and never read.
constexpr std::uint16_t kUnusedTextChars = 101;
} // namespace

// --- SJxShpAnl_v11 --------------------------------------------------------------------------------------------

#define ZRL_COLUMN_CLASS SJxShpAnl_v11
#define ZRL_COLUMN_RECORD tagSJxShpAnl_v11

const TableDef& SJxShpAnl_v11::Table() {
    static const TableDef def =
        TableBuilder<tagSJxShpAnl_v11>(DbFile::Optn, "TB_SHPANL") ZRL_SHPANL_COMMON_COLUMNS(ZRL_COLUMN_BUILD)
            .column("UnusedText", ColType::Text, kUnusedTextChars)
            .column("UnusedLong", ColType::Int32) ZRL_SHPANL_DEL_RESERVED_COLUMN(ZRL_COLUMN_BUILD)
            .build();
    return def;
}

SJxShpAnl_v11::SJxShpAnl_v11() : SJxOptionRow(Table()) {}
SJxShpAnl_v11::~SJxShpAnl_v11() = default;

ZRL_SHPANL_COMMON_COLUMNS(ZRL_COLUMN_DEFINE)
ZRL_SHPANL_DEL_RESERVED_COLUMN(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

// --- SJxShpAnl_v13 --------------------------------------------------------------------------------------------

#define ZRL_COLUMN_CLASS SJxShpAnl_v13
#define ZRL_COLUMN_RECORD tagSJxShpAnl_v13

const TableDef& SJxShpAnl_v13::Table() {
    static const TableDef def =
        TableBuilder<tagSJxShpAnl_v13>(DbFile::Optn, "TB_SHPANL") ZRL_SHPANL_COMMON_COLUMNS(ZRL_COLUMN_BUILD)
            ZRL_SHPANL_DEL_RESERVED_COLUMN(ZRL_COLUMN_BUILD) ZRL_SHPANL_AUTO_DEVIDE_COLUMN(ZRL_COLUMN_BUILD)
                .column("UnusedText", ColType::Text, kUnusedTextChars)
                    ZRL_SHPANL_PROCESS_SUPPRESS_COLUMN(ZRL_COLUMN_BUILD)
                .build();
    return def;
}

SJxShpAnl_v13::SJxShpAnl_v13() : SJxOptionRow(Table()) {}
SJxShpAnl_v13::~SJxShpAnl_v13() = default;

ZRL_SHPANL_V13_MEMBERS(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

// --- SJxShpAnl_v14 --------------------------------------------------------------------------------------------

#define ZRL_COLUMN_CLASS SJxShpAnl_v14
#define ZRL_COLUMN_RECORD tagSJxShpAnl_v14

const TableDef& SJxShpAnl_v14::Table() {
    static const TableDef def =
        TableBuilder<tagSJxShpAnl_v14>(DbFile::Optn, "TB_SHPANL") ZRL_SHPANL_V13_MEMBERS(ZRL_COLUMN_BUILD)
            .column("UnusedText", ColType::Text, kUnusedTextChars) ZRL_SHPANL_CROSS_SECTION_COLUMN(ZRL_COLUMN_BUILD)
            .build();
    return def;
}

SJxShpAnl_v14::SJxShpAnl_v14() : SJxOptionRow(Table()) {}
SJxShpAnl_v14::~SJxShpAnl_v14() = default;

ZRL_SHPANL_V14_MEMBERS(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

// --- SJxShpAnl_v15 --------------------------------------------------------------------------------------------

#define ZRL_COLUMN_CLASS SJxShpAnl_v15
#define ZRL_COLUMN_RECORD tagSJxShpAnl_v15

const TableDef& SJxShpAnl_v15::Table() {
    static const TableDef def =
        TableBuilder<tagSJxShpAnl_v15>(DbFile::Optn, "TB_SHPANL") ZRL_SHPANL_V14_MEMBERS(ZRL_COLUMN_BUILD).build();
    return def;
}

SJxShpAnl_v15::SJxShpAnl_v15() : SJxOptionRow(Table()) {}
SJxShpAnl_v15::~SJxShpAnl_v15() = default;

ZRL_SHPANL_V14_MEMBERS(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

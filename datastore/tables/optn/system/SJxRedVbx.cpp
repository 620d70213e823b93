#include "datastore/tables/optn/system/SJxRedVbx.h"

#include "datastore/core/TableRegistry.h"

using zrl::db::ColType;
using zrl::db::DbFile;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

// --- SJxRedVbx ------------------------------------------------------------------------------------------------

#define ZRL_COLUMN_CLASS SJxRedVbx
#define ZRL_COLUMN_RECORD tagSJxRedVbx

const TableDef& SJxRedVbx::Table() {
    static const TableDef def =
        TableBuilder<tagSJxRedVbx>(DbFile::Optn, "TB_REDVBX") ZRL_REDVBX_COLUMNS(ZRL_COLUMN_BUILD).build();
    return def;
}

SJxRedVbx::SJxRedVbx() : SJxOptionRow(Table()) {}
SJxRedVbx::~SJxRedVbx() = default;

ZRL_REDVBX_COLUMNS(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

// --- SJxRedVbx_v12 --------------------------------------------------------------------------------------------

#define ZRL_COLUMN_CLASS SJxRedVbx_v12
#define ZRL_COLUMN_RECORD tagSJxRedVbx_v12

const TableDef& SJxRedVbx_v12::Table() {
    static const TableDef def =
        TableBuilder<tagSJxRedVbx_v12>(DbFile::Optn, "TB_REDVBX") ZRL_REDVBX_V12_COLUMNS(ZRL_COLUMN_BUILD).build();
    return def;
}

SJxRedVbx_v12::SJxRedVbx_v12() : SJxOptionRow(Table()) {}
SJxRedVbx_v12::~SJxRedVbx_v12() = default;

ZRL_REDVBX_V12_COLUMNS(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

// --- SJxRedVbx_v13 --------------------------------------------------------------------------------------------

#define ZRL_COLUMN_CLASS SJxRedVbx_v13
#define ZRL_COLUMN_RECORD tagSJxRedVbx_v13

const TableDef& SJxRedVbx_v13::Table() {
    static const TableDef def = TableBuilder<tagSJxRedVbx_v13>(DbFile::Optn, "TB_REDVBX")
                                    ZRL_REDVBX_V12_COLUMNS(ZRL_COLUMN_BUILD) ZRL_REDVBX_MATE_COLUMNS(ZRL_COLUMN_BUILD)
                                        .column("Unused9", ColType::Int32)
                                        .column("Unused10", ColType::Double)
                                            ZRL_REDVBX_PROPERTY_COLUMNS(ZRL_COLUMN_BUILD)
                                        .build();
    return def;
}

SJxRedVbx_v13::SJxRedVbx_v13() : SJxOptionRow(Table()) {}
SJxRedVbx_v13::~SJxRedVbx_v13() = default;

ZRL_REDVBX_V12_COLUMNS(ZRL_COLUMN_DEFINE)
ZRL_REDVBX_MATE_COLUMNS(ZRL_COLUMN_DEFINE)
ZRL_REDVBX_PROPERTY_COLUMNS(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

namespace {
// The inner radius referred to and entered the first way, no value; bend-line forms restored, changed parts
// not saved, no folder of its own; mate relationships kept; no comment property.
std::vector<zrl::db::SeedRow> RedVbxSeed() {
    return {{0, 0, 0.0, 0, 0, u"", 1, 0, u""}};
}
const zrl::db::TableRegistration kRegistration{&SJxRedVbx::Table, &RedVbxSeed};
} // namespace

#include "datastore/tables/optn/system/SJxMcr.h"

#include "datastore/core/TableRegistry.h"

using zrl::db::DbFile;
using zrl::db::SeedRow;
using zrl::db::TableBuilder;
using zrl::db::TableDef;
using zrl::db::TableRegistration;

#define ZRL_COLUMN_CLASS SJxMcrAst
#define ZRL_COLUMN_RECORD tagSJxMcrAst

const TableDef& SJxMcrAst::Table() {
    static const TableDef def =
        TableBuilder<tagSJxMcrAst>(DbFile::Optn, "TB_MCRAST") ZRL_MCRAST_COLUMNS(ZRL_COLUMN_BUILD).build();
    return def;
}

SJxMcrAst::SJxMcrAst() : SJxOptionRow(Table()) {}
SJxMcrAst::~SJxMcrAst() = default;

ZRL_MCRAST_COLUMNS(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

#define ZRL_COLUMN_CLASS SJxMcrAsy
#define ZRL_COLUMN_RECORD tagSJxMcrAsy

const TableDef& SJxMcrAsy::Table() {
    static const TableDef def =
        TableBuilder<tagSJxMcrAsy>(DbFile::Optn, "TB_MCRASY") ZRL_MCRASY_COLUMNS(ZRL_COLUMN_BUILD).build();
    return def;
}

SJxMcrAsy::SJxMcrAsy() : SJxOptionRow(Table()) {}
SJxMcrAsy::~SJxMcrAsy() = default;

ZRL_MCRASY_COLUMNS(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

#define ZRL_COLUMN_CLASS SJxMcrDab
#define ZRL_COLUMN_RECORD tagSJxMcrDab

const TableDef& SJxMcrDab::Table() {
    static const TableDef def =
        TableBuilder<tagSJxMcrDab>(DbFile::Optn, "TB_MCRDAB") ZRL_MCRDAB_COLUMNS(ZRL_COLUMN_BUILD).build();
    return def;
}

SJxMcrDab::SJxMcrDab() : SJxOptionRow(Table()) {}
SJxMcrDab::~SJxMcrDab() = default;

ZRL_MCRDAB_COLUMNS(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

#define ZRL_COLUMN_CLASS SJxMcrJtb
#define ZRL_COLUMN_RECORD tagSJxMcrJtb

const TableDef& SJxMcrJtb::Table() {
    static const TableDef def =
        TableBuilder<tagSJxMcrJtb>(DbFile::Optn, "TB_MCRJTB") ZRL_MCRJTB_COLUMNS(ZRL_COLUMN_BUILD).build();
    return def;
}

SJxMcrJtb::SJxMcrJtb() : SJxOptionRow(Table()) {}
SJxMcrJtb::~SJxMcrJtb() = default;

ZRL_MCRJTB_COLUMNS(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

#define ZRL_COLUMN_CLASS SJxMcrNcb
#define ZRL_COLUMN_RECORD tagSJxMcrNcb

const TableDef& SJxMcrNcb::Table() {
    static const TableDef def =
        TableBuilder<tagSJxMcrNcb>(DbFile::Optn, "TB_MCRNCB") ZRL_MCRNCB_COLUMNS(ZRL_COLUMN_BUILD).build();
    return def;
}

SJxMcrNcb::SJxMcrNcb() : SJxOptionRow(Table()) {}
SJxMcrNcb::~SJxMcrNcb() = default;

ZRL_MCRNCB_COLUMNS(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

#define ZRL_COLUMN_CLASS SJxMcrStr
#define ZRL_COLUMN_RECORD tagSJxMcrStr

const TableDef& SJxMcrStr::Table() {
    static const TableDef def =
        TableBuilder<tagSJxMcrStr>(DbFile::Optn, "TB_MCRSTR") ZRL_MCRSTR_COLUMNS(ZRL_COLUMN_BUILD).build();
    return def;
}

SJxMcrStr::SJxMcrStr() : SJxOptionRow(Table()) {}
SJxMcrStr::~SJxMcrStr() = default;

ZRL_MCRSTR_COLUMNS(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

#define ZRL_COLUMN_CLASS SJxMcrUtc
#define ZRL_COLUMN_RECORD tagSJxMcrUtc

const TableDef& SJxMcrUtc::Table() {
    static const TableDef def =
        TableBuilder<tagSJxMcrUtc>(DbFile::Optn, "TB_MCRUTC") ZRL_MCRUTC_COLUMNS(ZRL_COLUMN_BUILD).build();
    return def;
}

SJxMcrUtc::SJxMcrUtc() : SJxOptionRow(Table()) {}
SJxMcrUtc::~SJxMcrUtc() = default;

ZRL_MCRUTC_COLUMNS(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

#define ZRL_COLUMN_CLASS SJxMcrAst_v12
#define ZRL_COLUMN_RECORD tagSJxMcrAst_v12

const TableDef& SJxMcrAst_v12::Table() {
    static const TableDef def = TableBuilder<tagSJxMcrAst_v12>(DbFile::Optn, "TB_MCRAST")
                                    ZRL_MCRAST_V12_COLUMNS(ZRL_COLUMN_BUILD)
                                        .readsLeadingColumns()
                                        .build();
    return def;
}

SJxMcrAst_v12::SJxMcrAst_v12() : SJxOptionRow(Table()) {}
SJxMcrAst_v12::~SJxMcrAst_v12() = default;

ZRL_MCRAST_V12_COLUMNS(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

#define ZRL_COLUMN_CLASS SJxMcrDab_v15
#define ZRL_COLUMN_RECORD tagSJxMcrDab_v15

const TableDef& SJxMcrDab_v15::Table() {
    static const TableDef def = TableBuilder<tagSJxMcrDab_v15>(DbFile::Optn, "TB_MCRDAB")
                                    ZRL_MCRDAB_V15_COLUMNS(ZRL_COLUMN_BUILD)
                                        .readsLeadingColumns()
                                        .build();
    return def;
}

SJxMcrDab_v15::SJxMcrDab_v15() : SJxOptionRow(Table()) {}
SJxMcrDab_v15::~SJxMcrDab_v15() = default;

ZRL_MCRDAB_V15_COLUMNS(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

#define ZRL_COLUMN_CLASS SJxMcrJtb_v15
#define ZRL_COLUMN_RECORD tagSJxMcrJtb_v15

const TableDef& SJxMcrJtb_v15::Table() {
    static const TableDef def = TableBuilder<tagSJxMcrJtb_v15>(DbFile::Optn, "TB_MCRJTB")
                                    ZRL_MCRJTB_V15_COLUMNS(ZRL_COLUMN_BUILD)
                                        .readsLeadingColumns()
                                        .build();
    return def;
}

SJxMcrJtb_v15::SJxMcrJtb_v15() : SJxOptionRow(Table()) {}
SJxMcrJtb_v15::~SJxMcrJtb_v15() = default;

ZRL_MCRJTB_V15_COLUMNS(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

namespace {

// Tabs 0.2 mm clear, 5 mm deep, two of 10 mm, 10 mm from the edges, previewed.
std::vector<SeedRow> McrAstSeed() {
    return {{0.2, 5.0, 10.0, 0, 2, 10.0, 10.0, 1}};
}
const TableRegistration kMcrAst{&SJxMcrAst::Table, &McrAstSeed};

// Solid bodies that are visible, named after the bodies with "-" between, references kept.
std::vector<SeedRow> McrAsySeed() {
    return {{0, 1, u"-", 1, 0, 1}};
}
const TableRegistration kMcrAsy{&SJxMcrAsy::Table, &McrAsySeed};

// A 0.5 mm gap, 10 mm wide, 5 mm from the left and the top, no boring hole.
std::vector<SeedRow> McrDabSeed() {
    return {{0.5, 10.0, 5.0, 5.0, 0}};
}
const TableRegistration kMcrDab{&SJxMcrDab::Table, &McrDabSeed};

// One side, 0.2 mm clear, tabs 10 mm wide and 5 mm deep.
std::vector<SeedRow> McrJtbSeed() {
    return {{0, 0.2, 0, 10.0, 5.0}};
}
const TableRegistration kMcrJtb{&SJxMcrJtb::Table, &McrJtbSeed};

// The first combination type at 1 mm.
std::vector<SeedRow> McrNcbSeed() {
    return {{0, 1.0}};
}
const TableRegistration kMcrNcb{&SJxMcrNcb::Table, &McrNcbSeed};

// Square, the first extension type.
std::vector<SeedRow> McrStrSeed() {
    return {{90.0, 0}};
}
const TableRegistration kMcrStr{&SJxMcrStr::Table, &McrStrSeed};

// No deduction, joints 10 mm long and 2 mm wide, slits 0.5 mm wide.
std::vector<SeedRow> McrUtcSeed() {
    return {{0.0, 10.0, 2.0, 0, 0, 0.5}};
}
const TableRegistration kMcrUtc{&SJxMcrUtc::Table, &McrUtcSeed};

} // namespace

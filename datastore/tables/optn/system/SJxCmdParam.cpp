#include "datastore/tables/optn/system/SJxCmdParam.h"

#include "datastore/core/SeedColors.h"
#include "datastore/core/TableRegistry.h"

using zrl::db::DbFile;
using zrl::db::SeedRow;
using zrl::db::TableBuilder;
using zrl::db::TableDef;
using zrl::db::TableRegistration;

#define ZRL_COLUMN_CLASS SJxOtgDef
#define ZRL_COLUMN_RECORD tagSJxOtgDef

const TableDef& SJxOtgDef::Table() {
    static const TableDef def =
        TableBuilder<tagSJxOtgDef>(DbFile::Optn, "TB_OTGDEF") ZRL_OTGDEF_COLUMNS(ZRL_COLUMN_BUILD).build();
    return def;
}

SJxOtgDef::SJxOtgDef() : SJxOptionRow(Table()) {}
SJxOtgDef::~SJxOtgDef() = default;

ZRL_OTGDEF_COLUMNS(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

#define ZRL_COLUMN_CLASS SJxOtgMak
#define ZRL_COLUMN_RECORD tagSJxOtgMak

const TableDef& SJxOtgMak::Table() {
    static const TableDef def =
        TableBuilder<tagSJxOtgMak>(DbFile::Optn, "TB_OTGMAK") ZRL_OTGMAK_COLUMNS(ZRL_COLUMN_BUILD).build();
    return def;
}

SJxOtgMak::SJxOtgMak() : SJxOptionRow(Table()) {}
SJxOtgMak::~SJxOtgMak() = default;

ZRL_OTGMAK_COLUMNS(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

#define ZRL_COLUMN_CLASS SJxRetBnd
#define ZRL_COLUMN_RECORD tagSJxRetBnd

const TableDef& SJxRetBnd::Table() {
    static const TableDef def =
        TableBuilder<tagSJxRetBnd>(DbFile::Optn, "TB_RETBND") ZRL_RETBND_COLUMNS(ZRL_COLUMN_BUILD).build();
    return def;
}

SJxRetBnd::SJxRetBnd() : SJxOptionRow(Table()) {}
SJxRetBnd::~SJxRetBnd() = default;

ZRL_RETBND_COLUMNS(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

#define ZRL_COLUMN_CLASS SJxMdlStr
#define ZRL_COLUMN_RECORD tagSJxMdlStr

const TableDef& SJxMdlStr::Table() {
    static const TableDef def =
        TableBuilder<tagSJxMdlStr>(DbFile::Optn, "TB_MDLSTR") ZRL_MDLSTR_COLUMNS(ZRL_COLUMN_BUILD).build();
    return def;
}

SJxMdlStr::SJxMdlStr() : SJxOptionRow(Table()) {}
SJxMdlStr::~SJxMdlStr() = default;

ZRL_MDLSTR_COLUMNS(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

#define ZRL_COLUMN_CLASS SJxRefLin
#define ZRL_COLUMN_RECORD tagSJxRefLin

const TableDef& SJxRefLin::Table() {
    static const TableDef def =
        TableBuilder<tagSJxRefLin>(DbFile::Optn, "TB_REFLIN") ZRL_REFLIN_COLUMNS(ZRL_COLUMN_BUILD).build();
    return def;
}

SJxRefLin::SJxRefLin() : SJxOptionRow(Table()) {}
SJxRefLin::~SJxRefLin() = default;

ZRL_REFLIN_COLUMNS(ZRL_COLUMN_DEFINE)

LONG32 SJxRefLin::AddRecord(const tagSJxRefLin& record) {
    return AddFromRecord(record);
}

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

#define ZRL_COLUMN_CLASS SJxRefLin_v15
#define ZRL_COLUMN_RECORD tagSJxRefLin_v15

const TableDef& SJxRefLin_v15::Table() {
    static const TableDef def = TableBuilder<tagSJxRefLin_v15>(DbFile::Optn, "TB_REFLIN")
                                    ZRL_REFLIN_V15_COLUMNS(ZRL_COLUMN_BUILD)
                                        .readsLeadingColumns()
                                        .build();
    return def;
}

SJxRefLin_v15::SJxRefLin_v15() : SJxOptionRow(Table()) {}
SJxRefLin_v15::~SJxRefLin_v15() = default;

ZRL_REFLIN_V15_COLUMNS(ZRL_COLUMN_DEFINE)

LONG32 SJxRefLin_v15::AddRecord(const tagSJxRefLin_v15& record) {
    return AddFromRecord(record);
}

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD

namespace {

namespace seed = zrl::db::seed;

// Views 0.1 mm apart are joined, with geometric relations and merged points; the solid is not made
// automatically.
std::vector<SeedRow> OtgDefSeed() {
    return {{0.1, 1, 1, 10.0, 0, 0}};
}
const TableRegistration kOtgDef{&SJxOtgDef::Table, &OtgDefSeed};

// A solid body, merged, with the first operation; no inclined faces; thin extrusions and cuts 1 mm thick
// and 10 mm deep.
std::vector<SeedRow> OtgMakSeed() {
    return {{0, 1, 0, 0, 1.0, 10.0, 1.0, 10.0, 10.0}};
}
const TableRegistration kOtgMak{&SJxOtgMak::Table, &OtgMakSeed};

// A red punch, a dark grey centre plate and a light grey machine, the body half transparent, everything
// shown, a work width of 1000 mm.
std::vector<SeedRow> RetBndSeed() {
    return {{seed::kRed, seed::kDarkGrey, seed::kLightGrey, 0.5, 1, 1, 1, 0, 0, 1000.0}};
}
const TableRegistration kRetBnd{&SJxRetBnd::Table, &RetBndSeed};

// One side stretched by 10 mm, the first kind of stretch.
std::vector<SeedRow> MdlStrSeed() {
    return {{0, 10.0, 0}};
}
const TableRegistration kMdlStr{&SJxMdlStr::Table, &MdlStrSeed};

// Straight reference lines divided every 100 mm, not projected onto bends, no gap.
std::vector<SeedRow> RefLinSeed() {
    return {{0, 100.0, 0, 0.0}};
}
const TableRegistration kRefLin{&SJxRefLin::Table, &RefLinSeed};

} // namespace

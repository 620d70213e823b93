#include "datastore/tables/mchk/SJxDimRes.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxDimRes
#define ZRL_COLUMN_RECORD tagSJxDimRes

const zrl::db::TableDef& SJxDimRes::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxDimRes>(zrl::db::DbFile::Mchk, "TB_DIMRES")
                                             ZRL_DIMRES_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxDimRes::SJxDimRes() : SJxOptionRow(Table()) {}
SJxDimRes::~SJxDimRes() = default;

ZRL_DIMRES_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// Short labels of the dimensions: t thickness, ir inner radius, L1 to L6 distances, W, h, H, D, S widths,
// heights and sizes, Hf/Df/Lf/Ds of formings, Ws/Ls of slits, Rt/Rd ratios.
std::vector<zrl::db::SeedRow> DimResSeed() {
    return {{u"t",  u"ir", u"L1", u"L2", u"L3", u"L4", u"W",  u"h",  u"H",  u"D", u"S",
             u"Hf", u"Df", u"Ws", u"Ls", u"L5", u"L6", u"Rt", u"Rd", u"Lf", u"Ds"}};
}
const zrl::db::TableRegistration kRegistration{&SJxDimRes::Table, &DimResSeed};
} // namespace

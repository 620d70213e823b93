#include "datastore/tables/optn/drawing/SJxAutDim.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxAutDim
#define ZRL_COLUMN_RECORD tagSJxAutDim

const zrl::db::TableDef& SJxAutDim::Table() {
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<tagSJxAutDim>(zrl::db::DbFile::Optn, "TB_AUTDIM") ZRL_AUTDIM_COLUMNS_V11(ZRL_COLUMN_BUILD)
            ZRL_AUTDIM_COLUMN_SLANT(ZRL_COLUMN_BUILD) ZRL_AUTDIM_COLUMN_BENDLINES(ZRL_COLUMN_BUILD)
                ZRL_AUTDIM_COLUMN_TRUEVIEW(ZRL_COLUMN_BUILD)
                    .build();
    return def;
}

SJxAutDim::SJxAutDim() : SJxAutDimRow(Table()) {}
SJxAutDim::~SJxAutDim() = default;

ZRL_AUTDIM_COLUMNS_V11(ZRL_COLUMN_DEFINE)
ZRL_AUTDIM_COLUMN_SLANT(ZRL_COLUMN_DEFINE)
ZRL_AUTDIM_COLUMN_BENDLINES(ZRL_COLUMN_DEFINE)
ZRL_AUTDIM_COLUMN_TRUEVIEW(ZRL_COLUMN_DEFINE)

namespace {
// The delivered row: the flange dimensions measured outside, slant flanges by their height, nothing added.
std::vector<zrl::db::SeedRow> AutDimSeed() {
    return {{ZRL_AUTDIM_COLUMNS_V11(ZRL_COLUMN_SEED) ZRL_AUTDIM_COLUMN_SLANT(ZRL_COLUMN_SEED)
                 ZRL_AUTDIM_COLUMN_BENDLINES(ZRL_COLUMN_SEED) ZRL_AUTDIM_COLUMN_TRUEVIEW(ZRL_COLUMN_SEED)}};
}
const zrl::db::TableRegistration kRegistration{&SJxAutDim::Table, &AutDimSeed};
} // namespace

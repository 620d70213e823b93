#include "datastore/tables/optn/batch/SJxBatOpt.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxBatOpt
#define ZRL_COLUMN_RECORD tagSJxBatOpt

const zrl::db::TableDef& SJxBatOpt::Table() {
    // The comment column holds 50 characters; its record field is wider.
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxBatOpt>(zrl::db::DbFile::Optn, "TB_BATOPT")
                                             ZRL_BATOPT_COLUMNS_V12(ZRL_COLUMN_BUILD)
                                                 ZRL_BATOPT_COLUMNS_V13(ZRL_COLUMN_BUILD)
                                                     .yesNo("BTOoutput_comment_vbx", &tagSJxBatOpt::OutputCommentVbx)
                                                     .text("BTOoutput_comment_str", &tagSJxBatOpt::OutputCommentStr, 51)
                                                     .build();
    return def;
}

SJxBatOpt::SJxBatOpt() : SJxBatOptRow(Table()) {}
SJxBatOpt::~SJxBatOpt() = default;

ZRL_BATOPT_COLUMNS_V12(ZRL_COLUMN_DEFINE)
ZRL_BATOPT_COLUMNS_V13(ZRL_COLUMN_DEFINE)
ZRL_BATOPT_COLUMNS_COMMENT(ZRL_COLUMN_DEFINE)

namespace {
// The delivered row: every output off, no folder, the unfold drawing in the part document.
std::vector<zrl::db::SeedRow> BatOptSeed() {
    return {{ZRL_BATOPT_COLUMNS_V12(ZRL_COLUMN_SEED) ZRL_BATOPT_COLUMNS_V13(ZRL_COLUMN_SEED)
                 ZRL_BATOPT_COLUMNS_COMMENT(ZRL_COLUMN_SEED)}};
}
const zrl::db::TableRegistration kRegistration{&SJxBatOpt::Table, &BatOptSeed};
} // namespace

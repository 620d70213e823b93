#include "datastore/tables/optn/image/SJxCrtPly.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxCrtPly
#define ZRL_COLUMN_RECORD tagSJxCrtPly

const zrl::db::TableDef& SJxCrtPly::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxCrtPly>(zrl::db::DbFile::Optn, "TB_CRTPLY")
                                             ZRL_CRTPLY_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxCrtPly::SJxCrtPly() : SJxOptionRow(Table()) {}
SJxCrtPly::~SJxCrtPly() = default;

LONG32 SJxCrtPly::AddRecord(const tagSJxCrtPly& record) {
    return AddFromRecord(record);
}

ZRL_CRTPLY_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// The delivered row: every option off, every number 0, every text empty.
std::vector<zrl::db::SeedRow> CrtplySeed() {
    return {{ZRL_CRTPLY_COLUMNS(ZRL_COLUMN_SEED)}};
}
const zrl::db::TableRegistration kRegistration{&SJxCrtPly::Table, &CrtplySeed};
} // namespace

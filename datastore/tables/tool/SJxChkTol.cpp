#include "datastore/tables/tool/SJxChkTol.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;

#define ZRL_COLUMN_CLASS SJxChkTol
#define ZRL_COLUMN_RECORD tagSJxChkTol

const zrl::db::TableDef& SJxChkTol::Table() {
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<tagSJxChkTol>(zrl::db::DbFile::Tool, "TB_CHKTOL", " ORDER BY CTLid ASC")
            ZRL_CHKTOL_COLUMNS(ZRL_COLUMN_BUILD_SEARCHED)
                .build();
    return def;
}

SJxChkTol::SJxChkTol() : SJxSearchTable(Table()) {}
SJxChkTol::SJxChkTol(LONG32& result, const tagSJxChkTol* criteria) : SJxSearchTable(Table(), result, criteria) {}
SJxChkTol::~SJxChkTol() = default;

ZRL_CHKTOL_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
const zrl::db::TableRegistration kRegistration{&SJxChkTol::Table};
} // namespace

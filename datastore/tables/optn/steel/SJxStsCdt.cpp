#include "datastore/tables/optn/steel/SJxStsCdt.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxStsCdt
#define ZRL_COLUMN_RECORD tagSJxStsCdt

const zrl::db::TableDef& SJxStsCdt::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxStsCdt>(zrl::db::DbFile::Optn, "TB_STSCDT")
                                             ZRL_STSCDT_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxStsCdt::SJxStsCdt() : SJxOptionRow(Table()) {}
SJxStsCdt::~SJxStsCdt() = default;

LONG32 SJxStsCdt::AddRecord(const tagSJxStsCdt& record) {
    return AddFromRecord(record);
}

ZRL_STSCDT_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// A fresh row: the host's default template on a custom sheet size, no dimensions, no output.
std::vector<zrl::db::SeedRow> StsCdtSeed() {
    return {{1, u"", 7, 0, 0, 0, 0, 0, 0, 0, u"", 0, u"", u"", 0}};
}
const zrl::db::TableRegistration kRegistration{&SJxStsCdt::Table, &StsCdtSeed};
} // namespace

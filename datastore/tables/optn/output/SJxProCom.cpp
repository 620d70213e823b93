#include "datastore/tables/optn/output/SJxProCom.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxProCom
#define ZRL_COLUMN_RECORD tagSJxProCom

const zrl::db::TableDef& SJxProCom::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxProCom>(zrl::db::DbFile::Optn, "TB_PROCOM")
                                             ZRL_PROCOM_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxProCom::SJxProCom() : SJxOptionRow(Table()) {}
SJxProCom::~SJxProCom() = default;

LONG32 SJxProCom::AddRecord(const tagSJxProCom& record) {
    return AddFromRecord(record);
}

ZRL_PROCOM_COLUMNS(ZRL_COLUMN_DEFINE)

#undef ZRL_COLUMN_CLASS
#undef ZRL_COLUMN_RECORD
#define ZRL_COLUMN_CLASS SJxProCom_v11
#define ZRL_COLUMN_RECORD tagSJxProCom_v11

const zrl::db::TableDef& SJxProCom_v11::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxProCom_v11>(zrl::db::DbFile::Optn, "TB_PROCOM")
                                             ZRL_PROCOM_COLUMNS_V11(ZRL_COLUMN_BUILD)
                                                 .readsLeadingColumns()
                                                 .build();
    return def;
}

SJxProCom_v11::SJxProCom_v11() : SJxOptionRow(Table()) {}
SJxProCom_v11::~SJxProCom_v11() = default;

ZRL_PROCOM_COLUMNS_V11(ZRL_COLUMN_DEFINE)

namespace {
// The delivered row: multiple hierarchies, no output, parts without attributes left out.
std::vector<zrl::db::SeedRow> ProComSeed() {
    return {{0, 0, 0, 0, 0, u"", 1}};
}
const zrl::db::TableRegistration kRegistration{&SJxProCom::Table, &ProComSeed};
} // namespace

#include "datastore/tables/optn/unfold/SJxPstAtd.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxPstAtd
#define ZRL_COLUMN_RECORD tagSJxPstAtd

const zrl::db::TableDef& SJxPstAtd::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxPstAtd>(zrl::db::DbFile::Optn, "TB_PSTATD")
                                             ZRL_PSTATD_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxPstAtd::SJxPstAtd() : SJxOptionRow(Table()) {}
SJxPstAtd::~SJxPstAtd() = default;

LONG32 SJxPstAtd::AddRecord(const tagSJxPstAtd& record) {
    return AddFromRecord(record);
}

ZRL_PSTATD_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
std::vector<zrl::db::SeedRow> PstAtdSeed() {
    return {{0, 0}};
}
const zrl::db::TableRegistration kRegistration{&SJxPstAtd::Table, &PstAtdSeed};
} // namespace

#include "datastore/SJxBndEdt.h"

#include "datastore/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxBndEdt
#define ZRL_COLUMN_RECORD tagSJxBndEdt

const zrl::db::TableDef& SJxBndEdt::Table() {
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<tagSJxBndEdt>(zrl::db::DbFile::Optn, "TB_BNDEDT") ZRL_BNDEDT_COLUMNS(ZRL_COLUMN_BUILD)
            .build();
    return def;
}

SJxBndEdt::SJxBndEdt() : SJxOptionRow(Table()) {}
SJxBndEdt::~SJxBndEdt() = default;

LONG32 SJxBndEdt::AddRecord(const tagSJxBndEdt& record) { return AddFromRecord(record); }

ZRL_BNDEDT_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
std::vector<zrl::db::SeedRow> BndEdtSeed() { return {{u"751", u"20,50,58,40,40,89,60,70,40,52,52"}}; }
const zrl::db::TableRegistration kRegistration{&SJxBndEdt::Table, &BndEdtSeed};
} // namespace

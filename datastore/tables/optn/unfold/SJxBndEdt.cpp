#include "datastore/tables/optn/unfold/SJxBndEdt.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxBndEdt
#define ZRL_COLUMN_RECORD tagSJxBndEdt

const zrl::db::TableDef& SJxBndEdt::Table() {
    // The columns hold 127 characters; the record's arrays one more.
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxBndEdt>(zrl::db::DbFile::Optn, "TB_BNDEDT")
                                             .text("BEDdialog_size", &tagSJxBndEdt::DialogSize, 128)
                                             .text("BEDcolumn_size", &tagSJxBndEdt::ColumnSize, 128)
                                             .build();
    return def;
}

SJxBndEdt::SJxBndEdt() : SJxOptionRow(Table()) {}
SJxBndEdt::~SJxBndEdt() = default;

LONG32 SJxBndEdt::AddRecord(const tagSJxBndEdt& record) {
    return AddFromRecord(record);
}

ZRL_BNDEDT_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
std::vector<zrl::db::SeedRow> BndEdtSeed() {
    return {{u"751", u"20,50,58,40,40,89,60,70,40,52,52"}};
}
const zrl::db::TableRegistration kRegistration{&SJxBndEdt::Table, &BndEdtSeed};
} // namespace

#include "datastore/tables/optn/system/SJxPrtNam.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxPrtNam
#define ZRL_COLUMN_RECORD tagSJxPrtNam

const zrl::db::TableDef& SJxPrtNam::Table() {
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<tagSJxPrtNam>(zrl::db::DbFile::Optn, "TB_PRTNAM", " ORDER BY PNCorder ASC")
            ZRL_PRTNAM_COLUMNS(ZRL_COLUMN_BUILD_SEARCHED)
                .build();
    return def;
}

SJxPrtNam::SJxPrtNam() : SJxDbBase(Table()) {}

SJxPrtNam::SJxPrtNam(LONG32& result, const tagSJxPrtNam* criteria) : SJxDbBase(Table()) {
    result = criteria ? Open(*criteria) : Open();
}

SJxPrtNam::~SJxPrtNam() = default;

LONG32 SJxPrtNam::Open() {
    return OpenBound(CreateSelect(1));
}
LONG32 SJxPrtNam::Open(const tagSJxPrtNam& criteria) {
    return OpenBound(CreateSelect(criteria));
}
LONG32 SJxPrtNam::SerchRecord() {
    return SerchBound(CreateSelect(1));
}
LONG32 SJxPrtNam::SerchRecord(const tagSJxPrtNam& criteria) {
    return SerchBound(CreateSelect(criteria));
}

LONG32 SJxPrtNam::GetRecord(tagSJxPrtNam& record) const {
    return ReadRecord(record);
}
LONG32 SJxPrtNam::AddRecord(const tagSJxPrtNam& record) {
    return AddFromRecord(record);
}
LONG32 SJxPrtNam::EditRecord(const tagSJxPrtNam& record) {
    return EditFromRecord(record);
}

ZRL_PRTNAM_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// Part names are taken as they are: a fresh database holds no rule.
const zrl::db::TableRegistration kRegistration{&SJxPrtNam::Table};
} // namespace

#include "datastore/tables/mchk/SJxPosRct.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxPosRct
#define ZRL_COLUMN_RECORD tagSJxPosRct

namespace {
constexpr std::size_t kGuideFileColumn = 9;
} // namespace

const zrl::db::TableDef& SJxPosRct::Table() {
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<tagSJxPosRct>(zrl::db::DbFile::Mchk, "TB_POSRCT", " ORDER BY PRTerr_war ASC, PRTerr1 ASC")
            ZRL_POSRCT_COLUMNS(ZRL_CHECK_COLUMN_BUILD)
                .build();
    return def;
}

SJxPosRct::SJxPosRct() : SJxCheckRuleTable(Table(), kGuideFileColumn) {}

SJxPosRct::SJxPosRct(LONG32& result, const tagSJxPosRct* criteria) : SJxPosRct() {
    result = criteria ? Open(*criteria) : Open(1);
}

SJxPosRct::~SJxPosRct() = default;

LONG32 SJxPosRct::Open(const tagSJxPosRct& criteria) {
    return OpenBound(CreateSelect(criteria));
}
LONG32 SJxPosRct::SerchRecord(const tagSJxPosRct& criteria) {
    return SerchBound(CreateSelect(criteria));
}

LONG32 SJxPosRct::GetRecord(tagSJxPosRct& record) const {
    return ReadCheckRecord(record, &tagSJxPosRct::GuideFile);
}
LONG32 SJxPosRct::AddRecord(const tagSJxPosRct& record) {
    return AddFromRecord(WithBareGuideFile(record, &tagSJxPosRct::GuideFile));
}
LONG32 SJxPosRct::EditRecord(const tagSJxPosRct& record) {
    return EditFromRecord(WithBareGuideFile(record, &tagSJxPosRct::GuideFile));
}

ZRL_POSRCT_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
const zrl::db::TableRegistration kRegistration{&SJxPosRct::Table};
} // namespace

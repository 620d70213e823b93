#include "datastore/tables/mchk/SJxDimSlt.h"

#include "datastore/core/CommonNames.h"
#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxDimSlt
#define ZRL_COLUMN_RECORD tagSJxDimSlt

namespace {
constexpr std::size_t kGuideFileColumn = 14;
} // namespace

const zrl::db::TableDef& SJxDimSlt::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxDimSlt>(zrl::db::DbFile::Mchk, "TB_DIMSLT")
                                             ZRL_DIMSLT_COLUMNS(ZRL_CHECK_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxDimSlt::SJxDimSlt() : SJxCheckRuleTable(Table(), kGuideFileColumn) {}

SJxDimSlt::SJxDimSlt(LONG32& result, const tagSJxDimSlt* criteria) : SJxCheckRuleTable(Table(), kGuideFileColumn) {
    result = criteria ? Open(*criteria) : Open(1);
}

SJxDimSlt::~SJxDimSlt() = default;

LONG32 SJxDimSlt::Open(const tagSJxDimSlt& criteria) {
    return OpenBound(CreateSelect(criteria));
}
LONG32 SJxDimSlt::SerchRecord(const tagSJxDimSlt& criteria) {
    return SerchBound(CreateSelect(criteria));
}

LONG32 SJxDimSlt::GetRecord(tagSJxDimSlt& record) const {
    return ReadCheckRecord(record, &tagSJxDimSlt::GuideFile);
}
LONG32 SJxDimSlt::AddRecord(const tagSJxDimSlt& record) {
    return AddFromRecord(WithBareGuideFile(record, &tagSJxDimSlt::GuideFile));
}
LONG32 SJxDimSlt::EditRecord(const tagSJxDimSlt& record) {
    return EditFromRecord(WithBareGuideFile(record, &tagSJxDimSlt::GuideFile));
}

ZRL_DIMSLT_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// The default group checks slits by the thickness: narrower than one thickness a warning, than 0.8 an
// error; the depth likewise; no length limits.
std::vector<zrl::db::SeedRow> DimSltSeed() {
    return {{zrl::db::seed::kDefaultGroup, 1, 1.0, 0.8, 0.0, 0.0, 1.0, 0.8, 0.0, 0.0, u"The slit is narrow.", u"",
             u"The slit is too narrow to be cut.", u"", u""}};
}
const zrl::db::TableRegistration kRegistration{&SJxDimSlt::Table, &DimSltSeed};
} // namespace

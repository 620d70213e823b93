#include "datastore/tables/mchk/SJxDimHol.h"

#include "datastore/core/CommonNames.h"
#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxDimHol
#define ZRL_COLUMN_RECORD tagSJxDimHol

namespace {
constexpr std::size_t kGuideFileColumn = 18;
} // namespace

const zrl::db::TableDef& SJxDimHol::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxDimHol>(zrl::db::DbFile::Mchk, "TB_DIMHOL")
                                             ZRL_DIMHOL_COLUMNS(ZRL_CHECK_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxDimHol::SJxDimHol() : SJxCheckRuleTable(Table(), kGuideFileColumn) {}

SJxDimHol::SJxDimHol(LONG32& result, const tagSJxDimHol* criteria) : SJxCheckRuleTable(Table(), kGuideFileColumn) {
    result = criteria ? Open(*criteria) : Open(1);
}

SJxDimHol::~SJxDimHol() = default;

LONG32 SJxDimHol::Open(const tagSJxDimHol& criteria) {
    return OpenBound(CreateSelect(criteria));
}
LONG32 SJxDimHol::SerchRecord(const tagSJxDimHol& criteria) {
    return SerchBound(CreateSelect(criteria));
}

LONG32 SJxDimHol::GetRecord(tagSJxDimHol& record) const {
    return ReadCheckRecord(record, &tagSJxDimHol::GuideFile);
}
LONG32 SJxDimHol::AddRecord(const tagSJxDimHol& record) {
    return AddFromRecord(WithBareGuideFile(record, &tagSJxDimHol::GuideFile));
}
LONG32 SJxDimHol::EditRecord(const tagSJxDimHol& record) {
    return EditFromRecord(WithBareGuideFile(record, &tagSJxDimHol::GuideFile));
}

ZRL_DIMHOL_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// The default group checks hole sizes by the thickness: circular and other holes below one thickness draw a
// warning, below 0.8 thicknesses an error (the punch would break); no length limits.
std::vector<zrl::db::SeedRow> DimHolSeed() {
    const zrl::WStr small = u"The hole is small for the sheet thickness.";
    const zrl::WStr tooSmall = u"The hole is too small to be punched.";
    return {{zrl::db::seed::kDefaultGroup, 1, 1.0, 0.8, 0.0, 0.0, small, u"", tooSmall, u"", 1.0, 0.8, 0.0, 0.0, small,
             u"", tooSmall, u"", u""}};
}
const zrl::db::TableRegistration kRegistration{&SJxDimHol::Table, &DimHolSeed};
} // namespace

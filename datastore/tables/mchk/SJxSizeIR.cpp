#include "datastore/tables/mchk/SJxSizeIR.h"

#include "datastore/core/CommonNames.h"
#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxSizeIR
#define ZRL_COLUMN_RECORD tagSJxSizeIR

namespace {
constexpr std::size_t kGuideFileColumn = 4;
} // namespace

const zrl::db::TableDef& SJxSizeIR::Table() {
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<tagSJxSizeIR>(zrl::db::DbFile::Mchk, "TB_SIZEIR", " ORDER BY SIRerr_war ASC, SIRerr ASC")
            ZRL_SIZEIR_COLUMNS(ZRL_CHECK_COLUMN_BUILD)
                .build();
    return def;
}

SJxSizeIR::SJxSizeIR() : SJxCheckRuleTable(Table(), kGuideFileColumn) {}

SJxSizeIR::SJxSizeIR(LONG32& result, const tagSJxSizeIR* criteria) : SJxCheckRuleTable(Table(), kGuideFileColumn) {
    result = criteria ? Open(*criteria) : Open(1);
}

SJxSizeIR::~SJxSizeIR() = default;

LONG32 SJxSizeIR::Open(const tagSJxSizeIR& criteria) {
    return OpenBound(CreateSelect(criteria));
}
LONG32 SJxSizeIR::SerchRecord(const tagSJxSizeIR& criteria) {
    return SerchBound(CreateSelect(criteria));
}

LONG32 SJxSizeIR::GetRecord(tagSJxSizeIR& record) const {
    return ReadCheckRecord(record, &tagSJxSizeIR::GuideFile);
}
LONG32 SJxSizeIR::AddRecord(const tagSJxSizeIR& record) {
    return AddFromRecord(WithBareGuideFile(record, &tagSJxSizeIR::GuideFile));
}
LONG32 SJxSizeIR::EditRecord(const tagSJxSizeIR& record) {
    return EditFromRecord(WithBareGuideFile(record, &tagSJxSizeIR::GuideFile));
}

ZRL_SIZEIR_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// The default group: an inner radius below half the thickness is an error, from half to one thickness a
// warning.
std::vector<zrl::db::SeedRow> SizeIRSeed() {
    const zrl::WStr group = zrl::db::seed::kDefaultGroup;
    return {{group, 0, 0.5, 0.0, u"", u"", u"", u"The inner radius is too small for the sheet thickness.", u""},
            {group, 1, 1.0, 0.5, u"", u"The inner radius is small for the sheet thickness.", u"", u"", u""}};
}
const zrl::db::TableRegistration kRegistration{&SJxSizeIR::Table, &SizeIRSeed};
} // namespace

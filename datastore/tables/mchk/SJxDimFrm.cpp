#include "datastore/tables/mchk/SJxDimFrm.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxDimFrm
#define ZRL_COLUMN_RECORD tagSJxDimFrm

namespace {
constexpr std::size_t kGuideFileColumn = 8;
} // namespace

const zrl::db::TableDef& SJxDimFrm::Table() {
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<tagSJxDimFrm>(zrl::db::DbFile::Mchk, "TB_DIMFRM",
                                            " ORDER BY DFMerr_war ASC, DFMforming_type ASC, DFMwar1 ASC")
            ZRL_DIMFRM_COLUMNS(ZRL_CHECK_COLUMN_BUILD)
                .build();
    return def;
}

SJxDimFrm::SJxDimFrm() : SJxCheckRuleTable(Table(), kGuideFileColumn) {}

SJxDimFrm::SJxDimFrm(LONG32& result, const tagSJxDimFrm* criteria) : SJxCheckRuleTable(Table(), kGuideFileColumn) {
    result = criteria ? Open(*criteria) : Open(1);
}

SJxDimFrm::~SJxDimFrm() = default;

LONG32 SJxDimFrm::Open(const tagSJxDimFrm& criteria) {
    return OpenBound(CreateSelect(criteria));
}
LONG32 SJxDimFrm::SerchRecord(const tagSJxDimFrm& criteria) {
    return SerchBound(CreateSelect(criteria));
}

LONG32 SJxDimFrm::GetRecord(tagSJxDimFrm& record) const {
    return ReadCheckRecord(record, &tagSJxDimFrm::GuideFile);
}
LONG32 SJxDimFrm::AddRecord(const tagSJxDimFrm& record) {
    return AddFromRecord(WithBareGuideFile(record, &tagSJxDimFrm::GuideFile));
}
LONG32 SJxDimFrm::EditRecord(const tagSJxDimFrm& record) {
    return EditFromRecord(WithBareGuideFile(record, &tagSJxDimFrm::GuideFile));
}

ZRL_DIMFRM_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// Forming-size rules depend on the tools of a shop: a fresh database holds none.
const zrl::db::TableRegistration kRegistration{&SJxDimFrm::Table};
} // namespace

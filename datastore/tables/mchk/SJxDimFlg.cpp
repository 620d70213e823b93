#include "datastore/tables/mchk/SJxDimFlg.h"

#include "datastore/core/CommonNames.h"
#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxDimFlg
#define ZRL_COLUMN_RECORD tagSJxDimFlg

namespace {
constexpr std::size_t kGuideFileColumn = 8;
} // namespace

const zrl::db::TableDef& SJxDimFlg::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxDimFlg>(zrl::db::DbFile::Mchk, "TB_DIMFLG")
                                             ZRL_DIMFLG_COLUMNS(ZRL_CHECK_COLUMN_BUILD)
                                                 .column("DFLreserved", zrl::db::ColType::Int32)
                                                     ZRL_DIMFLG_COLUMNS_AFTER(ZRL_CHECK_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxDimFlg::SJxDimFlg() : SJxCheckRuleTable(Table(), kGuideFileColumn) {}

SJxDimFlg::SJxDimFlg(LONG32& result, const tagSJxDimFlg* criteria) : SJxCheckRuleTable(Table(), kGuideFileColumn) {
    result = criteria ? Open(*criteria) : Open(1);
}

SJxDimFlg::~SJxDimFlg() = default;

LONG32 SJxDimFlg::Open(const tagSJxDimFlg& criteria) {
    return OpenBound(CreateSelect(criteria));
}
LONG32 SJxDimFlg::SerchRecord(const tagSJxDimFlg& criteria) {
    return SerchBound(CreateSelect(criteria));
}

LONG32 SJxDimFlg::GetRecord(tagSJxDimFlg& record) const {
    return ReadCheckRecord(record, &tagSJxDimFlg::GuideFile);
}
LONG32 SJxDimFlg::AddRecord(const tagSJxDimFlg& record) {
    return AddFromRecord(WithBareGuideFile(record, &tagSJxDimFlg::GuideFile));
}
LONG32 SJxDimFlg::EditRecord(const tagSJxDimFlg& record) {
    return EditFromRecord(WithBareGuideFile(record, &tagSJxDimFlg::GuideFile));
}

ZRL_DIMFLG_COLUMNS(ZRL_COLUMN_DEFINE)
ZRL_DIMFLG_COLUMNS_AFTER(ZRL_COLUMN_DEFINE)

namespace {
// The default group checks the minimum flange height by the thickness: below four thicknesses a warning,
// below three an error; the inner radius is not included and the notch angle is not checked (30 degrees when
// it is switched on).
std::vector<zrl::db::SeedRow> DimFlgSeed() {
    return {{zrl::db::seed::kDefaultGroup, 1, 0, 4.0, 3.0, 0.0, 0.0, 0, u"", u"The flange is short.", u"",
             u"The flange is too short to be bent.", u"", 0, 0, 30.0}};
}
const zrl::db::TableRegistration kRegistration{&SJxDimFlg::Table, &DimFlgSeed};
} // namespace

#include "datastore/tables/mchk/SJxAdvChk.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxAdvChk
#define ZRL_COLUMN_RECORD tagSJxAdvChk

namespace {
constexpr std::size_t kCalcTypeColumn = 8;
constexpr std::size_t kWar1Column = 9;
constexpr std::size_t kErr1Column = 10;
constexpr std::size_t kGuideFileColumn = 15;
constexpr double kMillimetresPerMetre = 1000.0;
} // namespace

const zrl::db::TableDef& SJxAdvChk::Table() {
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<tagSJxAdvChk>(zrl::db::DbFile::Mchk, "TB_ADVCHK", " ORDER BY ACKcheck_no ASC")
            ZRL_ADVCHK_COLUMNS(ZRL_CHECK_COLUMN_BUILD)
                .build();
    return def;
}

SJxAdvChk::SJxAdvChk() : SJxCheckRuleTable(Table(), kGuideFileColumn) {}

SJxAdvChk::SJxAdvChk(LONG32& result, const tagSJxAdvChk* criteria) : SJxAdvChk() {
    result = criteria ? Open(*criteria) : Open(1);
}

SJxAdvChk::~SJxAdvChk() = default;

LONG32 SJxAdvChk::Open(const tagSJxAdvChk& criteria) {
    return OpenBound(CreateSelect(criteria));
}
LONG32 SJxAdvChk::SerchRecord(const tagSJxAdvChk& criteria) {
    return SerchBound(CreateSelect(criteria));
}

bool SJxAdvChk::IsLengthRow() const {
    std::int16_t calcType = 0;
    GetField(kCalcTypeColumn, calcType); // NULL counts as 0
    return calcType != 0 && calcType != 1;
}

LONG32 SJxAdvChk::GetRecord(tagSJxAdvChk& record) const {
    ReadCheckRecord(record, &tagSJxAdvChk::GuideFile);
    if (IsLengthRow()) {
        record.War1 = ConvUnit(record.War1);
        record.Err1 = ConvUnit(record.Err1);
    }
    return 1;
}
LONG32 SJxAdvChk::AddRecord(const tagSJxAdvChk& record) {
    return AddFromRecord(WithBareGuideFile(record, &tagSJxAdvChk::GuideFile));
}
LONG32 SJxAdvChk::EditRecord(const tagSJxAdvChk& record) {
    tagSJxAdvChk stored = WithBareGuideFile(record, &tagSJxAdvChk::GuideFile);
    // Lengths read in metres go back in millimetres, as the other lengths do.
    if (stored.CalcType != 0 && stored.CalcType != 1 && GetUnit() == 1) {
        stored.War1 *= kMillimetresPerMetre;
        stored.Err1 *= kMillimetresPerMetre;
    }
    return EditFromRecord(stored);
}

LONG32 SJxAdvChk::GetFactor(std::size_t column, double& value) const {
    value = 0.0;
    if (!RowBuf().hasValue(column) || !RowBuf().hasValue(kCalcTypeColumn))
        return 1;
    GetField(column, value);
    if (IsLengthRow())
        value = ConvUnit(value);
    return 1;
}

LONG32 SJxAdvChk::EditFactor(std::size_t column, double value) {
    return EditField(column, IsLengthRow() && GetUnit() == 1 ? value * kMillimetresPerMetre : value);
}

LONG32 SJxAdvChk::GetWar1(double& value) const {
    return GetFactor(kWar1Column, value);
}
LONG32 SJxAdvChk::GetErr1(double& value) const {
    return GetFactor(kErr1Column, value);
}
LONG32 SJxAdvChk::EditWar1(const double& value) {
    return EditFactor(kWar1Column, value);
}
LONG32 SJxAdvChk::EditErr1(const double& value) {
    return EditFactor(kErr1Column, value);
}

ZRL_ADVCHK_HEAD(ZRL_COLUMN_DEFINE)
ZRL_ADVCHK_TAIL(ZRL_COLUMN_DEFINE)

namespace {
const zrl::db::TableRegistration kRegistration{&SJxAdvChk::Table};
} // namespace

#include "datastore/tables/mchk/SJxPosHol.h"

#include "datastore/core/CommonNames.h"
#include "datastore/core/RecordFileField.h"
#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using R = tagSJxPosHol;

#define ZRL_COLUMN_CLASS SJxPosHol
#define ZRL_COLUMN_RECORD tagSJxPosHol

namespace {
constexpr std::size_t kB2EGuideColumn = 19;
constexpr std::size_t kX2EGuideColumn = 37;
constexpr std::size_t kE2EGuideColumn = 47;
} // namespace

const zrl::db::TableDef& SJxPosHol::Table() {
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<R>(zrl::db::DbFile::Mchk, "TB_POSHOL") ZRL_POSHOL_COLUMNS(ZRL_CHECK_COLUMN_BUILD).build();
    return def;
}

SJxPosHol::SJxPosHol() : SJxCheckRuleTable(Table(), kB2EGuideColumn) {}

SJxPosHol::SJxPosHol(LONG32& result, const tagSJxPosHol* criteria) : SJxPosHol() {
    result = criteria ? Open(*criteria) : Open(1);
}

SJxPosHol::~SJxPosHol() = default;

LONG32 SJxPosHol::Open(const tagSJxPosHol& criteria) {
    return OpenBound(CreateSelect(criteria));
}
LONG32 SJxPosHol::SerchRecord(const tagSJxPosHol& criteria) {
    return SerchBound(CreateSelect(criteria));
}

LONG32 SJxPosHol::GetRecord(tagSJxPosHol& record) const {
    WStr b2e, x2e, e2e;
    GetB2EGuideFile(b2e);
    GetX2EGuideFile(x2e);
    GetE2EGuideFile(e2e);
    ReadRecord(record);
    zrl::db::PutPath(record, &R::B2EGuideFile, b2e);
    zrl::db::PutPath(record, &R::X2EGuideFile, x2e);
    zrl::db::PutPath(record, &R::E2EGuideFile, e2e);
    return 1;
}

namespace {
R WithBareGuideFiles(const R& record) {
    using zrl::db::WithBareFileName;
    return WithBareFileName(WithBareFileName(WithBareFileName(record, &R::B2EGuideFile), &R::X2EGuideFile),
                            &R::E2EGuideFile);
}
} // namespace

LONG32 SJxPosHol::AddRecord(const tagSJxPosHol& record) {
    return AddFromRecord(WithBareGuideFiles(record));
}
LONG32 SJxPosHol::EditRecord(const tagSJxPosHol& record) {
    return EditFromRecord(WithBareGuideFiles(record));
}

ZRL_POSHOL_COLUMNS(ZRL_COLUMN_DEFINE)

LONG32 SJxPosHol::GetB2EGuideFile(WStr& value) const {
    return GuideOf(kB2EGuideColumn, value);
}
LONG32 SJxPosHol::GetX2EGuideFile(WStr& value) const {
    return GuideOf(kX2EGuideColumn, value);
}
LONG32 SJxPosHol::GetE2EGuideFile(WStr& value) const {
    return GuideOf(kE2EGuideColumn, value);
}
LONG32 SJxPosHol::EditB2EGuideFile(const WStr& value) {
    return EditGuideOf(kB2EGuideColumn, value);
}
LONG32 SJxPosHol::EditX2EGuideFile(const WStr& value) {
    return EditGuideOf(kX2EGuideColumn, value);
}
LONG32 SJxPosHol::EditE2EGuideFile(const WStr& value) {
    return EditGuideOf(kE2EGuideColumn, value);
}

namespace {
// The default group: holes two thicknesses from a bend line (inner radius added) draw a warning and one and a
// half an error; one and a half and one thickness from the outline or from another hole. No length limits.
std::vector<zrl::db::SeedRow> PosHolSeed() {
    // The limits of one distance of one kind of hole: warning and error factor, no lengths, texts, no URLs.
    const auto limits = [](double warning, double error, const char16_t* near, const char16_t* tooNear) {
        return zrl::db::SeedRow{warning, error, 0.0, 0.0, near, u"", tooNear, u""};
    };
    const char16_t* nearBend = u"The hole is close to the bend line.";
    const char16_t* tooNearBend = u"The hole is too close to the bend line.";
    const char16_t* nearOutline = u"The hole is close to the outline.";
    const char16_t* tooNearOutline = u"The hole is too close to the outline.";
    zrl::db::SeedRow row{zrl::db::seed::kDefaultGroup, 1}; // hole to bend line on
    const auto add = [&row](const zrl::db::SeedRow& part) { row.insert(row.end(), part.begin(), part.end()); };
    add(limits(2.0, 1.5, nearBend, tooNearBend)); // circular holes
    add(limits(2.0, 1.5, nearBend, tooNearBend)); // other holes
    add({1, u"", 1});                             // inner radius added, no guide; hole to outline on
    add(limits(1.5, 1.0, nearOutline, tooNearOutline));
    add(limits(1.5, 1.0, nearOutline, tooNearOutline));
    add({u"", 1}); // no guide; hole to hole on
    add(limits(1.5, 1.0, u"The holes are close to each other.", u"The holes are too close to each other."));
    add({u""}); // no guide
    return {row};
}
const zrl::db::TableRegistration kRegistration{&SJxPosHol::Table, &PosHolSeed};
} // namespace

#include "datastore/tables/optn/analysis/SJxFhlAnl.h"

#include "datastore/core/TableRegistry.h"

#define ZRL_COLUMN_CLASS SJxFhlAnl
#define ZRL_COLUMN_RECORD tagSJxFhlAnl

const zrl::db::TableDef& SJxFhlAnl::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxFhlAnl>(zrl::db::DbFile::Optn, "TB_FHLANL")
                                             ZRL_FHLANL_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .build();
    return def;
}

SJxFhlAnl::SJxFhlAnl() : SJxOptionRow(Table()) {}
SJxFhlAnl::~SJxFhlAnl() = default;

ZRL_FHLANL_COLUMNS(ZRL_COLUMN_DEFINE)

namespace {
// The round-tube code of an older row (the switch alone) in the current form.
std::int16_t CurrentCtubeCode(std::int16_t stored) {
    if (stored == 0)
        return 100;
    if (stored == 1)
        return 110;
    return stored;
}
} // namespace

LONG32 SJxFhlAnl::GetRecord(tagSJxFhlAnl& record) const {
    ReadRecord(record);
    record.AutoAnalyzeCtube = CurrentCtubeCode(record.AutoAnalyzeCtube);
    return 1;
}

LONG32 SJxFhlAnl::GetRevHoleType(LONG32& value) const {
    std::int16_t stored = 0;
    GetField(&tagSJxFhlAnl::RevHoleType, stored);
    value = stored;
    return 1;
}

LONG32 SJxFhlAnl::EditRevHoleType(const LONG32& value) {
    return EditField(&tagSJxFhlAnl::RevHoleType, static_cast<std::int16_t>(value));
}

LONG32 SJxFhlAnl::GetAutoAnalyzeCtube(std::int16_t& value) const {
    std::int16_t stored = 0;
    GetField(&tagSJxFhlAnl::AutoAnalyzeCtube, stored);
    value = CurrentCtubeCode(stored);
    return 1;
}

LONG32 SJxFhlAnl::EditAutoAnalyzeCtube(const std::int16_t& value) {
    return EditField(&tagSJxFhlAnl::AutoAnalyzeCtube, value);
}

namespace {
// Automatic analysis on for sheet metal and both tube kinds; holes up to 20 mm (tubes: 50 % of the tube)
// are analysed; the tube-hole switch B off.
std::vector<zrl::db::SeedRow> FhlAnlSeed() {
    return {{
        1,   20.0, 20.0, 20.0, 20.0, 20.0, 20.0, 20.0, 1.0, 0, 0, 0.0, // 1-12: sheet metal
        110, 50.0, 50.0, 50.0, 50.0, 50.0, 50.0, 50.0,                 // 13-20: round tubes
        1,   20.0, 20.0, 20.0, 20.0, 20.0, 20.0, 20.0,                 // 21-28: square tubes
    }};
}
const zrl::db::TableRegistration kRegistration{&SJxFhlAnl::Table, &FhlAnlSeed};
} // namespace

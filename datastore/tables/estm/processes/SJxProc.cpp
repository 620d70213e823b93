#include "datastore/tables/estm/processes/SJxProc.h"

#include "datastore/core/TableRegistry.h"

#include <array>
#include <cmath>
#include <cstdint>

using zrl::WStr;
using zrl::db::ColType;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxProc::Table() {
    using R = clSJxProc;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "Processes", " ORDER BY ProcessID ASC")
                                    .int32("ProcessID", &R::ProcessID)
                                    .unique()
                                    .search(&R::CondProcessID, Search::Int)
                                    .int32("FormSpclID", &R::FormSpclID)
                                    .search(&R::CondFormSpclID, Search::Int)
                                    .int32("ProcessNum", &R::ProcessNum)
                                    .search(&R::CondProcessNum, Search::Int)
                                    .int32("HoleType", &R::HoleType)
                                    .search(&R::CondHoleType, Search::Int)
                                    .column("Param5", ColType::Double)
                                    .column("Param6", ColType::Double)
                                    .column("Param7", ColType::Double)
                                    .column("Param8", ColType::Double)
                                    .column("Param9", ColType::Double)
                                    .column("Param10", ColType::Double)
                                    .real("CenterX", &R::CenterX)
                                    .search(&R::CondCenterX, Search::Real)
                                    .real("CenterY", &R::CenterY)
                                    .search(&R::CondCenterY, Search::Real)
                                    .real("RoundLength", &R::RoundLength)
                                    .search(&R::CondRoundLength, Search::Real)
                                    .text("ManageName", &R::ManageName)
                                    .search(&R::CondManageName, Search::Text)
                                    .text("StampString", &R::StampString)
                                    .search(&R::CondStampString, Search::Text)
                                    .int32("PatternType", &R::PatternType)
                                    .search(&R::CondPatternType, Search::Int)
                                    .column("Param17", ColType::Double)
                                    .column("Param18", ColType::Double)
                                    .column("Param19", ColType::Double)
                                    .column("Param20", ColType::Double)
                                    .column("Param21", ColType::Double)
                                    .column("Param22", ColType::Double)
                                    .column("Param23", ColType::Double)
                                    .column("Param24", ColType::Int32)
                                    .column("Param25", ColType::Int32)
                                    .column("Param26", ColType::Int32)
                                    .column("Param27", ColType::Int32)
                                    .text("Comment", &R::Comment)
                                    .search(&R::CondComment, Search::Text)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxProc::Table, nullptr};

// Column indexes (0-based) of the parameter columns and of the types.
constexpr std::size_t kHoleTypeCol = 3;
constexpr std::size_t kHoleCol = 4; // columns 5 to 10
constexpr std::size_t kPatternTypeCol = 15;
constexpr std::size_t kPatternCol = 16;    // columns 17 to 27
constexpr std::size_t kFirstCountCol = 23; // columns 24 to 26 hold counts
constexpr std::size_t kFlagCol = 26;       // column 27 holds the flag
constexpr std::size_t kStampColumns = 6;
constexpr std::size_t kPatternColumns = 11;
constexpr std::size_t kNone = static_cast<std::size_t>(-1);
constexpr double kFlagTolerance = 0.001;
constexpr LONG32 kStampTypes[] = {10, 11, 12};

// For each stamp value 1 to 5, its column (0 to 5 from column 5), by hole type 10, 11, 12.
constexpr std::array<std::array<std::size_t, 5>, 3> kStampMap{{
    {0, 1, 3, 4, 5},
    {0, 1, 2, 4, 5},
    {0, kNone, 2, kNone, kNone},
}};
// For each pattern value 1 to 5, its column (0 to 10 from column 17), by pattern type 1 to 5.
constexpr std::array<std::array<std::size_t, 5>, 5> kPatternMap{{
    {1, 4, kNone, 7, kNone},
    {0, 5, 6, 7, 10},
    {0, 5, kNone, 7, 10},
    {2, 3, 4, 8, 9},
    {2, 3, 4, 8, 9},
}};

const std::array<std::size_t, 5>* StampColumns(LONG32 holeType) {
    for (std::size_t i = 0; i < std::size(kStampTypes); ++i)
        if (kStampTypes[i] == holeType)
            return &kStampMap[i];
    return nullptr;
}

const std::array<std::size_t, 5>* PatternColumns(LONG32 patternType) {
    return patternType >= 1 && patternType <= 5 ? &kPatternMap[static_cast<std::size_t>(patternType - 1)] : nullptr;
}

bool IsCountColumn(std::size_t col) {
    return col >= kFirstCountCol && col < kFlagCol;
}

// The stored value of pattern value `value` in column `col`: a count truncated toward zero, the flag -1 or 0.
double PatternCell(std::size_t col, double value) {
    if (col == kFlagCol)
        return std::fabs(value) > kFlagTolerance ? -1.0 : 0.0;
    if (IsCountColumn(col))
        return static_cast<double>(static_cast<std::int32_t>(value));
    return value;
}

// The six stamp columns for the values by the hole type; nothing for a type that is no stamp, whose columns 5
// to 8 hold the hole values.
bool StampCells(LONG32 holeType, const double* values, std::array<double, kStampColumns>& cells) {
    const auto* map = StampColumns(holeType);
    cells.fill(0.0);
    if (!map)
        return false;
    for (std::size_t v = 0; v < map->size(); ++v)
        if ((*map)[v] != kNone)
            cells[(*map)[v]] = values[v];
    return true;
}

std::array<double, kPatternColumns> PatternCells(LONG32 patternType, const double* values) {
    std::array<double, kPatternColumns> cells{};
    if (const auto* map = PatternColumns(patternType))
        for (std::size_t v = 0; v < map->size(); ++v)
            if ((*map)[v] != kNone)
                cells[(*map)[v]] = PatternCell(kPatternCol + (*map)[v], values[v]);
    return cells;
}
} // namespace

SJxProc::SJxProc() : SJxEstRows(Table(), &clSJxProc::ProcessID) {}

SJxProc::SJxProc(LONG32& result, const clSJxProc* criteria) : SJxProc() {
    result = criteria ? Open(*criteria) : Open();
}

SJxProc::~SJxProc() = default;

LONG32 SJxProc::GetNextProcessID() {
    return NextKey();
}

void SJxProc::SetStampParamToRs(const clSJxProc& record) {
    std::array<double, kStampColumns> cells{};
    const bool stamp = StampCells(record.HoleType, record.HoleParam, cells);
    for (std::size_t c = stamp ? 0 : 4; c < kStampColumns; ++c)
        RowBuf().setReal(kHoleCol + c, cells[c]);
}

void SJxProc::SetPatternParamToRs(const clSJxProc& record) {
    const auto cells = PatternCells(record.PatternType, record.PatternParam);
    for (std::size_t c = 0; c < kPatternColumns; ++c) {
        const std::size_t col = kPatternCol + c;
        if (col >= kFirstCountCol)
            RowBuf().setInteger(col, static_cast<std::int64_t>(cells[c]));
        else
            RowBuf().setReal(col, cells[c]);
    }
}

void SJxProc::SetStampParamToCl(clSJxProc& record) const {
    LONG32 holeType = 0;
    (void)GetField(kHoleTypeCol, holeType); // always 1; a NULL type reads 0, which is no stamp
    const auto* map = StampColumns(holeType);
    if (!map)
        return;
    for (std::size_t v = 0; v < map->size(); ++v) {
        double value = 0.0;
        if ((*map)[v] != kNone)
            (void)GetField(kHoleCol + (*map)[v], value);
        record.HoleParam[v] = value;
    }
}

void SJxProc::SetPatternParamToCl(clSJxProc& record) const {
    LONG32 patternType = 0;
    (void)GetField(kPatternTypeCol, patternType);
    const auto* map = PatternColumns(patternType);
    if (!map)
        return;
    for (std::size_t v = 0; v < map->size(); ++v) {
        if ((*map)[v] == kNone)
            continue;
        const std::size_t col = kPatternCol + (*map)[v];
        if (col == kFlagCol) {
            if (RowBuf().hasValue(col))
                record.PatternParam[v] = RowBuf().integer(col) == -1 ? 1.0 : 0.0;
        } else if (col >= kFirstCountCol) {
            LONG32 count = 0;
            (void)GetField(col, count);
            record.PatternParam[v] = count;
        } else {
            (void)GetField(col, record.PatternParam[v]);
        }
    }
}

LONG32 SJxProc::GetRecord(clSJxProc& record) const {
    (void)ReadRecord(record); // always 1 for the class's own record
    for (std::size_t i = 0; i < 4; ++i)
        (void)GetField(kHoleCol + i, record.HoleParam[i]);
    SetStampParamToCl(record);
    SetPatternParamToCl(record);
    return 1;
}

LONG32 SJxProc::AddRecord(const clSJxProc& record) {
    clSJxProc row = record;
    if (!ConvertMode) {
        row.ProcessID = GetNextProcessID();
        if (row.ProcessID < 1)
            return 0;
    }
    if (!FillBuffer(row))
        return 0;
    for (std::size_t i = 0; i < 4; ++i)
        RowBuf().setReal(kHoleCol + i, row.HoleParam[i]);
    SetStampParamToRs(row);
    SetPatternParamToRs(row);
    if (SJxDbBase::AddRecord(RowBuf()) == 0)
        return 0;
    return Commit();
}

LONG32 SJxProc::EditRecord(const clSJxProc& record) {
    const bool ok = SJxEstRows::EditRecord(record) == 1 && EditHoleParam(record.HoleParam) == 1 &&
                    EditStampParam(record.HoleParam) == 1 && EditPatternParam(record.PatternParam) == 1;
    return ok ? 1 : 0;
}

LONG32 SJxProc::GetHoleParam(double* values) const {
    for (std::size_t i = 0; i < 4; ++i)
        (void)GetField(kHoleCol + i, values[i]);
    return 1;
}

LONG32 SJxProc::GetStampParam(double* values) const {
    clSJxProc record;
    SetStampParamToCl(record);
    for (std::size_t i = 0; i < 5; ++i)
        values[i] = record.HoleParam[i];
    return 1;
}

LONG32 SJxProc::GetPatternParam(double* values) const {
    clSJxProc record;
    SetPatternParamToCl(record);
    for (std::size_t i = 0; i < 5; ++i)
        values[i] = record.PatternParam[i];
    return 1;
}

LONG32 SJxProc::EditHoleParam(const double* values) {
    LONG32 result = 1;
    for (std::size_t i = 0; i < 4 && result == 1; ++i)
        result = EditField(kHoleCol + i, values[i]);
    return result;
}

LONG32 SJxProc::EditStampParam(const double* values) {
    LONG32 holeType = 0;
    (void)GetField(kHoleTypeCol, holeType);
    std::array<double, kStampColumns> cells{};
    const bool stamp = StampCells(holeType, values, cells);
    LONG32 result = 1;
    for (std::size_t c = stamp ? 0 : 4; c < kStampColumns && result == 1; ++c)
        result = EditField(kHoleCol + c, cells[c]);
    return result;
}

LONG32 SJxProc::EditPatternParam(const double* values) {
    LONG32 patternType = 0;
    (void)GetField(kPatternTypeCol, patternType);
    const auto cells = PatternCells(patternType, values);
    LONG32 result = 1;
    for (std::size_t c = 0; c < kPatternColumns && result == 1; ++c) {
        const std::size_t col = kPatternCol + c;
        result = col >= kFirstCountCol ? EditField(col, static_cast<std::int32_t>(cells[c])) : EditField(col, cells[c]);
    }
    return result;
}

LONG32 SJxProc::GetProcessID(LONG32& value) const {
    return GetField(&clSJxProc::ProcessID, value);
}
LONG32 SJxProc::GetFormSpclID(LONG32& value) const {
    return GetField(&clSJxProc::FormSpclID, value);
}
LONG32 SJxProc::GetProcNum(LONG32& value) const {
    return GetField(&clSJxProc::ProcessNum, value);
}
LONG32 SJxProc::GetHoleType(LONG32& value) const {
    return GetField(&clSJxProc::HoleType, value);
}
LONG32 SJxProc::GetCenterX(double& value) const {
    return GetField(&clSJxProc::CenterX, value);
}
LONG32 SJxProc::GetCenterY(double& value) const {
    return GetField(&clSJxProc::CenterY, value);
}
LONG32 SJxProc::GetRoundLength(double& value) const {
    return GetField(&clSJxProc::RoundLength, value);
}
LONG32 SJxProc::GetManageName(WStr& value) const {
    return GetField(&clSJxProc::ManageName, value);
}
LONG32 SJxProc::GetStampString(WStr& value) const {
    return GetField(&clSJxProc::StampString, value);
}
LONG32 SJxProc::GetPatternType(LONG32& value) const {
    return GetField(&clSJxProc::PatternType, value);
}
LONG32 SJxProc::GetComment(WStr& value) const {
    return GetField(&clSJxProc::Comment, value);
}

LONG32 SJxProc::EditProcessID(const LONG32& value) {
    return EditField(&clSJxProc::ProcessID, value);
}
LONG32 SJxProc::EditFormSpclID(const LONG32& value) {
    return EditField(&clSJxProc::FormSpclID, value);
}
LONG32 SJxProc::EditProcNum(const LONG32& value) {
    return EditField(&clSJxProc::ProcessNum, value);
}
LONG32 SJxProc::EditHoleType(const LONG32& value) {
    return EditField(&clSJxProc::HoleType, value);
}
LONG32 SJxProc::EditCenterX(const double& value) {
    return EditField(&clSJxProc::CenterX, value);
}
LONG32 SJxProc::EditCenterY(const double& value) {
    return EditField(&clSJxProc::CenterY, value);
}
LONG32 SJxProc::EditRoundLength(const double& value) {
    return EditField(&clSJxProc::RoundLength, value);
}
LONG32 SJxProc::EditManageName(const WStr& value) {
    return EditField(&clSJxProc::ManageName, value);
}
LONG32 SJxProc::EditStampString(const WStr& value) {
    return EditField(&clSJxProc::StampString, value);
}
LONG32 SJxProc::EditPatternType(const LONG32& value) {
    return EditField(&clSJxProc::PatternType, value);
}
LONG32 SJxProc::EditComment(const WStr& value) {
    return EditField(&clSJxProc::Comment, value);
}

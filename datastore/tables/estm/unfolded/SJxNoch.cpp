#include "datastore/tables/estm/unfolded/SJxNoch.h"

#include "datastore/core/TableRegistry.h"

#include <array>

using zrl::db::ColType;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxNoch::Table() {
    using R = clSJxNoch;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "Noches", " ORDER BY NochID ASC")
                                    .int32("NochID", &R::NochID)
                                    .unique()
                                    .search(&R::SearchNochID, Search::Int)
                                    .int32("UnfoldID", &R::UnfoldID)
                                    .search(&R::SearchUnfoldID, Search::Int)
                                    .int32("NochType", &R::NochType)
                                    .search(&R::SearchNochType, Search::Int)
                                    .column("P1", ColType::Double)
                                    .column("P2", ColType::Double)
                                    .column("P3", ColType::Double)
                                    .column("P4", ColType::Double)
                                    .column("P5", ColType::Double)
                                    .column("P6", ColType::Double)
                                    .real("BaseX", &R::BaseX)
                                    .search(&R::SearchBaseX, Search::Real)
                                    .real("BaseY", &R::BaseY)
                                    .search(&R::SearchBaseY, Search::Real)
                                    .real("BaseAngle", &R::BaseAngle)
                                    .search(&R::SearchBaseAngle, Search::Real)
                                    .real("RoundLength", &R::RoundLength)
                                    .search(&R::SearchRoundLength, Search::Real)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxNoch::Table, nullptr};

constexpr std::size_t kTypeCol = 2;
constexpr std::size_t kFirstParamCol = 3; // P1 to P6
constexpr std::size_t kParamColumns = 6;
constexpr int kNone = -1;

// For each notch type 1 to 8, the parameter column (0 for P1 ... 5 for P6) of each of the five slots.
constexpr std::array<std::array<int, 5>, 8> kMap{{
    {2, 3, 4, kNone, kNone},
    {0, 1, 2, 3, kNone},
    {0, 2, 3, 4, 5},
    {0, 1, kNone, kNone, kNone},
    {0, 1, kNone, kNone, kNone},
    {4, kNone, kNone, kNone, kNone},
    {4, kNone, kNone, kNone, kNone},
    {4, kNone, kNone, kNone, kNone},
}};

const std::array<int, 5>* MapOf(LONG32 type) {
    return type >= 1 && type <= 8 ? &kMap[static_cast<std::size_t>(type - 1)] : nullptr;
}

std::array<double, kParamColumns> Cells(LONG32 type, const double* values) {
    std::array<double, kParamColumns> cells{};
    if (const auto* map = MapOf(type))
        for (std::size_t slot = 0; slot < map->size(); ++slot)
            if ((*map)[slot] != kNone)
                cells[static_cast<std::size_t>((*map)[slot])] = values[slot];
    return cells;
}
} // namespace

SJxNoch::SJxNoch() : SJxEstRows(Table(), &clSJxNoch::NochID) {}

SJxNoch::SJxNoch(LONG32& result, const clSJxNoch* criteria) : SJxNoch() {
    result = criteria ? Open(*criteria) : Open();
}

SJxNoch::~SJxNoch() = default;

LONG32 SJxNoch::GetNextNochID() {
    return NextKey();
}

void SJxNoch::SetNochParamToCl(clSJxNoch& record) const {
    if (!RowBuf().hasValue(kTypeCol))
        return;
    LONG32 type = 0;
    (void)GetField(kTypeCol, type); // always 1
    const auto* map = MapOf(type);
    if (!map)
        return;
    for (std::size_t slot = 0; slot < map->size(); ++slot)
        if ((*map)[slot] != kNone)
            (void)GetField(kFirstParamCol + static_cast<std::size_t>((*map)[slot]), record.Param[slot]);
}

void SJxNoch::SetNochParamToRs(const clSJxNoch& record) {
    const auto cells = Cells(record.NochType, record.Param);
    for (std::size_t c = 0; c < kParamColumns; ++c)
        RowBuf().setReal(kFirstParamCol + c, cells[c]);
}

LONG32 SJxNoch::GetRecord(clSJxNoch& record) const {
    const double kept[5] = {record.Param[0], record.Param[1], record.Param[2], record.Param[3], record.Param[4]};
    (void)ReadRecord(record); // always 1 for the class's own record; it does not touch `Param`
    std::copy(kept, kept + 5, record.Param);
    SetNochParamToCl(record);
    return 1;
}

LONG32 SJxNoch::AddRecord(const clSJxNoch& record) {
    clSJxNoch row = record;
    if (!ConvertMode) {
        row.NochID = GetNextNochID();
        if (row.NochID < 1)
            return 0;
    }
    if (!FillBuffer(row))
        return 0;
    SetNochParamToRs(row);
    if (SJxDbBase::AddRecord(RowBuf()) == 0)
        return 0;
    return Commit();
}

LONG32 SJxNoch::EditRecord(const clSJxNoch& record) {
    return SJxEstRows::EditRecord(record) == 1 && EditParam(record.Param) == 1 ? 1 : 0;
}

LONG32 SJxNoch::GetParam(double* values) const {
    clSJxNoch fresh;
    SetNochParamToCl(fresh);
    std::copy(fresh.Param, fresh.Param + 5, values);
    return 1;
}

LONG32 SJxNoch::EditParam(const double* values) {
    LONG32 type = 0;
    if (RowBuf().hasValue(kTypeCol))
        (void)GetField(kTypeCol, type);
    const auto cells = Cells(type, values);
    LONG32 result = 1;
    for (std::size_t c = 0; c < kParamColumns && result == 1; ++c)
        result = EditField(kFirstParamCol + c, cells[c]);
    return result;
}

LONG32 SJxNoch::GetNochID(LONG32& value) const {
    return GetField(&clSJxNoch::NochID, value);
}
LONG32 SJxNoch::GetUnfoldID(LONG32& value) const {
    return GetField(&clSJxNoch::UnfoldID, value);
}
LONG32 SJxNoch::GetNochType(LONG32& value) const {
    return GetField(&clSJxNoch::NochType, value);
}
LONG32 SJxNoch::GetBaseX(double& value) const {
    return GetField(&clSJxNoch::BaseX, value);
}
LONG32 SJxNoch::GetBaseY(double& value) const {
    return GetField(&clSJxNoch::BaseY, value);
}
LONG32 SJxNoch::GetBaseAngle(double& value) const {
    return GetField(&clSJxNoch::BaseAngle, value);
}
LONG32 SJxNoch::GetRoundLength(double& value) const {
    return GetField(&clSJxNoch::RoundLength, value);
}

LONG32 SJxNoch::EditNochID(const LONG32& value) {
    return EditField(&clSJxNoch::NochID, value);
}
LONG32 SJxNoch::EditUnfoldID(const LONG32& value) {
    return EditField(&clSJxNoch::UnfoldID, value);
}
LONG32 SJxNoch::EditNochType(const LONG32& value) {
    return EditField(&clSJxNoch::NochType, value);
}
LONG32 SJxNoch::EditBaseX(const double& value) {
    return EditField(&clSJxNoch::BaseX, value);
}
LONG32 SJxNoch::EditBaseY(const double& value) {
    return EditField(&clSJxNoch::BaseY, value);
}
LONG32 SJxNoch::EditBaseAngle(const double& value) {
    return EditField(&clSJxNoch::BaseAngle, value);
}
LONG32 SJxNoch::EditRoundLength(const double& value) {
    return EditField(&clSJxNoch::RoundLength, value);
}

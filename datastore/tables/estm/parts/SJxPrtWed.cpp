#include "datastore/tables/estm/parts/SJxPrtWed.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxPrtWed::Table() {
    using R = clSJxPrtWed;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "PartWeldInfo", " ORDER BY PartID ASC")
                                    .int32("PartID", &R::PartID)
                                    .search(&R::CondPartID, Search::Int)
                                    .int32("WeldTypeID", &R::WeldTypeID)
                                    .search(&R::CondWeldTypeID, Search::Int)
                                    .int32("WeldDifficultyID", &R::WeldDifficultyID)
                                    .search(&R::CondWeldDifficultyID, Search::Int)
                                    .int32("FinishingType", &R::FinishingType)
                                    .yesNo("PointTFlag", &R::PointTFlag)
                                    .single("PointTLength", &R::PointTLength)
                                    .int32("PointTCount", &R::PointTCount)
                                    .yesNo("PointCFlag", &R::PointCFlag)
                                    .single("PointCLength", &R::PointCLength)
                                    .int32("PointCCount", &R::PointCCount)
                                    .yesNo("PlugFlag", &R::PlugFlag)
                                    .int32("PlugCount", &R::PlugCount)
                                    .yesNo("InterTFlag", &R::InterTFlag)
                                    .single("InterTLength", &R::InterTLength)
                                    .single("InterTWeldLen", &R::InterTWeldLen)
                                    .yesNo("InterCFlag", &R::InterCFlag)
                                    .single("InterCLength", &R::InterCLength)
                                    .single("InterCWeldLen", &R::InterCWeldLen)
                                    .yesNo("ContTFlag", &R::ContTFlag)
                                    .single("ContTLength", &R::ContTLength)
                                    .yesNo("ContCFlag", &R::ContCFlag)
                                    .single("ContCLength", &R::ContCLength)
                                    .yesNo("SpotFlag", &R::SpotFlag)
                                    .int32("SpotCount", &R::SpotCount)
                                    .yesNo("NutPointFlag", &R::NutPointFlag)
                                    .int32("NutPointNum", &R::NutPointNum)
                                    .yesNo("NutProjectFlag", &R::NutProjectFlag)
                                    .int32("NutProjectNum", &R::NutProjectNum)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxPrtWed::Table, nullptr};
} // namespace

SJxPrtWed::SJxPrtWed() : SJxEstRows(Table(), nullptr) {}

SJxPrtWed::SJxPrtWed(LONG32& result, const clSJxPrtWed* criteria) : SJxPrtWed() {
    result = criteria ? Open(*criteria) : Open();
}

SJxPrtWed::~SJxPrtWed() = default;

LONG32 SJxPrtWed::GetPartID(LONG32& value) const {
    return GetField(&clSJxPrtWed::PartID, value);
}
LONG32 SJxPrtWed::GetWeldTypeID(LONG32& value) const {
    return GetField(&clSJxPrtWed::WeldTypeID, value);
}
LONG32 SJxPrtWed::GetWeldDifficultyID(LONG32& value) const {
    return GetField(&clSJxPrtWed::WeldDifficultyID, value);
}
LONG32 SJxPrtWed::GetFinishingType(LONG32& value) const {
    return GetField(&clSJxPrtWed::FinishingType, value);
}
LONG32 SJxPrtWed::GetPointTFlag(int& value) const {
    return GetField(&clSJxPrtWed::PointTFlag, value);
}
LONG32 SJxPrtWed::GetPointTLength(float& value) const {
    return GetField(&clSJxPrtWed::PointTLength, value);
}
LONG32 SJxPrtWed::GetPointTCount(LONG32& value) const {
    return GetField(&clSJxPrtWed::PointTCount, value);
}
LONG32 SJxPrtWed::GetPointCFlag(int& value) const {
    return GetField(&clSJxPrtWed::PointCFlag, value);
}
LONG32 SJxPrtWed::GetPointCLength(float& value) const {
    return GetField(&clSJxPrtWed::PointCLength, value);
}
LONG32 SJxPrtWed::GetPointCCount(LONG32& value) const {
    return GetField(&clSJxPrtWed::PointCCount, value);
}
LONG32 SJxPrtWed::GetPlugFlag(int& value) const {
    return GetField(&clSJxPrtWed::PlugFlag, value);
}
LONG32 SJxPrtWed::GetPlugCount(LONG32& value) const {
    return GetField(&clSJxPrtWed::PlugCount, value);
}
LONG32 SJxPrtWed::GetInterTFlag(int& value) const {
    return GetField(&clSJxPrtWed::InterTFlag, value);
}
LONG32 SJxPrtWed::GetInterTLength(float& value) const {
    return GetField(&clSJxPrtWed::InterTLength, value);
}
LONG32 SJxPrtWed::GetInterTWeldLen(float& value) const {
    return GetField(&clSJxPrtWed::InterTWeldLen, value);
}
LONG32 SJxPrtWed::GetInterCFlag(int& value) const {
    return GetField(&clSJxPrtWed::InterCFlag, value);
}
LONG32 SJxPrtWed::GetInterCLength(float& value) const {
    return GetField(&clSJxPrtWed::InterCLength, value);
}
LONG32 SJxPrtWed::GetInterCWeldLen(float& value) const {
    return GetField(&clSJxPrtWed::InterCWeldLen, value);
}
LONG32 SJxPrtWed::GetContTFlag(int& value) const {
    return GetField(&clSJxPrtWed::ContTFlag, value);
}
LONG32 SJxPrtWed::GetContTLength(float& value) const {
    return GetField(&clSJxPrtWed::ContTLength, value);
}
LONG32 SJxPrtWed::GetContCFlag(int& value) const {
    return GetField(&clSJxPrtWed::ContCFlag, value);
}
LONG32 SJxPrtWed::GetContCLength(float& value) const {
    return GetField(&clSJxPrtWed::ContCLength, value);
}
LONG32 SJxPrtWed::GetSpotFlag(int& value) const {
    return GetField(&clSJxPrtWed::SpotFlag, value);
}
LONG32 SJxPrtWed::GetSpotCount(LONG32& value) const {
    return GetField(&clSJxPrtWed::SpotCount, value);
}
LONG32 SJxPrtWed::GetNutPointFlag(int& value) const {
    return GetField(&clSJxPrtWed::NutPointFlag, value);
}
LONG32 SJxPrtWed::GetNutPointNum(LONG32& value) const {
    return GetField(&clSJxPrtWed::NutPointNum, value);
}
LONG32 SJxPrtWed::GetNutProjectFlag(int& value) const {
    return GetField(&clSJxPrtWed::NutProjectFlag, value);
}
LONG32 SJxPrtWed::GetNutProjectNum(LONG32& value) const {
    return GetField(&clSJxPrtWed::NutProjectNum, value);
}
LONG32 SJxPrtWed::EditPartID(const LONG32& value) {
    return EditField(&clSJxPrtWed::PartID, value);
}
LONG32 SJxPrtWed::EditWeldTypeID(const LONG32& value) {
    return EditField(&clSJxPrtWed::WeldTypeID, value);
}
LONG32 SJxPrtWed::EditWeldDifficultyID(const LONG32& value) {
    return EditField(&clSJxPrtWed::WeldDifficultyID, value);
}
LONG32 SJxPrtWed::EditFinishingType(const LONG32& value) {
    return EditField(&clSJxPrtWed::FinishingType, value);
}
LONG32 SJxPrtWed::EditPointTFlag(const int& value) {
    return EditField(&clSJxPrtWed::PointTFlag, value);
}
LONG32 SJxPrtWed::EditPointTLength(const float& value) {
    return EditField(&clSJxPrtWed::PointTLength, value);
}
LONG32 SJxPrtWed::EditPointTCount(const LONG32& value) {
    return EditField(&clSJxPrtWed::PointTCount, value);
}
LONG32 SJxPrtWed::EditPointCFlag(const int& value) {
    return EditField(&clSJxPrtWed::PointCFlag, value);
}
LONG32 SJxPrtWed::EditPointCLength(const float& value) {
    return EditField(&clSJxPrtWed::PointCLength, value);
}
LONG32 SJxPrtWed::EditPointCCount(const LONG32& value) {
    return EditField(&clSJxPrtWed::PointCCount, value);
}
LONG32 SJxPrtWed::EditPlugFlag(const int& value) {
    return EditField(&clSJxPrtWed::PlugFlag, value);
}
LONG32 SJxPrtWed::EditPlugCount(const LONG32& value) {
    return EditField(&clSJxPrtWed::PlugCount, value);
}
LONG32 SJxPrtWed::EditInterTFlag(const int& value) {
    return EditField(&clSJxPrtWed::InterTFlag, value);
}
LONG32 SJxPrtWed::EditInterTLength(const float& value) {
    return EditField(&clSJxPrtWed::InterTLength, value);
}
LONG32 SJxPrtWed::EditInterTWeldLen(const float& value) {
    return EditField(&clSJxPrtWed::InterTWeldLen, value);
}
LONG32 SJxPrtWed::EditInterCFlag(const int& value) {
    return EditField(&clSJxPrtWed::InterCFlag, value);
}
LONG32 SJxPrtWed::EditInterCLength(const float& value) {
    return EditField(&clSJxPrtWed::InterCLength, value);
}
LONG32 SJxPrtWed::EditInterCWeldLen(const float& value) {
    return EditField(&clSJxPrtWed::InterCWeldLen, value);
}
LONG32 SJxPrtWed::EditContTFlag(const int& value) {
    return EditField(&clSJxPrtWed::ContTFlag, value);
}
LONG32 SJxPrtWed::EditContTLength(const float& value) {
    return EditField(&clSJxPrtWed::ContTLength, value);
}
LONG32 SJxPrtWed::EditContCFlag(const int& value) {
    return EditField(&clSJxPrtWed::ContCFlag, value);
}
LONG32 SJxPrtWed::EditContCLength(const float& value) {
    return EditField(&clSJxPrtWed::ContCLength, value);
}
LONG32 SJxPrtWed::EditSpotFlag(const int& value) {
    return EditField(&clSJxPrtWed::SpotFlag, value);
}
LONG32 SJxPrtWed::EditSpotCount(const LONG32& value) {
    return EditField(&clSJxPrtWed::SpotCount, value);
}
LONG32 SJxPrtWed::EditNutPointFlag(const int& value) {
    return EditField(&clSJxPrtWed::NutPointFlag, value);
}
LONG32 SJxPrtWed::EditNutPointNum(const LONG32& value) {
    return EditField(&clSJxPrtWed::NutPointNum, value);
}
LONG32 SJxPrtWed::EditNutProjectFlag(const int& value) {
    return EditField(&clSJxPrtWed::NutProjectFlag, value);
}
LONG32 SJxPrtWed::EditNutProjectNum(const LONG32& value) {
    return EditField(&clSJxPrtWed::NutProjectNum, value);
}

#include "datastore/tables/estm/products/SJxProWed.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxProWed::Table() {
    using R = clSJxProWed;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "ProductWeldInfo", " ORDER BY ProductID ASC")
                                    .int32("ProductID", &R::ProductID)
                                    .search(&R::CondProductID, Search::Int)
                                    .int32("WeldTypeID", &R::WeldTypeID)
                                    .search(&R::CondWeldTypeID, Search::Int)
                                    .int32("WeldDifficultyID", &R::WeldDifficultyID)
                                    .search(&R::CondWeldDifficultyID, Search::Int)
                                    .int32("FinishingType", &R::FinishingType)
                                    .int32("Members", &R::Members)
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
const zrl::db::TableRegistration kRegistration{&SJxProWed::Table, nullptr};
} // namespace

SJxProWed::SJxProWed() : SJxEstRows(Table(), nullptr) {}

SJxProWed::SJxProWed(LONG32& result, const clSJxProWed* criteria) : SJxProWed() {
    result = criteria ? Open(*criteria) : Open();
}

SJxProWed::~SJxProWed() = default;

LONG32 SJxProWed::GetProductID(LONG32& value) const {
    return GetField(&clSJxProWed::ProductID, value);
}
LONG32 SJxProWed::GetWeldTypeID(LONG32& value) const {
    return GetField(&clSJxProWed::WeldTypeID, value);
}
LONG32 SJxProWed::GetWeldDifficultyID(LONG32& value) const {
    return GetField(&clSJxProWed::WeldDifficultyID, value);
}
LONG32 SJxProWed::GetFinishingType(LONG32& value) const {
    return GetField(&clSJxProWed::FinishingType, value);
}
LONG32 SJxProWed::GetMembers(LONG32& value) const {
    return GetField(&clSJxProWed::Members, value);
}
LONG32 SJxProWed::GetPointTFlag(int& value) const {
    return GetField(&clSJxProWed::PointTFlag, value);
}
LONG32 SJxProWed::GetPointTLength(float& value) const {
    return GetField(&clSJxProWed::PointTLength, value);
}
LONG32 SJxProWed::GetPointTCount(LONG32& value) const {
    return GetField(&clSJxProWed::PointTCount, value);
}
LONG32 SJxProWed::GetPointCFlag(int& value) const {
    return GetField(&clSJxProWed::PointCFlag, value);
}
LONG32 SJxProWed::GetPointCLength(float& value) const {
    return GetField(&clSJxProWed::PointCLength, value);
}
LONG32 SJxProWed::GetPointCCount(LONG32& value) const {
    return GetField(&clSJxProWed::PointCCount, value);
}
LONG32 SJxProWed::GetPlugFlag(int& value) const {
    return GetField(&clSJxProWed::PlugFlag, value);
}
LONG32 SJxProWed::GetPlugCount(LONG32& value) const {
    return GetField(&clSJxProWed::PlugCount, value);
}
LONG32 SJxProWed::GetInterTFlag(int& value) const {
    return GetField(&clSJxProWed::InterTFlag, value);
}
LONG32 SJxProWed::GetInterTLength(float& value) const {
    return GetField(&clSJxProWed::InterTLength, value);
}
LONG32 SJxProWed::GetInterTWeldLen(float& value) const {
    return GetField(&clSJxProWed::InterTWeldLen, value);
}
LONG32 SJxProWed::GetInterCFlag(int& value) const {
    return GetField(&clSJxProWed::InterCFlag, value);
}
LONG32 SJxProWed::GetInterCLength(float& value) const {
    return GetField(&clSJxProWed::InterCLength, value);
}
LONG32 SJxProWed::GetInterCWeldLen(float& value) const {
    return GetField(&clSJxProWed::InterCWeldLen, value);
}
LONG32 SJxProWed::GetContTFlag(int& value) const {
    return GetField(&clSJxProWed::ContTFlag, value);
}
LONG32 SJxProWed::GetContTLength(float& value) const {
    return GetField(&clSJxProWed::ContTLength, value);
}
LONG32 SJxProWed::GetContCFlag(int& value) const {
    return GetField(&clSJxProWed::ContCFlag, value);
}
LONG32 SJxProWed::GetContCLength(float& value) const {
    return GetField(&clSJxProWed::ContCLength, value);
}
LONG32 SJxProWed::GetSpotFlag(int& value) const {
    return GetField(&clSJxProWed::SpotFlag, value);
}
LONG32 SJxProWed::GetSpotCount(LONG32& value) const {
    return GetField(&clSJxProWed::SpotCount, value);
}
LONG32 SJxProWed::GetNutPointFlag(int& value) const {
    return GetField(&clSJxProWed::NutPointFlag, value);
}
LONG32 SJxProWed::GetNutPointNum(LONG32& value) const {
    return GetField(&clSJxProWed::NutPointNum, value);
}
LONG32 SJxProWed::GetNutProjectFlag(int& value) const {
    return GetField(&clSJxProWed::NutProjectFlag, value);
}
LONG32 SJxProWed::GetNutProjectNum(LONG32& value) const {
    return GetField(&clSJxProWed::NutProjectNum, value);
}
LONG32 SJxProWed::EditProductID(const LONG32& value) {
    return EditField(&clSJxProWed::ProductID, value);
}
LONG32 SJxProWed::EditWeldTypeID(const LONG32& value) {
    return EditField(&clSJxProWed::WeldTypeID, value);
}
LONG32 SJxProWed::EditWeldDifficultyID(const LONG32& value) {
    return EditField(&clSJxProWed::WeldDifficultyID, value);
}
LONG32 SJxProWed::EditFinishingType(const LONG32& value) {
    return EditField(&clSJxProWed::FinishingType, value);
}
LONG32 SJxProWed::EditMembers(const LONG32& value) {
    return EditField(&clSJxProWed::Members, value);
}
LONG32 SJxProWed::EditPointTFlag(const int& value) {
    return EditField(&clSJxProWed::PointTFlag, value);
}
LONG32 SJxProWed::EditPointTLength(const float& value) {
    return EditField(&clSJxProWed::PointTLength, value);
}
LONG32 SJxProWed::EditPointTCount(const LONG32& value) {
    return EditField(&clSJxProWed::PointTCount, value);
}
LONG32 SJxProWed::EditPointCFlag(const int& value) {
    return EditField(&clSJxProWed::PointCFlag, value);
}
LONG32 SJxProWed::EditPointCLength(const float& value) {
    return EditField(&clSJxProWed::PointCLength, value);
}
LONG32 SJxProWed::EditPointCCount(const LONG32& value) {
    return EditField(&clSJxProWed::PointCCount, value);
}
LONG32 SJxProWed::EditPlugFlag(const int& value) {
    return EditField(&clSJxProWed::PlugFlag, value);
}
LONG32 SJxProWed::EditPlugCount(const LONG32& value) {
    return EditField(&clSJxProWed::PlugCount, value);
}
LONG32 SJxProWed::EditInterTFlag(const int& value) {
    return EditField(&clSJxProWed::InterTFlag, value);
}
LONG32 SJxProWed::EditInterTLength(const float& value) {
    return EditField(&clSJxProWed::InterTLength, value);
}
LONG32 SJxProWed::EditInterTWeldLen(const float& value) {
    return EditField(&clSJxProWed::InterTWeldLen, value);
}
LONG32 SJxProWed::EditInterCFlag(const int& value) {
    return EditField(&clSJxProWed::InterCFlag, value);
}
LONG32 SJxProWed::EditInterCLength(const float& value) {
    return EditField(&clSJxProWed::InterCLength, value);
}
LONG32 SJxProWed::EditInterCWeldLen(const float& value) {
    return EditField(&clSJxProWed::InterCWeldLen, value);
}
LONG32 SJxProWed::EditContTFlag(const int& value) {
    return EditField(&clSJxProWed::ContTFlag, value);
}
LONG32 SJxProWed::EditContTLength(const float& value) {
    return EditField(&clSJxProWed::ContTLength, value);
}
LONG32 SJxProWed::EditContCFlag(const int& value) {
    return EditField(&clSJxProWed::ContCFlag, value);
}
LONG32 SJxProWed::EditContCLength(const float& value) {
    return EditField(&clSJxProWed::ContCLength, value);
}
LONG32 SJxProWed::EditSpotFlag(const int& value) {
    return EditField(&clSJxProWed::SpotFlag, value);
}
LONG32 SJxProWed::EditSpotCount(const LONG32& value) {
    return EditField(&clSJxProWed::SpotCount, value);
}
LONG32 SJxProWed::EditNutPointFlag(const int& value) {
    return EditField(&clSJxProWed::NutPointFlag, value);
}
LONG32 SJxProWed::EditNutPointNum(const LONG32& value) {
    return EditField(&clSJxProWed::NutPointNum, value);
}
LONG32 SJxProWed::EditNutProjectFlag(const int& value) {
    return EditField(&clSJxProWed::NutProjectFlag, value);
}
LONG32 SJxProWed::EditNutProjectNum(const LONG32& value) {
    return EditField(&clSJxProWed::NutProjectNum, value);
}

#include "datastore/tables/estm/system/SJxEstOpt.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxEstOpt::Table() {
    using R = clSJxEstOpt;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "EstimationOptions", "")
                                    .int32("UnitType", &R::UnitType)
                                    .int32("LengthDecimalPlaces", &R::LengthDecimalPlaces)
                                    .int32("WeightDecimalPlaces", &R::WeightDecimalPlaces)
                                    .int32("AreaDecimalPlaces", &R::AreaDecimalPlaces)
                                    .int32("DensityDecimalPlaces", &R::DensityDecimalPlaces)
                                    .int32("TimeDecimalPlaces", &R::TimeDecimalPlaces)
                                    .int32("PriceDecimalPlaces", &R::PriceDecimalPlaces)
                                    .text("PriceString", &R::PriceString)
                                    .single("YieldRate", &R::YieldRate)
                                    .text("CsvFilePath", &R::CsvFilePath)
                                    .text("MdbFilePath", &R::MdbFilePath)
                                    .build();
    return def;
}

namespace {
std::vector<zrl::db::SeedRow> Seed() {
    return {{0, 1, 2, 2, 4, 1, 0, u"", 1.0, u"", u""}};
}
const zrl::db::TableRegistration kRegistration{&SJxEstOpt::Table, &Seed};
} // namespace

SJxEstOpt::SJxEstOpt() : SJxOptionRow(Table()) {}

SJxEstOpt::~SJxEstOpt() = default;

LONG32 SJxEstOpt::GetUnitType(LONG32& value) const {
    return GetField(&clSJxEstOpt::UnitType, value);
}
LONG32 SJxEstOpt::GetLengthDecimalPlaces(LONG32& value) const {
    return GetField(&clSJxEstOpt::LengthDecimalPlaces, value);
}
LONG32 SJxEstOpt::GetWeightDecimalPlaces(LONG32& value) const {
    return GetField(&clSJxEstOpt::WeightDecimalPlaces, value);
}
LONG32 SJxEstOpt::GetAreaDecimalPlaces(LONG32& value) const {
    return GetField(&clSJxEstOpt::AreaDecimalPlaces, value);
}
LONG32 SJxEstOpt::GetDensityDecimalPlaces(LONG32& value) const {
    return GetField(&clSJxEstOpt::DensityDecimalPlaces, value);
}
LONG32 SJxEstOpt::GetTimeDecimalPlaces(LONG32& value) const {
    return GetField(&clSJxEstOpt::TimeDecimalPlaces, value);
}
LONG32 SJxEstOpt::GetPriceDecimalPlaces(LONG32& value) const {
    return GetField(&clSJxEstOpt::PriceDecimalPlaces, value);
}
LONG32 SJxEstOpt::GetPriceString(zrl::WStr& value) const {
    return GetField(&clSJxEstOpt::PriceString, value);
}
LONG32 SJxEstOpt::GetYieldRate(float& value) const {
    return GetField(&clSJxEstOpt::YieldRate, value);
}
LONG32 SJxEstOpt::GetCsvFilePath(zrl::WStr& value) const {
    return GetField(&clSJxEstOpt::CsvFilePath, value);
}
LONG32 SJxEstOpt::GetMdbFilePath(zrl::WStr& value) const {
    return GetField(&clSJxEstOpt::MdbFilePath, value);
}
LONG32 SJxEstOpt::EditUnitType(const LONG32& value) {
    return EditField(&clSJxEstOpt::UnitType, value);
}
LONG32 SJxEstOpt::EditLengthDecimalPlaces(const LONG32& value) {
    return EditField(&clSJxEstOpt::LengthDecimalPlaces, value);
}
LONG32 SJxEstOpt::EditWeightDecimalPlaces(const LONG32& value) {
    return EditField(&clSJxEstOpt::WeightDecimalPlaces, value);
}
LONG32 SJxEstOpt::EditAreaDecimalPlaces(const LONG32& value) {
    return EditField(&clSJxEstOpt::AreaDecimalPlaces, value);
}
LONG32 SJxEstOpt::EditDensityDecimalPlaces(const LONG32& value) {
    return EditField(&clSJxEstOpt::DensityDecimalPlaces, value);
}
LONG32 SJxEstOpt::EditTimeDecimalPlaces(const LONG32& value) {
    return EditField(&clSJxEstOpt::TimeDecimalPlaces, value);
}
LONG32 SJxEstOpt::EditPriceDecimalPlaces(const LONG32& value) {
    return EditField(&clSJxEstOpt::PriceDecimalPlaces, value);
}
LONG32 SJxEstOpt::EditPriceString(const zrl::WStr& value) {
    return EditField(&clSJxEstOpt::PriceString, value);
}
LONG32 SJxEstOpt::EditYieldRate(const float& value) {
    return EditField(&clSJxEstOpt::YieldRate, value);
}
LONG32 SJxEstOpt::EditCsvFilePath(const zrl::WStr& value) {
    return EditField(&clSJxEstOpt::CsvFilePath, value);
}
LONG32 SJxEstOpt::EditMdbFilePath(const zrl::WStr& value) {
    return EditField(&clSJxEstOpt::MdbFilePath, value);
}

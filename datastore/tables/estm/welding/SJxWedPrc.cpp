#include "datastore/tables/estm/welding/SJxWedPrc.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxWedPrc::Table() {
    using R = clSJxWedPrc;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "WeldProcMaster", "")
                                    .text("WeldSetupCalcS", &R::WeldSetupCalcS)
                                    .text("WorkSetupCalcS", &R::WorkSetupCalcS)
                                    .text("ClampReleaseCalcS", &R::ClampReleaseCalcS)
                                    .text("WeldSetupCalcM", &R::WeldSetupCalcM)
                                    .text("WorkSetupCalcM", &R::WorkSetupCalcM)
                                    .text("ClampReleaseCalcM", &R::ClampReleaseCalcM)
                                    .text("WeldSetupCalcN", &R::WeldSetupCalcN)
                                    .text("WorkSetupCalcN", &R::WorkSetupCalcN)
                                    .text("ClampReleaseCalcN", &R::ClampReleaseCalcN)
                                    .text("PointTWeldCalc", &R::PointTWeldCalc)
                                    .text("PointTWeldCalcA", &R::PointTWeldCalcA)
                                    .text("PointTWeldCalcB", &R::PointTWeldCalcB)
                                    .text("PointTWeldCalcC", &R::PointTWeldCalcC)
                                    .text("PointTWeldCalcD", &R::PointTWeldCalcD)
                                    .single("PointTChamferFactor", &R::PointTChamferFactor)
                                    .text("PointCWeldCalc", &R::PointCWeldCalc)
                                    .text("PointCWeldCalcA", &R::PointCWeldCalcA)
                                    .text("PointCWeldCalcB", &R::PointCWeldCalcB)
                                    .text("PointCWeldCalcC", &R::PointCWeldCalcC)
                                    .text("PointCWeldCalcD", &R::PointCWeldCalcD)
                                    .single("PointCChamferFactor", &R::PointCChamferFactor)
                                    .text("PlugWeldCalc", &R::PlugWeldCalc)
                                    .text("PlugWeldCalcB", &R::PlugWeldCalcB)
                                    .text("PlugWeldCalcC", &R::PlugWeldCalcC)
                                    .text("PlugWeldCalcD", &R::PlugWeldCalcD)
                                    .single("PlugChamferFactor", &R::PlugChamferFactor)
                                    .text("InterTWeldCalc", &R::InterTWeldCalc)
                                    .text("InterTWeldCalcA", &R::InterTWeldCalcA)
                                    .text("InterTWeldCalcB", &R::InterTWeldCalcB)
                                    .text("InterTWeldCalcC", &R::InterTWeldCalcC)
                                    .text("InterTWeldCalcD", &R::InterTWeldCalcD)
                                    .single("InterTChamferFactor", &R::InterTChamferFactor)
                                    .text("InterCWeldCalc", &R::InterCWeldCalc)
                                    .text("InterCWeldCalcA", &R::InterCWeldCalcA)
                                    .text("InterCWeldCalcB", &R::InterCWeldCalcB)
                                    .text("InterCWeldCalcC", &R::InterCWeldCalcC)
                                    .text("InterCWeldCalcD", &R::InterCWeldCalcD)
                                    .single("InterCChamferFactor", &R::InterCChamferFactor)
                                    .text("ContTWeldCalc", &R::ContTWeldCalc)
                                    .text("ContTWeldCalcB", &R::ContTWeldCalcB)
                                    .text("ContTWeldCalcC", &R::ContTWeldCalcC)
                                    .text("ContTWeldCalcD", &R::ContTWeldCalcD)
                                    .single("ContTChamferFactor", &R::ContTChamferFactor)
                                    .text("ContCWeldCalc", &R::ContCWeldCalc)
                                    .text("ContCWeldCalcB", &R::ContCWeldCalcB)
                                    .text("ContCWeldCalcC", &R::ContCWeldCalcC)
                                    .text("ContCWeldCalcD", &R::ContCWeldCalcD)
                                    .single("ContCChamferFactor", &R::ContCChamferFactor)
                                    .text("SpotWeldCalc", &R::SpotWeldCalc)
                                    .text("SpotWeldCalcA", &R::SpotWeldCalcA)
                                    .text("SpotWeldCalcB", &R::SpotWeldCalcB)
                                    .text("SpotWeldCalcD", &R::SpotWeldCalcD)
                                    .single("SpotChamferFactor", &R::SpotChamferFactor)
                                    .text("NutPointWeldCalc", &R::NutPointWeldCalc)
                                    .text("NutPointWeldCalcB", &R::NutPointWeldCalcB)
                                    .text("NutPointWeldCalcC", &R::NutPointWeldCalcC)
                                    .text("NutPointWeldCalcD", &R::NutPointWeldCalcD)
                                    .single("NutPointChamferFactor", &R::NutPointChamferFactor)
                                    .text("NutProjectWeldCalc", &R::NutProjectWeldCalc)
                                    .text("NutProjectWeldCalcB", &R::NutProjectWeldCalcB)
                                    .text("NutProjectWeldCalcD", &R::NutProjectWeldCalcD)
                                    .single("NutProjectChamferFactor", &R::NutProjectChamferFactor)
                                    .single("ThicknessBound", &R::ThicknessBound)
                                    .single("NormalWeldCharge", &R::NormalWeldCharge)
                                    .single("SpotWeldCharge", &R::SpotWeldCharge)
                                    .build();
    return def;
}

namespace {
std::vector<zrl::db::SeedRow> Seed() {
    return {{u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", 0.0, u"", u"",
             u"", u"", u"", 0.0, u"", u"", u"", u"", 0.0, u"", u"", u"", u"", u"", 0.0, u"", u"",
             u"", u"", u"", 0.0, u"", u"", u"", u"", 0.0, u"", u"", u"", u"", 0.0, u"", u"", u"",
             u"", 0.0, u"", u"", u"", u"", 0.0, u"", u"", u"", 0.0, 0.0, 0.0, 0.0}};
}
const zrl::db::TableRegistration kRegistration{&SJxWedPrc::Table, &Seed};
} // namespace

SJxWedPrc::SJxWedPrc() : SJxOptionRow(Table()) {}

SJxWedPrc::~SJxWedPrc() = default;

LONG32 SJxWedPrc::GetWeldSetupCalcS(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::WeldSetupCalcS, value);
}
LONG32 SJxWedPrc::GetWorkSetupCalcS(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::WorkSetupCalcS, value);
}
LONG32 SJxWedPrc::GetClampReleaseCalcS(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::ClampReleaseCalcS, value);
}
LONG32 SJxWedPrc::GetWeldSetupCalcM(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::WeldSetupCalcM, value);
}
LONG32 SJxWedPrc::GetWorkSetupCalcM(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::WorkSetupCalcM, value);
}
LONG32 SJxWedPrc::GetClampReleaseCalcM(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::ClampReleaseCalcM, value);
}
LONG32 SJxWedPrc::GetWeldSetupCalcN(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::WeldSetupCalcN, value);
}
LONG32 SJxWedPrc::GetWorkSetupCalcN(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::WorkSetupCalcN, value);
}
LONG32 SJxWedPrc::GetClampReleaseCalcN(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::ClampReleaseCalcN, value);
}
LONG32 SJxWedPrc::GetPointTWeldCalc(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::PointTWeldCalc, value);
}
LONG32 SJxWedPrc::GetPointTWeldCalcA(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::PointTWeldCalcA, value);
}
LONG32 SJxWedPrc::GetPointTWeldCalcB(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::PointTWeldCalcB, value);
}
LONG32 SJxWedPrc::GetPointTWeldCalcC(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::PointTWeldCalcC, value);
}
LONG32 SJxWedPrc::GetPointTWeldCalcD(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::PointTWeldCalcD, value);
}
LONG32 SJxWedPrc::GetPointTChamferFactor(float& value) const {
    return GetField(&clSJxWedPrc::PointTChamferFactor, value);
}
LONG32 SJxWedPrc::GetPointCWeldCalc(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::PointCWeldCalc, value);
}
LONG32 SJxWedPrc::GetPointCWeldCalcA(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::PointCWeldCalcA, value);
}
LONG32 SJxWedPrc::GetPointCWeldCalcB(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::PointCWeldCalcB, value);
}
LONG32 SJxWedPrc::GetPointCWeldCalcC(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::PointCWeldCalcC, value);
}
LONG32 SJxWedPrc::GetPointCWeldCalcD(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::PointCWeldCalcD, value);
}
LONG32 SJxWedPrc::GetPointCChamferFactor(float& value) const {
    return GetField(&clSJxWedPrc::PointCChamferFactor, value);
}
LONG32 SJxWedPrc::GetPlugWeldCalc(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::PlugWeldCalc, value);
}
LONG32 SJxWedPrc::GetPlugWeldCalcB(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::PlugWeldCalcB, value);
}
LONG32 SJxWedPrc::GetPlugWeldCalcC(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::PlugWeldCalcC, value);
}
LONG32 SJxWedPrc::GetPlugWeldCalcD(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::PlugWeldCalcD, value);
}
LONG32 SJxWedPrc::GetPlugChamferFactor(float& value) const {
    return GetField(&clSJxWedPrc::PlugChamferFactor, value);
}
LONG32 SJxWedPrc::GetInterTWeldCalc(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::InterTWeldCalc, value);
}
LONG32 SJxWedPrc::GetInterTWeldCalcA(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::InterTWeldCalcA, value);
}
LONG32 SJxWedPrc::GetInterTWeldCalcB(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::InterTWeldCalcB, value);
}
LONG32 SJxWedPrc::GetInterTWeldCalcC(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::InterTWeldCalcC, value);
}
LONG32 SJxWedPrc::GetInterTWeldCalcD(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::InterTWeldCalcD, value);
}
LONG32 SJxWedPrc::GetInterTChamferFactor(float& value) const {
    return GetField(&clSJxWedPrc::InterTChamferFactor, value);
}
LONG32 SJxWedPrc::GetInterCWeldCalc(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::InterCWeldCalc, value);
}
LONG32 SJxWedPrc::GetInterCWeldCalcA(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::InterCWeldCalcA, value);
}
LONG32 SJxWedPrc::GetInterCWeldCalcB(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::InterCWeldCalcB, value);
}
LONG32 SJxWedPrc::GetInterCWeldCalcC(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::InterCWeldCalcC, value);
}
LONG32 SJxWedPrc::GetInterCWeldCalcD(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::InterCWeldCalcD, value);
}
LONG32 SJxWedPrc::GetInterCChamferFactor(float& value) const {
    return GetField(&clSJxWedPrc::InterCChamferFactor, value);
}
LONG32 SJxWedPrc::GetContTWeldCalc(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::ContTWeldCalc, value);
}
LONG32 SJxWedPrc::GetContTWeldCalcB(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::ContTWeldCalcB, value);
}
LONG32 SJxWedPrc::GetContTWeldCalcC(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::ContTWeldCalcC, value);
}
LONG32 SJxWedPrc::GetContTWeldCalcD(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::ContTWeldCalcD, value);
}
LONG32 SJxWedPrc::GetContTChamferFactor(float& value) const {
    return GetField(&clSJxWedPrc::ContTChamferFactor, value);
}
LONG32 SJxWedPrc::GetContCWeldCalc(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::ContCWeldCalc, value);
}
LONG32 SJxWedPrc::GetContCWeldCalcB(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::ContCWeldCalcB, value);
}
LONG32 SJxWedPrc::GetContCWeldCalcC(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::ContCWeldCalcC, value);
}
LONG32 SJxWedPrc::GetContCWeldCalcD(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::ContCWeldCalcD, value);
}
LONG32 SJxWedPrc::GetContCChamferFactor(float& value) const {
    return GetField(&clSJxWedPrc::ContCChamferFactor, value);
}
LONG32 SJxWedPrc::GetSpotWeldCalc(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::SpotWeldCalc, value);
}
LONG32 SJxWedPrc::GetSpotWeldCalcA(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::SpotWeldCalcA, value);
}
LONG32 SJxWedPrc::GetSpotWeldCalcB(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::SpotWeldCalcB, value);
}
LONG32 SJxWedPrc::GetSpotWeldCalcD(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::SpotWeldCalcD, value);
}
LONG32 SJxWedPrc::GetSpotChamferFactor(float& value) const {
    return GetField(&clSJxWedPrc::SpotChamferFactor, value);
}
LONG32 SJxWedPrc::GetNutPointWeldCalc(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::NutPointWeldCalc, value);
}
LONG32 SJxWedPrc::GetNutPointWeldCalcB(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::NutPointWeldCalcB, value);
}
LONG32 SJxWedPrc::GetNutPointWeldCalcC(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::NutPointWeldCalcC, value);
}
LONG32 SJxWedPrc::GetNutPointWeldCalcD(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::NutPointWeldCalcD, value);
}
LONG32 SJxWedPrc::GetNutPointChamferFactor(float& value) const {
    return GetField(&clSJxWedPrc::NutPointChamferFactor, value);
}
LONG32 SJxWedPrc::GetNutProjectWeldCalc(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::NutProjectWeldCalc, value);
}
LONG32 SJxWedPrc::GetNutProjectWeldCalcB(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::NutProjectWeldCalcB, value);
}
LONG32 SJxWedPrc::GetNutProjectWeldCalcD(zrl::WStr& value) const {
    return GetField(&clSJxWedPrc::NutProjectWeldCalcD, value);
}
LONG32 SJxWedPrc::GetNutProjectChamferFactor(float& value) const {
    return GetField(&clSJxWedPrc::NutProjectChamferFactor, value);
}
LONG32 SJxWedPrc::GetThicknessBound(float& value) const {
    return GetField(&clSJxWedPrc::ThicknessBound, value);
}
LONG32 SJxWedPrc::GetNormalWeldCharge(float& value) const {
    return GetField(&clSJxWedPrc::NormalWeldCharge, value);
}
LONG32 SJxWedPrc::GetSpotWeldCharge(float& value) const {
    return GetField(&clSJxWedPrc::SpotWeldCharge, value);
}
LONG32 SJxWedPrc::EditWeldSetupCalcS(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::WeldSetupCalcS, value);
}
LONG32 SJxWedPrc::EditWorkSetupCalcS(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::WorkSetupCalcS, value);
}
LONG32 SJxWedPrc::EditClampReleaseCalcS(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::ClampReleaseCalcS, value);
}
LONG32 SJxWedPrc::EditWeldSetupCalcM(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::WeldSetupCalcM, value);
}
LONG32 SJxWedPrc::EditWorkSetupCalcM(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::WorkSetupCalcM, value);
}
LONG32 SJxWedPrc::EditClampReleaseCalcM(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::ClampReleaseCalcM, value);
}
LONG32 SJxWedPrc::EditWeldSetupCalcN(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::WeldSetupCalcN, value);
}
LONG32 SJxWedPrc::EditWorkSetupCalcN(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::WorkSetupCalcN, value);
}
LONG32 SJxWedPrc::EditClampReleaseCalcN(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::ClampReleaseCalcN, value);
}
LONG32 SJxWedPrc::EditPointTWeldCalc(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::PointTWeldCalc, value);
}
LONG32 SJxWedPrc::EditPointTWeldCalcA(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::PointTWeldCalcA, value);
}
LONG32 SJxWedPrc::EditPointTWeldCalcB(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::PointTWeldCalcB, value);
}
LONG32 SJxWedPrc::EditPointTWeldCalcC(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::PointTWeldCalcC, value);
}
LONG32 SJxWedPrc::EditPointTWeldCalcD(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::PointTWeldCalcD, value);
}
LONG32 SJxWedPrc::EditPointTChamferFactor(const float& value) {
    return EditField(&clSJxWedPrc::PointTChamferFactor, value);
}
LONG32 SJxWedPrc::EditPointCWeldCalc(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::PointCWeldCalc, value);
}
LONG32 SJxWedPrc::EditPointCWeldCalcA(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::PointCWeldCalcA, value);
}
LONG32 SJxWedPrc::EditPointCWeldCalcB(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::PointCWeldCalcB, value);
}
LONG32 SJxWedPrc::EditPointCWeldCalcC(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::PointCWeldCalcC, value);
}
LONG32 SJxWedPrc::EditPointCWeldCalcD(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::PointCWeldCalcD, value);
}
LONG32 SJxWedPrc::EditPointCChamferFactor(const float& value) {
    return EditField(&clSJxWedPrc::PointCChamferFactor, value);
}
LONG32 SJxWedPrc::EditPlugWeldCalc(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::PlugWeldCalc, value);
}
LONG32 SJxWedPrc::EditPlugWeldCalcB(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::PlugWeldCalcB, value);
}
LONG32 SJxWedPrc::EditPlugWeldCalcC(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::PlugWeldCalcC, value);
}
LONG32 SJxWedPrc::EditPlugWeldCalcD(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::PlugWeldCalcD, value);
}
LONG32 SJxWedPrc::EditPlugChamferFactor(const float& value) {
    return EditField(&clSJxWedPrc::PlugChamferFactor, value);
}
LONG32 SJxWedPrc::EditInterTWeldCalc(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::InterTWeldCalc, value);
}
LONG32 SJxWedPrc::EditInterTWeldCalcA(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::InterTWeldCalcA, value);
}
LONG32 SJxWedPrc::EditInterTWeldCalcB(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::InterTWeldCalcB, value);
}
LONG32 SJxWedPrc::EditInterTWeldCalcC(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::InterTWeldCalcC, value);
}
LONG32 SJxWedPrc::EditInterTWeldCalcD(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::InterTWeldCalcD, value);
}
LONG32 SJxWedPrc::EditInterTChamferFactor(const float& value) {
    return EditField(&clSJxWedPrc::InterTChamferFactor, value);
}
LONG32 SJxWedPrc::EditInterCWeldCalc(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::InterCWeldCalc, value);
}
LONG32 SJxWedPrc::EditInterCWeldCalcA(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::InterCWeldCalcA, value);
}
LONG32 SJxWedPrc::EditInterCWeldCalcB(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::InterCWeldCalcB, value);
}
LONG32 SJxWedPrc::EditInterCWeldCalcC(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::InterCWeldCalcC, value);
}
LONG32 SJxWedPrc::EditInterCWeldCalcD(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::InterCWeldCalcD, value);
}
LONG32 SJxWedPrc::EditInterCChamferFactor(const float& value) {
    return EditField(&clSJxWedPrc::InterCChamferFactor, value);
}
LONG32 SJxWedPrc::EditContTWeldCalc(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::ContTWeldCalc, value);
}
LONG32 SJxWedPrc::EditContTWeldCalcB(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::ContTWeldCalcB, value);
}
LONG32 SJxWedPrc::EditContTWeldCalcC(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::ContTWeldCalcC, value);
}
LONG32 SJxWedPrc::EditContTWeldCalcD(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::ContTWeldCalcD, value);
}
LONG32 SJxWedPrc::EditContTChamferFactor(const float& value) {
    return EditField(&clSJxWedPrc::ContTChamferFactor, value);
}
LONG32 SJxWedPrc::EditContCWeldCalc(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::ContCWeldCalc, value);
}
LONG32 SJxWedPrc::EditContCWeldCalcB(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::ContCWeldCalcB, value);
}
LONG32 SJxWedPrc::EditContCWeldCalcC(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::ContCWeldCalcC, value);
}
LONG32 SJxWedPrc::EditContCWeldCalcD(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::ContCWeldCalcD, value);
}
LONG32 SJxWedPrc::EditContCChamferFactor(const float& value) {
    return EditField(&clSJxWedPrc::ContCChamferFactor, value);
}
LONG32 SJxWedPrc::EditSpotWeldCalc(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::SpotWeldCalc, value);
}
LONG32 SJxWedPrc::EditSpotWeldCalcA(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::SpotWeldCalcA, value);
}
LONG32 SJxWedPrc::EditSpotWeldCalcB(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::SpotWeldCalcB, value);
}
LONG32 SJxWedPrc::EditSpotWeldCalcD(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::SpotWeldCalcD, value);
}
LONG32 SJxWedPrc::EditSpotChamferFactor(const float& value) {
    return EditField(&clSJxWedPrc::SpotChamferFactor, value);
}
LONG32 SJxWedPrc::EditNutPointWeldCalc(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::NutPointWeldCalc, value);
}
LONG32 SJxWedPrc::EditNutPointWeldCalcB(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::NutPointWeldCalcB, value);
}
LONG32 SJxWedPrc::EditNutPointWeldCalcC(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::NutPointWeldCalcC, value);
}
LONG32 SJxWedPrc::EditNutPointWeldCalcD(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::NutPointWeldCalcD, value);
}
LONG32 SJxWedPrc::EditNutPointChamferFactor(const float& value) {
    return EditField(&clSJxWedPrc::NutPointChamferFactor, value);
}
LONG32 SJxWedPrc::EditNutProjectWeldCalc(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::NutProjectWeldCalc, value);
}
LONG32 SJxWedPrc::EditNutProjectWeldCalcB(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::NutProjectWeldCalcB, value);
}
LONG32 SJxWedPrc::EditNutProjectWeldCalcD(const zrl::WStr& value) {
    return EditField(&clSJxWedPrc::NutProjectWeldCalcD, value);
}
LONG32 SJxWedPrc::EditNutProjectChamferFactor(const float& value) {
    return EditField(&clSJxWedPrc::NutProjectChamferFactor, value);
}
LONG32 SJxWedPrc::EditThicknessBound(const float& value) {
    return EditField(&clSJxWedPrc::ThicknessBound, value);
}
LONG32 SJxWedPrc::EditNormalWeldCharge(const float& value) {
    return EditField(&clSJxWedPrc::NormalWeldCharge, value);
}
LONG32 SJxWedPrc::EditSpotWeldCharge(const float& value) {
    return EditField(&clSJxWedPrc::SpotWeldCharge, value);
}

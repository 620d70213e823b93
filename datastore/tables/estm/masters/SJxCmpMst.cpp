#include "datastore/tables/estm/masters/SJxCmpMst.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxCmpMst::Table() {
    using R = clSJxCmpMst;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "[CMP-Master]", "")
                                    .single("OuterProcSpeed", &R::OuterProcSpeed)
                                    .single("HoleProcSpeed", &R::HoleProcSpeed)
                                    .single("PiasTime", &R::PiasTime)
                                    .int32("OuterShapeJointNum", &R::OuterShapeJointNum)
                                    .single("InitialTime", &R::InitialTime)
                                    .single("ArrangeFactor", &R::ArrangeFactor)
                                    .single("ArrangeTime", &R::ArrangeTime)
                                    .single("OneHitTime", &R::OneHitTime)
                                    .single("OneHitTimeForm", &R::OneHitTimeForm)
                                    .single("WorkChangeTime", &R::WorkChangeTime)
                                    .single("Coefficient", &R::Coefficient)
                                    .single("CmpCharge", &R::CmpCharge)
                                    .single("UpperLimitThickness", &R::UpperLimitThickness)
                                    .build();
    return def;
}

namespace {
std::vector<zrl::db::SeedRow> Seed() {
    return {{3000.0, 1500.0, 0.5, 3, 5.0, 1.0, 60.0, 0.3, 2.0, 120.0, 1.0, 100.0, 6.0}};
}
const zrl::db::TableRegistration kRegistration{&SJxCmpMst::Table, &Seed};
} // namespace

SJxCmpMst::SJxCmpMst() : SJxOptionRow(Table()) {}

SJxCmpMst::~SJxCmpMst() = default;

LONG32 SJxCmpMst::GetOuterProcSpeed(float& value) const {
    return GetField(&clSJxCmpMst::OuterProcSpeed, value);
}
LONG32 SJxCmpMst::GetHoleProcSpeed(float& value) const {
    return GetField(&clSJxCmpMst::HoleProcSpeed, value);
}
LONG32 SJxCmpMst::GetPiasTime(float& value) const {
    return GetField(&clSJxCmpMst::PiasTime, value);
}
LONG32 SJxCmpMst::GetOuterShapeJointNum(LONG32& value) const {
    return GetField(&clSJxCmpMst::OuterShapeJointNum, value);
}
LONG32 SJxCmpMst::GetInitialTime(float& value) const {
    return GetField(&clSJxCmpMst::InitialTime, value);
}
LONG32 SJxCmpMst::GetArrangeFactor(float& value) const {
    return GetField(&clSJxCmpMst::ArrangeFactor, value);
}
LONG32 SJxCmpMst::GetArrangeTime(float& value) const {
    return GetField(&clSJxCmpMst::ArrangeTime, value);
}
LONG32 SJxCmpMst::GetOneHitTime(float& value) const {
    return GetField(&clSJxCmpMst::OneHitTime, value);
}
LONG32 SJxCmpMst::GetOneHitTimeForm(float& value) const {
    return GetField(&clSJxCmpMst::OneHitTimeForm, value);
}
LONG32 SJxCmpMst::GetWorkChangeTime(float& value) const {
    return GetField(&clSJxCmpMst::WorkChangeTime, value);
}
LONG32 SJxCmpMst::GetCoefficient(float& value) const {
    return GetField(&clSJxCmpMst::Coefficient, value);
}
LONG32 SJxCmpMst::GetCmpCharge(float& value) const {
    return GetField(&clSJxCmpMst::CmpCharge, value);
}
LONG32 SJxCmpMst::GetUpperLimitThickness(float& value) const {
    return GetField(&clSJxCmpMst::UpperLimitThickness, value);
}
LONG32 SJxCmpMst::EditOuterProcSpeed(const float& value) {
    return EditField(&clSJxCmpMst::OuterProcSpeed, value);
}
LONG32 SJxCmpMst::EditHoleProcSpeed(const float& value) {
    return EditField(&clSJxCmpMst::HoleProcSpeed, value);
}
LONG32 SJxCmpMst::EditPiasTime(const float& value) {
    return EditField(&clSJxCmpMst::PiasTime, value);
}
LONG32 SJxCmpMst::EditOuterShapeJointNum(const LONG32& value) {
    return EditField(&clSJxCmpMst::OuterShapeJointNum, value);
}
LONG32 SJxCmpMst::EditInitialTime(const float& value) {
    return EditField(&clSJxCmpMst::InitialTime, value);
}
LONG32 SJxCmpMst::EditArrangeFactor(const float& value) {
    return EditField(&clSJxCmpMst::ArrangeFactor, value);
}
LONG32 SJxCmpMst::EditArrangeTime(const float& value) {
    return EditField(&clSJxCmpMst::ArrangeTime, value);
}
LONG32 SJxCmpMst::EditOneHitTime(const float& value) {
    return EditField(&clSJxCmpMst::OneHitTime, value);
}
LONG32 SJxCmpMst::EditOneHitTimeForm(const float& value) {
    return EditField(&clSJxCmpMst::OneHitTimeForm, value);
}
LONG32 SJxCmpMst::EditWorkChangeTime(const float& value) {
    return EditField(&clSJxCmpMst::WorkChangeTime, value);
}
LONG32 SJxCmpMst::EditCoefficient(const float& value) {
    return EditField(&clSJxCmpMst::Coefficient, value);
}
LONG32 SJxCmpMst::EditCmpCharge(const float& value) {
    return EditField(&clSJxCmpMst::CmpCharge, value);
}
LONG32 SJxCmpMst::EditUpperLimitThickness(const float& value) {
    return EditField(&clSJxCmpMst::UpperLimitThickness, value);
}

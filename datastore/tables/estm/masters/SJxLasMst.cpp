#include "datastore/tables/estm/masters/SJxLasMst.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxLasMst::Table() {
    using R = clSJxLasMst;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "[LASER-Master]", "")
                                    .single("ArrangeTime", &R::ArrangeTime)
                                    .single("OuterProcSpeed", &R::OuterProcSpeed)
                                    .single("HoleProcSpeed", &R::HoleProcSpeed)
                                    .single("PiasTime", &R::PiasTime)
                                    .int32("OuterShapeJointNum", &R::OuterShapeJointNum)
                                    .single("InitialTime", &R::InitialTime)
                                    .single("Coefficient", &R::Coefficient)
                                    .build();
    return def;
}

namespace {
std::vector<zrl::db::SeedRow> Seed() {
    return {{60.0, 3000.0, 1500.0, 0.5, 3, 5.0, 1.0}};
}
const zrl::db::TableRegistration kRegistration{&SJxLasMst::Table, &Seed};
} // namespace

SJxLasMst::SJxLasMst() : SJxOptionRow(Table()) {}

SJxLasMst::~SJxLasMst() = default;

LONG32 SJxLasMst::GetArrangeTime(float& value) const {
    return GetField(&clSJxLasMst::ArrangeTime, value);
}
LONG32 SJxLasMst::GetOuterProcSpeed(float& value) const {
    return GetField(&clSJxLasMst::OuterProcSpeed, value);
}
LONG32 SJxLasMst::GetHoleProcSpeed(float& value) const {
    return GetField(&clSJxLasMst::HoleProcSpeed, value);
}
LONG32 SJxLasMst::GetPiasTime(float& value) const {
    return GetField(&clSJxLasMst::PiasTime, value);
}
LONG32 SJxLasMst::GetOuterShapeJointNum(LONG32& value) const {
    return GetField(&clSJxLasMst::OuterShapeJointNum, value);
}
LONG32 SJxLasMst::GetInitialTime(float& value) const {
    return GetField(&clSJxLasMst::InitialTime, value);
}
LONG32 SJxLasMst::GetCoefficient(float& value) const {
    return GetField(&clSJxLasMst::Coefficient, value);
}
LONG32 SJxLasMst::EditArrangeTime(const float& value) {
    return EditField(&clSJxLasMst::ArrangeTime, value);
}
LONG32 SJxLasMst::EditOuterProcSpeed(const float& value) {
    return EditField(&clSJxLasMst::OuterProcSpeed, value);
}
LONG32 SJxLasMst::EditHoleProcSpeed(const float& value) {
    return EditField(&clSJxLasMst::HoleProcSpeed, value);
}
LONG32 SJxLasMst::EditPiasTime(const float& value) {
    return EditField(&clSJxLasMst::PiasTime, value);
}
LONG32 SJxLasMst::EditOuterShapeJointNum(const LONG32& value) {
    return EditField(&clSJxLasMst::OuterShapeJointNum, value);
}
LONG32 SJxLasMst::EditInitialTime(const float& value) {
    return EditField(&clSJxLasMst::InitialTime, value);
}
LONG32 SJxLasMst::EditCoefficient(const float& value) {
    return EditField(&clSJxLasMst::Coefficient, value);
}

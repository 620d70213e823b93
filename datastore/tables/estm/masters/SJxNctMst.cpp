#include "datastore/tables/estm/masters/SJxNctMst.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxNctMst::Table() {
    using R = clSJxNctMst;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "[NCT-Master]", "")
                                    .single("ArrangeFactor", &R::ArrangeFactor)
                                    .single("ArrangeTime", &R::ArrangeTime)
                                    .single("OneHitTime", &R::OneHitTime)
                                    .single("OneHitTimeForm", &R::OneHitTimeForm)
                                    .single("WorkChangeTime", &R::WorkChangeTime)
                                    .single("Coefficient", &R::Coefficient)
                                    .single("UpperLimitThickness", &R::UpperLimitThickness)
                                    .build();
    return def;
}

namespace {
std::vector<zrl::db::SeedRow> Seed() {
    return {{1.0, 60.0, 0.3, 2.0, 120.0, 1.0, 6.0}};
}
const zrl::db::TableRegistration kRegistration{&SJxNctMst::Table, &Seed};
} // namespace

SJxNctMst::SJxNctMst() : SJxOptionRow(Table()) {}

SJxNctMst::~SJxNctMst() = default;

LONG32 SJxNctMst::GetArrangeFactor(float& value) const {
    return GetField(&clSJxNctMst::ArrangeFactor, value);
}
LONG32 SJxNctMst::GetArrangeTime(float& value) const {
    return GetField(&clSJxNctMst::ArrangeTime, value);
}
LONG32 SJxNctMst::GetOneHitTime(float& value) const {
    return GetField(&clSJxNctMst::OneHitTime, value);
}
LONG32 SJxNctMst::GetOneHitTimeForm(float& value) const {
    return GetField(&clSJxNctMst::OneHitTimeForm, value);
}
LONG32 SJxNctMst::GetWorkChangeTime(float& value) const {
    return GetField(&clSJxNctMst::WorkChangeTime, value);
}
LONG32 SJxNctMst::GetCoefficient(float& value) const {
    return GetField(&clSJxNctMst::Coefficient, value);
}
LONG32 SJxNctMst::GetUpperLimitThickness(float& value) const {
    return GetField(&clSJxNctMst::UpperLimitThickness, value);
}
LONG32 SJxNctMst::EditArrangeFactor(const float& value) {
    return EditField(&clSJxNctMst::ArrangeFactor, value);
}
LONG32 SJxNctMst::EditArrangeTime(const float& value) {
    return EditField(&clSJxNctMst::ArrangeTime, value);
}
LONG32 SJxNctMst::EditOneHitTime(const float& value) {
    return EditField(&clSJxNctMst::OneHitTime, value);
}
LONG32 SJxNctMst::EditOneHitTimeForm(const float& value) {
    return EditField(&clSJxNctMst::OneHitTimeForm, value);
}
LONG32 SJxNctMst::EditWorkChangeTime(const float& value) {
    return EditField(&clSJxNctMst::WorkChangeTime, value);
}
LONG32 SJxNctMst::EditCoefficient(const float& value) {
    return EditField(&clSJxNctMst::Coefficient, value);
}
LONG32 SJxNctMst::EditUpperLimitThickness(const float& value) {
    return EditField(&clSJxNctMst::UpperLimitThickness, value);
}

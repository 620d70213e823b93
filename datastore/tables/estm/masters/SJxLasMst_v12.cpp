#include "datastore/tables/estm/masters/SJxLasMst_v12.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxLasMst_v12::Table() {
    using R = clSJxLasMst_v12;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "[LASER-Master]", "")
                                    .single("ArrangeTime", &R::ArrangeTime)
                                    .single("OuterProcSpeed", &R::OuterProcSpeed)
                                    .single("HoleProcSpeed", &R::HoleProcSpeed)
                                    .single("PiasTime", &R::PiasTime)
                                    .build();
    return def;
}

SJxLasMst_v12::SJxLasMst_v12() : SJxOptionRow(Table()) {}

SJxLasMst_v12::~SJxLasMst_v12() = default;

LONG32 SJxLasMst_v12::GetArrangeTime(float& value) const {
    return GetField(&clSJxLasMst_v12::ArrangeTime, value);
}
LONG32 SJxLasMst_v12::GetOuterProcSpeed(float& value) const {
    return GetField(&clSJxLasMst_v12::OuterProcSpeed, value);
}
LONG32 SJxLasMst_v12::GetHoleProcSpeed(float& value) const {
    return GetField(&clSJxLasMst_v12::HoleProcSpeed, value);
}
LONG32 SJxLasMst_v12::GetPiasTime(float& value) const {
    return GetField(&clSJxLasMst_v12::PiasTime, value);
}
LONG32 SJxLasMst_v12::EditArrangeTime(const float& value) {
    return EditField(&clSJxLasMst_v12::ArrangeTime, value);
}
LONG32 SJxLasMst_v12::EditOuterProcSpeed(const float& value) {
    return EditField(&clSJxLasMst_v12::OuterProcSpeed, value);
}
LONG32 SJxLasMst_v12::EditHoleProcSpeed(const float& value) {
    return EditField(&clSJxLasMst_v12::HoleProcSpeed, value);
}
LONG32 SJxLasMst_v12::EditPiasTime(const float& value) {
    return EditField(&clSJxLasMst_v12::PiasTime, value);
}

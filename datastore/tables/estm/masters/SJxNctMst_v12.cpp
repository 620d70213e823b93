#include "datastore/tables/estm/masters/SJxNctMst_v12.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxNctMst_v12::Table() {
    using R = clSJxNctMst_v12;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "[NCT-Master]", "")
                                    .single("ArrangeFactor", &R::ArrangeFactor)
                                    .single("ArrangeTime", &R::ArrangeTime)
                                    .single("OneHitTime", &R::OneHitTime)
                                    .single("WorkChangeTime", &R::WorkChangeTime)
                                    .build();
    return def;
}

SJxNctMst_v12::SJxNctMst_v12() : SJxOptionRow(Table()) {}

SJxNctMst_v12::~SJxNctMst_v12() = default;

LONG32 SJxNctMst_v12::GetArrangeFactor(float& value) const {
    return GetField(&clSJxNctMst_v12::ArrangeFactor, value);
}
LONG32 SJxNctMst_v12::GetArrangeTime(float& value) const {
    return GetField(&clSJxNctMst_v12::ArrangeTime, value);
}
LONG32 SJxNctMst_v12::GetOneHitTime(float& value) const {
    return GetField(&clSJxNctMst_v12::OneHitTime, value);
}
LONG32 SJxNctMst_v12::GetWorkChangeTime(float& value) const {
    return GetField(&clSJxNctMst_v12::WorkChangeTime, value);
}
LONG32 SJxNctMst_v12::EditArrangeFactor(const float& value) {
    return EditField(&clSJxNctMst_v12::ArrangeFactor, value);
}
LONG32 SJxNctMst_v12::EditArrangeTime(const float& value) {
    return EditField(&clSJxNctMst_v12::ArrangeTime, value);
}
LONG32 SJxNctMst_v12::EditOneHitTime(const float& value) {
    return EditField(&clSJxNctMst_v12::OneHitTime, value);
}
LONG32 SJxNctMst_v12::EditWorkChangeTime(const float& value) {
    return EditField(&clSJxNctMst_v12::WorkChangeTime, value);
}

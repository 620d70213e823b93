#include "datastore/tables/estm/welding/SJxWedDif.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxWedDif::Table() {
    using R = clSJxWedDif;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "WeldDifficultyMaster", " ORDER BY WeldDifficultyID ASC")
                                    .int32("WeldDifficultyID", &R::WeldDifficultyID)
                                    .unique()
                                    .search(&R::CondWeldDifficultyID, Search::Int)
                                    .text("WeldDifficultyName", &R::WeldDifficultyName)
                                    .search(&R::CondWeldDifficultyName, Search::Text)
                                    .single("Factor", &R::Factor)
                                    .search(&R::CondFactor, Search::Real)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxWedDif::Table, nullptr};
} // namespace

SJxWedDif::SJxWedDif() : SJxEstRows(Table(), &clSJxWedDif::WeldDifficultyID) {}

SJxWedDif::SJxWedDif(LONG32& result, const clSJxWedDif* criteria) : SJxWedDif() {
    result = criteria ? Open(*criteria) : Open();
}

SJxWedDif::~SJxWedDif() = default;

LONG32 SJxWedDif::GetWeldDifficultyID(LONG32& value) const {
    return GetField(&clSJxWedDif::WeldDifficultyID, value);
}
LONG32 SJxWedDif::GetWeldDifficultyName(zrl::WStr& value) const {
    return GetField(&clSJxWedDif::WeldDifficultyName, value);
}
LONG32 SJxWedDif::GetFactor(float& value) const {
    return GetField(&clSJxWedDif::Factor, value);
}
LONG32 SJxWedDif::EditWeldDifficultyID(const LONG32& value) {
    return EditField(&clSJxWedDif::WeldDifficultyID, value);
}
LONG32 SJxWedDif::EditWeldDifficultyName(const zrl::WStr& value) {
    return EditField(&clSJxWedDif::WeldDifficultyName, value);
}
LONG32 SJxWedDif::EditFactor(const float& value) {
    return EditField(&clSJxWedDif::Factor, value);
}
LONG32 SJxWedDif::GetNextWeldID() {
    return NextKey();
}

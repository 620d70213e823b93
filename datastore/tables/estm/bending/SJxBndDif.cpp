#include "datastore/tables/estm/bending/SJxBndDif.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxBndDif::Table() {
    using R = clSJxBndDif;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "BendDifficultyMaster", " ORDER BY BendDifficultyID ASC")
                                    .int32("BendDifficultyID", &R::BendDifficultyID)
                                    .unique()
                                    .search(&R::SearchBendDifficultyID, Search::Int)
                                    .text("BendDifficultyName", &R::BendDifficultyName)
                                    .search(&R::SearchBendDifficultyName, Search::Text)
                                    .single("Factor", &R::Factor)
                                    .search(&R::SearchFactor, Search::Real)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxBndDif::Table, nullptr};
} // namespace

SJxBndDif::SJxBndDif() : SJxEstRows(Table(), &clSJxBndDif::BendDifficultyID) {}

SJxBndDif::SJxBndDif(LONG32& result, const clSJxBndDif* criteria) : SJxBndDif() {
    result = criteria ? Open(*criteria) : Open();
}

SJxBndDif::~SJxBndDif() = default;

LONG32 SJxBndDif::GetBendDifficultyID(LONG32& value) const {
    return GetField(&clSJxBndDif::BendDifficultyID, value);
}
LONG32 SJxBndDif::GetBendDifficultyName(zrl::WStr& value) const {
    return GetField(&clSJxBndDif::BendDifficultyName, value);
}
LONG32 SJxBndDif::GetFactor(float& value) const {
    return GetField(&clSJxBndDif::Factor, value);
}
LONG32 SJxBndDif::EditBendDifficultyID(const LONG32& value) {
    return EditField(&clSJxBndDif::BendDifficultyID, value);
}
LONG32 SJxBndDif::EditBendDifficultyName(const zrl::WStr& value) {
    return EditField(&clSJxBndDif::BendDifficultyName, value);
}
LONG32 SJxBndDif::EditFactor(const float& value) {
    return EditField(&clSJxBndDif::Factor, value);
}
LONG32 SJxBndDif::GetNextBendID() {
    return NextKey();
}

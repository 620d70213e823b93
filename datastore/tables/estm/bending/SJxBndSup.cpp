#include "datastore/tables/estm/bending/SJxBndSup.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxBndSup::Table() {
    using R = clSJxBndSup;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "BendSetupMaster", " ORDER BY BendLength ASC")
                                    .single("BendLength", &R::BendLength)
                                    .search(&R::SearchBendLength, Search::Real)
                                    .single("SetupTact", &R::SetupTact)
                                    .search(&R::SearchSetupTact, Search::Real)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxBndSup::Table, nullptr};
} // namespace

SJxBndSup::SJxBndSup() : SJxEstRows(Table(), nullptr) {}

SJxBndSup::SJxBndSup(LONG32& result, const clSJxBndSup* criteria) : SJxBndSup() {
    result = criteria ? Open(*criteria) : Open();
}

SJxBndSup::~SJxBndSup() = default;

LONG32 SJxBndSup::GetBendLength(float& value) const {
    return GetField(&clSJxBndSup::BendLength, value);
}
LONG32 SJxBndSup::GetSetupTact(float& value) const {
    return GetField(&clSJxBndSup::SetupTact, value);
}
LONG32 SJxBndSup::EditBendLength(const float& value) {
    return EditField(&clSJxBndSup::BendLength, value);
}
LONG32 SJxBndSup::EditSetupTact(const float& value) {
    return EditField(&clSJxBndSup::SetupTact, value);
}

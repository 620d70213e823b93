#include "datastore/tables/estm/setup/SJxLasSup.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxLasSup::Table() {
    using R = clSJxLasSup;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "LasSetupMaster", " ORDER BY ProcTact ASC")
                                    .single("ProcTact", &R::ProcTact)
                                    .search(&R::SearchProcTact, Search::Real)
                                    .single("SetupTact", &R::SetupTact)
                                    .search(&R::SearchSetupTact, Search::Real)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxLasSup::Table, nullptr};
} // namespace

SJxLasSup::SJxLasSup() : SJxEstRows(Table(), nullptr) {}

SJxLasSup::SJxLasSup(LONG32& result, const clSJxLasSup* criteria) : SJxLasSup() {
    result = criteria ? Open(*criteria) : Open();
}

SJxLasSup::~SJxLasSup() = default;

LONG32 SJxLasSup::GetProcTact(float& value) const {
    return GetField(&clSJxLasSup::ProcTact, value);
}
LONG32 SJxLasSup::GetSetupTact(float& value) const {
    return GetField(&clSJxLasSup::SetupTact, value);
}
LONG32 SJxLasSup::EditProcTact(const float& value) {
    return EditField(&clSJxLasSup::ProcTact, value);
}
LONG32 SJxLasSup::EditSetupTact(const float& value) {
    return EditField(&clSJxLasSup::SetupTact, value);
}

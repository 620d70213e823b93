#include "datastore/tables/estm/setup/SJxNctSup.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxNctSup::Table() {
    using R = clSJxNctSup;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "NctSetupMaster", " ORDER BY ProcTact ASC")
                                    .single("ProcTact", &R::ProcTact)
                                    .search(&R::SearchProcTact, Search::Real)
                                    .single("SetupTact", &R::SetupTact)
                                    .search(&R::SearchSetupTact, Search::Real)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxNctSup::Table, nullptr};
} // namespace

SJxNctSup::SJxNctSup() : SJxEstRows(Table(), nullptr) {}

SJxNctSup::SJxNctSup(LONG32& result, const clSJxNctSup* criteria) : SJxNctSup() {
    result = criteria ? Open(*criteria) : Open();
}

SJxNctSup::~SJxNctSup() = default;

LONG32 SJxNctSup::GetProcTact(float& value) const {
    return GetField(&clSJxNctSup::ProcTact, value);
}
LONG32 SJxNctSup::GetSetupTact(float& value) const {
    return GetField(&clSJxNctSup::SetupTact, value);
}
LONG32 SJxNctSup::EditProcTact(const float& value) {
    return EditField(&clSJxNctSup::ProcTact, value);
}
LONG32 SJxNctSup::EditSetupTact(const float& value) {
    return EditField(&clSJxNctSup::SetupTact, value);
}

#include "datastore/tables/estm/setup/SJxCmpSup.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxCmpSup::Table() {
    using R = clSJxCmpSup;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "CmpSetupMaster", " ORDER BY ProcTact ASC")
                                    .single("ProcTact", &R::ProcTact)
                                    .search(&R::SearchProcTact, Search::Real)
                                    .single("SetupTact", &R::SetupTact)
                                    .search(&R::SearchSetupTact, Search::Real)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxCmpSup::Table, nullptr};
} // namespace

SJxCmpSup::SJxCmpSup() : SJxEstRows(Table(), nullptr) {}

SJxCmpSup::SJxCmpSup(LONG32& result, const clSJxCmpSup* criteria) : SJxCmpSup() {
    result = criteria ? Open(*criteria) : Open();
}

SJxCmpSup::~SJxCmpSup() = default;

LONG32 SJxCmpSup::GetProcTact(float& value) const {
    return GetField(&clSJxCmpSup::ProcTact, value);
}
LONG32 SJxCmpSup::GetSetupTact(float& value) const {
    return GetField(&clSJxCmpSup::SetupTact, value);
}
LONG32 SJxCmpSup::EditProcTact(const float& value) {
    return EditField(&clSJxCmpSup::ProcTact, value);
}
LONG32 SJxCmpSup::EditSetupTact(const float& value) {
    return EditField(&clSJxCmpSup::SetupTact, value);
}

#include "datastore/tables/estm/setup/SJxLasSuf.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxLasSuf::Table() {
    using R = clSJxLasSuf;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "LasSetupFactor", " ORDER BY LotNum ASC")
                                    .int32("LotNum", &R::LotNum)
                                    .search(&R::SearchLotNum, Search::Int)
                                    .single("SetupTact", &R::SetupFactor)
                                    .search(&R::SearchSetupFactor, Search::Real)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxLasSuf::Table, nullptr};
} // namespace

SJxLasSuf::SJxLasSuf() : SJxEstRows(Table(), nullptr) {}

SJxLasSuf::SJxLasSuf(LONG32& result, const clSJxLasSuf* criteria) : SJxLasSuf() {
    result = criteria ? Open(*criteria) : Open();
}

SJxLasSuf::~SJxLasSuf() = default;

LONG32 SJxLasSuf::GetLotNum(LONG32& value) const {
    return GetField(&clSJxLasSuf::LotNum, value);
}
LONG32 SJxLasSuf::GetSetupFactor(float& value) const {
    return GetField(&clSJxLasSuf::SetupFactor, value);
}
LONG32 SJxLasSuf::EditLotNum(const LONG32& value) {
    return EditField(&clSJxLasSuf::LotNum, value);
}
LONG32 SJxLasSuf::EditSetupFactor(const float& value) {
    return EditField(&clSJxLasSuf::SetupFactor, value);
}

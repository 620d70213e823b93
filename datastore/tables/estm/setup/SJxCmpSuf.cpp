#include "datastore/tables/estm/setup/SJxCmpSuf.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxCmpSuf::Table() {
    using R = clSJxCmpSuf;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "CmpSetupFactor", " ORDER BY LotNum ASC")
                                    .int32("LotNum", &R::LotNum)
                                    .search(&R::SearchLotNum, Search::Int)
                                    .single("SetupTact", &R::SetupFactor)
                                    .search(&R::SearchSetupFactor, Search::Real)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxCmpSuf::Table, nullptr};
} // namespace

SJxCmpSuf::SJxCmpSuf() : SJxEstRows(Table(), nullptr) {}

SJxCmpSuf::SJxCmpSuf(LONG32& result, const clSJxCmpSuf* criteria) : SJxCmpSuf() {
    result = criteria ? Open(*criteria) : Open();
}

SJxCmpSuf::~SJxCmpSuf() = default;

LONG32 SJxCmpSuf::GetLotNum(LONG32& value) const {
    return GetField(&clSJxCmpSuf::LotNum, value);
}
LONG32 SJxCmpSuf::GetSetupFactor(float& value) const {
    return GetField(&clSJxCmpSuf::SetupFactor, value);
}
LONG32 SJxCmpSuf::EditLotNum(const LONG32& value) {
    return EditField(&clSJxCmpSuf::LotNum, value);
}
LONG32 SJxCmpSuf::EditSetupFactor(const float& value) {
    return EditField(&clSJxCmpSuf::SetupFactor, value);
}

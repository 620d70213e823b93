#include "datastore/tables/estm/setup/SJxNctSuf.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxNctSuf::Table() {
    using R = clSJxNctSuf;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "NctSetupFactor", " ORDER BY LotNum ASC")
                                    .int32("LotNum", &R::LotNum)
                                    .search(&R::SearchLotNum, Search::Int)
                                    .single("SetupTact", &R::SetupFactor)
                                    .search(&R::SearchSetupFactor, Search::Real)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxNctSuf::Table, nullptr};
} // namespace

SJxNctSuf::SJxNctSuf() : SJxEstRows(Table(), nullptr) {}

SJxNctSuf::SJxNctSuf(LONG32& result, const clSJxNctSuf* criteria) : SJxNctSuf() {
    result = criteria ? Open(*criteria) : Open();
}

SJxNctSuf::~SJxNctSuf() = default;

LONG32 SJxNctSuf::GetLotNum(LONG32& value) const {
    return GetField(&clSJxNctSuf::LotNum, value);
}
LONG32 SJxNctSuf::GetSetupFactor(float& value) const {
    return GetField(&clSJxNctSuf::SetupFactor, value);
}
LONG32 SJxNctSuf::EditLotNum(const LONG32& value) {
    return EditField(&clSJxNctSuf::LotNum, value);
}
LONG32 SJxNctSuf::EditSetupFactor(const float& value) {
    return EditField(&clSJxNctSuf::SetupFactor, value);
}

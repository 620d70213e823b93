#include "datastore/tables/estm/units/SJxUseWrk.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxUseWrk::Table() {
    using R = clSJxUseWrk;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "UseWorkNumMaster", " ORDER BY RoundLength ASC")
                                    .single("RoundLength", &R::RoundLength)
                                    .search(&R::CondRoundLength, Search::Real)
                                    .int32("UseWorkNum", &R::UseWorkNum)
                                    .search(&R::CondUseWorkNum, Search::Int)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxUseWrk::Table, nullptr};
} // namespace

SJxUseWrk::SJxUseWrk() : SJxEstRows(Table(), nullptr) {}

SJxUseWrk::SJxUseWrk(LONG32& result, const clSJxUseWrk* criteria) : SJxUseWrk() {
    result = criteria ? Open(*criteria) : Open();
}

SJxUseWrk::~SJxUseWrk() = default;

LONG32 SJxUseWrk::GetRoundLength(float& value) const {
    return GetField(&clSJxUseWrk::RoundLength, value);
}
LONG32 SJxUseWrk::GetUseWorkNum(LONG32& value) const {
    return GetField(&clSJxUseWrk::UseWorkNum, value);
}
LONG32 SJxUseWrk::EditRoundLength(const float& value) {
    return EditField(&clSJxUseWrk::RoundLength, value);
}
LONG32 SJxUseWrk::EditUseWorkNum(const LONG32& value) {
    return EditField(&clSJxUseWrk::UseWorkNum, value);
}

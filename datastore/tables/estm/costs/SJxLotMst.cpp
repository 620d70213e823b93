#include "datastore/tables/estm/costs/SJxLotMst.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxLotMst::Table() {
    using R = clSJxLotMst;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "LotFactorMaster", " ORDER BY MaxLotNum ASC")
                                    .int32("MaxLotNum", &R::MaxLotNum)
                                    .search(&R::SearchMaxLotNum, Search::Int)
                                    .single("LotFactor", &R::LotFactor)
                                    .search(&R::SearchLotFactor, Search::Real)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxLotMst::Table, nullptr};
} // namespace

SJxLotMst::SJxLotMst() : SJxEstRows(Table(), nullptr) {}

SJxLotMst::SJxLotMst(LONG32& result, const clSJxLotMst* criteria) : SJxLotMst() {
    result = criteria ? Open(*criteria) : Open();
}

SJxLotMst::~SJxLotMst() = default;

LONG32 SJxLotMst::GetMaxLotNum(LONG32& value) const {
    return GetField(&clSJxLotMst::MaxLotNum, value);
}
LONG32 SJxLotMst::GetLotFactor(float& value) const {
    return GetField(&clSJxLotMst::LotFactor, value);
}
LONG32 SJxLotMst::EditMaxLotNum(const LONG32& value) {
    return EditField(&clSJxLotMst::MaxLotNum, value);
}
LONG32 SJxLotMst::EditLotFactor(const float& value) {
    return EditField(&clSJxLotMst::LotFactor, value);
}

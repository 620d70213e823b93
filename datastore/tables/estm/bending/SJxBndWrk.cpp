#include "datastore/tables/estm/bending/SJxBndWrk.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxBndWrk::Table() {
    using R = clSJxBndWrk;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "BendWorkMaster", " ORDER BY PartWeight ASC")
                                    .single("PartWeight", &R::PartWeight)
                                    .search(&R::SearchPartWeight, Search::Real)
                                    .single("WorkWeightFactor", &R::WorkWeightFactor)
                                    .search(&R::SearchWorkWeightFactor, Search::Real)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxBndWrk::Table, nullptr};
} // namespace

SJxBndWrk::SJxBndWrk() : SJxEstRows(Table(), nullptr) {}

SJxBndWrk::SJxBndWrk(LONG32& result, const clSJxBndWrk* criteria) : SJxBndWrk() {
    result = criteria ? Open(*criteria) : Open();
}

SJxBndWrk::~SJxBndWrk() = default;

LONG32 SJxBndWrk::GetPartWeight(float& value) const {
    return GetField(&clSJxBndWrk::PartWeight, value);
}
LONG32 SJxBndWrk::GetWorkWeightFactor(float& value) const {
    return GetField(&clSJxBndWrk::WorkWeightFactor, value);
}
LONG32 SJxBndWrk::EditPartWeight(const float& value) {
    return EditField(&clSJxBndWrk::PartWeight, value);
}
LONG32 SJxBndWrk::EditWorkWeightFactor(const float& value) {
    return EditField(&clSJxBndWrk::WorkWeightFactor, value);
}

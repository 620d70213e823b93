#include "datastore/tables/estm/welding/SJxWedWet.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxWedWet::Table() {
    using R = clSJxWedWet;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "WeldWeightMaster", " ORDER BY Weight ASC")
                                    .single("Weight", &R::Weight)
                                    .search(&R::CondWeight, Search::Real)
                                    .single("WeightFactor", &R::WeightFactor)
                                    .search(&R::CondWeightFactor, Search::Real)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxWedWet::Table, nullptr};
} // namespace

SJxWedWet::SJxWedWet() : SJxEstRows(Table(), nullptr) {}

SJxWedWet::SJxWedWet(LONG32& result, const clSJxWedWet* criteria) : SJxWedWet() {
    result = criteria ? Open(*criteria) : Open();
}

SJxWedWet::~SJxWedWet() = default;

LONG32 SJxWedWet::GetWeight(float& value) const {
    return GetField(&clSJxWedWet::Weight, value);
}
LONG32 SJxWedWet::GetWeightFactor(float& value) const {
    return GetField(&clSJxWedWet::WeightFactor, value);
}
LONG32 SJxWedWet::EditWeight(const float& value) {
    return EditField(&clSJxWedWet::Weight, value);
}
LONG32 SJxWedWet::EditWeightFactor(const float& value) {
    return EditField(&clSJxWedWet::WeightFactor, value);
}

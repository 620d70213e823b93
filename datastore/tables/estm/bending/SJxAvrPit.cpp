#include "datastore/tables/estm/bending/SJxAvrPit.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxAvrPit::Table() {
    using R = clSJxAvrPit;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "AveragePitchMaster", " ORDER BY RectLength ASC")
                                    .single("RectLength", &R::RectLength)
                                    .search(&R::SearchRectLength, Search::Real)
                                    .single("AveragePitch", &R::AveragePitch)
                                    .search(&R::SearchAveragePitch, Search::Real)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxAvrPit::Table, nullptr};
} // namespace

SJxAvrPit::SJxAvrPit() : SJxEstRows(Table(), nullptr) {}

SJxAvrPit::SJxAvrPit(LONG32& result, const clSJxAvrPit* criteria) : SJxAvrPit() {
    result = criteria ? Open(*criteria) : Open();
}

SJxAvrPit::~SJxAvrPit() = default;

LONG32 SJxAvrPit::GetRectLength(float& value) const {
    return GetField(&clSJxAvrPit::RectLength, value);
}
LONG32 SJxAvrPit::GetAveragePitch(float& value) const {
    return GetField(&clSJxAvrPit::AveragePitch, value);
}
LONG32 SJxAvrPit::EditRectLength(const float& value) {
    return EditField(&clSJxAvrPit::RectLength, value);
}
LONG32 SJxAvrPit::EditAveragePitch(const float& value) {
    return EditField(&clSJxAvrPit::AveragePitch, value);
}

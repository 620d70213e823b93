#include "datastore/tables/estm/welding/SJxWedTyp.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxWedTyp::Table() {
    using R = clSJxWedTyp;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "WeldTypeMaster", " ORDER BY WeldID ASC")
                                    .int32("WeldID", &R::WeldID)
                                    .unique()
                                    .search(&R::CondWeldID, Search::Int)
                                    .text("WeldTypeName", &R::WeldTypeName)
                                    .search(&R::CondWeldTypeName, Search::Text)
                                    .single("WeldTypeFactor", &R::WeldTypeFactor)
                                    .search(&R::CondWeldTypeFactor, Search::Real)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxWedTyp::Table, nullptr};
} // namespace

SJxWedTyp::SJxWedTyp() : SJxEstRows(Table(), &clSJxWedTyp::WeldID) {}

SJxWedTyp::SJxWedTyp(LONG32& result, const clSJxWedTyp* criteria) : SJxWedTyp() {
    result = criteria ? Open(*criteria) : Open();
}

SJxWedTyp::~SJxWedTyp() = default;

LONG32 SJxWedTyp::GetWeldID(LONG32& value) const {
    return GetField(&clSJxWedTyp::WeldID, value);
}
LONG32 SJxWedTyp::GetWeldTypeName(zrl::WStr& value) const {
    return GetField(&clSJxWedTyp::WeldTypeName, value);
}
LONG32 SJxWedTyp::GetWeldTypeFactor(float& value) const {
    return GetField(&clSJxWedTyp::WeldTypeFactor, value);
}
LONG32 SJxWedTyp::EditWeldID(const LONG32& value) {
    return EditField(&clSJxWedTyp::WeldID, value);
}
LONG32 SJxWedTyp::EditWeldTypeName(const zrl::WStr& value) {
    return EditField(&clSJxWedTyp::WeldTypeName, value);
}
LONG32 SJxWedTyp::EditWeldTypeFactor(const float& value) {
    return EditField(&clSJxWedTyp::WeldTypeFactor, value);
}
LONG32 SJxWedTyp::GetNextWeldID() {
    return NextKey();
}

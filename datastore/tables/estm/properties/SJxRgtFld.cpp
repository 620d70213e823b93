#include "datastore/tables/estm/properties/SJxRgtFld.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxRgtFld::Table() {
    using R = clSJxRgtFld;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "RegistFieldMaster", " ORDER BY RegistFieldType ASC")
                                    .int32("RegistFieldType", &R::RegistFieldType)
                                    .search(&R::CondRegistFieldType, Search::Int)
                                    .text("RegistFieldName", &R::RegistFieldName)
                                    .search(&R::CondRegistFieldName, Search::Text)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxRgtFld::Table, nullptr};
} // namespace

SJxRgtFld::SJxRgtFld() : SJxEstRows(Table(), nullptr) {}

SJxRgtFld::SJxRgtFld(LONG32& result, const clSJxRgtFld* criteria) : SJxRgtFld() {
    result = criteria ? Open(*criteria) : Open();
}

SJxRgtFld::~SJxRgtFld() = default;

LONG32 SJxRgtFld::GetRgtFldType(LONG32& value) const {
    return GetField(&clSJxRgtFld::RegistFieldType, value);
}
LONG32 SJxRgtFld::GetRgtFldName(zrl::WStr& value) const {
    return GetField(&clSJxRgtFld::RegistFieldName, value);
}
LONG32 SJxRgtFld::EditRgtFldType(const LONG32& value) {
    return EditField(&clSJxRgtFld::RegistFieldType, value);
}
LONG32 SJxRgtFld::EditRgtFldName(const zrl::WStr& value) {
    return EditField(&clSJxRgtFld::RegistFieldName, value);
}

#include "datastore/tables/estm/properties/SJxRgtUsr.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxRgtUsr::Table() {
    using R = clSJxRgtUsr;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "RegistUserProperty", " ORDER BY PropertyID ASC")
                                    .int32("PropertyID", &R::PropertyID)
                                    .unique()
                                    .search(&R::CondPropertyID, Search::Int)
                                    .int32("PartID", &R::PartID)
                                    .search(&R::CondPartID, Search::Int)
                                    .int32("RegistFieldType", &R::RegistFieldType)
                                    .search(&R::CondRegistFieldType, Search::Int)
                                    .text("Name", &R::Name)
                                    .search(&R::CondName, Search::Text)
                                    .int32("Type", &R::Type)
                                    .search(&R::CondType, Search::Int)
                                    .text("ValueOfText", &R::ValueOfText)
                                    .search(&R::CondValueOfText, Search::Text)
                                    .text("ValueOfDate", &R::ValueOfDate)
                                    .search(&R::CondValueOfDate, Search::Text)
                                    .real("ValueOfNumeric", &R::ValueOfNumeric)
                                    .search(&R::CondValueOfNumeric, Search::Real)
                                    .yesNo("ValueOfYesNo", &R::ValueOfYesNo)
                                    .search(&R::CondValueOfYesNo, Search::YesNo)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxRgtUsr::Table, nullptr};
} // namespace

SJxRgtUsr::SJxRgtUsr() : SJxEstRows(Table(), &clSJxRgtUsr::PropertyID) {}

SJxRgtUsr::SJxRgtUsr(LONG32& result, const clSJxRgtUsr* criteria) : SJxRgtUsr() {
    result = criteria ? Open(*criteria) : Open();
}

SJxRgtUsr::~SJxRgtUsr() = default;

LONG32 SJxRgtUsr::GetPropertyID(LONG32& value) const {
    return GetField(&clSJxRgtUsr::PropertyID, value);
}
LONG32 SJxRgtUsr::GetPartID(LONG32& value) const {
    return GetField(&clSJxRgtUsr::PartID, value);
}
LONG32 SJxRgtUsr::GetRegistFieldType(LONG32& value) const {
    return GetField(&clSJxRgtUsr::RegistFieldType, value);
}
LONG32 SJxRgtUsr::GetName(zrl::WStr& value) const {
    return GetField(&clSJxRgtUsr::Name, value);
}
LONG32 SJxRgtUsr::GetType(LONG32& value) const {
    return GetField(&clSJxRgtUsr::Type, value);
}
LONG32 SJxRgtUsr::GetValueOfText(zrl::WStr& value) const {
    return GetField(&clSJxRgtUsr::ValueOfText, value);
}
LONG32 SJxRgtUsr::GetValueOfDate(zrl::WStr& value) const {
    return GetField(&clSJxRgtUsr::ValueOfDate, value);
}
LONG32 SJxRgtUsr::GetValueOfNumeric(double& value) const {
    return GetField(&clSJxRgtUsr::ValueOfNumeric, value);
}
LONG32 SJxRgtUsr::GetValueOfYesNo(int& value) const {
    return GetField(&clSJxRgtUsr::ValueOfYesNo, value);
}
LONG32 SJxRgtUsr::EditPropertyID(const LONG32& value) {
    return EditField(&clSJxRgtUsr::PropertyID, value);
}
LONG32 SJxRgtUsr::EditPartID(const LONG32& value) {
    return EditField(&clSJxRgtUsr::PartID, value);
}
LONG32 SJxRgtUsr::EditRegistFieldType(const LONG32& value) {
    return EditField(&clSJxRgtUsr::RegistFieldType, value);
}
LONG32 SJxRgtUsr::EditName(const zrl::WStr& value) {
    return EditField(&clSJxRgtUsr::Name, value);
}
LONG32 SJxRgtUsr::EditType(const LONG32& value) {
    return EditField(&clSJxRgtUsr::Type, value);
}
LONG32 SJxRgtUsr::EditValueOfText(const zrl::WStr& value) {
    return EditField(&clSJxRgtUsr::ValueOfText, value);
}
LONG32 SJxRgtUsr::EditValueOfDate(const zrl::WStr& value) {
    return EditField(&clSJxRgtUsr::ValueOfDate, value);
}
LONG32 SJxRgtUsr::EditValueOfNumeric(const double& value) {
    return EditField(&clSJxRgtUsr::ValueOfNumeric, value);
}
LONG32 SJxRgtUsr::EditValueOfYesNo(const int& value) {
    return EditField(&clSJxRgtUsr::ValueOfYesNo, value);
}
LONG32 SJxRgtUsr::GetNextPropertyID() {
    return NextKey();
}
bool SJxRgtUsr::AcceptsRecord(const clSJxRgtUsr& record) const {
    return record.Name[0] != 0;
}
void SJxRgtUsr::PrepareAdd(clSJxRgtUsr& record) const {
    // Only the value column that the type selects is stored.
    if (record.Type != 0)
        record.ValueOfText[0] = 0;
    if (record.Type != 1)
        record.ValueOfDate[0] = 0;
    if (record.Type != 2)
        record.ValueOfNumeric = 0.0;
    if (record.Type != 3)
        record.ValueOfYesNo = 0;
}

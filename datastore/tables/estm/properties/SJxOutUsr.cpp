#include "datastore/tables/estm/properties/SJxOutUsr.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxOutUsr::Table() {
    using R = clSJxOutUsr;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "OutputUserProperty", " ORDER BY PropertyID ASC")
                                    .int32("PropertyID", &R::PropertyID)
                                    .unique()
                                    .search(&R::CondPropertyID, Search::Int)
                                    .int32("PartID", &R::PartID)
                                    .search(&R::CondPartID, Search::Int)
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
                                    .text("Comment", &R::Comment)
                                    .search(&R::CondComment, Search::Text)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxOutUsr::Table, nullptr};
} // namespace

SJxOutUsr::SJxOutUsr() : SJxEstRows(Table(), &clSJxOutUsr::PropertyID) {}

SJxOutUsr::SJxOutUsr(LONG32& result, const clSJxOutUsr* criteria) : SJxOutUsr() {
    result = criteria ? Open(*criteria) : Open();
}

SJxOutUsr::~SJxOutUsr() = default;

LONG32 SJxOutUsr::GetPropertyID(LONG32& value) const {
    return GetField(&clSJxOutUsr::PropertyID, value);
}
LONG32 SJxOutUsr::GetPartID(LONG32& value) const {
    return GetField(&clSJxOutUsr::PartID, value);
}
LONG32 SJxOutUsr::GetName(zrl::WStr& value) const {
    return GetField(&clSJxOutUsr::Name, value);
}
LONG32 SJxOutUsr::GetType(LONG32& value) const {
    return GetField(&clSJxOutUsr::Type, value);
}
LONG32 SJxOutUsr::GetText(zrl::WStr& value) const {
    return GetField(&clSJxOutUsr::ValueOfText, value);
}
LONG32 SJxOutUsr::GetDate(zrl::WStr& value) const {
    return GetField(&clSJxOutUsr::ValueOfDate, value);
}
LONG32 SJxOutUsr::GetNumeric(double& value) const {
    return GetField(&clSJxOutUsr::ValueOfNumeric, value);
}
LONG32 SJxOutUsr::GetYesNo(int& value) const {
    return GetField(&clSJxOutUsr::ValueOfYesNo, value);
}
LONG32 SJxOutUsr::GetComment(zrl::WStr& value) const {
    return GetField(&clSJxOutUsr::Comment, value);
}
LONG32 SJxOutUsr::EditPropertyID(const LONG32& value) {
    return EditField(&clSJxOutUsr::PropertyID, value);
}
LONG32 SJxOutUsr::EditPartID(const LONG32& value) {
    return EditField(&clSJxOutUsr::PartID, value);
}
LONG32 SJxOutUsr::EditName(const zrl::WStr& value) {
    return EditField(&clSJxOutUsr::Name, value);
}
LONG32 SJxOutUsr::EditType(const LONG32& value) {
    return EditField(&clSJxOutUsr::Type, value);
}
LONG32 SJxOutUsr::EditText(const zrl::WStr& value) {
    return EditField(&clSJxOutUsr::ValueOfText, value);
}
LONG32 SJxOutUsr::EditDate(const zrl::WStr& value) {
    return EditField(&clSJxOutUsr::ValueOfDate, value);
}
LONG32 SJxOutUsr::EditNumeric(const double& value) {
    return EditField(&clSJxOutUsr::ValueOfNumeric, value);
}
LONG32 SJxOutUsr::EditYesNo(const int& value) {
    return EditField(&clSJxOutUsr::ValueOfYesNo, value);
}
LONG32 SJxOutUsr::EditComment(const zrl::WStr& value) {
    return EditField(&clSJxOutUsr::Comment, value);
}
LONG32 SJxOutUsr::GetNextPropertyID() {
    return NextKey();
}
bool SJxOutUsr::AcceptsRecord(const clSJxOutUsr& record) const {
    return record.Name[0] != 0;
}

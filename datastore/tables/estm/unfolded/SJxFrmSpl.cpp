#include "datastore/tables/estm/unfolded/SJxFrmSpl.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxFrmSpl::Table() {
    using R = clSJxFrmSpl;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "FormingSpecial", " ORDER BY FormSpclID ASC")
                                    .int32("FormSpclID", &R::FormSpclID)
                                    .unique()
                                    .search(&R::SearchFormSpclID, Search::Int)
                                    .int32("UnfoldID", &R::UnfoldID)
                                    .search(&R::SearchUnfoldID, Search::Int)
                                    .text("FormSpclName", &R::FormSpclName)
                                    .search(&R::SearchFormSpclName, Search::Text)
                                    .text("TypeDimension", &R::TypeDimension)
                                    .search(&R::SearchTypeDimension, Search::Text)
                                    .int16("Type", &R::Type)
                                    .search(&R::SearchType, Search::Int)
                                    .real("BaseX", &R::BaseX)
                                    .search(&R::SearchBaseX, Search::Real)
                                    .real("BaseY", &R::BaseY)
                                    .search(&R::SearchBaseY, Search::Real)
                                    .real("Angle", &R::Angle)
                                    .search(&R::SearchAngle, Search::Real)
                                    .int16("Direction", &R::Direction)
                                    .search(&R::SearchDirection, Search::Int)
                                    .yesNo("ExtProcess", &R::ExtProcess)
                                    .search(&R::SearchExtProcess, Search::YesNo)
                                    .text("Comment", &R::Comment)
                                    .search(&R::SearchComment, Search::Text)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxFrmSpl::Table, nullptr};
} // namespace

SJxFrmSpl::SJxFrmSpl() : SJxEstRows(Table(), &clSJxFrmSpl::FormSpclID) {}

SJxFrmSpl::SJxFrmSpl(LONG32& result, const clSJxFrmSpl* criteria) : SJxFrmSpl() {
    result = criteria ? Open(*criteria) : Open();
}

SJxFrmSpl::~SJxFrmSpl() = default;

LONG32 SJxFrmSpl::GetFormSpclID(LONG32& value) const {
    return GetField(&clSJxFrmSpl::FormSpclID, value);
}
LONG32 SJxFrmSpl::GetUnfoldID(LONG32& value) const {
    return GetField(&clSJxFrmSpl::UnfoldID, value);
}
LONG32 SJxFrmSpl::GetFormSpclName(zrl::WStr& value) const {
    return GetField(&clSJxFrmSpl::FormSpclName, value);
}
LONG32 SJxFrmSpl::GetTypeDimension(zrl::WStr& value) const {
    return GetField(&clSJxFrmSpl::TypeDimension, value);
}
LONG32 SJxFrmSpl::GetType(std::int16_t& value) const {
    return GetField(&clSJxFrmSpl::Type, value);
}
LONG32 SJxFrmSpl::GetBaseX(double& value) const {
    return GetField(&clSJxFrmSpl::BaseX, value);
}
LONG32 SJxFrmSpl::GetBaseY(double& value) const {
    return GetField(&clSJxFrmSpl::BaseY, value);
}
LONG32 SJxFrmSpl::GetAngle(double& value) const {
    return GetField(&clSJxFrmSpl::Angle, value);
}
LONG32 SJxFrmSpl::GetDirection(std::int16_t& value) const {
    return GetField(&clSJxFrmSpl::Direction, value);
}
LONG32 SJxFrmSpl::GetExtProcess(int& value) const {
    return GetField(&clSJxFrmSpl::ExtProcess, value);
}
LONG32 SJxFrmSpl::GetComment(zrl::WStr& value) const {
    return GetField(&clSJxFrmSpl::Comment, value);
}
LONG32 SJxFrmSpl::EditFormSpclID(const LONG32& value) {
    return EditField(&clSJxFrmSpl::FormSpclID, value);
}
LONG32 SJxFrmSpl::EditUnfoldID(const LONG32& value) {
    return EditField(&clSJxFrmSpl::UnfoldID, value);
}
LONG32 SJxFrmSpl::EditFormSpclName(const zrl::WStr& value) {
    return EditField(&clSJxFrmSpl::FormSpclName, value);
}
LONG32 SJxFrmSpl::EditTypeDimension(const zrl::WStr& value) {
    return EditField(&clSJxFrmSpl::TypeDimension, value);
}
LONG32 SJxFrmSpl::EditType(const std::int16_t& value) {
    return EditField(&clSJxFrmSpl::Type, value);
}
LONG32 SJxFrmSpl::EditBaseX(const double& value) {
    return EditField(&clSJxFrmSpl::BaseX, value);
}
LONG32 SJxFrmSpl::EditBaseY(const double& value) {
    return EditField(&clSJxFrmSpl::BaseY, value);
}
LONG32 SJxFrmSpl::EditAngle(const double& value) {
    return EditField(&clSJxFrmSpl::Angle, value);
}
LONG32 SJxFrmSpl::EditDirection(const std::int16_t& value) {
    return EditField(&clSJxFrmSpl::Direction, value);
}
LONG32 SJxFrmSpl::EditExtProcess(const int& value) {
    return EditField(&clSJxFrmSpl::ExtProcess, value);
}
LONG32 SJxFrmSpl::EditComment(const zrl::WStr& value) {
    return EditField(&clSJxFrmSpl::Comment, value);
}
LONG32 SJxFrmSpl::GetNextFormSpclID() {
    return NextKey();
}

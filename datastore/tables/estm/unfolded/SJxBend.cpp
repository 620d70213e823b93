#include "datastore/tables/estm/unfolded/SJxBend.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxBend::Table() {
    using R = clSJxBend;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "Bends", " ORDER BY BendID ASC")
                                    .int32("BendID", &R::BendID)
                                    .unique()
                                    .search(&R::SearchBendID, Search::Int)
                                    .int32("UnfoldID", &R::UnfoldID)
                                    .search(&R::SearchUnfoldID, Search::Int)
                                    .int32("BendType", &R::BendType)
                                    .search(&R::SearchBendType, Search::Int)
                                    .int32("DirectionType", &R::DirectionType)
                                    .search(&R::SearchDirectionType, Search::Int)
                                    .real("Angle", &R::Angle)
                                    .search(&R::SearchAngle, Search::Real)
                                    .real("InnerR", &R::InnerR)
                                    .search(&R::SearchInnerR, Search::Real)
                                    .real("VWidth", &R::VWidth)
                                    .search(&R::SearchVWidth, Search::Real)
                                    .int32("BendCount", &R::BendCount)
                                    .search(&R::SearchBendCount, Search::Int)
                                    .real("Deduction", &R::Deduction)
                                    .search(&R::SearchDeduction, Search::Real)
                                    .real("BendLineLength", &R::BendLineLength)
                                    .search(&R::SearchBendLineLength, Search::Real)
                                    .real("StartX", &R::StartX)
                                    .search(&R::SearchStartX, Search::Real)
                                    .real("StartY", &R::StartY)
                                    .search(&R::SearchStartY, Search::Real)
                                    .real("EndX", &R::EndX)
                                    .search(&R::SearchEndX, Search::Real)
                                    .real("EndY", &R::EndY)
                                    .search(&R::SearchEndY, Search::Real)
                                    .real("BendLineAngle", &R::BendLineAngle)
                                    .search(&R::SearchBendLineAngle, Search::Real)
                                    .int32("Group1ID", &R::Group1ID)
                                    .search(&R::SearchGroup1ID, Search::Int)
                                    .int32("Group2ID", &R::Group2ID)
                                    .search(&R::SearchGroup2ID, Search::Int)
                                    .int32("ZBendID", &R::ZBendID)
                                    .search(&R::SearchZBendID, Search::Int)
                                    .text("Comment", &R::Comment)
                                    .search(&R::SearchComment, Search::Text)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxBend::Table, nullptr};
} // namespace

SJxBend::SJxBend() : SJxEstRows(Table(), &clSJxBend::BendID) {}

SJxBend::SJxBend(LONG32& result, const clSJxBend* criteria) : SJxBend() {
    result = criteria ? Open(*criteria) : Open();
}

SJxBend::~SJxBend() = default;

LONG32 SJxBend::GetBendID(LONG32& value) const {
    return GetField(&clSJxBend::BendID, value);
}
LONG32 SJxBend::GetUnfoldID(LONG32& value) const {
    return GetField(&clSJxBend::UnfoldID, value);
}
LONG32 SJxBend::GetBendType(LONG32& value) const {
    return GetField(&clSJxBend::BendType, value);
}
LONG32 SJxBend::GetDirectionType(LONG32& value) const {
    return GetField(&clSJxBend::DirectionType, value);
}
LONG32 SJxBend::GetAngle(double& value) const {
    return GetField(&clSJxBend::Angle, value);
}
LONG32 SJxBend::GetInnerR(double& value) const {
    return GetField(&clSJxBend::InnerR, value);
}
LONG32 SJxBend::GetVWidth(double& value) const {
    return GetField(&clSJxBend::VWidth, value);
}
LONG32 SJxBend::GetBendCount(LONG32& value) const {
    return GetField(&clSJxBend::BendCount, value);
}
LONG32 SJxBend::GetDeduction(double& value) const {
    return GetField(&clSJxBend::Deduction, value);
}
LONG32 SJxBend::GetBendLineLength(double& value) const {
    return GetField(&clSJxBend::BendLineLength, value);
}
LONG32 SJxBend::GetStartX(double& value) const {
    return GetField(&clSJxBend::StartX, value);
}
LONG32 SJxBend::GetStartY(double& value) const {
    return GetField(&clSJxBend::StartY, value);
}
LONG32 SJxBend::GetEndX(double& value) const {
    return GetField(&clSJxBend::EndX, value);
}
LONG32 SJxBend::GetEndY(double& value) const {
    return GetField(&clSJxBend::EndY, value);
}
LONG32 SJxBend::GetBendLineAngle(double& value) const {
    return GetField(&clSJxBend::BendLineAngle, value);
}
LONG32 SJxBend::GetGroup1ID(LONG32& value) const {
    return GetField(&clSJxBend::Group1ID, value);
}
LONG32 SJxBend::GetGroup2ID(LONG32& value) const {
    return GetField(&clSJxBend::Group2ID, value);
}
LONG32 SJxBend::GetZBendID(LONG32& value) const {
    return GetField(&clSJxBend::ZBendID, value);
}
LONG32 SJxBend::GetComment(zrl::WStr& value) const {
    return GetField(&clSJxBend::Comment, value);
}
LONG32 SJxBend::EditBendID(const LONG32& value) {
    return EditField(&clSJxBend::BendID, value);
}
LONG32 SJxBend::EditUnfoldID(const LONG32& value) {
    return EditField(&clSJxBend::UnfoldID, value);
}
LONG32 SJxBend::EditBendType(const LONG32& value) {
    return EditField(&clSJxBend::BendType, value);
}
LONG32 SJxBend::EditDirectionType(const LONG32& value) {
    return EditField(&clSJxBend::DirectionType, value);
}
LONG32 SJxBend::EditAngle(const double& value) {
    return EditField(&clSJxBend::Angle, value);
}
LONG32 SJxBend::EditInnerR(const double& value) {
    return EditField(&clSJxBend::InnerR, value);
}
LONG32 SJxBend::EditVWidth(const double& value) {
    return EditField(&clSJxBend::VWidth, value);
}
LONG32 SJxBend::EditBendCount(const LONG32& value) {
    return EditField(&clSJxBend::BendCount, value);
}
LONG32 SJxBend::EditDeduction(const double& value) {
    return EditField(&clSJxBend::Deduction, value);
}
LONG32 SJxBend::EditBendLineLength(const double& value) {
    return EditField(&clSJxBend::BendLineLength, value);
}
LONG32 SJxBend::EditStartX(const double& value) {
    return EditField(&clSJxBend::StartX, value);
}
LONG32 SJxBend::EditStartY(const double& value) {
    return EditField(&clSJxBend::StartY, value);
}
LONG32 SJxBend::EditEndX(const double& value) {
    return EditField(&clSJxBend::EndX, value);
}
LONG32 SJxBend::EditEndY(const double& value) {
    return EditField(&clSJxBend::EndY, value);
}
LONG32 SJxBend::EditBendLineAngle(const double& value) {
    return EditField(&clSJxBend::BendLineAngle, value);
}
LONG32 SJxBend::EditGroup1ID(const LONG32& value) {
    return EditField(&clSJxBend::Group1ID, value);
}
LONG32 SJxBend::EditGroup2ID(const LONG32& value) {
    return EditField(&clSJxBend::Group2ID, value);
}
LONG32 SJxBend::EditZBendID(const LONG32& value) {
    return EditField(&clSJxBend::ZBendID, value);
}
LONG32 SJxBend::EditComment(const zrl::WStr& value) {
    return EditField(&clSJxBend::Comment, value);
}
LONG32 SJxBend::GetNextBendID() {
    return NextKey();
}

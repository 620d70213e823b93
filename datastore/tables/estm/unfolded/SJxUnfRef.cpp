#include "datastore/tables/estm/unfolded/SJxUnfRef.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxUnfRef::Table() {
    using R = clSJxUnfRef;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "UnfoldReferenceLine", " ORDER BY ReferenceLineID ASC")
                                    .int32("ReferenceLineID", &R::ReferenceLineID)
                                    .unique()
                                    .search(&R::CondReferenceLineID, Search::Int)
                                    .int32("UnfoldID", &R::UnfoldID)
                                    .search(&R::CondUnfoldID, Search::Int)
                                    .int32("FaceDirectionType", &R::FaceDirectionType)
                                    .search(&R::CondFaceDirectionType, Search::Int)
                                    .int32("LineType", &R::LineType)
                                    .search(&R::CondLineType, Search::Int)
                                    .real("LineLength", &R::LineLength)
                                    .search(&R::CondLineLength, Search::Real)
                                    .real("LineAngle", &R::LineAngle)
                                    .search(&R::CondLineAngle, Search::Real)
                                    .real("StartX", &R::StartX)
                                    .search(&R::CondStartX, Search::Real)
                                    .real("StartY", &R::StartY)
                                    .search(&R::CondStartY, Search::Real)
                                    .real("EndX", &R::EndX)
                                    .search(&R::CondEndX, Search::Real)
                                    .real("EndY", &R::EndY)
                                    .search(&R::CondEndY, Search::Real)
                                    .real("Radius", &R::Radius)
                                    .search(&R::CondRadius, Search::Real)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxUnfRef::Table, nullptr};
} // namespace

SJxUnfRef::SJxUnfRef() : SJxEstRows(Table(), &clSJxUnfRef::ReferenceLineID) {}

SJxUnfRef::SJxUnfRef(LONG32& result, const clSJxUnfRef* criteria) : SJxUnfRef() {
    result = criteria ? Open(*criteria) : Open();
}

SJxUnfRef::~SJxUnfRef() = default;

LONG32 SJxUnfRef::GetReferenceLineID(LONG32& value) const {
    return GetField(&clSJxUnfRef::ReferenceLineID, value);
}
LONG32 SJxUnfRef::GetUnfoldID(LONG32& value) const {
    return GetField(&clSJxUnfRef::UnfoldID, value);
}
LONG32 SJxUnfRef::GetFaceDirectionType(LONG32& value) const {
    return GetField(&clSJxUnfRef::FaceDirectionType, value);
}
LONG32 SJxUnfRef::GetLineType(LONG32& value) const {
    return GetField(&clSJxUnfRef::LineType, value);
}
LONG32 SJxUnfRef::GetLineLength(double& value) const {
    return GetField(&clSJxUnfRef::LineLength, value);
}
LONG32 SJxUnfRef::GetLineAngle(double& value) const {
    return GetField(&clSJxUnfRef::LineAngle, value);
}
LONG32 SJxUnfRef::GetStartX(double& value) const {
    return GetField(&clSJxUnfRef::StartX, value);
}
LONG32 SJxUnfRef::GetStartY(double& value) const {
    return GetField(&clSJxUnfRef::StartY, value);
}
LONG32 SJxUnfRef::GetEndX(double& value) const {
    return GetField(&clSJxUnfRef::EndX, value);
}
LONG32 SJxUnfRef::GetEndY(double& value) const {
    return GetField(&clSJxUnfRef::EndY, value);
}
LONG32 SJxUnfRef::GetRadius(double& value) const {
    return GetField(&clSJxUnfRef::Radius, value);
}
LONG32 SJxUnfRef::EditReferenceLineID(const LONG32& value) {
    return EditField(&clSJxUnfRef::ReferenceLineID, value);
}
LONG32 SJxUnfRef::EditUnfoldID(const LONG32& value) {
    return EditField(&clSJxUnfRef::UnfoldID, value);
}
LONG32 SJxUnfRef::EditFaceDirectionType(const LONG32& value) {
    return EditField(&clSJxUnfRef::FaceDirectionType, value);
}
LONG32 SJxUnfRef::EditLineType(const LONG32& value) {
    return EditField(&clSJxUnfRef::LineType, value);
}
LONG32 SJxUnfRef::EditLineLength(const double& value) {
    return EditField(&clSJxUnfRef::LineLength, value);
}
LONG32 SJxUnfRef::EditLineAngle(const double& value) {
    return EditField(&clSJxUnfRef::LineAngle, value);
}
LONG32 SJxUnfRef::EditStartX(const double& value) {
    return EditField(&clSJxUnfRef::StartX, value);
}
LONG32 SJxUnfRef::EditStartY(const double& value) {
    return EditField(&clSJxUnfRef::StartY, value);
}
LONG32 SJxUnfRef::EditEndX(const double& value) {
    return EditField(&clSJxUnfRef::EndX, value);
}
LONG32 SJxUnfRef::EditEndY(const double& value) {
    return EditField(&clSJxUnfRef::EndY, value);
}
LONG32 SJxUnfRef::EditRadius(const double& value) {
    return EditField(&clSJxUnfRef::Radius, value);
}
LONG32 SJxUnfRef::GetNextReferenceLineID() {
    return NextKey();
}

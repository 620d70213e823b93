#include "datastore/tables/estm/unfolded/SJxUnfInf.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxUnfInf::Table() {
    using R = clSJxUnfInf;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "UnfoldDrawingInfo", " ORDER BY UnfoldID ASC")
                                    .int32("UnfoldID", &R::UnfoldID)
                                    .unique()
                                    .search(&R::CondUnfoldID, Search::Int)
                                    .int32("PartID", &R::PartID)
                                    .search(&R::CondPartID, Search::Int)
                                    .real("RoundLengthAll", &R::RoundLengthAll)
                                    .search(&R::CondRoundLengthAll, Search::Real)
                                    .real("RoundLengthwoNoch", &R::RoundLengthwoNoch)
                                    .search(&R::CondRoundLengthwoNoch, Search::Real)
                                    .real("PosOfBottomLeftX", &R::PosOfBottomLeftX)
                                    .search(&R::CondPosOfBottomLeftX, Search::Real)
                                    .real("PosOfBottomLeftY", &R::PosOfBottomLeftY)
                                    .search(&R::CondPosOfBottomLeftY, Search::Real)
                                    .real("PosOfUpperRightX", &R::PosOfUpperRightX)
                                    .search(&R::CondPosOfUpperRightX, Search::Real)
                                    .real("PosOfUpperRightY", &R::PosOfUpperRightY)
                                    .search(&R::CondPosOfUpperRightY, Search::Real)
                                    .real("MinHeight", &R::MinHeight)
                                    .search(&R::CondMinHeight, Search::Real)
                                    .real("SurfaceAreaAll", &R::SurfaceAreaAll)
                                    .search(&R::CondSurfaceAreaAll, Search::Real)
                                    .real("SurfaceAreawoHole", &R::SurfaceAreawoHole)
                                    .search(&R::CondSurfaceAreawoHole, Search::Real)
                                    .real("WeightAll", &R::WeightAll)
                                    .search(&R::CondWeightAll, Search::Real)
                                    .real("WeightwoHole", &R::WeightwoHole)
                                    .search(&R::CondWeightwoHole, Search::Real)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxUnfInf::Table, nullptr};
} // namespace

SJxUnfInf::SJxUnfInf() : SJxEstRows(Table(), &clSJxUnfInf::UnfoldID) {}

SJxUnfInf::SJxUnfInf(LONG32& result, const clSJxUnfInf* criteria) : SJxUnfInf() {
    result = criteria ? Open(*criteria) : Open();
}

SJxUnfInf::~SJxUnfInf() = default;

LONG32 SJxUnfInf::GetUnfoldID(LONG32& value) const {
    return GetField(&clSJxUnfInf::UnfoldID, value);
}
LONG32 SJxUnfInf::GetPartID(LONG32& value) const {
    return GetField(&clSJxUnfInf::PartID, value);
}
LONG32 SJxUnfInf::GetRoundLengthAll(double& value) const {
    return GetField(&clSJxUnfInf::RoundLengthAll, value);
}
LONG32 SJxUnfInf::GetRoundLengthwoNoch(double& value) const {
    return GetField(&clSJxUnfInf::RoundLengthwoNoch, value);
}
LONG32 SJxUnfInf::GetPosOfBottomLeftX(double& value) const {
    return GetField(&clSJxUnfInf::PosOfBottomLeftX, value);
}
LONG32 SJxUnfInf::GetPosOfBottomLeftY(double& value) const {
    return GetField(&clSJxUnfInf::PosOfBottomLeftY, value);
}
LONG32 SJxUnfInf::GetPosOfUpperRightX(double& value) const {
    return GetField(&clSJxUnfInf::PosOfUpperRightX, value);
}
LONG32 SJxUnfInf::GetPosOfUpperRightY(double& value) const {
    return GetField(&clSJxUnfInf::PosOfUpperRightY, value);
}
LONG32 SJxUnfInf::GetMinHeight(double& value) const {
    return GetField(&clSJxUnfInf::MinHeight, value);
}
LONG32 SJxUnfInf::GetSurfaceAreaAll(double& value) const {
    return GetField(&clSJxUnfInf::SurfaceAreaAll, value);
}
LONG32 SJxUnfInf::GetSurfaceAreawoHole(double& value) const {
    return GetField(&clSJxUnfInf::SurfaceAreawoHole, value);
}
LONG32 SJxUnfInf::GetWeightAll(double& value) const {
    return GetField(&clSJxUnfInf::WeightAll, value);
}
LONG32 SJxUnfInf::GetWeightwoHole(double& value) const {
    return GetField(&clSJxUnfInf::WeightwoHole, value);
}
LONG32 SJxUnfInf::EditUnfoldID(const LONG32& value) {
    return EditField(&clSJxUnfInf::UnfoldID, value);
}
LONG32 SJxUnfInf::EditPartID(const LONG32& value) {
    return EditField(&clSJxUnfInf::PartID, value);
}
LONG32 SJxUnfInf::EditRoundLengthAll(const double& value) {
    return EditField(&clSJxUnfInf::RoundLengthAll, value);
}
LONG32 SJxUnfInf::EditRoundLengthwoNoch(const double& value) {
    return EditField(&clSJxUnfInf::RoundLengthwoNoch, value);
}
LONG32 SJxUnfInf::EditPosOfBottomLeftX(const double& value) {
    return EditField(&clSJxUnfInf::PosOfBottomLeftX, value);
}
LONG32 SJxUnfInf::EditPosOfBottomLeftY(const double& value) {
    return EditField(&clSJxUnfInf::PosOfBottomLeftY, value);
}
LONG32 SJxUnfInf::EditPosOfUpperRightX(const double& value) {
    return EditField(&clSJxUnfInf::PosOfUpperRightX, value);
}
LONG32 SJxUnfInf::EditPosOfUpperRightY(const double& value) {
    return EditField(&clSJxUnfInf::PosOfUpperRightY, value);
}
LONG32 SJxUnfInf::EditMinHeight(const double& value) {
    return EditField(&clSJxUnfInf::MinHeight, value);
}
LONG32 SJxUnfInf::EditSurfaceAreaAll(const double& value) {
    return EditField(&clSJxUnfInf::SurfaceAreaAll, value);
}
LONG32 SJxUnfInf::EditSurfaceAreawoHole(const double& value) {
    return EditField(&clSJxUnfInf::SurfaceAreawoHole, value);
}
LONG32 SJxUnfInf::EditWeightAll(const double& value) {
    return EditField(&clSJxUnfInf::WeightAll, value);
}
LONG32 SJxUnfInf::EditWeightwoHole(const double& value) {
    return EditField(&clSJxUnfInf::WeightwoHole, value);
}
LONG32 SJxUnfInf::GetNextUnfoldID() {
    return NextKey();
}

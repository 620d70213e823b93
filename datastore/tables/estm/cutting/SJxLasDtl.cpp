#include "datastore/tables/estm/cutting/SJxLasDtl.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxLasDtl::Table() {
    using R = clSJxLasDtl;
    static const TableDef def =
        TableBuilder<R>(DbFile::Estm, "[LASER-Detail]", " ORDER BY MaterialName ASC, ThicknessFr ASC")
            .int32("LaserID", &R::LaserID)
            .unique()
            .search(&R::SearchLaserID, Search::Int)
            .text("MaterialName", &R::MaterialName)
            .search(&R::SearchMaterialName, Search::Text)
            .single("ThicknessFr", &R::ThicknessFr)
            .search(&R::SearchThicknessFr, Search::Real)
            .single("ThicknessTo", &R::ThicknessTo)
            .search(&R::SearchThicknessTo, Search::Real)
            .single("OuterProcSpeed", &R::OuterProcSpeed)
            .search(&R::SearchOuterProcSpeed, Search::Real)
            .single("DeformedProcSpeed", &R::DeformedProcSpeed)
            .search(&R::SearchDeformedProcSpeed, Search::Real)
            .single("PiercingTime", &R::PiercingTime)
            .search(&R::SearchPiercingTime, Search::Real)
            .single("InitialTime", &R::InitialTime)
            .search(&R::SearchInitialTime, Search::Real)
            .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxLasDtl::Table, nullptr};
} // namespace

SJxLasDtl::SJxLasDtl() : SJxEstRows(Table(), &clSJxLasDtl::LaserID) {}

SJxLasDtl::SJxLasDtl(LONG32& result, const clSJxLasDtl* criteria) : SJxLasDtl() {
    result = criteria ? Open(*criteria) : Open();
}

SJxLasDtl::~SJxLasDtl() = default;

LONG32 SJxLasDtl::GetLaserID(LONG32& value) const {
    return GetField(&clSJxLasDtl::LaserID, value);
}
LONG32 SJxLasDtl::GetMaterialName(zrl::WStr& value) const {
    return GetField(&clSJxLasDtl::MaterialName, value);
}
LONG32 SJxLasDtl::GetThicknessFr(float& value) const {
    return GetField(&clSJxLasDtl::ThicknessFr, value);
}
LONG32 SJxLasDtl::GetThicknessTo(float& value) const {
    return GetField(&clSJxLasDtl::ThicknessTo, value);
}
LONG32 SJxLasDtl::GetOuterProcSpeed(float& value) const {
    return GetField(&clSJxLasDtl::OuterProcSpeed, value);
}
LONG32 SJxLasDtl::GetDeformedProcSpeed(float& value) const {
    return GetField(&clSJxLasDtl::DeformedProcSpeed, value);
}
LONG32 SJxLasDtl::GetPiercingTime(float& value) const {
    return GetField(&clSJxLasDtl::PiercingTime, value);
}
LONG32 SJxLasDtl::GetInitialTime(float& value) const {
    return GetField(&clSJxLasDtl::InitialTime, value);
}
LONG32 SJxLasDtl::EditLaserID(const LONG32& value) {
    return EditField(&clSJxLasDtl::LaserID, value);
}
LONG32 SJxLasDtl::EditMaterialName(const zrl::WStr& value) {
    return EditField(&clSJxLasDtl::MaterialName, value);
}
LONG32 SJxLasDtl::EditThicknessFr(const float& value) {
    return EditField(&clSJxLasDtl::ThicknessFr, value);
}
LONG32 SJxLasDtl::EditThicknessTo(const float& value) {
    return EditField(&clSJxLasDtl::ThicknessTo, value);
}
LONG32 SJxLasDtl::EditOuterProcSpeed(const float& value) {
    return EditField(&clSJxLasDtl::OuterProcSpeed, value);
}
LONG32 SJxLasDtl::EditDeformedProcSpeed(const float& value) {
    return EditField(&clSJxLasDtl::DeformedProcSpeed, value);
}
LONG32 SJxLasDtl::EditPiercingTime(const float& value) {
    return EditField(&clSJxLasDtl::PiercingTime, value);
}
LONG32 SJxLasDtl::EditInitialTime(const float& value) {
    return EditField(&clSJxLasDtl::InitialTime, value);
}
LONG32 SJxLasDtl::GetNextLaserID() {
    return NextKey();
}

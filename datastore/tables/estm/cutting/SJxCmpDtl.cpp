#include "datastore/tables/estm/cutting/SJxCmpDtl.h"

#include "datastore/core/TableRegistry.h"

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxCmpDtl::Table() {
    using R = clSJxCmpDtl;
    static const TableDef def =
        TableBuilder<R>(DbFile::Estm, "[CMP-Detail]", " ORDER BY MaterialName ASC, ThicknessFr ASC")
            .int32("CmpID", &R::CmpID)
            .unique()
            .search(&R::SearchCmpID, Search::Int)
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
const zrl::db::TableRegistration kRegistration{&SJxCmpDtl::Table, nullptr};
} // namespace

SJxCmpDtl::SJxCmpDtl() : SJxEstRows(Table(), &clSJxCmpDtl::CmpID) {}

SJxCmpDtl::SJxCmpDtl(LONG32& result, const clSJxCmpDtl* criteria) : SJxCmpDtl() {
    result = criteria ? Open(*criteria) : Open();
}

SJxCmpDtl::~SJxCmpDtl() = default;

LONG32 SJxCmpDtl::GetCmpID(LONG32& value) const {
    return GetField(&clSJxCmpDtl::CmpID, value);
}
LONG32 SJxCmpDtl::GetMaterialName(zrl::WStr& value) const {
    return GetField(&clSJxCmpDtl::MaterialName, value);
}
LONG32 SJxCmpDtl::GetThicknessFr(float& value) const {
    return GetField(&clSJxCmpDtl::ThicknessFr, value);
}
LONG32 SJxCmpDtl::GetThicknessTo(float& value) const {
    return GetField(&clSJxCmpDtl::ThicknessTo, value);
}
LONG32 SJxCmpDtl::GetOuterProcSpeed(float& value) const {
    return GetField(&clSJxCmpDtl::OuterProcSpeed, value);
}
LONG32 SJxCmpDtl::GetDeformedProcSpeed(float& value) const {
    return GetField(&clSJxCmpDtl::DeformedProcSpeed, value);
}
LONG32 SJxCmpDtl::GetPiercingTime(float& value) const {
    return GetField(&clSJxCmpDtl::PiercingTime, value);
}
LONG32 SJxCmpDtl::GetInitialTime(float& value) const {
    return GetField(&clSJxCmpDtl::InitialTime, value);
}
LONG32 SJxCmpDtl::EditCmpID(const LONG32& value) {
    return EditField(&clSJxCmpDtl::CmpID, value);
}
LONG32 SJxCmpDtl::EditMaterialName(const zrl::WStr& value) {
    return EditField(&clSJxCmpDtl::MaterialName, value);
}
LONG32 SJxCmpDtl::EditThicknessFr(const float& value) {
    return EditField(&clSJxCmpDtl::ThicknessFr, value);
}
LONG32 SJxCmpDtl::EditThicknessTo(const float& value) {
    return EditField(&clSJxCmpDtl::ThicknessTo, value);
}
LONG32 SJxCmpDtl::EditOuterProcSpeed(const float& value) {
    return EditField(&clSJxCmpDtl::OuterProcSpeed, value);
}
LONG32 SJxCmpDtl::EditDeformedProcSpeed(const float& value) {
    return EditField(&clSJxCmpDtl::DeformedProcSpeed, value);
}
LONG32 SJxCmpDtl::EditPiercingTime(const float& value) {
    return EditField(&clSJxCmpDtl::PiercingTime, value);
}
LONG32 SJxCmpDtl::EditInitialTime(const float& value) {
    return EditField(&clSJxCmpDtl::InitialTime, value);
}
LONG32 SJxCmpDtl::GetNextCmpID() {
    return NextKey();
}

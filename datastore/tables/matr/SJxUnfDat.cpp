#include "datastore/tables/matr/SJxUnfDat.h"

#include "datastore/core/CommonNames.h"
#include "datastore/core/TableRegistry.h"
#include "datastore/tables/matr/RawMaterialLookup.h"
#include "datastore/tables/optn/system/SJxParam.h"

#define ZRL_COLUMN_CLASS SJxUnfDat
#define ZRL_COLUMN_RECORD tagSJxUnfDat

using zrl::WStr;
using zrl::db::ColType;
using zrl::db::Query;

namespace {
constexpr std::size_t kCreatePlaceColumn = 16;
} // namespace

const zrl::db::TableDef& SJxUnfDat::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxUnfDat>(zrl::db::DbFile::Matr, "TB_UNFDAT")
                                             ZRL_UNFDAT_COLUMNS(ZRL_COLUMN_BUILD)
                                                 .column("UFDcreate_place", ColType::Text, 129)
                                                 .build();
    return def;
}

SJxUnfDat::SJxUnfDat() : SJxDbBase(Table()) {}
SJxUnfDat::~SJxUnfDat() = default;

Query SJxUnfDat::CreateSQL(const int& byMaterial) const {
    Query q = CreateSelect(0);
    if (byMaterial != 0) {
        // A raw material the master does not know (or none at all) reads the factors of steel.
        const WStr raw = GetCurrentRawName();
        const auto facts = raw.empty() ? std::nullopt : zrl::db::LookUpRawMaterial(this, raw);
        q.equals("UFDmaterial", static_cast<std::int64_t>(facts ? facts->material : 0));
    }
    return q;
}

LONG32 SJxUnfDat::Open(const int& byMaterial, const int&) {
    SJxParam::ReadGroup(this, &SJxParam::GetMnfGroupName, createPlace_);
    return OpenBound(CreateSQL(byMaterial));
}

LONG32 SJxUnfDat::SerchRecord(const int& byMaterial, const int&) {
    return SerchBound(CreateSQL(byMaterial));
}

LONG32 SJxUnfDat::GetRecord(tagSJxUnfDat& record) const {
    return ReadRecord(record);
}
LONG32 SJxUnfDat::EditRecord(const tagSJxUnfDat& record) {
    return EditFromRecord(record);
}

LONG32 SJxUnfDat::AddRecord(const tagSJxUnfDat& record) {
    if (!FillBuffer(record) || !RowBuf().setText(kCreatePlaceColumn, createPlace_))
        return 0;
    return SJxDbBase::AddRecord(RowBuf());
}

ZRL_UNFDAT_COLUMNS(ZRL_COLUMN_DEFINE)

LONG32 SJxUnfDat::GetCreatePlace(WStr& value) const {
    return GetField(kCreatePlaceColumn, value);
}
LONG32 SJxUnfDat::EditCreatePlace(const WStr& value) {
    return EditField(kCreatePlaceColumn, value);
}
void SJxUnfDat::SetCreatePlace(const WStr& group) {
    createPlace_ = group;
}

namespace {
// One row per material kind in the default manufacturing group. A bend is an R bend from 5 thicknesses of
// inner radius and an FR bend from 30; RR bends change neutral factor at 8 and 15 thicknesses, FR bends at
// 20 and 50 mm of radius, with dies of 12/25 mm (RR) and 25/50 mm (FR). Every neutral factor is 0.5, the
// K-factor of the delivered bend data for radii above three thicknesses, whatever the material.
std::vector<zrl::db::SeedRow> UnfDatSeed() {
    const WStr group = zrl::db::seed::kDefaultGroup;
    std::vector<zrl::db::SeedRow> rows;
    for (const int kind : {0, 1, 2})
        rows.push_back(
            {kind, 5.0, 30.0, 8.0, 15.0, 12.0, 25.0, 0.5, 0.5, 0.5, 20.0, 50.0, 25.0, 50.0, 0.5, 0.5, group});
    return rows;
}
const zrl::db::TableRegistration kRegistration{&SJxUnfDat::Table, &UnfDatSeed};
} // namespace

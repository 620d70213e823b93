#include "datastore/tables/optn/analysis/SJxFmcDat.h"

#include "datastore/core/CommonNames.h"
#include "datastore/core/RecordText.h"
#include "datastore/core/TableRegistry.h"
#include "datastore/tables/optn/analysis/SJxFmcSet.h"
#include "datastore/tables/optn/system/SJxParam.h"

#include <algorithm>
#include <cmath>

#define ZRL_COLUMN_CLASS SJxFmcDat
#define ZRL_COLUMN_RECORD tagSJxFmcDat

using zrl::WStr;
using zrl::db::ColType;

namespace {
// The order does not depend on the order switch.
constexpr SJxGroupKeyedTable::Layout kLayout{
    .rawNameColumn = 0,
    .groupColumn = 5,
    .groupName = "FMCgroup_name",
    .rawName = "FMCraw_name",
    .withAllMaterials = false,
    .materialOpen = "",
    .materialOrAll = "",
    .order = " ORDER BY FMCraw_name ASC, FMCform_name ASC, FMChole_diameter ASC",
    .orderByRawName = " ORDER BY FMCraw_name ASC, FMCform_name ASC, FMChole_diameter ASC",
    .groupOfParam = &SJxParam::GetLrnGroupName};

constexpr double kDiameterTolerance = 0.001;

// Every row of the table, through a new object on the database files of `choice`: 1 when there is one.
LONG32 OpenEveryRow(SJxFmcDat& table, const SJxDbBase* choice) {
    table.ReflectChangeDB(choice);
    return table.Open(0, 0);
}
} // namespace

const zrl::db::TableDef& SJxFmcDat::Table() {
    static const zrl::db::TableDef def = zrl::db::TableBuilder<tagSJxFmcDat>(zrl::db::DbFile::Optn, "TB_FMCDAT")
                                             .column("FMCraw_name", ColType::Text, 61)
                                                 ZRL_FMCDAT_VALUES(ZRL_COLUMN_BUILD_SEARCHED)
                                             .column("FMCgroup_name", ColType::Text, 129)
                                             .build();
    return def;
}

SJxFmcDat::SJxFmcDat() : SJxGroupKeyedRows(Table(), kLayout) {}

SJxFmcDat::SJxFmcDat(LONG32& result, const tagSJxFmcDat* criteria) : SJxGroupKeyedRows(Table(), kLayout) {
    result = criteria ? Open(*criteria, 1, 1) : Open(1, 1);
}

SJxFmcDat::~SJxFmcDat() = default;

ZRL_FMCDAT_VALUES(ZRL_COLUMN_DEFINE)

void SJxFmcDat::SetGroupName(const WStr& group) {
    SetCreatePlace(group);
}
LONG32 SJxFmcDat::GetGroupName(WStr& value) const {
    return GetCreatePlace(value);
}
LONG32 SJxFmcDat::EditGroupName(const WStr& value) {
    return EditCreatePlace(value);
}

// --- Groups and uniqueness ----------------------------------------------------------------------------------

int SJxFmcDat::IsUniqueData(tagSJxFmcDat values) const {
    const WStr material = GetCurrentRawName();
    const WStr group = GetFmcSetGroup();
    SJxFmcDat rows;
    if (OpenEveryRow(rows, this) != 1)
        return 1;
    const WStr formName = zrl::db::TextOf(values.FormName);
    for (; rows.IsEOF() == 0; rows.MoveNext()) {
        tagSJxFmcDat row{};
        WStr rowMaterial, rowGroup;
        rows.GetRecord(row);
        rows.GetRawName(rowMaterial);
        rows.GetGroupName(rowGroup);
        const bool sameMaterial =
            rowMaterial == material || rowMaterial == zrl::db::kAllMaterials || material == zrl::db::kAllMaterials;
        if (sameMaterial && rowGroup == group && row.FaceColor == values.FaceColor &&
            zrl::db::TextOf(row.FormName) == formName && row.FormDirection == values.FormDirection &&
            std::fabs(row.HoleDiameter - values.HoleDiameter) < kDiameterTolerance)
            return 0;
    }
    return 1;
}

std::vector<WStr> SJxFmcDat::GetAllGroupName() const {
    std::vector<WStr> groups;
    SJxFmcDat rows;
    if (OpenEveryRow(rows, this) != 1)
        return groups;
    for (; rows.IsEOF() == 0; rows.MoveNext()) {
        WStr group;
        rows.GetGroupName(group);
        if (std::find(groups.begin(), groups.end(), group) == groups.end())
            groups.push_back(group);
    }
    return groups;
}

WStr SJxFmcDat::GetFmcSetGroup() const {
    SJxFmcSet settings;
    settings.ReflectChangeDB(this);
    WStr group;
    if (settings.Open() == 1)
        settings.GetCurrentGroup(group);
    return group;
}

int SJxFmcDat::SetFmcSetGroup(WStr name) const {
    SJxFmcSet settings;
    settings.ReflectChangeDB(this);
    if (settings.Open() != 1 || settings.EditCurrentGroup(name) != 1)
        return 0;
    return settings.Commit() == 1 ? 1 : 0;
}

WStr SJxFmcDat::GetFrmStdGroup() const {
    WStr group;
    SJxParam::ReadGroup(this, &SJxParam::GetLrnGroupName, group);
    return group;
}

int SJxFmcDat::SetFrmStdGroup(WStr name) const {
    return SJxParam::WriteGroup(this, &SJxParam::EditLrnGroupName, name);
}

// TB_FMCDAT is delivered empty: the designer's colours are the designer's own.
namespace {
const zrl::db::TableRegistration kRegistration{&SJxFmcDat::Table};
} // namespace

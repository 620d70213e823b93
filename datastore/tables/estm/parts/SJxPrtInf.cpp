#include "datastore/tables/estm/parts/SJxPrtInf.h"

#include "datastore/core/RecordText.h"
#include "datastore/core/TableRegistry.h"
#include "datastore/tables/estm/unfolded/SJxUnfInf.h"
#include "datastore/tables/estm/units/SJxUnit.h"
#include "datastore/tables/matr/SJxRawMst.h"
#include "platform/text/Format.h"

#include <ctime>

using zrl::WStr;
using zrl::db::DbFile;
using zrl::db::Search;
using zrl::db::TableBuilder;
using zrl::db::TableDef;

const TableDef& SJxPrtInf::Table() {
    using R = clSJxPrtInf;
    static const TableDef def = TableBuilder<R>(DbFile::Estm, "PartInfo", " ORDER BY PartID ASC")
                                    .int32("PartID", &R::PartID)
                                    .unique()
                                    .search(&R::CondPartID, Search::Int)
                                    .text("PartName", &R::PartName)
                                    .search(&R::CondPartName, Search::Text)
                                    .text("Material", &R::Material)
                                    .search(&R::CondMaterial, Search::Text)
                                    .real("Thickness", &R::Thickness)
                                    .real("Density", &R::Density)
                                    .text("MaterialName", &R::MaterialName)
                                    .int32("LotNum", &R::LotNum)
                                    .real("Cost", &R::Cost)
                                    .int32("UnitType", &R::UnitType)
                                    .search(&R::CondUnitType, Search::Int)
                                    .text("CreateDate", &R::CreateDate)
                                    .search(&R::CondCreateDate, Search::Text)
                                    .text("PartComment", &R::PartComment)
                                    .search(&R::CondPartComment, Search::Text)
                                    .int32("PartType", &R::PartType)
                                    .int32("BendDifficultyID", &R::BendDifficultyID)
                                    .build();
    return def;
}

namespace {
const zrl::db::TableRegistration kRegistration{&SJxPrtInf::Table, nullptr};
} // namespace

SJxPrtInf::SJxPrtInf() : SJxEstRows(Table(), &clSJxPrtInf::PartID) {}

SJxPrtInf::SJxPrtInf(LONG32& result, const clSJxPrtInf* criteria) : SJxPrtInf() {
    result = criteria ? Open(*criteria) : Open();
}

SJxPrtInf::~SJxPrtInf() = default;

LONG32 SJxPrtInf::GetPartID(LONG32& value) const {
    return GetField(&clSJxPrtInf::PartID, value);
}
LONG32 SJxPrtInf::GetPartName(zrl::WStr& value) const {
    return GetField(&clSJxPrtInf::PartName, value);
}
LONG32 SJxPrtInf::GetMaterial(zrl::WStr& value) const {
    return GetField(&clSJxPrtInf::Material, value);
}
LONG32 SJxPrtInf::GetThickness(double& value) const {
    return GetField(&clSJxPrtInf::Thickness, value);
}
LONG32 SJxPrtInf::GetDensity(double& value) const {
    return GetField(&clSJxPrtInf::Density, value);
}
LONG32 SJxPrtInf::GetMaterialName(zrl::WStr& value) const {
    return GetField(&clSJxPrtInf::MaterialName, value);
}
LONG32 SJxPrtInf::GetLotNum(LONG32& value) const {
    return GetField(&clSJxPrtInf::LotNum, value);
}
LONG32 SJxPrtInf::GetCost(double& value) const {
    return GetField(&clSJxPrtInf::Cost, value);
}
LONG32 SJxPrtInf::GetUnitType(LONG32& value) const {
    return GetField(&clSJxPrtInf::UnitType, value);
}
LONG32 SJxPrtInf::GetCreateDate(zrl::WStr& value) const {
    return GetField(&clSJxPrtInf::CreateDate, value);
}
LONG32 SJxPrtInf::GetPartComment(zrl::WStr& value) const {
    return GetField(&clSJxPrtInf::PartComment, value);
}
LONG32 SJxPrtInf::GetPartType(LONG32& value) const {
    return GetField(&clSJxPrtInf::PartType, value);
}
LONG32 SJxPrtInf::GetBendDifficultyID(LONG32& value) const {
    return GetField(&clSJxPrtInf::BendDifficultyID, value);
}
LONG32 SJxPrtInf::EditPartID(const LONG32& value) {
    return EditField(&clSJxPrtInf::PartID, value);
}
LONG32 SJxPrtInf::EditPartName(const zrl::WStr& value) {
    return EditField(&clSJxPrtInf::PartName, value);
}
LONG32 SJxPrtInf::EditMaterial(const zrl::WStr& value) {
    return EditField(&clSJxPrtInf::Material, value);
}
LONG32 SJxPrtInf::EditThickness(const double& value) {
    return EditField(&clSJxPrtInf::Thickness, value);
}
LONG32 SJxPrtInf::EditDensity(const double& value) {
    return EditField(&clSJxPrtInf::Density, value);
}
LONG32 SJxPrtInf::EditMaterialName(const zrl::WStr& value) {
    return EditField(&clSJxPrtInf::MaterialName, value);
}
LONG32 SJxPrtInf::EditLotNum(const LONG32& value) {
    return EditField(&clSJxPrtInf::LotNum, value);
}
LONG32 SJxPrtInf::EditCost(const double& value) {
    return EditField(&clSJxPrtInf::Cost, value);
}
LONG32 SJxPrtInf::EditUnitType(const LONG32& value) {
    return EditField(&clSJxPrtInf::UnitType, value);
}
LONG32 SJxPrtInf::EditCreateDate(const zrl::WStr& value) {
    return EditField(&clSJxPrtInf::CreateDate, value);
}
LONG32 SJxPrtInf::EditPartComment(const zrl::WStr& value) {
    return EditField(&clSJxPrtInf::PartComment, value);
}
LONG32 SJxPrtInf::EditPartType(const LONG32& value) {
    return EditField(&clSJxPrtInf::PartType, value);
}
LONG32 SJxPrtInf::EditBendDifficultyID(const LONG32& value) {
    return EditField(&clSJxPrtInf::BendDifficultyID, value);
}
LONG32 SJxPrtInf::GetNextPartID() {
    return NextKey();
}
bool SJxPrtInf::AcceptsRecord(const clSJxPrtInf& record) const {
    return record.PartName[0] != 0 && record.Material[0] != 0;
}
namespace {
constexpr double kMissingThickness = 1.0;
constexpr double kMissingDensity = 0.0078;
constexpr char16_t kMissingMaterial[] = u"SPC";
constexpr double kMillimetresPerInch = 25.4;
constexpr double kInchDensityFactor = 36.1273; // grams per cubic millimetre to pounds per cubic inch
constexpr LONG32 kInchUnits = 2;
} // namespace

WStr SJxPrtInf::GetSystemDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return zrl::text::Format(u"%04d/%02d/%02d %02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                             local.tm_hour, local.tm_min);
}

LONG32 SJxPrtInf::AddRecord(const clSJxPrtInf& record) {
    return RecordAdd(record, WStr());
}

LONG32 SJxPrtInf::AddRecord(const clSJxPrtInf& record, const WStr& date) {
    return RecordAdd(record, date);
}

LONG32 SJxPrtInf::RecordAdd(const clSJxPrtInf& record, const WStr& date) {
    using zrl::db::CopyText;
    using zrl::db::TextOf;
    if (record.PartName[0] == 0)
        return 0;
    double thickness = 0.0;
    double density = 0.0;
    WStr materialName = u" ";
    if (ConvertMode) {
        thickness = record.Thickness;
        density = record.Density;
        materialName = TextOf(record.MaterialName);
    } else if (record.Material[0] != 0) {
        SJxRawMst raw;
        raw.ReflectChangeDB(this);
        tagSJxRawMst criteria{};
        // A name longer than a raw name cannot be in the master.
        LONG32 found = -1;
        if (CopyText(criteria.RawName, TextOf(record.Material))) {
            criteria.SearchRawName = 1;
            found = raw.Open(criteria);
        }
        if (found == 0)
            return 0;
        if (found == 1) {
            raw.GetThickness(thickness);
            raw.GetDensity(density);
            raw.GetMaterialName(materialName);
        } else {
            thickness = kMissingThickness;
            density = kMissingDensity;
            materialName = kMissingMaterial;
        }
        if (record.UnitType == kInchUnits) {
            thickness /= kMillimetresPerInch;
            density *= kInchDensityFactor;
        }
    }

    clSJxPrtInf row = record;
    row.Thickness = thickness;
    row.Density = density;
    row.LotNum = 1;
    row.Cost = 0.0;
    if (!CopyText(row.MaterialName, materialName))
        return 0;

    SJxPrtInf named;
    named.ReflectChangeDB(this);
    LONG32 existing = -1;
    if (!ConvertMode) {
        clSJxPrtInf byName;
        if (!CopyText(byName.PartName, TextOf(record.PartName)))
            return 0;
        byName.CondPartName = 1;
        existing = named.Open(byName);
        if (existing == 0)
            return 0;
    }

    if (existing != 1) {
        if (!ConvertMode) {
            row.PartID = NextKey();
            if (row.PartID < 1)
                return 0;
        }
        if (row.Material[0] == 0)
            row.Material[0] = u' ', row.Material[1] = 0;
        if (row.UnitType != 1 && row.UnitType != kInchUnits)
            row.UnitType = 1;
        if (!CopyText(row.CreateDate, date.empty() ? GetSystemDate() : date))
            return 0;
        if (AddFromRecord(row) == 0)
            return 0;
        return Commit();
    }

    clSJxPrtInf stored;
    named.GetRecord(stored);
    row.PartID = stored.PartID;
    if (named.EditRecord(row) != 1 || named.Commit() != 1)
        return 0;
    named.Close();
    MoveFirst();
    for (; IsEOF() == 0; MoveNext()) {
        LONG32 id = 0;
        GetPartID(id);
        if (id == row.PartID)
            break;
    }
    return 1;
}

LONG32 SJxPrtInf::EditRecord(const clSJxPrtInf& record) {
    if (!AcceptsRecord(record))
        return 0;
    clSJxPrtInf stamped = record;
    if (!zrl::db::CopyText(stamped.CreateDate, GetSystemDate()))
        return 0;
    return SJxEstRows::EditRecord(stamped);
}

LONG32 SJxPrtInf::EditCreateDate() {
    return EditCreateDate(GetSystemDate());
}

LONG32 SJxPrtInf::GetUnitName(WStr& value) const {
    value.clear();
    SJxUnit units;
    units.ReflectChangeDB(this);
    clSJxUnit criteria;
    GetUnitType(criteria.UnitType);
    criteria.CondUnitType = 1;
    const LONG32 opened = units.Open(criteria);
    if (opened != 1)
        return opened;
    return units.GetUnitName(value);
}

LONG32 SJxPrtInf::EditUnitName(const WStr& name) {
    SJxUnit units;
    units.ReflectChangeDB(this);
    clSJxUnit criteria;
    if (!zrl::db::CopyText(criteria.UnitName, name))
        return -1; // no unit has a name that long
    criteria.CondUnitName = 1;
    const LONG32 opened = units.Open(criteria);
    if (opened != 1)
        return opened;
    LONG32 type = 0;
    units.GetUnitType(type);
    return EditUnitType(type);
}

LONG32 SJxPrtInf::DeletePart(const LONG32& partId) {
    SJxUnfInf unfolds;
    unfolds.ReflectChangeDB(this);
    clSJxUnfInf criteria;
    criteria.PartID = partId;
    criteria.CondPartID = 1;
    const LONG32 opened = unfolds.Open(criteria);
    if (opened == 0)
        return 0;
    if (opened == 1 && (unfolds.DeleteRecord() != 1 || unfolds.Commit() != 1))
        return 0;
    return 1;
}

LONG32 SJxPrtInf::DeleteAllParts() {
    return DeleteRows(nullptr, [](const clSJxPrtInf& row) { return row.PartType == 0; });
}

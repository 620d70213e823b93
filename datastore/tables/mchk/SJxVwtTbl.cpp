#include "datastore/tables/mchk/SJxVwtTbl.h"

#include "datastore/core/CommonNames.h"
#include "datastore/core/TableRegistry.h"
#include "datastore/tables/matr/RawMaterialLookup.h"

using zrl::WStr;
using zrl::db::Search;

const zrl::db::TableDef& SJxVwtTbl::Table() {
    using R = tagSJxVwtTbl;
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<R>(zrl::db::DbFile::Mchk, "TB_VWTTBL", " ORDER BY VWTthickness_from ASC")
            .text("VWTgroup_name", &R::GroupName)
            .search(&R::SearchGroupName, Search::Text)
            .real("VWTthickness_from", &R::ThicknessFrom)
            .unit()
            .search(&R::SearchThicknessFrom, Search::RealRange, &R::ThicknessFromMax)
            .real("VWTthickness_to", &R::ThicknessTo)
            .unit()
            .search(&R::SearchThicknessTo, Search::RealRange, &R::ThicknessToMax)
            .real("VWTwarning_v_width", &R::WarningVWidth)
            .unit()
            .search(&R::SearchWarningVWidth, Search::RealRange, &R::WarningVWidthMax)
            .real("VWTerror_v_width", &R::ErrorVWidth)
            .unit()
            .search(&R::SearchErrorVWidth, Search::RealRange, &R::ErrorVWidthMax)
            .build();
    return def;
}

SJxVwtTbl::SJxVwtTbl() : SJxCheckGroupTable(Table()) {}

SJxVwtTbl::SJxVwtTbl(LONG32& result, const tagSJxVwtTbl* criteria) : SJxCheckGroupTable(Table()) {
    result = criteria ? Open(*criteria) : Open(1);
}

SJxVwtTbl::~SJxVwtTbl() = default;

LONG32 SJxVwtTbl::Open(const int& byGroup) {
    if (byGroup == 0)
        return OpenBound(CreateSQL());
    const WStr material = GetMaterialName(GetCurrentRawName());
    return OrCurrentGroup(SJxDbBase::Open(material.empty() ? CreateSQLforCurrent() : CreateSQLforGroup(material)));
}

LONG32 SJxVwtTbl::Open(const tagSJxVwtTbl& criteria) {
    return OpenBound(CreateSelect(criteria));
}
LONG32 SJxVwtTbl::SerchRecord(const tagSJxVwtTbl& criteria) {
    return SerchBound(CreateSelect(criteria));
}

LONG32 SJxVwtTbl::GetRecord(tagSJxVwtTbl& record) const {
    return ReadRecord(record);
}
LONG32 SJxVwtTbl::AddRecord(const tagSJxVwtTbl& record) {
    return AddFromRecord(record);
}
LONG32 SJxVwtTbl::EditRecord(const tagSJxVwtTbl& record) {
    return EditFromRecord(record);
}
LONG32 SJxVwtTbl::GetThicknessFrom(double& value) const {
    return GetField(&tagSJxVwtTbl::ThicknessFrom, value);
}
LONG32 SJxVwtTbl::GetThicknessTo(double& value) const {
    return GetField(&tagSJxVwtTbl::ThicknessTo, value);
}
LONG32 SJxVwtTbl::GetWarningVWidth(double& value) const {
    return GetField(&tagSJxVwtTbl::WarningVWidth, value);
}
LONG32 SJxVwtTbl::GetErrorVWidth(double& value) const {
    return GetField(&tagSJxVwtTbl::ErrorVWidth, value);
}
LONG32 SJxVwtTbl::EditThicknessFrom(const double& value) {
    return EditField(&tagSJxVwtTbl::ThicknessFrom, value);
}
LONG32 SJxVwtTbl::EditThicknessTo(const double& value) {
    return EditField(&tagSJxVwtTbl::ThicknessTo, value);
}
LONG32 SJxVwtTbl::EditWarningVWidth(const double& value) {
    return EditField(&tagSJxVwtTbl::WarningVWidth, value);
}
LONG32 SJxVwtTbl::EditErrorVWidth(const double& value) {
    return EditField(&tagSJxVwtTbl::ErrorVWidth, value);
}

LONG32 SJxVwtTbl::GetValuesFromRawName(const WStr& rawName, double& warningVWidth, double& errorVWidth) {
    const auto facts = zrl::db::LookUpRawMaterial(this, rawName);
    if (!facts)
        return 0;
    // The lines are compared in millimetres; only the answers follow this object's unit mode.
    SJxVwtTbl lines;
    lines.ReflectChangeDB(this);
    lines.SetCurrentRawName(rawName);
    if (lines.Open(1) == 0)
        return 0;
    for (; lines.IsEOF() == 0; lines.MoveNext()) {
        tagSJxVwtTbl line{};
        lines.GetRecord(line);
        if (facts->thickness >= line.ThicknessFrom && facts->thickness < line.ThicknessTo) {
            warningVWidth = ConvUnit(line.WarningVWidth);
            errorVWidth = ConvUnit(line.ErrorVWidth);
            return 1;
        }
    }
    return -1;
}

namespace {
// The default group: dies of about eight thicknesses for the warning limit and six for the error limit, in
// the usual steps from 0.5 to 9 mm of sheet.
std::vector<zrl::db::SeedRow> VwtTblSeed() {
    const WStr g = zrl::db::seed::kDefaultGroup;
    return {{g, 0.5, 1.2, 8.0, 6.0},   {g, 1.2, 2.0, 12.0, 10.0}, {g, 2.0, 3.2, 16.0, 12.0},
            {g, 3.2, 4.5, 25.0, 20.0}, {g, 4.5, 6.1, 32.0, 25.0}, {g, 6.1, 9.1, 50.0, 40.0}};
}
const zrl::db::TableRegistration kRegistration{&SJxVwtTbl::Table, &VwtTblSeed};
} // namespace

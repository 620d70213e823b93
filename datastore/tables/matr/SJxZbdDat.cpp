#include "datastore/tables/matr/SJxZbdDat.h"

#include "datastore/core/CommonNames.h"
#include "datastore/core/TableRegistry.h"
#include "datastore/tables/matr/MaterialSeed.h"
#include "datastore/tables/optn/system/SJxParam.h"
#include "platform/text/Utf.h"
#include "platform/toolgate/ReadKFactor.h"

#include <cmath>
#include <string>

using zrl::WStr;
using zrl::db::ColType;
using zrl::db::Query;
using R = tagSJxZbdDat;

#define ZRL_COLUMN_CLASS SJxZbdDat
#define ZRL_COLUMN_RECORD tagSJxZbdDat

namespace {
constexpr std::size_t kRawNameColumn = 0;
constexpr std::size_t kGroupColumn = 13;
constexpr double kDeductionTolerance = 0.001;
constexpr int kInnerRadiusKind = 1;
constexpr int kAngleKind = 2;
constexpr int kHeightKind = 3;

LONG32 ZBendGroupInUse(const SJxDbBase& choice, WStr& place) {
    return SJxParam::ReadGroup(&choice, &SJxParam::GetZbdGroupName, place);
}

const zrl::db::PlaceLayout kLayout{kRawNameColumn,
                                   kGroupColumn,
                                   "ZBDgroup_name",
                                   "",
                                   "",
                                   " ORDER BY ZBDbnd_type ASC, ZBDbnd_angle1 ASC, ZBDbnd_angle2 ASC",
                                   " ORDER BY ZBDraw_name ASC, ZBDbnd_type ASC, ZBDbnd_angle1 ASC, ZBDbnd_angle2 ASC",
                                   &ZBendGroupInUse,
                                   "ZBDraw_name"};

// The material name in the code page of the bend-tool data (null stays null).
std::string Narrow(const wchar_t* name) {
    std::u16string wide;
    for (const wchar_t* p = name; p && *p; ++p)
        wide.push_back(static_cast<char16_t>(*p));
    return zrl::text::ToUtf8(wide);
}

// A calculator for the material and thickness.
zrl::toolgate::ReadKFactor Calculator(const wchar_t* name, double thickness) {
    zrl::toolgate::ReadKFactor calc;
    (void)calc.InitAutoCalc(); // prepares only; its answer carries nothing
    const std::string narrow = Narrow(name);
    // A thickness the calculator refuses makes each calculation answer 0.
    (void)calc.SetMaterialThickness(name ? narrow.c_str() : nullptr, thickness);
    return calc;
}
} // namespace

const zrl::db::TableDef& SJxZbdDat::Table() {
    // No column is searched by the generic rules: the searches round by precision (AppendCriteria).
    static const zrl::db::TableDef def =
        zrl::db::TableBuilder<R>(zrl::db::DbFile::Matr, "TB_ZBDDAT")
            .column("ZBDraw_name", ColType::Text, 61) ZRL_ZBDDAT_VALUES(ZRL_COLUMN_BUILD)
            .column("ZBDgroup_name", ColType::Text, 129) ZRL_ZBDDAT_COMMENT(ZRL_COLUMN_BUILD)
            .build();
    return def;
}

SJxZbdDat::SJxZbdDat() : SJxPlaceKeyedRows(Table(), kLayout) {}

SJxZbdDat::SJxZbdDat(LONG32& result, const tagSJxZbdDat* criteria) : SJxZbdDat() {
    result = criteria ? Open(*criteria, 1, 1) : Open(1, 1);
}

SJxZbdDat::~SJxZbdDat() = default;

ZRL_ZBDDAT_VALUES(ZRL_COLUMN_DEFINE)
ZRL_ZBDDAT_COMMENT(ZRL_COLUMN_DEFINE)

LONG32 SJxZbdDat::GetRecord(tagSJxZbdDat& record) const {
    return ReadRecord(record);
}
LONG32 SJxZbdDat::AddRecord(const tagSJxZbdDat& record, const WStr* rawName) {
    return AddPlaceRow(record, rawName);
}
LONG32 SJxZbdDat::EditRecord(const tagSJxZbdDat& record) {
    return EditFromRecord(record);
}

// --- Searches ----------------------------------------------------------------------------------------------

void SJxZbdDat::SetInnerREpsl(int digits) {
    InnerREpsl = digits;
}
void SJxZbdDat::SetAngleEpsl(int digits) {
    AngleEpsl = digits;
}
void SJxZbdDat::SetHeightEpsl(int digits) {
    HeightEpsl = digits;
}

void SJxZbdDat::GetMinMaxParam(int kind, double value, double& low, double& high) const {
    const int digits = kind == kAngleKind ? AngleEpsl : kind == kHeightKind ? HeightEpsl : InnerREpsl;
    const double scale = std::pow(10.0, digits);
    // Half away from zero, in 64 bits: a large value or many decimals do not overflow.
    const double rounded = static_cast<double>(std::llround(value * scale)) / scale;
    low = rounded - 1.0 / scale;
    high = rounded + 1.0 / scale;
}

void SJxZbdDat::AppendCriteria(Query& q, const tagSJxZbdDat& c) const {
    const auto rounded = [&](zrl::db::SqlLiteral column, int kind, double value) {
        double low = 0;
        double high = 0;
        GetMinMaxParam(kind, value, low, high);
        q.between(column, low, high);
    };
    const auto deduction = [&](zrl::db::SqlLiteral column, double value, double to) {
        std::fabs(value - to) < kDeductionTolerance ? q.equals(column, value) : q.between(column, value, to);
    };
    const auto yesNo = [](int v) { return static_cast<std::int64_t>(v != 0 ? -1 : 0); };
    if (c.SearchIR1)
        rounded("ZBDir1", kInnerRadiusKind, c.IR1);
    if (c.SearchIR2)
        rounded("ZBDir2", kInnerRadiusKind, c.IR2);
    if (c.SearchInOut)
        q.equals("ZBDin_out", static_cast<std::int64_t>(c.InOut));
    if (c.SearchBndType)
        q.equals("ZBDbnd_type", static_cast<std::int64_t>(c.BndType));
    if (c.SearchBndAngle1)
        rounded("ZBDbnd_angle1", kAngleKind, c.BndAngle1);
    if (c.SearchBndAngle2)
        rounded("ZBDbnd_angle2", kAngleKind, c.BndAngle2);
    if (c.SearchHeight1)
        rounded("ZBDheight1", kHeightKind, c.Height1);
    if (c.SearchHeight2)
        rounded("ZBDheight2", kHeightKind, c.Height2);
    if (c.SearchAutoCalc1)
        q.equals("ZBDauto_calc1", yesNo(c.AutoCalc1));
    if (c.SearchAutoCalc2)
        q.equals("ZBDauto_calc2", yesNo(c.AutoCalc2));
    if (c.SearchDeduction1)
        deduction("ZBDdeduction1", c.Deduction1, c.Deduction1To);
    if (c.SearchDeduction2)
        deduction("ZBDdeduction2", c.Deduction2, c.Deduction2To);
    if (c.SearchComment)
        q.equals("ZBDcomment", zrl::db::TextOf(c.Comment));
}

// --- Calculations ------------------------------------------------------------------------------------------

int SJxZbdDat::GetZBendData(const wchar_t* name, int kind, double thickness, tagSJxZbdDat& record) const {
    zrl::toolgate::ReadKFactor calc = Calculator(name, thickness);
    switch (kind) {
    case 1:
    case 2:
    case 3:
        if (record.BndType == 0)
            return calc.GetZBendForm(kind, &record.BndAngle1, &record.Height1, &record.Height2) != 0 ? 1 : 0;
        if (record.BndType == 1 && kind != 3)
            return calc.GetSpecialZBendForm(kind, record.BndAngle1, record.BndAngle2, &record.Height1,
                                            &record.Height2) != 0
                       ? 1
                       : 0;
        return 1;
    case 4:
    case 5:
        if (record.BndType != 0)
            return 0;
        return calc.ConvertZBendDeduction(kind == 5 ? 1 : 0, &record.Deduction2, &record.Deduction1, record.InOut,
                                          record.Height1, record.Height2, record.BndAngle1, record.IR1) != 0
                   ? 1
                   : 0;
    default:
        return 1;
    }
}

int SJxZbdDat::GetZBendIR(const wchar_t* name, double thickness, double v1, double v2, double v3, double* out1,
                          double* out2) const {
    return Calculator(name, thickness).GetZBendIR(v1, v2, v3, out1, out2) != 0 ? 1 : 0;
}

int SJxZbdDat::GetZBendDeduction(const wchar_t* name, double thickness, double v1, double v2, double v3, double v4,
                                 double* out1, double* out2) const {
    return Calculator(name, thickness).GetZBendDeduction(v1, v2, v3, v4, out1, out2) != 0 ? 1 : 0;
}

namespace {
// For each delivered raw material, in the default Z-bend group, a normal Z bend of two 90° bends at the
// radius of its bend data and three heights (3, 5 and 10 thicknesses, from the smallest the bends allow):
// each bend loses the 90° deduction of the bend data, taken over the whole bend.
std::vector<zrl::db::SeedRow> ZbdSeed() {
    std::vector<zrl::db::SeedRow> rows;
    constexpr double kRightAngle = 90.0;
    for (const auto& material : zrl::db::seed::RawMaterials()) {
        for (const auto& bend : zrl::db::seed::BendRows()) {
            if (bend.rawName != material.rawName || bend.angle != kRightAngle)
                continue;
            zrl::toolgate::ReadKFactor calc;
            (void)calc.SetMaterialThickness("", material.thickness); // the seed's thicknesses are positive
            const double smallest = calc.SmallestHeight(bend.innerRadius, kRightAngle);
            for (const double thicknesses : {3.0, 5.0, 10.0}) {
                const double height = thicknesses * material.thickness;
                if (height < smallest)
                    continue;
                const WStr comment = u"K-factor model, K " + zrl::db::seed::FormatK(bend.kFactor);
                rows.push_back({material.rawName, bend.innerRadius, bend.innerRadius, 0, 0, kRightAngle, kRightAngle,
                                height, height, 0, 0, bend.deduction, bend.deduction, zrl::db::seed::kDefaultGroup,
                                comment});
            }
        }
    }
    return rows;
}
const zrl::db::TableRegistration kRegistration{&SJxZbdDat::Table, &ZbdSeed};
} // namespace

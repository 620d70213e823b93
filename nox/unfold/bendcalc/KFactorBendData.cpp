#include "nox/unfold/bendcalc/KFactorBendData.h"

#include "nox/common/bend/ZjxBendTable.h"
#include "nox/unfold/bendcalc/CCalculateBendData.h"

#include <numbers>

namespace nox {

namespace {

constexpr double kStraightAngle = 180.0;
constexpr double kDefaultVWidth = 16.0;
// Conventions of a deduction: the whole bend (13) and one side to the outside mould lines (1, side 1).
constexpr int kWholeBend = 13;
constexpr int kOneSideOutside = 1;
constexpr int kSideOne = 1;

} // namespace

const std::vector<double>& DefaultKFactorAngles() {
    static const std::vector<double> angles = {30, 45, 60, 90, 120, 135, 150, 170};
    return angles;
}

double KFactorBendAllowance(double included, double radius, double k, double thickness) {
    return (kStraightAngle - included) * std::numbers::pi / kStraightAngle * (radius + k * thickness);
}

std::vector<KFactorBendRow> MakeKFactorBendRows(double thickness, double k, const std::vector<double>& radii,
                                                const std::vector<double>& angles) {
    CCalculateBendData calculator;
    std::vector<KFactorBendRow> rows;
    for (const double radius : radii) {
        for (const double angle : angles) {
            const double allowance = KFactorBendAllowance(angle, radius, k, thickness);
            rows.push_back({radius, angle,
                            calculator.ConvertDeduction(kWholeBend, 0, kOneSideOutside, kSideOne, thickness, angle,
                                                        radius, allowance)});
        }
    }
    return rows;
}

tagSJxBndDat ToBendDataRecord(const KFactorBendRow& row) {
    tagSJxBndDat record{};
    record.IR = row.radius;
    record.VSize = kDefaultVWidth;
    record.StrchSide = kSideOne;
    record.BndAngle = row.angle;
    record.StrchSize = row.stretch;
    return record;
}

KFactorBendData::KFactorBendData(const std::string& material, double thickness, double k,
                                 const std::vector<double>& radii) {
    std::vector<tagSJxBndDat> records;
    for (const KFactorBendRow& row : MakeKFactorBendRows(thickness, k, radii)) {
        records.push_back(ToBendDataRecord(row));
    }
    zjx_bd_set_rows_override(material.c_str(), records);
}

KFactorBendData::~KFactorBendData() {
    zjx_bd_set_rows_override("", {});
}

} // namespace nox

#include "platform/toolgate/ReadKFactor.h"

#include <cmath>
#include <cstring>
#include <numbers>

namespace zrl::toolgate {

namespace {

constexpr double kSteelShare = 0.16;
constexpr double kStainlessShare = 0.21;
constexpr double kAluminiumShare = 0.14;
constexpr double kDieThicknesses = 8.0; // the die opening of a standard bend
constexpr double kMaxAngle = 180.0;
constexpr double kRatioSmall = 1.0; // r/t below: the first line of the K-factor table
constexpr double kRatioLarge = 3.0; // r/t above: the last line

// The K-factor of the handbook table for air bending, by r/t and hardness (soft, medium, hard).
double KFactor(double ratio, int hardness) {
    static constexpr double kTable[3][3] = {{0.33, 0.38, 0.40}, {0.40, 0.43, 0.45}, {0.50, 0.50, 0.50}};
    const int line = ratio < kRatioSmall ? 0 : ratio <= kRatioLarge ? 1 : 2;
    return kTable[line][hardness];
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / kMaxAngle;
}

bool IsBendAngle(double angle) {
    return angle > 0.0 && angle < kMaxAngle;
}

} // namespace

int ReadKFactor::InitAutoCalc() {
    return 1;
}

int ReadKFactor::SetMaterialThickness(const char* materialName, double thickness) {
    if (!(thickness > 0.0))
        return 0;
    thickness_ = thickness;
    if (materialName && std::strncmp(materialName, "SUS", 3) == 0) {
        dieShare_ = kStainlessShare;
        hardness_ = 2;
    } else if (materialName && std::strncmp(materialName, "AL", 2) == 0) {
        dieShare_ = kAluminiumShare;
        hardness_ = 0;
    } else {
        dieShare_ = kSteelShare;
        hardness_ = 1;
    }
    return 1;
}

double ReadKFactor::BendDeduction(double innerRadius, double angle) const {
    if (!(thickness_ > 0.0))
        return 0.0; // no material yet: r / t would divide by zero
    const double phi = Radians(angle);
    const double k = KFactor(innerRadius / thickness_, hardness_);
    return 2.0 * (innerRadius + thickness_) * std::tan(phi / 2.0) - phi * (innerRadius + k * thickness_);
}

double ReadKFactor::SmallestHeight(double innerRadius, double angle) const {
    if (!(thickness_ > 0.0))
        return 0.0;
    // Two arcs of radius r + t (outside) bent through the angle, end to end.
    return 2.0 * (innerRadius + thickness_) * (1.0 - std::cos(Radians(angle)));
}

int ReadKFactor::GetZBendForm(int kind, double* angle1, double* height1, double* height2) {
    static constexpr double kAngles[] = {90.0, 60.0, 45.0};
    if (thickness_ <= 0.0 || kind < 1 || kind > 3 || !angle1 || !height1 || !height2)
        return 0;
    const double angle = kAngles[kind - 1];
    const double radius = dieShare_ * kDieThicknesses * thickness_;
    *angle1 = angle;
    *height1 = *height2 = SmallestHeight(radius, angle);
    return 1;
}

int ReadKFactor::GetSpecialZBendForm(int kind, double angle1, double angle2, double* height1, double* height2) {
    if (thickness_ <= 0.0 || (kind != 1 && kind != 2) || !IsBendAngle(angle1) || !IsBendAngle(angle2) || !height1 ||
        !height2)
        return 0;
    const double radius = dieShare_ * kDieThicknesses * thickness_;
    *height1 = SmallestHeight(radius, angle1);
    *height2 = SmallestHeight(radius, angle2);
    return 1;
}

int ReadKFactor::ConvertZBendDeduction(int mode, double* deduction2, double* deduction1, int inOut, double height1,
                                       double height2, double angle1, double innerRadius1) {
    if (thickness_ <= 0.0 || !deduction1 || !deduction2 || !IsBendAngle(angle1) || innerRadius1 < 0.0)
        return 0;
    // Inside heights are an offset of one thickness less than the outside ones.
    const double offset = inOut == 1 ? thickness_ : 0.0;
    const double smallest = SmallestHeight(innerRadius1, angle1);
    if (height1 + offset < smallest || height2 + offset < smallest)
        return 0;
    if (mode == 0)
        *deduction2 = 2.0 * *deduction1;
    else
        *deduction1 = *deduction2 / 2.0;
    return 1;
}

int ReadKFactor::GetZBendIR(double vWidth1, double vWidth2, double height, double* innerRadius1, double* innerRadius2) {
    if (thickness_ <= 0.0 || !(vWidth1 > 0.0) || vWidth2 < 0.0 || height < 0.0 || !innerRadius1 || !innerRadius2)
        return 0;
    *innerRadius1 = dieShare_ * vWidth1;
    *innerRadius2 = dieShare_ * (vWidth2 > 0.0 ? vWidth2 : vWidth1);
    return 1;
}

int ReadKFactor::GetZBendDeduction(double innerRadius, double angle, double height, double innerRadius2,
                                   double* deduction1, double* deduction2) {
    if (thickness_ <= 0.0 || innerRadius < 0.0 || innerRadius2 < 0.0 || !IsBendAngle(angle) || !deduction1 ||
        !deduction2)
        return 0;
    const double second = innerRadius2 > 0.0 ? innerRadius2 : innerRadius;
    if (height > 0.0 && height < SmallestHeight(std::max(innerRadius, second), angle))
        return 0;
    *deduction1 = BendDeduction(innerRadius, angle);
    *deduction2 = BendDeduction(second, angle);
    return 1;
}

} // namespace zrl::toolgate

#include "datastore/tables/matr/MaterialSeed.h"

#include "platform/text/Utf.h"

#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>

namespace zrl::db::seed {

namespace {

struct Material {
    const char16_t* name;
    std::int16_t kind;
    double density;
    double radiusPerWidth; // inner radius of an air bend as a share of the V width
    int hardness;          // 0 soft, 1 medium, 2 hard: the column of the K-factor table
    std::vector<double> thicknesses;
};

const std::array<Material, 3>& Materials() {
    static const std::array<Material, 3> materials{{
        {u"SPCC", 0, 0.0078, 0.16, 1, {0.5, 0.6, 0.8, 1.0, 1.2, 1.6, 2.0, 2.3, 3.2}},
        {u"SUS", 2, 0.00793, 0.21, 2, {0.5, 0.8, 1.0, 1.2, 1.5, 2.0, 3.0}},
        {u"AL", 1, 0.0027, 0.14, 0, {0.5, 0.8, 1.0, 1.2, 1.5, 2.0, 3.0}},
    }};
    return materials;
}

// The seeded angles: close enough that a linear interpolation between two of them, as the bend lookup
// makes it, stays within 0.015 mm per side of the model for every seeded material (the deduction curves
// most at small included angles, so the steps widen from 1 degree at 30 to 5 degrees from 70 up).
std::vector<double> SeededAngles() {
    struct Run {
        double from, to, step;
    };
    static constexpr Run kRuns[] = {{30, 40, 1}, {40, 50, 2}, {50, 70, 2.5}, {70, 175, 5}};
    std::vector<double> angles;
    for (const Run& run : kRuns)
        for (double a = run.from; a < run.to; a += run.step)
            angles.push_back(a);
    angles.push_back(kRuns[std::size(kRuns) - 1].to);
    return angles;
}

// "SPCC" and 1.0 give "SPCC1.0" (one decimal, whatever the process locale).
WStr WithThickness(const char16_t* name, const char* separator, double thickness) {
    const long tenths = std::lround(thickness * 10.0);
    std::string digits = separator;
    digits += std::to_string(tenths / 10);
    digits += '.';
    digits += std::to_string(tenths % 10);
    return WStr(name) + zrl::text::FromUtf8(digits);
}

// The die of an air bend: eight thicknesses, rounded to whole millimetres. The V-die width files rest on the
// same rule (their first width is 8t rounded), so every seeded die is in its material's V list.
double DieWidth(double thickness) {
    return std::floor(8.0 * thickness + 0.5);
}

// K by the ratio of inner radius to thickness and the hardness of the material.
double KFactor(double radius, double thickness, int hardness) {
    static constexpr double kBelowOne[3] = {0.33, 0.38, 0.40};
    static constexpr double kOneToThree[3] = {0.40, 0.43, 0.45};
    const double ratio = radius / thickness;
    if (ratio < 1.0)
        return kBelowOne[hardness];
    if (ratio <= 3.0)
        return kOneToThree[hardness];
    return 0.50;
}

// The outside-mould-line deduction of the whole bend: 2 (r + t) tan(phi / 2) - phi (r + K t), with phi the
// bend angle 180 - included. For a closed hem (included 0, r 0) the flanges are measured to the outside of
// the fold: 2 (r + t) - pi (r + K t).
double Deduction(double thickness, double radius, double k, double included) {
    const double phi = (180.0 - included) * std::numbers::pi / 180.0;
    const double allowance = phi * (radius + k * thickness);
    const double outside = included < 0.01 ? radius + thickness : (radius + thickness) * std::tan(phi / 2.0);
    return 2.0 * outside - allowance;
}

} // namespace

WStr FormatK(double k) {
    const long hundredths = std::lround(k * 100.0);
    const std::string digits = std::to_string(hundredths / 100) + "." + std::to_string(hundredths % 100 / 10) +
                               std::to_string(hundredths % 10);
    return zrl::text::FromUtf8(digits);
}

std::vector<RawMaterial> RawMaterials() {
    std::vector<RawMaterial> out;
    for (const Material& m : Materials())
        for (const double t : m.thicknesses)
            out.push_back({WithThickness(m.name, "", t), m.name, m.kind, t, m.density});
    return out;
}

std::vector<RawNameTranslation> RawNameTranslations() {
    std::vector<RawNameTranslation> out;
    for (const Material& m : Materials())
        for (const double t : m.thicknesses)
            out.push_back({WithThickness(m.name, "-", t), WithThickness(m.name, "", t)});
    return out;
}

std::vector<BendRow> BendRows() {
    std::vector<BendRow> out;
    for (const Material& m : Materials()) {
        for (const double t : m.thicknesses) {
            const WStr raw = WithThickness(m.name, "", t);
            const double v = DieWidth(t);
            const double r = std::round(m.radiusPerWidth * v * 10.0) / 10.0;
            const double k = KFactor(r, t, m.hardness);
            const double hemK = KFactor(0.0, t, m.hardness);
            // The closed hem belongs to the record of the die's radius: a record of its own at radius 0 would be
            // the one a lookup of the radius from the table finds for every bend.
            out.push_back({raw, r, v, 0.0, Deduction(t, 0.0, hemK, 0.0), k, hemK});
            for (const double angle : SeededAngles())
                out.push_back({raw, r, v, angle, Deduction(t, r, k, angle), k, hemK});
        }
    }
    return out;
}

} // namespace zrl::db::seed

// The raw materials and bend data a fresh material database is delivered with (seed/README.md gives the
// model and its values): steel "SPCC", stainless "SUS" and aluminium "AL" at common thicknesses, each with
// bend rows of the K-factor model in the default bend-data group.
#pragma once

#include "platform/text/WStr.h"

#include <cstdint>
#include <vector>

namespace zrl::db::seed {

struct RawMaterial {
    WStr rawName;      // "SPCC1.0": the material name and the thickness with one decimal
    WStr materialName; // "SPCC", "SUS", "AL"
    std::int16_t kind; // 0 steel, 1 aluminium, 2 stainless steel
    double thickness;  // mm
    double density;    // g/mm3
};

struct RawNameTranslation {
    WStr source;      // "SPCC-1.0"
    WStr destination; // "SPCC1.0"
};

// One bend-data row: the included angle (180 flat, 0 a closed hem) and its deduction, taken over the whole
// bend with the flanges measured to the outside mould lines (in/out code 0, stretch side 0). All rows of a
// raw material share the die's inner radius, the hem among them; its deduction is that of a hem folded flat
// (radius 0).
struct BendRow {
    WStr rawName;
    double innerRadius; // mm
    double vWidth;      // mm
    double angle;       // degrees
    double deduction;   // mm
    double kFactor;     // of the bends of the material
    double hemKFactor;  // of its closed hem (inner radius below one thickness)
};

std::vector<RawMaterial> RawMaterials();
std::vector<RawNameTranslation> RawNameTranslations();
std::vector<BendRow> BendRows();

// "0.43": a K-factor with two decimals.
WStr FormatK(double k);

} // namespace zrl::db::seed

// ReadKFactor: the bend-tool calculations of the bend-data filter library that the Z-bend data use. One
// object calculates for one material and thickness (`SetMaterialThickness`); lengths in millimetres, angles
// in degrees. Every calculation answers nonzero when it gave its outputs, 0 when it cannot (no material set,
// values outside what a press brake bends); the outputs are then left as they were.
//
// The model is the air-bending model of the delivered bend data: the inner radius a bend takes is a share of
// the die opening by the hardness of the material (steel 16 %, stainless steel 21 %, aluminium 14 %), the
// neutral fibre lies at the K-factor of the handbook table (by r/t and hardness), and a bend through φ with
// the flanges measured to the outside mould lines loses D = 2 (r + t) tan(φ / 2) − φ (r + K t).
#pragma once

#include "platform/base/Export.h"

namespace zrl::toolgate {

class ZRL_EXPORT ReadKFactor {
public:
    // Prepares a calculation; 1.
    int InitAutoCalc();
    // The material (its name tells the hardness: "SUS..." stainless steel, "AL..." aluminium, any other
    // steel; null counts as steel) and the sheet thickness. 1, or 0 for a thickness that is not positive.
    int SetMaterialThickness(const char* materialName, double thickness);

    // The standard Z bend of a kind: 1 two bends of 90°, 2 of 60°, 3 of 45°; the bend angle (the angle bent
    // through) and the two heights (outside to outside), the smallest a die of eight thicknesses forms.
    int GetZBendForm(int kind, double* angle1, double* height1, double* height2);
    // The heights of a special Z bend of a kind (1 or 2 as above) whose two bends go through `angle1` and
    // `angle2` (each between 0 and 180).
    int GetSpecialZBendForm(int kind, double angle1, double angle2, double* height1, double* height2);
    // Between the deduction of each bend (`deduction1`) and of the whole Z bend (`deduction2`): mode 0 gives
    // `deduction2` from `deduction1`, mode 1 the reverse. A Z bend whose heights are below the smallest form
    // of its angle and radius (the bends would meet) answers 0. `inOut` 1: the heights are inside dimensions.
    int ConvertZBendDeduction(int mode, double* deduction2, double* deduction1, int inOut, double height1,
                              double height2, double angle1, double innerRadius1);
    // The inner radii of the two bends of a Z bend bent in dies of openings `vWidth1` and `vWidth2` with the
    // bends `height` apart (0: each bend alone).
    int GetZBendIR(double vWidth1, double vWidth2, double height, double* innerRadius1, double* innerRadius2);
    // The deductions of the two bends of a Z bend: inner radius, angle bent through, height, and the inner
    // radius of the second bend (0: the same as the first).
    int GetZBendDeduction(double innerRadius, double angle, double height, double innerRadius2, double* deduction1,
                          double* deduction2);

    // The deduction of one bend by the model above (`angle` bent through, in degrees). 0 before a thickness
    // was set.
    double BendDeduction(double innerRadius, double angle) const;
    // The smallest height of a Z bend of one angle and inner radius: the two bends just meet. 0 before a
    // thickness was set.
    double SmallestHeight(double innerRadius, double angle) const;

private:
    double thickness_ = 0.0;
    double dieShare_ = 0.0; // inner radius as a share of the die opening
    int hardness_ = 1;      // 0 soft, 1 medium, 2 hard
};

} // namespace zrl::toolgate

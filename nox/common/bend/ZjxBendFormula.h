// The calculated side of the bend deduction: the conversion of a deduction between dimension conventions, the
// bend kind, V-die width and step count of a bend, and the deduction formulas the table lookup falls back on
// where no measured value fits. Every formula reads the current material state of the bend-deduction tables
// (thickness, material class, V list, c0, c1, k, the angle bands and the unfold factors). Millimetres and
// degrees; the angle is the included angle between the flanges (180 flat, 0 closed).
//
// Dimension types: 1, 2, 11, 12, 13 (a bend record's InOut 0, 1, 2 stands for 1, 11, 2). Stretch kinds: 0 a
// value per side, 1 a value of the whole bend. Bend kinds: 0 ordinary, 1 stepped, 2 radius bend, 3 angle 0.
#pragma once

#include "platform/base/Export.h"

#include <cstdint>

// The record of `zjx_bd_change_nobi2`.
struct bd_nobi_type {
    double thickness; // mm
    double angle;     // degrees in; the normalised angle in radians out
    double ir;        // mm
    double value;     // mm; overwritten while converting
    std::int32_t srcType, srcKind, dstType, dstKind;
};

// The deduction converted from the record's source dimension type and stretch kind to its target ones.
ZRL_EXPORT double zjx_bd_change_nobi2(bd_nobi_type* conversion);

// The bend kind 0 to 3 of (inner radius, angle).
ZRL_EXPORT int zjx_cal_mage(double ir, double angle);

// The V-die width of (inner radius, angle, kind), rounded to the nearest width of the V list.
ZRL_EXPORT double zjx_cal_v(double ir, double angle, int kind);

// The step count (up to 999) of a stepped bend of inner radius `ir` over the bend angle 180 - `angle`;
// `zjx_irtoangle_rn2` counts over the angle itself.
ZRL_EXPORT int zjx_bd_step_count(double ir, double angle);
ZRL_EXPORT int zjx_irtoangle_rn2(double ir, double angle);

// The half deduction of the K-factor model for the angle with inner radius `ir`, shaped over the angle by the
// angle bands of the material class.
ZRL_EXPORT double zjx_bd_formula_deduction(double angle, double ir);

// The deduction of a bend of the given kind: the formula deduction for ordinary bends (radius V / k), the
// neutral-factor deduction for radius bends, and for stepped bends the sum of their partial bends.
ZRL_EXPORT double zjx_bd_kind_deduction(double ir, double angle, int kind, double vSize, int steps);

// The natural inner radius of a V-die width for a thickness and material class (0 for an unknown class).
ZRL_EXPORT double zjx_bd_ir_from_v(double vSize, double thickness, int material);

// The bend-deduction lookup: for a bend (inner radius, angle, V-die width, bend kind, step count, entity name)
// `zjx_bd_get_nobi` answers the deduction of the material loaded last by `zjx_bd_mat_init`, read from its
// measured records where one fits (on a measured angle, interpolated between two, or by steps for a stepped
// bend) and calculated from the material factors where none does. Millimetres and degrees; the angle is the
// included angle between the flanges (180 flat, 90 a right-angle bend, 0 closed).
//
// Every table lookup reads the work file "v_ir.dat" written by the last load and overwrites the record state
// of the lookup before it.
#pragma once

#include "nox/common/bend/ZjxBendTable.h"
#include "platform/base/Export.h"

#include <cstdint>

// The query of `zjx_bd_get_nobi`.
struct bd_nobi_cond {
    // 0: inner radius, kind, V, steps and deduction from the table (radius out); 1: kind, V, steps and
    // deduction; 2: V, steps and deduction; 3: steps and deduction; 4: the deduction only.
    std::int32_t mode = 0;
    std::int32_t kind = 0;              // 0 ordinary, 1 stepped, 2 radius bend, 3 angle 0 (4 is read as 0); in and out
    double angle = 0.0;                 // degrees
    double ir = 0.0;                    // mm; out in mode 0
    double vSize = 0.0;                 // mm; in and out
    std::int32_t steps = 0;             // in and out
    double deduction = 0.0;             // mm; out
    char entity[kBdEntityBytes] = {};   // in and out
    char comment[kBdCommentBytes] = {}; // out
};

// Answers the deduction into the query; always 0.
ZRL_EXPORT int zjx_bd_get_nobi(bd_nobi_cond* query);

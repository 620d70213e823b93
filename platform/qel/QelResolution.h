// Tolerances and resolutions as the callers read them. `FR_KERN_RESABS` is the length resolution that goes with
// the linear tolerance in force and `FR_KERN_RESNOR` the angular one; both are read afresh at each use, so a
// tolerance guard that relaxes the tolerance widens every comparison made under it. `QelCompare` compares two
// lengths at that resolution.
#pragma once

#include "platform/base/Export.h"

namespace qel {

inline constexpr double kDefaultLinearTolerance = 1e-8;   // metres
inline constexpr double kDefaultAngularTolerance = 1e-11; // radians
inline constexpr double kPi = 3.14159265358979323846;

// The resolutions in force; the defaults when no modeller runs.
ZRL_EXPORT double CurrentResAbs();
ZRL_EXPORT double CurrentResNor();

} // namespace qel

#define FR_KERN_RESABS (qel::CurrentResAbs())
#define FR_KERN_RESNOR (qel::CurrentResNor())
#define FR_RADIAN_TO_DEGREE (180.0 / qel::kPi)
#define FR_DEGREE_TO_RADIAN (qel::kPi / 180.0)

// Negative when a < b - resolution, positive when a > b + resolution, 0 when equal at the resolution in force.
ZRL_EXPORT int QelCompare(double a, double b);

// The tolerances of the bend-deduction tables, lookup and formulas. Lengths are millimetres, angles degrees,
// as everywhere in the bend data; each is a bound of its own, not a resolution of the kernel, so a tolerance
// guard that relaxes the modeller's tolerance does not widen them.
#pragma once

// Two inner radii of the table are the same radius when they differ by less than this; a radius within it of 0
// also finds the "NULL" line of radius 0.1.
inline constexpr double kBendRadiusMatchTolerance = 0.0005;

// Two bend angles are the same angle when they differ by less than this; a measured angle within it of 0 is
// the angle-0 entry. The angle-band search and the step counts add it to the angle so that an angle given a
// hair below a band start or a step falls on it.
inline constexpr double kBendAngleMatchTolerance = 0.005;

// A bend angle within this of 0 is a fully closed bend (kind 3): it takes no radius deduction and no conversion
// between dimension types, and a query must lie above its negative to be answered.
inline constexpr double kBendClosedAngleLimit = 0.01;

// A measured inner radius below this is stored as 0 when a material is loaded.
inline constexpr double kBendMinInnerRadius = 0.01;

// The rows of a material are read under this widening of the default linear tolerance, so that the bound above
// allows a wider resolution.
inline constexpr double kBendRowReadWidening = 100.0;

// The tolerances and turn constants of the flat-pattern model, named once. Part data is in millimetres and
// angles in radians; every comparison in the library takes its tolerance from here.
#pragma once

namespace flat {

// Two points are equal when each coordinate differs by less than this.
inline constexpr double kPointTolerance = 0.0002;
// Lengths, radii, angles and parameters compare within this.
inline constexpr double kLinearTolerance = 1e-6;
// The parametric pair of the curves (lines, arcs, circles, NURBS, chains, loops, slots and boundaries): their
// parameter is arc length, so the parameter tolerance is the linear tolerance and a unit of parameter is a
// unit of length.
inline constexpr double kCurveParametricTolerance = kLinearTolerance;
inline constexpr double kCurveParametricDerivative = 1.0;
// The parametric pair of the groups (standard holes, hole patterns, macros and sheets): the reverse pair.
inline constexpr double kGroupParametricTolerance = kCurveParametricDerivative;
inline constexpr double kGroupParametricDerivative = kCurveParametricTolerance;
// A point round which a loop's sweep angles add up to less than this (in size) lies outside it; a point
// inside gives about a full turn.
inline constexpr double kOutsideSweepTolerance = 0.1;
// Bend lines lie on one straight line, and their inner radii agree, within this.
inline constexpr double kBendLineTolerance = 0.01;
// Bend deductions of bend lines that group together agree within this.
inline constexpr double kBendDeductionTolerance = 1e-4;
// Tolerance used when arcs of one circle are joined.
inline constexpr double kArcMergeTolerance = 1e-5;
// Gaps that loop closing bridges with a straight line.
inline constexpr double kLinkCloseTolerance = 0.001;
// The full turn, exact.
inline constexpr double kTwoPi = 6.283185307179586;
// The shortened full turn that several angle rules use instead of 2 pi.
inline constexpr double kShortTwoPi = 6.283185307178;
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kHalfPi = 1.5707963267948966;
inline constexpr double kDegreesPerRadian = 57.29577951308232;
// Millimetres of part data per metre of the solid model and of the host drawing.
inline constexpr double kMillimetresPerMetre = 1000.0;
// A linear part of a map whose determinant is below this is singular.
inline constexpr double kSingularDeterminant = 1e-12;

} // namespace flat

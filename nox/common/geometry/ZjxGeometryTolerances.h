// The tolerances of the geometry and topology utilities and of the model's frame and loop searches. Lengths are
// metres. A widening is the factor by which a test raises the modeller's linear tolerance (and with it the
// resolution `FR_KERN_RESABS`) while it runs; the tolerance in force is given back afterwards.
#pragma once

// Curve classification: a straightness test asked with a tolerance of 0 allows this share of the distance
// between the curve's ends.
inline constexpr double kLineToleranceOfChord = 0.001;
// Conversion to a B-curve: a point of a closed or periodic input lying farther than the resolution plus this from
// the trimmed curve shows that the trim took the other part of the curve.
inline constexpr double kClosedCurveTrimSlack = 1e-6;

// Curve matching: end points within this are the same end; division points may lie the resolution plus the
// allowance apart; the box and on-curve tests run widened.
inline constexpr double kCurveMatchEndTolerance = 1e-6;
inline constexpr double kCurveMatchDeviationAllowance = 1e-5;
inline constexpr double kCurveMatchWidening = 1000.0;

// Press outlines: the edges beside a fitted run must be straight within this, and the on-curve and on-line tests
// run widened.
inline constexpr double kPressOutlineStraightTolerance = 0.0001;
inline constexpr double kPressOutlineWidening = 1000.0;

// Sewing: two edge lengths differ when they differ by more than the resolution of this widening of the default
// tolerance.
inline constexpr double kSewLengthWidening = 100.0;

// Frames on faces: the search for the offset face runs widened.
inline constexpr double kOffsetFaceWidening = 100.0;

// Forming frames: the flat-face and plane tests of the loop search run widened; a point within this many
// tolerances of a planar face is near enough to be placed on its outer loop, and a placement that fails is tried
// once more at this widening of the default tolerance.
inline constexpr double kFormFrameFlatWidening = 100.0;
inline constexpr double kPointOnLoopWidening = 10.0;

// Imprinting curved faces: the span of a spun face is measured with the angular tolerance set to this (radians),
// and the face's parameter box is snapped to its surface's range where the two differ by less than the snap.
inline constexpr double kImprintSpanAngularTolerance = 1e-6;
inline constexpr double kImprintParamBoxSnap = 1e-9;

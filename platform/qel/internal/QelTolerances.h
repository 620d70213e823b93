// Inside the wrapper only: the fixed tolerances of its own geometry tests, next to the linear and angular
// tolerances of the modeller (QelResolution.h), which the callers set. The floors keep a test meaningful when a
// caller sets a tolerance finer than the geometry of OpenCASCADE can hold; the ratios are relative to the sizes
// compared.
#pragma once

namespace qel::internal {

// Least linear tolerance (metres) of the tests that ask whether two faces lie on one surface and of the merge
// of faces on one surface.
inline constexpr double kMinCoincidenceTolerance = 1e-6;
// Least angular tolerance (radians) of the coincidence, continuity and intersection tests of edits.
inline constexpr double kMinEditAngularTolerance = 1e-9;
// Angular tolerance (radians) of the merge of faces on one surface.
inline constexpr double kUnifyAngularTolerance = 1e-6;
// Two curvature vectors at a joint are one (G2) when they differ by at most this share of their size.
inline constexpr double kCurvatureMatchRatio = 1e-6;
// A direction is degenerate (parallel, or of no length left) when its length is at most this share of the
// length it was made from.
inline constexpr double kDegenerateDirectionRatio = 1e-12;
// A transformation whose determinant is below this has no inverse.
inline constexpr double kSingularDeterminant = 1e-300;

// Faces meeting at an edge within this angle (radians) are joined smoothly (G1) for the face-set offset.
inline constexpr double kSmoothJoinAngle = 1e-6;
// Free-form faces and edges of an imported body that lie within this distance (metres) of a plane, cylinder,
// cone, line or circle become that analytic geometry.
inline constexpr double kAnalyticConversionTolerance = 1e-6;
// An edge of a converted face may end with a tolerance of at most this (metres), or the one it came with, when its
// pcurves are fitted to it again; beyond it the conversion is dropped.
inline constexpr double kConvertedEdgeToleranceLimit = 10.0 * kAnalyticConversionTolerance;
// Points along a free-form edge checked against the line or circle fitted to it.
inline constexpr int kAnalyticFitSamples = 23;

// Where nothing else bounds an unbounded curve or surface that is not a line or a plane, it is taken over this
// many parameter units either side of its origin (metres on lines and extrusions).
inline constexpr double kFreeParameterSpan = 1000.0;

} // namespace qel::internal

// The loops of a single-face flat sheet made plain: free-form edges that are in fact straight become lines, those
// that are circular within 5e-5 m become arcs, and neighbouring simplified edges that continue each other
// tangentially are joined. Each edge's change is undone when it fails half-way.
#pragma once

#include "nox/common/geometry/NoxclPredicates.h"
#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelVertex.h"

namespace nox {

// Largest distance (metres) of a curve's points from a fitted arc, and of its centre from the chord's bisector.
inline constexpr double kArcFitTolerance = 5e-5;
// Radius (metres) from which a fitted arc is refused.
inline constexpr double kLargestArcRadius = 1000.0;

} // namespace nox

// Codes of the curve tests.
inline constexpr int kZfCurveStraight = 0;
inline constexpr int kZfCurveNoTangent = -1;
inline constexpr int kZfCurveNotFitted = -3;
inline constexpr int kZfCurveQueryFailed = 999;

// Simplifies every edge of the loop and joins the simplified neighbours. 0, or -1 when the current model is not
// valid.
[[nodiscard]] ZRL_EXPORT int zf_u_simplifyLoopEdges(const QelLoop& loop);
// 0 when the curve's four division points lie within 5e-8 m of its chord, -3 when not, 999 when the points cannot
// be made.
[[nodiscard]] ZRL_EXPORT int zf_u_curveIsStraight(const QelCurve& curve);
// The arc through the curve's ends that the curve follows within the tolerance (a curve in the plane z = 0). 0
// (fitted; the normal makes the arc bulge as the curve does), -1 (no tangent at an end), -3 (no such arc, a
// degenerate one or a radius of 1000 m or more), 999 (a query failed).
[[nodiscard]] ZRL_EXPORT int zf_u_fitArc(const QelCurve& curve, stNoxArc& arc, double tolerance);
// Joins the two edges meeting at the vertex when they are of one curve kind and tangent-continuous; true when
// joined.
[[nodiscard]] ZRL_EXPORT bool zf_u_mergeTangentEdges(const QelEdge& edge1, const QelEdge& edge2,
                                                     const QelVertex& vertex);

// The curve of one loop edge between the loop's vertices, and the adjustment that makes a curve end exactly at a
// point. The planar development and the surface development build every loop curve through them.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelVertex.h"

// The edge's curve in the current frame, trimmed to the edge: a tolerant edge takes the curve of its side on the
// loop's face; a curve that does not run between the vertices is cut from its underlying curve between the edge's
// ends (the other way round a closed curve when the first cut misses the edge). `vStart` and `vEnd` may be null
// for a ring edge. A new curve for the caller. 0 or -1.
[[nodiscard]] ZRL_EXPORT int zf_scom_loop_edge_curve(const QelLoop& loop, const QelVertex& vStart, const QelEdge& edge,
                                                     const QelVertex& vEnd, QelCurve& out);
// Replaces the curve (the old one is deleted) by one whose nearer end lies on the point: trimmed or extended
// along its own line or circle, re-lined, or refitted. `changed` is 1 when it was replaced. Nothing happens when
// an end lies within the resolution plus 1e-10 of the point. 0 or -1.
[[nodiscard]] ZRL_EXPORT int zf_scom_curve_adjustEndPosition(QelCurve& curve, const QelPosition& point, int& changed);

// The same operations under the names the sheet building uses.
[[nodiscard]] inline int zf_scom_edge_curve_in_loop(const QelLoop& loop, const QelVertex& previous, const QelEdge& edge,
                                                    const QelVertex& vertex, QelCurve& out) {
    return zf_scom_loop_edge_curve(loop, previous, edge, vertex, out);
}
[[nodiscard]] inline int zf_scom_curve_adjust_end(QelCurve& curve, const QelPosition& point, int& changed) {
    return zf_scom_curve_adjustEndPosition(curve, point, changed);
}

// A curve through the positions: mode 2 a line for two, an arc for three (a line when they are collinear), a
// spline through more; mode 1 a spline with the two end tangents (without them when either is zero); any other
// mode a closed spline. A spline that comes out straight or circular is replaced by the exact line or arc. The
// positions are thinned to steps of at least 1e-6 m first. Fewer than two positions: 0 with `out` unchanged.
// A new curve in the current frame. 0 or -1.
[[nodiscard]] ZRL_EXPORT int zf_scom_fit_curve(const QelList<QelPosition>& points, int mode,
                                               const QelVector& startTangent, const QelVector& endTangent,
                                               QelCurve& out);

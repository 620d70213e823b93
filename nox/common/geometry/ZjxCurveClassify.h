// Curve and edge classification. A straight edge of a solid may be carried by a B-curve and a circular one by a
// spline that is circular within tolerance: these routines decide by sampling whether a curve or edge is straight
// or a circular arc within a tolerance (and then give the arc), turn any curve into a trimmed B-curve and take its
// first derivative, test whether one curve lies on another and whether two curve sequences cross, whether the
// faces at an edge continue smoothly, make a wire edge from a curve and pick the right curve of a tolerant edge.
//
// A tolerance of zero means one thousandth of the distance between the curve's (edge's) ends. A distance exceeds
// a tolerance when it is larger than the tolerance plus the length resolution in force. The bool routines answer
// false and the int routines -1 at the first refusal of the modeller; no message is written.
#pragma once

#include "nox/common/geometry/NoxclPredicates.h"
#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVector.h"

ZRL_EXPORT bool zjx_curveIsLine_check(const QelCurve& curve, double tolerance);
ZRL_EXPORT bool zjx_edgeIsLine_check(const QelEdge& edge, double tolerance);
// True when the curve is a circular arc within the tolerance; the arc (centre, unit normal, radius, start, end)
// is filled. An exact circle or arc is accepted whatever the tolerance.
ZRL_EXPORT bool zjx_curveIsCircular_check(const QelCurve& curve, double tolerance, stNoxArc& arc);
ZRL_EXPORT bool zjx_curveIsCircular_check(const QelCurve& curve, double tolerance);
// The same on the edge's curve taken in the current frame; false for an invalid edge.
ZRL_EXPORT bool zjx_edgeIsCircular_check(const QelEdge& edge, double tolerance, stNoxArc& arc);
ZRL_EXPORT bool zjx_edgeIsCircular_check(const QelEdge& edge, double tolerance);

// A new B-curve, in the current frame, over the input from its start to its end; the caller deletes it.
[[nodiscard]] ZRL_EXPORT bool NoxConvertToBCurve(const QelCurve& input, QelCurve& bcurve);
// The point and first derivative at a parameter of the curve's B-curve; with a position instead of a parameter,
// at the B-curve parameter of that position (the position then moves onto the curve).
[[nodiscard]] ZRL_EXPORT bool NoxcvDeriv(const QelCurve& curve, double param, QelPosition& point,
                                         QelVector& derivative);
[[nodiscard]] ZRL_EXPORT bool NoxcvDeriv(const QelCurve& curve, QelPosition& point, QelVector& derivative);

// 0 with `onCurve` true when every one of 11 sample points of the first curve lies on the second; -1 when a
// curve is invalid or a closest-point query fails.
[[nodiscard]] ZRL_EXPORT int zjx_IsCurveOnCurve(const QelCurve& first, const QelCurve& second, bool& onCurve);
// 0 with `cross` true when a curve of the first sequence meets (or overlaps) a curve of the second; -1 when an
// intersection query fails.
[[nodiscard]] ZRL_EXPORT int zjx_crosscheck_cvseq2cvseq(const QelList<QelCurve>& first, const QelList<QelCurve>& second,
                                                        bool* cross);
// True when the two faces of the edge have the same normal within the tolerance all along it (the tolerance
// bounds the length of the difference of the unit normals).
ZRL_EXPORT bool zjx_EdgeSurfContinue_check(const QelEdge& edge, double tolerance);
// 0 with the edge of a new wire body over the curve's interval (the body stays in the model).
[[nodiscard]] ZRL_EXPORT int zjx_createWireBodyFromCurve(const QelCurve& curve, QelEdge& edge);
// The curve of a tolerant edge in the current frame (a new curve the caller deletes): with two sides, that of the
// side whose face is not planar when the first side's face is planar; the second form takes the side of the
// given face.
[[nodiscard]] ZRL_EXPORT int zjx_GetCurveWithConvergentLocalToleraneEdge(const QelEdge& edge, QelCurve& curve);
[[nodiscard]] ZRL_EXPORT int zjx_GetCurveWithConvergentLocalToleraneEdge2(const QelFace& face, const QelEdge& edge,
                                                                          QelCurve& curve);
// Resets every tolerant laminar edge of the body to an exact edge; -1 for an invalid body.
[[nodiscard]] ZRL_EXPORT int zjx_RestTolerantOfLaminarEdges(const QelBody& body);

// Line and arc pair tests of the thickness-face check: whether two straight edges are parallel at a distance,
// whether two arcs of coaxial circles lie a distance apart with their ends paired, whether one straight edge
// projects onto another, whether the strip between two straight edges lies on their face, the distance of two
// edge mid points and the kind of an edge's curve. Verdicts go out through a flag; the result is 0 when the test
// ran and -1 when a modeller query failed or an edge was of the wrong kind.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"

// Flag true when p and q are parallel straight edges and an end of q lies at distance x from p's line (x = 0:
// parallel suffices; x < 0: never). -1 when p or q is not straight or a point cannot be had.
ZRL_EXPORT int zs_paper_IsOppositeLine(const QelEdge& p, const QelEdge& q, double x, bool& flag);
// Flag true when p and q are arcs of coaxial circles whose centres lie x apart along the axis and whose ends pair
// up at distance x. -1 when a curve cannot be had or is not circular.
ZRL_EXPORT int zs_paper_IsOppositeArc(const QelEdge& p, const QelEdge& q, double x, bool& flag);
// Flag true when an end of the straight edge q projects onto the straight edge p.
ZRL_EXPORT int zs_paper_IsOverlappingLine(const QelEdge& p, const QelEdge& q, bool& flag);
// On a plane face with two straight edges: flag true when the point halfway between q's mid point and its foot on
// p lies on the face and the foot lies within p. Other faces and edges leave the flag as the caller set it.
ZRL_EXPORT int zs_paper_IsStripBetweenLines(const QelFace& face, const QelEdge& p, const QelEdge& q, bool& flag);
// The distance between the mid points of the two edges.
ZRL_EXPORT int zs_paper_GetMidPointDistance(const QelEdge& p, const QelEdge& q, double& distance);
// The edge's curve type; an edge of another type that is straight within the tolerance answers 1.
ZRL_EXPORT int zs_paper_GetEdgeKind(const QelEdge& edge, double tolerance);

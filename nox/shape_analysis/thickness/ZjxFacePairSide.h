// Where a point lies against a segment between two points, and how two faces that meet along edges lie to each
// other: smooth continuations of each other, back to back, or on the same side.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelVector.h"

// Segment position codes of `zjx_GetPointSegmentPos`.
namespace nox::thickness {
inline constexpr int kSegmentUndecided = -1;
inline constexpr int kSegmentNearA = 1;   // on the line, nearer A or equally near
inline constexpr int kSegmentNearB = 2;   // on the line nearer B, or at B
inline constexpr int kSegmentLens = 3;    // off the line, nearer each end than the ends are to each other
inline constexpr int kSegmentBesideA = 4; // off the line, nearer A
inline constexpr int kSegmentBesideB = 5; // off the line, nearer B
// Face-pair side codes of `zjx_GetFacePairSide`.
inline constexpr int kPairNeither = -1;
inline constexpr int kPairSameSide = 0;
inline constexpr int kPairBackToBack = 1;
} // namespace nox::thickness

// The result of `zjx_IsSmoothFacePair`: set when the two faces are smooth continuations or lie back to back.
struct zjx_FacePairResult {
    bool flag = false;
};

// True when the distance from the point to the curve is not longer than the linear tolerance in force.
ZRL_EXPORT bool zjx_IsPointOnCurve(const QelPosition& point, const QelCurve& curve);
// The position code of P against the segment A-B. 0; -1 when |AB| cannot be measured or the position cannot be
// decided on a degenerate segment.
ZRL_EXPORT int zjx_GetPointSegmentPos(const QelPosition& p, const QelPosition& a, const QelPosition& b, int& code);
// The side code of two faces across their edges. 0; -1 when a face or edge is invalid, an edge is not bounded by
// its face, or a position or normal cannot be read.
ZRL_EXPORT int zjx_GetFacePairSide(const QelFace& face1, const QelEdge& edge1, const QelFace& face2,
                                   const QelEdge& edge2, int& code);
// Sets the result's flag when the pair is smooth (one edge given twice: its continuity) or back to back (two
// edges: normals parallel at the start, end and middle of the first edge, then the side code). 0 or -1.
ZRL_EXPORT int zjx_IsSmoothFacePair(const QelFace& face1, const QelEdge& edge1, const QelFace& face2,
                                    const QelEdge& edge2, zjx_FacePairResult& result);

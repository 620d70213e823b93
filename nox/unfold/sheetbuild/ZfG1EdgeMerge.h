// Cleaning the outline of a glued sheet after its faces were merged: the two outline edges that meet where a glue
// seam ended are joined when they continue each other tangentially, and a fold-back (the outline running forward,
// a short way back and forward again along one line across a bend) is rebuilt as one straight edge. Free-form
// edges that are straight within 5e-8 m are made lines first.
//
// The bend mark is the sheet builder's temporary attribute on the outer edges of the bend faces; only its
// presence on an edge counts. Nothing is logged.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVertex.h"

namespace nox {

// Largest distance (metres) of a curve's division points from its chord for the curve to count as straight.
inline constexpr double kStraightEdgeTolerance = 5e-8;

} // namespace nox

// Codes of `zf_u_straightenEdge`.
inline constexpr int kZfStraightenLine = -1;    // a line already: nothing done
inline constexpr int kZfStraightenCircle = -2;  // a circle or arc: nothing done
inline constexpr int kZfStraightenCurved = -3;  // not straight within the tolerance: nothing done
inline constexpr int kZfStraightenDone = 0;     // made a line (or a curve kind that is left alone)
inline constexpr int kZfStraightenFailed = 999; // a modelling call failed

// At every vertex of the list where exactly two edges meet and one of them carries the mark, the two edges are
// joined when tangent-continuous (a failed join leaves both). Always 0.
[[nodiscard]] ZRL_EXPORT int zf_u_mergeG1EdgesAtVertices(const QelBody& body, const QelList<QelVertex>& vertices,
                                                         int mark);
// Rebuilds the fold-backs of the outer loop of the body's single face whose short middle edge carries the mark.
// A fold-back whose repair fails is undone (model mark and rollback), marked and not tried again. 0 (also for fewer
// than 4 vertices, a body without faces or a loop of 4 or fewer edges), or -1 when the body, its face or its outer loop
// cannot be used.
[[nodiscard]] ZRL_EXPORT int zf_u_removeFoldBackSpikes(const QelBody& body, const QelList<QelVertex>& vertices,
                                                       int mark);
// Joins e1 and e2, which meet at v, when tangent-continuous; the mark is copied onto both first. 0 (joined, or
// nothing to join), -1 for an invalid v, a v where other than these two edges meet, a failed straightening or a
// failed join.
[[nodiscard]] ZRL_EXPORT int zf_u_mergeG1EdgePair(const QelBody& body, const QelEdge& e1, const QelEdge& e2,
                                                  const QelVertex& v, int mark);
// e1 runs from V1 to V2, e2 from V2 to V3, e3 from V3 to V4 in loop order. `flag` 1 when all three are lines, e2
// is the shortest, they lie on one line and V3 lies inside e1 and V2 inside e3. 0, or -1 for an invalid input or a
// failed query.
[[nodiscard]] ZRL_EXPORT int zf_u_isFoldBack(const QelEdge& e1, const QelEdge& e2, const QelEdge& e3,
                                             const QelVertex& v1, const QelVertex& v2, const QelVertex& v3,
                                             const QelVertex& v4, char& flag);
// Swaps V2 and V3, re-lines the three edges and joins them into one; `done` 1 when they became one edge. 0, or
// -1 when an input is invalid or an edit fails (the body may then be left part-way).
[[nodiscard]] ZRL_EXPORT int zf_u_repairFoldBack(const QelBody& body, const QelEdge& e1, const QelEdge& e2,
                                                 const QelEdge& e3, const QelVertex& v1, const QelVertex& v2,
                                                 const QelVertex& v3, const QelVertex& v4, int mark, char& done);
// Replaces a free-form curve (kinds 4 and 6) that is straight within the tolerance by the line segment between
// its ends. One of the codes above.
[[nodiscard]] ZRL_EXPORT int zf_u_straightenEdge(const QelEdge& edge);

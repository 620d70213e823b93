// Tests around the edges of a face for the thickness-face check: how the face meets its neighbour across an
// edge, whether an edge borders a neighbouring strip of the thickness, how the ends of two edges pair up and
// what corners they make, and the straight run of edges that continues an edge on one line.
#pragma once

#include "nox/shape_analysis/thickness/ZsPaperEdgeRecords.h"
#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVertex.h"

// Junction codes of `zs_paper_GetJunctionType`.
namespace nox::thickness {
inline constexpr int kJunctionSmooth = 1;        // smooth, or the neighbour's normal along the edge
inline constexpr int kJunctionBelow = 2;         // the neighbour's normal has a negative part along the face's
inline constexpr int kJunctionAbove = 3;         // a positive part
inline constexpr int kJunctionOpen = 4;          // the edge has no second face
inline constexpr int kJunctionPerpendicular = 5; // closed edge, or the normals are perpendicular
} // namespace nox::thickness

// Two vertices, one end of each of two edges.
struct zs_paper_VertexPair {
    QelVertex first;
    QelVertex second;
};

// 0 with a code 1 to 5; -1 (code 0) when the neighbour face is not valid.
ZRL_EXPORT int zs_paper_GetJunctionType(const QelFace& face, const QelEdge& edge, int& code);
// Flag true when one of the edges borders, beyond the face, a four-edge face whose sides next to the edge are t
// long and whose opposite side lies parallel at t.
ZRL_EXPORT int zs_paper_IsNextToStrip(const QelFace& face, const QelEdge& edge1, const QelEdge& edge2, double t,
                                      bool& flag);
// Always 0; flag true when an end of edge 1 and an end of edge 2 are joined by an edge: pair A holds those two
// ends, pair B the other two.
ZRL_EXPORT int zs_paper_PairEndVertices(const QelFace& face, const QelEdge& edge1, const QelEdge& edge2, bool& flag,
                                        zs_paper_VertexPair& pairA, zs_paper_VertexPair& pairB);
// Flag true on entry; false when the joined ends are both concave corners of the face and the other ends are
// each smooth or convex. -1 when a corner type cannot be read.
ZRL_EXPORT int zs_paper_ChkCornerPair(const QelFace& face, const zs_paper_EdgeRecord& record1,
                                      const zs_paper_EdgeRecord& record2, bool& flag);
// Appends the edge and every edge of the face that continues it on the same line, recursively, marking each with
// the mark (value 1); edges already marked are passed over. 0, or -1 from a deeper call.
ZRL_EXPORT int zs_paper_CollectCollinearEdges(const QelEdge& edge, const QelFace& face, int mark,
                                              QelList<QelEdge>& chain);

// Sewing sheet bodies at their open edges. Developed pieces of a flat pattern are separate sheet bodies; where
// two pieces meet along an open edge of equal length they are sewn into one body. The routines find the edge
// pairs themselves, let the modeller sew them, remove the vertices the sewing left in the middle of
// tangent-continuous edges and hand back the sewn edges by the caller's temporary mark, which they put on every
// edge they pair (a mark the caller already set stays). They answer 0 for success and -1 for failure; nothing
// is undone after a failure.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVertex.h"

// Sews the other body to the body at the candidate edges (edges of the other body). On success the result is the
// body, and its edges that carry the mark are appended to `sewnEdges`. -1 when no pair was found or the loops of an
// edge cannot be read (nothing is sewn then).
[[nodiscard]] ZRL_EXPORT int zjx_SewBodiesAtEdges2(const QelBody& body, const QelBody& other,
                                                   const QelList<QelEdge>& candidates, int mark,
                                                   QelList<QelEdge>& sewnEdges);
// Sews the bodies wherever their open edges meet. When at least one sew happened, the bodies of the list still
// valid are appended to `sewnBodies` and, for each of them in that order, the list of its edges that carry the
// mark to `sewnEdges`; when none happened, 0 with the outputs untouched.
[[nodiscard]] ZRL_EXPORT int zjx_SewBodiesAtEdges3(const QelList<QelBody>& bodies, int mark,
                                                   QelList<QelBody>& sewnBodies, QelList<QelList<QelEdge>>& sewnEdges);
// Appends the vertices of every valid body of the list, in list order.
[[nodiscard]] ZRL_EXPORT int zjx_SewBodies_Before_GetAllVertexs(const QelList<QelBody>& bodies,
                                                                QelList<QelVertex>& vertices);
// Merges the two edges at every vertex of the body that is not in the list taken before the sewing, where they
// are tangent-continuous.
[[nodiscard]] ZRL_EXPORT int zjx_SewBodies_Afte_MargeSplitEdge(const QelBody& body,
                                                               const QelList<QelVertex>& verticesBefore);

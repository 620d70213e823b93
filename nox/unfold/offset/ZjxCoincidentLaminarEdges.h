// Boundary edges of a sheet that lie on top of each other (two flanges touching along an edge): marked before the
// offset would sew them into one interior edge ("KEEP_COINCIDENT_LAMINAREDGE" on each, naming the other), and the
// offset body cut open there again afterwards. Also the cut loop that opens a sheet body at every edge carrying a
// named attribute, and the edge-chain helpers. All answer 0 for success and -1 for failure.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"

#include <string>

// Marks the coincident boundary edges of the bodies of the faces (a solid's boundary taken over the face set).
// Boundary edges that overlap only in part are left unmarked.
[[nodiscard]] ZRL_EXPORT int zjx_SetAttrKeepCoincidentLaminarEdge(const QelList<QelFace>& faces);
// Cuts the sheet body of the faces at its marked edges; the list becomes the faces of the cut body. An empty list
// or a body without marked edges: 0, nothing done.
[[nodiscard]] ZRL_EXPORT int zjx_CutSheetBodyByCoincidentLaminarEdge(QelList<QelFace>& faces);
// The cut loop: cuts the body of the faces at `first`, then at every further edge carrying `attribute`, each cut
// body replacing the one before (which is deleted; the body passed in stays). The list becomes the faces of the
// last body. An edge the body may not be cut at ends the loop with 0 when it is the first.
[[nodiscard]] ZRL_EXPORT int zjx_CutSheetBodyByUserSelEdge(QelList<QelFace>& faces, const QelEdge& first,
                                                           const std::string& attribute);
// True when the body may be cut at the edge: it joins two different boundary chains, or runs from one into the
// inside, or the body has no boundary.
ZRL_EXPORT bool zf_uchk_cut_edge(const QelEdge& edge);
// Appends the closed chains of edges that bound the face set.
[[nodiscard]] ZRL_EXPORT int zjx_GetBoundaryEdgeChainsOfFaceSet(const QelList<QelFace>& faces,
                                                                QelList<QelList<QelEdge>>& table);
// The closed chain of edges marked `id` through the edge.
[[nodiscard]] ZRL_EXPORT int zf_uget_marked_edge_chain(const QelEdge& edge, int id, QelList<QelEdge>& chain);
// Marks the coincident pairs of the chain; `id` marks the edges already walked. Two edges that overlap in part
// are first split at the ends of the overlap (when their faces lie on one surface), the new pieces joining the
// chain.
[[nodiscard]] ZRL_EXPORT int zf_umark_coincident_laminar_edges(QelList<QelEdge>& chain, int id);
// Splits both edges at the points when their faces lie on one surface (or are one face): `first` and `second`
// get each edge with its new pieces; both stay empty when the faces do not qualify.
[[nodiscard]] ZRL_EXPORT int zf_usplit_overlapping_edge_pair(const QelEdge& edge1, const QelEdge& edge2,
                                                             const QelList<QelPosition>& points,
                                                             QelList<QelEdge>& first, QelList<QelEdge>& second);
// Splits the first edge of the list that passes through the point (not at an end) there; the new piece is
// appended.
[[nodiscard]] ZRL_EXPORT int zf_udivide_edgelist_at_point(QelList<QelEdge>& edges, const QelPosition& point);

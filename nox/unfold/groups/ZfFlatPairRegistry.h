// The correspondence registries of the second stage: which folded edge became which flat edge and which folded
// vertex became which flat vertex, recorded while faces are laid flat and glued, read by the placement of later
// faces, the face-group walk and the steps that copy the pairs into the unfold map.
//
// Both registries are process-wide (one unfold runs at a time): the bend/unbend step empties them when it starts
// and they stay filled until its next start. Pairs keep the order in which they were added; lookups scan from the
// first pair and compare handles by identity.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVertex.h"

// (folded edge, flat edge).
struct zf_ucrpf_edge_pair {
    QelEdge first;
    QelEdge second;
};

// (folded vertex, flat vertex).
struct zf_ucrpf_vertex_pair {
    QelVertex first;
    QelVertex second;
};

// Appends the pair and answers 3; -1 (nothing added) when the folded edge is already the first member, or the
// flat edge already the second member, of a pair.
[[nodiscard]] ZRL_EXPORT int zf_ucrpf_add_edge_pair(const QelEdge& edge3d, const QelEdge& flatEdge);
// Appends the pair (repeats are taken); 3.
ZRL_EXPORT int zf_ucrpf_add_vertex_pair(const QelVertex& vertex3d, const QelVertex& flatVertex);
// The list becomes a copy of the registry's pairs; 0.
ZRL_EXPORT int zf_ucrpf_copy_edge_pairs(QelList<zf_ucrpf_edge_pair>& pairs);
ZRL_EXPORT int zf_ucrpf_copy_vertex_pairs(QelList<zf_ucrpf_vertex_pair>& pairs);
// The flat partner of the first pair whose folded member is the handle: 0, or 4 when there is none (the output is
// then left alone).
[[nodiscard]] ZRL_EXPORT int zf_ucrpf_get_edge_pair(const QelEdge& edge3d, QelEdge& flatEdge);
// The same for vertices: 0, or -1 when there is none.
[[nodiscard]] ZRL_EXPORT int zf_ucrpf_get_vertex_pair(const QelVertex& vertex3d, QelVertex& flatVertex);
// The number of pairs of each registry.
ZRL_EXPORT int zf_ucrpf_edge_pair_count();
ZRL_EXPORT int zf_ucrpf_vertex_pair_count();
// Empties both registries.
ZRL_EXPORT void zf_ucrpf_clear_pairs();

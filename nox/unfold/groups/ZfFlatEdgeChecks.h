// Edge tests for laying developed faces on a sheet and gluing them: whether a straight edge lies between two
// simple faces, whether a flat edge should be straight judged by the folded model, which edge of a list matches
// an edge, whether two edges meeting end to end can be made straight lines, and how wide a strip-like outline
// is. None keeps state; the flat correspondences they read are in ZfFlatPairRegistry.h.
//
// Flags are bytes holding 0 or 1. Positions follow the modeller's mode flag.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVector.h"

#include <cstdint>

// `straight`: the edge is straight (default tolerance). `bothFaces`: it is, and each of its faces is a plane,
// sphere, cylinder or cone or else a ruled surface, the scan stopping at a face that meets the edge on a hole
// loop. 0, or -1 when the ruled-surface test of a face fails.
[[nodiscard]] ZRL_EXPORT int zf_ucrpf_chk_line_edge(const QelEdge& edge, std::uint8_t& straight,
                                                    std::uint8_t& bothFaces);
// `straight`: the edge of the folded model that the edge stands for (through the source links "ZSORGLP" of its
// two faces: a linked edge, else the edge between the two linked faces nearest to it, else the nearest edge of
// the one linked face) is straight. 0 (flag 0 when no such edge is found), or -1 for an invalid edge or faces, or
// a failed query.
[[nodiscard]] ZRL_EXPORT int zf_ucrpf_chk_source_edge_line(const QelEdge& edge, std::uint8_t& straight);
// Two edges of different sheets meeting end to end (same or reversed ends at 1e-8) are made straight where they
// are straight within 1e-8 but not lines yet. `count`: 0 nothing applicable, 1 only the first edge was given a
// line, 2 only the second, 3 both, or the ends match while neither could be straightened. The mode flag is set to
// `mcMode` for the test. 0, or -1 for an invalid edge or a failed curve edit. Every line made and not attached is
// deleted.
[[nodiscard]] ZRL_EXPORT int zf_ucrpf_straighten_edge_pair(bool mcMode, const QelEdge& first, int firstKind,
                                                           const QelPosition& firstStart, const QelPosition& firstEnd,
                                                           const QelEdge& second, int secondKind,
                                                           const QelPosition& secondStart, const QelPosition& secondEnd,
                                                           int& count);
// The edge of the list whose ends match the edge's (either order, at 1000 times the default tolerance) with its
// mid point nearest the edge's. 0, or -1 when none matches.
[[nodiscard]] ZRL_EXPORT int zf_ucrpf_find_matching_edge(const QelEdge& edge, const QelList<QelEdge>& edges,
                                                         QelEdge& match);
// The width of a closed outline between its longest line and the longest line that is not its neighbour, when the
// two are parallel; 9999.9999 when it cannot be measured. 0, or -1 for an invalid curve or unreadable ends.
[[nodiscard]] ZRL_EXPORT int zf_ucrpf_slot_width(const QelList<QelCurve>& curves, double& width);

// The face groups of the second stage: the offset faces sorted into connected groups along their joins (edges of
// the fold body between two offset faces), and the walk that hands the bend/unbend step one face at a time with
// the edge by which it is reached, so that every face after the first of a group is laid against a face that is
// already flat.
//
// A join is of kind 1 when the edge lies on the outer loops of both faces and of kind 2 when it lies on the outer
// loop of one face (`faceA`) and on an inner loop of its host face (`faceB`). Groups grow across kind-1 joins only;
// a kind-2 join starts an inner group of its own. Inner groups come first in the tables (after their host's group
// when the host is an inner group too), the outer groups follow; the faces of no group are loose.
//
// The tables are the engine's one process-wide set (one unfold runs at a time): `CNoxUnfoldData::BuildFaceGroups`
// fills them, `zf_ugrp_firstFace` and `zf_ugrp_nextFace` walk them, `zf_ugrp_reset` empties them. The bend/unbend
// step holds a `ZfFaceGroupScope` so that they are emptied however the step ends.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelLoop.h"

#include <cstdint>
#include <vector>

class CNoxUnfoldData;

namespace nox {

// The mark of an edge where a blend meets the face it connects to; such an edge joins no faces.
inline constexpr char kAttrBlendConnectEdge[] = "zs_unfold_blend_connectedge";

} // namespace nox

// True when the edge carries the blend-connect mark.
ZRL_EXPORT bool zs_unfold_blend_isconnectedge(const QelEdge& edge);

// One join. `link`: 0 not yet used; -1 used (and the end of its group's chain); -99 refused as a group start
// because its `faceA` already belongs to a group; n > 0: the next join of the same group is record n - 1.
struct zf_ugrp_join {
    QelEdge edge;
    QelFace faceA; // kind 2: the face whose outer loop holds the edge
    QelFace faceB; // kind 2: the host face (the edge on one of its inner loops)
    std::int32_t kind = 0;
    std::int32_t link = 0;
};

// The face-group tables and the walk's cursors, under their names.
struct zf_ugrp_tables {
    std::vector<zf_ugrp_join> zf_ugrp_joins;
    std::int32_t zf_ugrp_nJoins = 0;
    std::vector<QelList<QelFace>> zf_ugrp_groups;
    std::int32_t zf_ugrp_nGroups = 0;
    // Per group, the join record it was started from.
    std::vector<std::int32_t> zf_ugrp_starts;
    // Groups 0 to this - 1 are inner groups; -1 while they are being built.
    std::int32_t zf_ugrp_nInnerGroups = 0;
    std::int32_t zf_ugrp_nGroupedFaces = 0;
    QelList<QelFace> zf_ugrp_loose;
    std::int32_t zf_ugrp_nLoose = 0;
    std::int32_t zf_ugrp_curGroup = 0;
    std::int32_t zf_ugrp_curFace = -1;
    std::int32_t zf_ugrp_curGroupSize = 0;
    std::int32_t zf_ugrp_curJoin = 0;
    std::int32_t zf_ugrp_looseCursor = -1;
};

// The engine's tables.
ZRL_EXPORT zf_ugrp_tables& zf_ugrp_state();

// Empties the tables on leaving the scope (the counts and cursors stay; a build sets them).
class ZRL_EXPORT ZfFaceGroupScope {
public:
    ZfFaceGroupScope() = default;
    ~ZfFaceGroupScope();
    ZfFaceGroupScope(const ZfFaceGroupScope&) = delete;
    ZfFaceGroupScope& operator=(const ZfFaceGroupScope&) = delete;
};

// The first join record in table order with `link` 0 and kind 2: 0 with its index, or -1 with the index set to the
// number of joins.
[[nodiscard]] ZRL_EXPORT int zf_ugrp_findInnerStart(int& index);
// The start of the next outer group: of the unused kind-1 records whose planar face lies parallel to the XY plane,
// the one whose face has the largest box area in XY (the first on a tie), else the first unused kind-1 record. On
// the way a record whose `faceA` is curved and whose `faceB` is planar gets its faces exchanged. 0 or -1.
[[nodiscard]] ZRL_EXPORT int zf_ugrp_findOuterStart(int& index);
// The next loose face: 0, or -4 when none is left (also on every later call).
[[nodiscard]] ZRL_EXPORT int zf_ugrp_nextLooseFace(QelFace& face);
// The flat partner of a join edge: 0, or -5 when the edge is no join edge or has no partner in the edge-pair
// registry.
[[nodiscard]] ZRL_EXPORT int zf_ugrp_getJoinPartnerEdge(const QelEdge& edge, QelEdge& partner);
// The first face of the walk and the edge it is developed from: the first face of the first outer group with the
// group's start edge and that edge's end vertex in the face's loop order; without an outer group the first loose
// face with its first external edge (a straight one preferred; no vertex). The data is not used. 0 or -1.
[[nodiscard]] ZRL_EXPORT int zf_ugrp_firstFace(CNoxUnfoldData* data, QelFace& face, QelEdgeVertex& edgeVertex);
// The next face of the walk, the edge by which it is reached with that edge's end vertex in the face's loop
// order, and how it is developed: 1 reached through a join of the group, 2 the first face of an outer group or a
// loose face, 3 the first face of an inner group. Order: the first outer group, the loose faces, then the inner
// groups in table order. 0, or -1 when the walk is over or a lookup fails.
[[nodiscard]] ZRL_EXPORT int zf_ugrp_nextFace(QelFace& face, QelEdgeVertex& edgeVertex, int& kind);
// Empties the tables; 0.
ZRL_EXPORT int zf_ugrp_reset();

// The loop of the face through the edge: with the edge twice on the face, the hole loop; else the face's loop
// when it is not a hole. 0, or -1 when the face or edge is invalid, the edge lies on holes of both sides, or no
// loop qualifies.
[[nodiscard]] ZRL_EXPORT int zf_uface_loop_with_edge(const QelFace& face, const QelEdge& edge, QelLoop& loop);

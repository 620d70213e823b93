// Forming instance groups. The forming pass collects the bodies of the formings it found into one body group,
// every body one piece of forming geometry (a sheet of forming faces, or a circle held as wire edges), and hands
// the group here: a table with one record per body (topology counts, loops, edges) is built, bodies of identical
// shape are grouped, the forming kinds are recognised, every recognised instance is moved into a body group of its
// own, and what is left of the group is deleted. The same table serves the pass's forming check.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelSurface.h"
#include "platform/qel/QelVector.h"

#include <cstdint>
#include <vector>

// A local frame of a body compared by the shell comparison.
struct zs_pfrm_frame_inf {
    QelFrame frame;
    QelPosition origin;
    QelUnitVector xDirection;
    QelUnitVector yDirection;
    QelUnitVector zDirection;
};

// The partner of a recognised pair.
struct zs_pfrm_pair_inf {
    std::int32_t kind = 0; // 0 none, 2 tapping, 3 burring-tap, 4 half punch, 6 emboss
    QelBody tapPartner;
    std::int32_t tapFlag = 0;
    QelBody halfPartner;
    std::int32_t halfFlag = 0;
    QelBody embossPartner;
    std::int32_t embossFlag = 0;
};

// One recorded loop: the outer (kind 0) and inner (kind 1) loops; surface, curves (held in the model, deleted
// with the context) and surface type for external loops only.
struct zs_pfrm_loop_inf {
    QelLoop loop;
    std::int32_t kind = 0;
    std::int32_t surfaceType = 0;
    QelSurface surface;
    QelList<QelCurve> curves;
    QelPosition centre;
    std::int32_t edgeCount = 0;
    bool external = false;
};

// One edge of a body: a closed edge gives its first two points dividing it in three, another its ends.
struct zs_pfrm_edge_inf {
    QelEdge edge;
    std::int32_t type = 0;
    double length = 0.0;
    QelPosition first;
    QelPosition second;
    double firstDistance = 0.0;
    double secondDistance = 0.0;
};

// One body of the table.
struct zs_pfrm_body_inf {
    QelBody body;
    std::int32_t kind = 0; // 0 none, 1 burring, 2 tapping pair, 3 burring-tap, 4 half punch, 6 emboss, 7
                           // countersink, 9 tapping pair by the plane test
    QelBody instanceKey;
    QelBody shapeKey;
    QelBody mark;
    std::int32_t bodyType = 5; // 5 until read
    QelPosition centre;
    std::int32_t loopCount = 0;
    std::int32_t externalLoops = 0;
    std::int32_t internalLoops = 0;
    std::int32_t planar = 0;
    std::int32_t spherical = 0;
    std::int32_t cylindrical = 0;
    std::int32_t conical = 0;
    std::int32_t other = 0;
    std::vector<zs_pfrm_loop_inf> loops;
    std::int32_t edgeCount = 0;
    std::vector<zs_pfrm_edge_inf> edges;
    zs_pfrm_pair_inf pair;
    QelPosition boxLow;
    QelPosition boxHigh;
    QelList<QelList<QelEdge>> boundary;
};

// The analysis context of one call. It deletes the loop curves of its table when it goes.
struct ZRL_EXPORT zs_pfrm_grp_ctx {
    QelBodyGroup group;
    QelFrame baseFrame;
    std::int32_t bodyCount = 0;
    std::int32_t nextKey = 0;
    double thickness = 0.0;
    zs_pfrm_frame_inf frameA;
    zs_pfrm_frame_inf frameB;
    std::vector<zs_pfrm_body_inf> bodies;
    std::uint8_t checkReversed = 0;

    zs_pfrm_grp_ctx() = default;
    ~zs_pfrm_grp_ctx();
    zs_pfrm_grp_ctx(const zs_pfrm_grp_ctx&) = delete;
    zs_pfrm_grp_ctx& operator=(const zs_pfrm_grp_ctx&) = delete;
};

// The whole recognition of a group of forming bodies: 0 with the group deleted, -1 on failure (the group left as
// far as it got).
[[nodiscard]] ZRL_EXPORT int zs_pfrm_grp_CreateDBInstanceShell(const QelBodyGroup& group);
// Fills the context and builds the table; `single` 1 when the group holds one body.
[[nodiscard]] ZRL_EXPORT int zs_pfrm_grp_MakeBodyTable(const QelBodyGroup& group, std::uint8_t& single,
                                                       zs_pfrm_grp_ctx& ctx);
[[nodiscard]] ZRL_EXPORT int zs_pfrm_grp_InitContext(const QelBodyGroup& group, zs_pfrm_grp_ctx& ctx);
[[nodiscard]] ZRL_EXPORT int zs_pfrm_grp_MakeBodyRecords(std::uint8_t& done, zs_pfrm_grp_ctx& ctx);
[[nodiscard]] ZRL_EXPORT int zs_pfrm_grp_MakeEdgeRecords(zs_pfrm_grp_ctx& ctx);
// The surface of the loop's face and the curves of the loop (new curves of the model); -1 when not had.
[[nodiscard]] ZRL_EXPORT int zs_pfrm_GetOuterLoopCurveSeq(const QelLoop& loop, QelSurface& surface,
                                                          QelList<QelCurve>& curves);
// Merges away the vertices of loops of more than four edges that only split a line or a circle; 0.
ZRL_EXPORT int zs_pfrm_MergeUnnecessaryVertices(const QelBody& body);

// The ends of V-bend strips on a flat sheet. A V-bend strip is the flat face of a sharp bend (offset from a
// straight edge: bend kind 0 and "zf_offset_orgtype_lineedge"); once developed, one of its two short ends may stand
// out beyond the corner of the flange outline, fall short of it, or have a kink. The collection finds such ends (one
// correction record each) before the sheet's faces are merged; the correction then re-cuts each end square to the
// bend edge at its inner corner, or straight through the middle of its two corners, and joins the re-cut edge with
// the edges it continues.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVector.h"
#include "platform/qel/QelVertex.h"

#include <vector>

namespace nox {

inline constexpr char kAttrLineEdgeOffset[] = "zf_offset_orgtype_lineedge";
inline constexpr char kAttrBlendConnectEdge[] = "zs_unfold_blend_connectedge";

} // namespace nox

// One end to correct: the outline vertices of that end in loop order (first and last included), the corner the
// target was measured from (null for the midpoint rule) and where the end's middle vertex goes.
struct zf_vbendprot {
    QelList<QelVertex> chain;
    QelVertex corner;
    QelPosition target;
};

// Where the foot F of a point on the line of a segment A->B lies: -1 undecided, 1 before A, 2 at A, 3 strictly
// inside, 4 at B, 5 beyond B.
inline constexpr int kZfProjUndecided = -1;
inline constexpr int kZfProjBeforeStart = 1;
inline constexpr int kZfProjAtStart = 2;
inline constexpr int kZfProjInside = 3;
inline constexpr int kZfProjAtEnd = 4;
inline constexpr int kZfProjBeyondEnd = 5;

// The records of every V-bend strip among the faces. 0, or -1 when a strip cannot be examined.
[[nodiscard]] ZRL_EXPORT int zf_u_AllFace_VBendProtrusion(const QelList<QelFace>& faces,
                                                          std::vector<zf_vbendprot>& records);
// Up to two records for the strip's two ends. 0, or -1 for a face that is not planar, has fewer than two edges
// shared with another face on its outer loop, or whose loop or vertices cannot be read.
[[nodiscard]] ZRL_EXPORT int zf_u_findVBendProtrusion(const QelFace& face, std::vector<zf_vbendprot>& records);
// The class of the foot of p on the line a->b. 0 (the code may stay -1 for inconsistent distances), -1 for an
// invalid vertex.
[[nodiscard]] ZRL_EXPORT int zf_u_classifyProjection(const QelVertex& p, const QelVertex& a, const QelVertex& b,
                                                     QelPosition& foot, int& code);
// `flag` 1 when the outline edges of the neighbouring faces leave corners a and b in the same direction. 0.
[[nodiscard]] ZRL_EXPORT int zf_u_isParallelOuterEdges(const QelVertex& a, const QelVertex& b, const QelFace& face,
                                                       char& flag);
// `flag` 1 when a face other than `face` meeting a or b carries the blend-connect mark. 0.
[[nodiscard]] ZRL_EXPORT int zf_u_isBlendConnectCorner(const QelVertex& a, const QelVertex& b, const QelFace& face,
                                                       char& flag);
// The middle of the two vertices. 0, or -1 for an invalid vertex.
[[nodiscard]] ZRL_EXPORT int zf_u_midPosition(const QelVertex& a, const QelVertex& b, QelPosition& mid);
// Appends the record whose chain runs along the pairs from `from` to `to`. 0, or -1 when `to` is never reached.
[[nodiscard]] ZRL_EXPORT int zf_u_addVBendProtrusion(std::vector<zf_vbendprot>& records,
                                                     const QelList<QelEdgeVertex>& pairs, const QelVertex& from,
                                                     const QelVertex& to, const QelVertex& corner,
                                                     const QelPosition& target);
// Applies the records in order; a record whose edges cannot be found or moved is passed over. 0, or -1 when a
// new line cannot be made or attached (the records before stay applied).
[[nodiscard]] ZRL_EXPORT int zf_u_correctVBendProtrusion(const std::vector<zf_vbendprot>& records);

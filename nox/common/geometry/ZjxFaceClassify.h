// Classification of faces for the bend and chamfer recognition: the straight edge of a face opposite a given one,
// the four-sided face with two parallel straight edges, the bend cylinder (bounded by two parallel straight edges
// and two arcs of one radius), the chamfer cylinder (cut off by planes along a direction), and the straightness of
// a curve measured against its chord. A face that is simply not of the asked kind answers 0 with the flag false; -1
// only for a refused modeller query.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelVector.h"

#include <cstdint>

// A face with the kind of loop it is tested as: only 3, the loop of a cylindrical face, is examined.
struct zsp_lptyp {
    QelFace face;
    std::int32_t loopType = 0;
};

// The straight edge of the face parallel to the given one and farthest from it (the longer one at one distance);
// the out edge unchanged when none.
[[nodiscard]] ZRL_EXPORT int zs_paper_ref_lpothline(const QelFace& face, const QelEdge& given, QelEdge& out);
// A four-sided face of loop type 3 with two parallel straight edges.
[[nodiscard]] ZRL_EXPORT int zjx_bndhmglptypchk(const zsp_lptyp& record, bool& flag);
// A cylinder face with two parallel straight edges and two arcs of one radius on parallel axes.
[[nodiscard]] ZRL_EXPORT int zjx_cylinderlp_chk(const QelFace& face, bool& flag);
// As a bend cylinder, or with its other edges straight when projected along the direction.
[[nodiscard]] ZRL_EXPORT int zjx_chk_chamfer_cylinder(const QelFace& face, const QelUnitVector& direction, bool& flag);
// 1 when the curve lies within a thousandth of its chord length from its chord, 0 when not or invalid, -1 when an
// unbounded curve does not cross the face's outer boundary exactly twice. `deviation`: the largest distance over
// the chord length (1e8 for a closed curve).
[[nodiscard]] ZRL_EXPORT int zjx_utl_cvline(const QelFace& face, const QelCurve& curve, double& deviation);

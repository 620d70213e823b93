// The unbend value of a face and the faces half a thickness across it. `CNoxUnfoldData::GetUnbendInfo` (declared
// with the unfold data) fills a face's unbend record; the helpers here match a candidate face over sample points
// with their normals, find the face one thickness behind a face of a solid, and compute the flat width of a bend
// zone from its record.
#pragma once

#include "nox/common/model/CNox_MDCInnerRAttSet.h"
#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelVector.h"

namespace nox {
// Marks a bend face that is a hem of one face: its flat zone is twice the unbend value of its record.
inline constexpr char kAttrSingleFaceHem[] = "zf_bhmg_single_face_hmg_attr";
} // namespace nox

// The flat width of a bend zone from its record: d the stored deduction (whole bend, tangent lines), F the
// record's inner radius, R the radius of the face, t the thickness, theta the included angle. Above 0.01 degree
// the value is d - 2 (F - (R - t/2)) / tan(theta/2), else R - t/2 + d. A value within the resolution plus 1e-5 of
// 0 counts as 0; a hem of one face doubles it; a value that is then still 0 becomes 1e-7, so that a bend zone
// never vanishes. A negative value (a model radius far beyond the record's) is answered as it is.
[[nodiscard]] ZRL_EXPORT double GetUnbendInfo(const zf_battribute& record, double offsetRadius, double thickness,
                                              bool singleFaceHem = false);

// 0 when the candidate's first loop lies over the points with the given normals: every vertex and every edge
// middle of that loop within `distance` of a point not yet taken whose normal is parallel to the candidate's
// normal there; -1 otherwise (also when the loop has not half as many pairs as there are points). A planar
// candidate without loops is tried with the loop its box selects.
[[nodiscard]] ZRL_EXPORT int zf_uunb_match_face(QelFace candidate, QelList<QelPosition> points,
                                                QelList<QelVector> normals, double distance);

// The face of the body one `thickness` behind the face (its outer loop's vertices and edge middles moved against
// the normal match it). 0 with `out` set when found, 0 with `out` unchanged when not, -1 on a failed query.
[[nodiscard]] ZRL_EXPORT int zf_uunb_find_opposite_face(const QelBody& body, const QelFace& face, double thickness,
                                                        QelFace& out);

// True when the face carries the mark of a hem of one face.
ZRL_EXPORT bool zf_bhmg_is_single_face(const QelFace& face);

// The only loop of the face, or among several the external one whose box holds the boxes of all others (the
// first external loop when none does). False when the face has no loop.
ZRL_EXPORT bool zf_uface_outer_loop_by_box(const QelFace& face, QelLoop& loop);

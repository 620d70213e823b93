// The clean-up of developed outlines before a flat face is built from them: every curve put exactly onto the plane
// z = 0 (straight curves re-lined between their ends, others projected), the short arcs that a bent face's
// development leaves between straight sides turned into lines, and the arcs of a slot of no width straightened.
// Positions are read as the caller's mode flag and current frame give them.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelLoop.h"

namespace nox {
// Set on a flat face whose offset source is a straight edge.
inline constexpr int kLineEdgeSource = 4;
} // namespace nox

// A copy of the curve on the plane z = 0 (`flag` 1) when an end lies off it: a straight curve re-lined between its
// ends put on the plane, another projected onto the plane. Nothing (`flag` 0) when both ends lie on it or the
// projection fails. The caller deletes its old curve when it takes the copy. True.
ZRL_EXPORT bool zf_ucrpf_flatten_curve(const QelCurve& curve, int& flag, QelCurve& flattened);
// True when a control point of the curve's B-curve lies off z = 0 (false when it cannot be read).
ZRL_EXPORT bool zf_ucrpf_curve_leaves_plane(const QelCurve& curve);
// Replaces (and deletes) the curves of the list that leave the plane by their flattened forms. 0.
ZRL_EXPORT int zf_ucrpf_flatten_curves(QelList<QelCurve>& curves);
ZRL_EXPORT int zf_ucrpf_flatten_curve_lists(QelList<QelList<QelCurve>>& lists);
// On a bent face (one carrying "zf_bend") made from a straight edge: `lineEdgeFlag` becomes 4 and every curve of
// the outer outline between two straight neighbours is replaced by the line between its ends when its chord is
// square to both, or on a face of four edges with two lines in the list and two edges of the source edge's length.
// 0 (also when nothing applies), -1 on an invalid loop or a failed query.
[[nodiscard]] ZRL_EXPORT int zf_ucrpf_straighten_arcs(const QelLoop& loop, QelList<QelCurve>& curves,
                                                      int& lineEdgeFlag);
// An outline of four curves, two lines and arcs, that is (nearly) no wider than 1e-5: the arcs become lines
// between their ends and `changed` is 1. 0 (also when nothing applies), -1 for an empty list or a failed query
// (the list then as it was).
[[nodiscard]] ZRL_EXPORT int zf_ucrpf_slot_arcs_to_lines(QelList<QelCurve>& curves, int& changed);

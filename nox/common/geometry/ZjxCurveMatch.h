// Whether two pieces of geometry are the same: two curves, an edge list against another, a curve against a curve
// sequence, an edge against a table of curve sequences. Curve shapes are compared by the eleven points that cut
// the first curve into ten equal parts, after a bounding-box test; only the coincidence test of
// `zs_pvenna_cvMatch2` compares exact geometry. The routines answer 0, or -1 when a modeller call failed or an
// input is unusable; the answer to the question is the out-argument. Curves they take in the current frame are
// deleted before they answer.
//
// The test of an edge against a forming's front outline, which also marks the edge for the outline conversion,
// is `zjx_chk_cvseqtab_match2` of the pre-processing routines (NoxPreProcessRoutines.h).
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelList.h"

// True when the curves have the same two end points (within 1e-6, either way round) and every division point of
// the first lies within the resolution + 1e-5 of the second. -1 for an infinite curve.
[[nodiscard]] ZRL_EXPORT int zs_pvenna_cvMatch(const QelCurve& first, const QelCurve& second, bool& match);

// True when the current-frame copies coincide as they are or with the second reversed, or `zs_pvenna_cvMatch`
// holds for them (an infinite curve then just answers false).
[[nodiscard]] ZRL_EXPORT int zs_pvenna_cvMatch2(const QelCurve& first, const QelCurve& second, bool& match);

// True when every edge of the first list has an edge in the second whose box meets its box and whose curve
// matches (`zs_pvenna_cvMatch`). One way only: an empty first list matches anything, extra edges in the second
// list do not matter.
[[nodiscard]] ZRL_EXPORT int zs_pvenna_lpMatch(const QelList<QelEdge>& first, const QelList<QelEdge>& second,
                                               bool& match);

// True when every division point of the curve lies on some curve of the sequence (box and distance tests with
// the linear tolerance widened 1000-fold; the tolerance is reset to the default after each test). The sequence's
// curves are used as they are.
[[nodiscard]] ZRL_EXPORT int zjx_chk_cv2cvseq_match(const QelCurve& curve, const QelList<QelCurve>& sequence,
                                                    bool& match);

// True when the edge's curve matches one curve of the table (`zs_pvenna_cvMatch2`), or lies on one whole sequence
// (`zjx_chk_cv2cvseq_match`).
[[nodiscard]] ZRL_EXPORT int zjx_chk_edge2cvstab_match(const QelEdge& edge, const QelList<QelList<QelCurve>>& table,
                                                       bool& match);

// Where a developed sheet lies on itself: two flat faces of one sheet body that overlap. Each loop pair of the sheet
// body is compared (`zsf_uselfint_loop2loop`): the edge curves of each loop are cut where they cross the other
// loop's face, the pieces lying inside that face (and those on its boundary) are pooled, and the pieces are
// chained into the outlines of the regions that overlap. `CNoxUnfoldSheet::CheckSelfIntersection` keeps the
// curves on the sheet; `CNoxUnfoldData::ReportSelfIntersections` (defined here) logs each region and each bend whose
// inside extension is negative. All geometry in metres, in the current frame.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelLoop.h"

// A pool of curve pieces with a taken flag each (0 free, 1 taken into a chain). The pool does not delete its curves.
struct zsf_cvpool {
    QelList<QelCurve> curves;
    QelList<int> used;
};

// Codes of the loop-pair test.
inline constexpr int kZfSelfIntFound = 0;
inline constexpr int kZfSelfIntNone = 3;

// The regions where loop A's face and loop B's face overlap, as chains of new curves (the caller deletes them).
// 0 when the table holds a chain, 3 when none (also for an inner loop, loops whose boxes do not meet, faces that
// are not planar or not parallel).
[[nodiscard]] ZRL_EXPORT int zsf_uselfint_loop2loop(const QelLoop& a, const QelLoop& b,
                                                    QelList<QelList<QelCurve>>& table);
// The piece of the curve between the parameters, as a new curve running against the curve; null when none.
ZRL_EXPORT void zsf_uselfint_cutpiece(const QelCurve& curve, double a, double b, QelCurve& piece);
// Containment (qel::kContain...) in the face of the piece's middle point; -1 when it cannot be found.
[[nodiscard]] ZRL_EXPORT int zsf_uselfint_piecepos(const QelCurve& piece, const QelFace& face);
// Files the piece by its containment: inside pieces into the inside pool, the first other piece into the empty
// boundary pool, later ones only when on the boundary and not already pooled with the same ends. `taken` tells
// whether it was pooled (a piece not pooled is the caller's to delete).
ZRL_EXPORT void zsf_uselfint_addpiece(const QelCurve& piece, int containment, zsf_cvpool& inside, zsf_cvpool& boundary,
                                      bool& taken);
// Chains the pooled pieces into the table, each chain starting from a free inside piece.
ZRL_EXPORT void zsf_uselfint_chainpieces(zsf_cvpool& inside, zsf_cvpool& boundary, QelList<QelList<QelCurve>>& table);
ZRL_EXPORT void zsf_uselfint_pushpiece(zsf_cvpool& pool, const QelCurve& curve);
// A copy of the first free curve, which is then taken; the null curve when none is free.
[[nodiscard]] ZRL_EXPORT QelCurve zsf_uselfint_takeunused(zsf_cvpool& pool);
// The curves of `in` less the later ones that match an earlier one. 0, or -1 when a comparison fails.
[[nodiscard]] ZRL_EXPORT int zsf_udelDuplicatecv(const QelList<QelCurve>& in, QelList<QelCurve>& out);
// Keeps only the curves of the list that run along a boundary curve of some loop of the body. Always 0.
[[nodiscard]] ZRL_EXPORT int zsf_udelUnMatchcv2ed(const QelBody& body, QelList<QelCurve>& list);

// Curve chains: `closed` when both ends of every curve are an end of another curve of the chain; the middle of
// the chain's box; a point on the chain about its middle. 0, or -1 on a failed query.
[[nodiscard]] ZRL_EXPORT int zf_ucvseq_isclosed(const QelList<QelCurve>& chain, bool& closed);
[[nodiscard]] ZRL_EXPORT int zf_ucvseq_boxmid(const QelList<QelCurve>& chain, QelPosition& position);
[[nodiscard]] ZRL_EXPORT int zf_ucvseq_reppos(const QelList<QelCurve>& chain, QelPosition& position);

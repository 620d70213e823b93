// The small-edge revision of the outer loop of a flat sheet: runs of consecutive short edges (and, in the second
// phase of mode 2, small arcs and short free-form edges) are found on the outer loop of the sheet's single face,
// and each run is removed so that the straight edges on either side meet (`ZfRunRemoval`), or, when the kernel's
// deletion leaves a bad loop, the chain is collapsed onto two straight segments (`ZfRunCollapse`), or, when the
// neighbours of the run do not meet near it, a fold inside the run is looked for (`ZfFoldSearch`).
//
// The entry points are `CNoxUnfoldSheet::ReviseOuterLoopShortEdges` (mode 1) and
// `CNoxUnfoldSheet::ReviseOuterLoopShortEdgesAndCurves` (mode 2). The steps share one set of module variables
// (`zf_dsme_module`): the revision is not re-entrant and runs on one thread.
//
// Attributes written on the edges of the flat body, each a 32-bit integer 0: "zf_d_ed" (the edge is dealt with and
// counts as large from then on), "zf_dsme_error_edge1" / "zf_dsme_error_edge2" (a run starting at the edge could
// not be removed in phase 1 / phase 2; the edge never starts a run of that phase again).
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelVector.h"
#include "platform/qel/QelVertex.h"

#include <string>

inline const std::string kZfDoneEdgeAttribute = "zf_d_ed";
inline const std::string kZfErrorEdge1Attribute = "zf_dsme_error_edge1";
inline const std::string kZfErrorEdge2Attribute = "zf_dsme_error_edge2";

// Repetitions of a pass per phase at most.
inline constexpr int kZfRevisionPassLimit = 1000000;

// A run of small edges with its neighbours: P2 P [run] N N2 in loop order. A null handle means none.
struct zf_dsme_context {
    QelEdge next;      // N
    QelEdge next2;     // N2
    QelEdge previous;  // P
    QelEdge previous2; // P2
    QelList<QelEdge> run;
};

// The module variables of the revision.
struct zf_dsme_module_state {
    double thickness = 0.0;  // metres; 0 outside a revision
    int bendMark = 0;        // temporary attribute id on the bend faces of the sheet and their edges
    double shortLimit = 0.0; // L: edges not longer than L (+ resolution) are small
    double arcLimit = 0.0;   // R (mode 2): arcs of no larger radius are small
    double curveLimit = 0.0; // S (mode 2): free-form edges not longer than S are small
    zf_dsme_context primary;
    zf_dsme_context secondary; // the fold search's copy
    int secondaryBendMark = 0;
};
ZRL_EXPORT zf_dsme_module_state& zf_dsme_module();

// Context helpers: reset (all null, run empty), copy, release a copy.
ZRL_EXPORT int zf_dsme_reset_context(zf_dsme_context& context);
ZRL_EXPORT int zf_dsme_copy_context(const zf_dsme_context& from, zf_dsme_context& to);
ZRL_EXPORT int zf_dsme_free_context(zf_dsme_context& context);

// Small-edge tests: nonzero means large. `zf_dsme_is_curve_large` answers -1 (counted as large) for an arc whose
// trimmed curve cannot be had.
ZRL_EXPORT int zf_dsme_is_edge_large(const QelEdge& edge);
ZRL_EXPORT int zf_dsme_is_curve_large(const QelEdge& edge);
ZRL_EXPORT int zf_dsme_is_entity_large(const QelEdge& edge);

// Error marks of a phase (1, else 2).
ZRL_EXPORT bool zf_dsme_set_error_edge(int phase, const QelEdge& edge);
ZRL_EXPORT bool zf_dsme_is_error_edge(int phase, const QelEdge& edge);

// Fills the primary context around the pair at `position`: mode 1 a new run of that edge with P2, P, N, N2; mode 2
// the edge appended with N, N2 moved on; mode 3 the edge put in front with P, P2 moved back. Always 0.
ZRL_EXPORT int zf_dsme_set_context(const QelList<QelEdgeVertex>& pairs, int position, int mode);
// Turns the list so that it starts and ends with large edges where it can; -1 for an empty list.
ZRL_EXPORT int zf_dsme_rotate_pairs(QelList<QelEdgeVertex>& pairs);
ZRL_EXPORT int zf_dsme_rotate_pairs_curves(QelList<QelEdgeVertex>& pairs);

// One pass of phase 1 (short edges) and of phase 2 (small curves): 1 a run was handled, 0 nothing more to do, -1
// failure. The run removal may replace the loop handle.
ZRL_EXPORT int zf_dsme_edge_pass(QelLoop& loop);
ZRL_EXPORT int zf_dsme_curve_pass(QelLoop& loop);

// The removal of the run of the primary context (phase 1, phase 2) and of the secondary context's run between the
// bounding edges B (P) and A (N) from the vertex V of B (the fold search). 0 or -1.
ZRL_EXPORT int zf_dsme_remove_run(QelLoop& loop);
ZRL_EXPORT int zf_dsme_remove_curve_run(QelLoop& loop);
ZRL_EXPORT int zf_dsme_remove_fold_run(const QelEdge& a, const QelEdge& b, const QelVertex& v);
ZRL_EXPORT int zf_dsme_mark_run_done();
// Two steps along the loop from `edge` at its vertex `vertex`: `out` is `vertex` when `target` is the first edge
// reached, the far vertex of that first edge when `target` is the second, else null. 0, or -1 when a vertex on the
// way has not exactly two (edge, loop) pairs.
ZRL_EXPORT int zsf_adjacent_edge_start(const QelEdge& edge, const QelVertex& vertex, const QelEdge& target,
                                       QelVertex& out);
ZRL_EXPORT int zf_dsme_run_lacks_bend_mark();

// The collapse of P, the run and N onto two straight segments meeting at one corner. 0 (collapsed, or nothing to
// do) or -1 (refused before any change).
ZRL_EXPORT int zf_dsme_collapse_run(const QelList<QelEdge>& run, const QelEdge& previous, const QelEdge& next);

// The fold search inside the run of a copy of the primary context. 0 (done, or nothing found) or -1.
ZRL_EXPORT int zf_dsme_fold_search(const zf_dsme_context& context, int bendMark);
// The meeting point X of the bounding edges B (at V) and A (at Y), curved ones by their tangent lines, and the
// meeting kind 0 (cross), 1 (on one line), 2 (other overlap, touch), 3 (none). 0, or -1 when a crossing has not
// exactly one point.
ZRL_EXPORT int zf_dsme_intersect_ends(const QelEdge& b, const QelVertex& v, const QelEdge& a, const QelVertex& y,
                                      QelPosition& meeting, int& kind);

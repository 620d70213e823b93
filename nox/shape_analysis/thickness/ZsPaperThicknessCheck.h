// The thickness-face check: finds the side faces of a sheet body (the faces whose width is the sheet thickness
// and which join the front and back faces) and marks each with a temporary attribute the caller chose. The shape
// analysis runs it on the base body group of a run, the unfolding engine on its own base body group; both then
// read the faces that carry the attribute. And the smooth-join test of two faces across an edge.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"

// The value a found face gets under the caller's mark, and the hand-set kind ("!ZHAND") of a face the user
// declared a thickness face.
namespace nox::thickness {
inline constexpr int kThicknessFaceMark = 1;
inline constexpr int kHandKindThickness = 3;
} // namespace nox::thickness

// Marks every side face of the group's sheet bodies for thickness t (metres) with `mark` = 1, with the modelling
// mode flag set for the run. 0 with count = the faces marked in this call; -1 with count 0 (marks put before a
// failure stay), and for a thickness not above the length resolution.
ZRL_EXPORT int zs_paper_chk_tickf_unfold(QelBodyGroup& group, double t, int mark, int& count);
// The worker of `zs_paper_chk_tickf_unfold`; same arguments and results.
ZRL_EXPORT int zs_paper_chk_tickf(const QelBodyGroup& group, double t, int mark, int& count);

// With one edge given twice: flag true when the edge's continuity at 1e-6 is tangent or curvature-continuous.
// With two edges: flag true when the faces' normals are parallel at the start, end and middle of the first edge
// and the faces lie back to back. 0, or -1 when a query fails.
ZRL_EXPORT int zs_paper_chk_smooth_join(const QelFace& face1, const QelEdge& edge1, const QelFace& face2,
                                        const QelEdge& edge2, bool& flag);

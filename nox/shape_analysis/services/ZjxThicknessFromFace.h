// The sheet thickness measured from one face: among the other faces of its body, the nearest face that lies
// across the sheet from it (a box of similar size on the face's normal line, a normal turned against the face's,
// the two faces turned away from each other) gives the distance along the normal. Planar and curved faces alike
// (the outer cylinder of a tube finds its inner one). The helpers clear their flag first and set it when their
// test passes.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelVector.h"

// 0 with the distance; -1 when no face lies across (then "IDS_NoxERRLOG_042" goes to the running model's error
// log) or a step failed (no message).
ZRL_EXPORT int zjx_thk_MeasureFromFace(const QelFace& face, double& distance);
// The candidate's box diagonal between 0.6 and 1.4 times the given box's; -1 when its box cannot be had.
ZRL_EXPORT int zjx_thk_BoxSizeSimilar(const QelFace& candidate, const QelBox& box, bool& passed);
// The line through the point along the direction, 10000 each way, crosses the candidate's box; -1 when its box
// cannot be had.
ZRL_EXPORT int zjx_thk_LineHitsFaceBox(const QelFace& candidate, const QelPosition& point,
                                       const QelUnitVector& direction, bool& passed);
// Where the line through the point along the direction meets the candidate's surface, and the candidate's
// outward normal there; the flag tells whether the line met the surface. 0.
ZRL_EXPORT int zjx_thk_ProjectOnFace(const QelFace& candidate, const QelPosition& point, const QelVector& direction,
                                     QelPosition& foot, QelUnitVector& normal, bool& passed);
// The two normals point roughly against each other. 0.
ZRL_EXPORT int zjx_thk_NormalsOpposed(const QelPosition& point, const QelUnitVector& first, const QelUnitVector& second,
                                      bool& passed);
// The two faces turn their normals away from each other, as the two sides of a sheet do. 0.
ZRL_EXPORT int zjx_thk_FacesFaceAway(const QelPosition& point, const QelUnitVector& normal, const QelPosition& foot,
                                     const QelUnitVector& footNormal, bool& passed);

// Clearance where a sheet body touches itself. An open edge of a developed sheet may lie on another edge of the
// same body (two flanges of a flat pattern meeting along a line); merging vertices or edges of that body would
// fuse such edges as well. `zjx_MakeClearanceAtSelfInterSectPart` records the curves of those edges and moves
// each of them 2e-5 m sideways into its face; after the merge `zjx_RemoveClearanceAtSelfInterSectPart` puts the
// recorded curves back. `zjx_AttachSurfaceToUnfoldFace` gives a face its surface again after an edit of its
// edges. Routines answer 0 or -1; nothing is rolled back after a failure and no message is written.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelSurface.h"

#include <map>

// The caller owns the clearance state and starts it with an empty map, a counter of 0 and empty lists. A touching
// edge is recorded under the next index: the map takes its tag to the index, its present curve (a new curve in
// the current frame) goes to `savedCurves`, and it carries `markId` with the index as value. Edges in
// `keptEdges` are not moved.
[[nodiscard]] ZRL_EXPORT int zjx_MakeClearanceAtSelfInterSectPart(const QelBody& body, int markId,
                                                                  std::map<int, int>& edgeMap, int& counter,
                                                                  QelList<QelCurve>& savedCurves,
                                                                  const QelList<QelEdge>& keptEdges);
// Puts the recorded curves back on the marked edges whose ends are still those of the recorded curve (in either
// order); the others keep their present curve. The marks go in both cases.
[[nodiscard]] ZRL_EXPORT int zjx_RemoveClearanceAtSelfInterSectPart(const QelBody& body, int markId,
                                                                    const std::map<int, int>& edgeMap,
                                                                    const QelList<QelCurve>& savedCurves);
// The face takes its own surface back; when it cannot, it is given the surface: a face of a flat body lying in
// z = 0 facing up the surface's normal, any other face with the given sense. Then its geometry is simplified.
[[nodiscard]] ZRL_EXPORT int zjx_AttachSurfaceToUnfoldFace(const QelFace& face, const QelSurface& surface, bool sense);

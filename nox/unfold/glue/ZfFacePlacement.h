// Placing a developed face at the flat edge it joins: the face's outer-loop curves moved onto the flat partner of
// its connecting edge, walked in loop order with their ends pulled onto the flat vertices of neighbours already
// flat, so that the new outline closes exactly against them; or, when the face must not or cannot join there (a
// user cut edge, a connecting curve that does not fit, a ring that does not close), placed beside that edge to
// become a sheet of its own.
#pragma once

#include "nox/unfold/glue/CNoxFlatFaceMap.h"
#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelLoop.h"

class CNoxUnfoldData;

// What `zf_ucrpf` answers.
inline constexpr int kPlacedAtEdge = 0;
inline constexpr int kPlacedApart = -2;
inline constexpr int kPlacementFailed = -1;
inline constexpr int kPlacementCountMismatch = 1;
inline constexpr int kPlacementEdgeNotInLoop = 2;

// The gap beside the flat edge of a face placed apart, metres.
inline constexpr double kPlaceApartGap = 0.01;
// Curve-end gaps up to this many model tolerances are closed by moving the ends.
inline constexpr double kEndPullWidening = 1000.0;

// Places the curves (the developed outer loop, one per edge-vertex pair; replaced by the placed copies) at the
// flat partner of the connecting edge: `placement` gets the frame, `out` the new outline in loop order from the
// connecting edge, `flatEdge` the flat partner. 0 placed there, -2 placed apart, -1 failure, 1 the curves do not
// match the loop's pairs, 2 the connecting edge is not in the loop.
[[nodiscard]] ZRL_EXPORT int zf_ucrpf(CNoxUnfoldData* data, const QelLoop& loop, const QelEdge& connectEdge,
                                      QelList<QelCurve>& curves, QelFrame& placement, CNoxFlatFaceMap& map,
                                      QelList<QelCurve>& out, QelEdge& flatEdge);

// Places the loop's curves 0.01 m beside the flat partner of the edge (outside the flat face): a new frame there,
// the loop developed into it. 0, or -1 when the edge has no flat partner or the loop cannot be developed.
[[nodiscard]] ZRL_EXPORT int zf_ucrpf_place_apart(CNoxUnfoldData* data, const QelLoop& loop,
                                                  const QelList<QelCurve>& curves, const QelEdge& edge,
                                                  QelFrame& placement, CNoxFlatFaceMap& map, QelList<QelCurve>& out);

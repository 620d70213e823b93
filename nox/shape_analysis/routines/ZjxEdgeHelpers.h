// Three small services of the passes: counting the boundary edges of one body group that coincide with edges of
// another (each such edge marked "!Zsfde" so that it counts once), the highest straight edge of a face parallel to
// x, and a press-outline record built from curve lists taken in a frame's coordinates.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelList.h"

namespace nox {
inline constexpr char kAttrMatchedEdge[] = "!Zsfde";
} // namespace nox

[[nodiscard]] ZRL_EXPORT int zjx_atSet_Zsfde(const QelEdge& edge);
ZRL_EXPORT int zjx_atChk_Zsfde(const QelEdge& edge, bool& marked); // 0
// Unmarked edges of the loop that coincide with an edge of the other group are marked and counted; -1 on failure.
[[nodiscard]] ZRL_EXPORT int zjx_CountMatchedEdgesOfLoop(QelList<QelEdgeVertex> loop, const QelBodyGroup& other,
                                                         int& count);
[[nodiscard]] ZRL_EXPORT int zjx_CountMatchedBoundaryEdges(const QelBodyGroup& group, const QelBodyGroup& other,
                                                           int& count);
// The straight edge of the face parallel to x that lies highest in y (the first at one height); -1 when none.
[[nodiscard]] ZRL_EXPORT int zjx_GetTopXLineEdge(const QelFace& face, const QelFrame& frame, QelEdge& edge);
// A new press-outline record of the lists transformed into the frame's coordinates, hung on the frame; -1 when the
// attribute cannot be written (the record is then freed).
[[nodiscard]] ZRL_EXPORT int zjx_atSet_PRESSOUTLINE_FromCurves(const QelFrame& frame,
                                                               const QelList<QelList<QelCurve>>& lists);

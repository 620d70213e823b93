// The development of a planar face into its flat frame (`CNoxUnfoldData::DevelopPlanarFace`, declared with the
// unfold data) and the operations that prepare its curve lists for placing: a loop turned into one curve per
// edge, the outline turned into the orientation of the join edge and chained head to tail, and a list turned
// over about the X axis.
//
// A developed face's curves are held in the model frame with their coordinates in the face's flat frame (x, y,
// z = 0): the curves of planar and curved faces alike are placed by moving them from the origin, whatever frame
// is current. The operations here work in those coordinates.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelLoop.h"

// One curve per pair of the loop, in loop order, each ending at its pair's vertex, held in the current frame
// (new curves appended to `curves`). 0 or -1.
[[nodiscard]] ZRL_EXPORT int zf_upln_loop_to_curves(const QelLoop& loop, const QelList<QelEdgeVertex>& pairs,
                                                    QelList<QelCurve>& curves);
// Turns the developed outline (in place) into the orientation of the join edge: when the join runs against the
// face's outer loop and the face does not start a group (mode 2), every curve is turned half a revolution about Z
// and shifted by `shiftLength` along X, so that the far end of the join edge becomes the origin. Then the curves
// are chained head to tail. A face whose outer loop is one closed edge is left alone. 0 or -1.
[[nodiscard]] ZRL_EXPORT int zf_upln_orient_outline(const QelFace& face, QelList<QelCurve>& curves, double shiftLength,
                                                    const QelEdgeVertex& join, int mode);
// Replaces every curve of the list by its copy turned half a revolution about the X axis through the origin
// (the old curves are deleted). 0.
ZRL_EXPORT int zf_upln_flip_curves(QelList<QelCurve>& curves);

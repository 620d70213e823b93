// Bodies of a body group picked out by their shape: open cylinders bounded by two circles (the thread cylinders
// of tappings) and wire bodies. Routines answer 0, or -1 when a modeller call failed; output lists are appended
// to unless said otherwise.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelLoop.h"

#include <vector>

// An open cylinder body and its two boundary edge sequences, each on one circle.
struct zs_paper_CylBodyRec {
    QelBody body;
    std::vector<QelList<QelEdge>> edgeLists;
};

// True when the edges lie on one circle: every edge circular, one centre, one axis, one radius.
ZRL_EXPORT bool zs_paper_IsOneCircle(const QelList<QelEdge>& edges);
// `isCylinder` = 1 when every face of the body is cylindrical and its open boundary is two sequences, each on one
// circle; the sequences are appended to `edgeLists` when there are two and every face is cylindrical.
ZRL_EXPORT int zs_paper_GetCylinderLaminarEdges(const QelBody& body, int& isCylinder,
                                                std::vector<QelList<QelEdge>>& edgeLists);
// The open cylinder bodies of the group, in group order.
ZRL_EXPORT int zs_paper_SortBodies(const QelBodyGroup& group, std::vector<zs_paper_CylBodyRec>& bodies);
// The wire bodies of the group, each marked with the temporary attribute (value 1).
ZRL_EXPORT int zs_paper_MarkWireBodies(const QelBodyGroup& group, int tempAttributeId, int& count,
                                       QelList<QelBody>& wires);
// The wire bodies of the group (the list is cleared first).
ZRL_EXPORT int zs_paper_GetMarkedBodies(const QelBodyGroup& group, QelList<QelBody>& wires);
// The hole a circle stands in or around: the first inner loop of the group's faces (face order, then loop order)
// that is one circle of another size than the first edge of the list, with the same centre and axis, its box
// strictly inside the list's or around it (boxes taken in the circle's own frame). 0 with the loop, 0 with the
// loop left as it was when none matches (or the first edge is no circle), -1 when a modeller call failed.
ZRL_EXPORT int zs_paper_MatchLoopByEdges(const QelList<QelEdge>& edges, const QelBodyGroup& group, QelLoop& loop);

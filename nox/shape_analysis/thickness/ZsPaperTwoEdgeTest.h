// The thickness-face test by two thickness-length sides: a long, narrow side face along the sheet's outline has
// two ends as long as the thickness t and, between them, two chains of edges that follow the two sheet sides
// close to each other. Free-form faces are tested through the pieces of a copy.
#pragma once

#include "nox/shape_analysis/thickness/ZsPaperEdgeRecords.h"
#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"

// Flag true when the face is a strip side face. 0 or -1.
ZRL_EXPORT int zs_paper_chk_tickf_twoedge(const QelFace& face, const zs_paper_EdgeRecords& records, double t,
                                          bool& flag);
// Flag true when the two chains of edges between the two side edges run within 2t of each other. 0 or -1.
ZRL_EXPORT int zs_paper_chk_tickf_sidechains(const QelFace& face, const QelEdge (&sideEdges)[2], double t, bool& flag);
// The edges after the first side edge up to the second (chain A) and after the second up to the first (chain B),
// cyclically. -1 for a face of several loops, an unreadable edge table or a side edge not in the loop.
ZRL_EXPORT int zs_paper_SplitLoopAtEdges(const QelFace& face, const QelEdge (&sideEdges)[2], QelList<QelEdge>& chainA,
                                         QelList<QelEdge>& chainB);
// Always 0; flag true when some edge of the chain lies within 2t of every division point of the edge.
ZRL_EXPORT int zs_paper_chk_tickf_nearchain(const QelEdge& edge, const QelList<QelEdge>& chain, double t, bool& flag);
// Flag true when the pieces of the face's copy with more than three external edges all pass the strip test. The
// copy is deleted on every way out. 0 or -1.
ZRL_EXPORT int zs_paper_chk_tickf_bsurf(const QelFace& face, double t, bool& flag);

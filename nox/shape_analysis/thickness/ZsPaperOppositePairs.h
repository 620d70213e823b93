// The thickness-face test by opposite edge pairs: a side face is bounded by two edges that lie on the two sides
// of the sheet and face each other across the thickness t: two straight edges parallel at t, or two circular
// edges concentric with radii t apart or coaxial and t apart along their axis.
#pragma once

#include "nox/shape_analysis/thickness/ZsPaperEdgeRecords.h"
#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"

// Flag true when the face is a side face by an opposite pair. 0 or -1.
ZRL_EXPORT int zs_paper_chk_tickf_opposite(const QelFace& face, const zs_paper_EdgeRecords& records, double t, int mark,
                                           bool& flag);
// Flag true when a straight pair was found; the pair goes out in edge1 and edge2. 0 or -1.
ZRL_EXPORT int zs_paper_chk_tickf_linepair(const QelFace& face, const zs_paper_EdgeRecords& records, double t, int mark,
                                           bool& flag, QelEdge& edge1, QelEdge& edge2);
// Flag true when a circular pair was found. 0 or -1.
ZRL_EXPORT int zs_paper_chk_tickf_arcpair(const QelFace& face, const zs_paper_EdgeRecords& records, double t,
                                          bool& flag);
// Flag true when the two arcs are concentric, their radii differ by t and they overlap. -1 when a curve cannot
// be read or an edge is neither an arc nor a circle.
ZRL_EXPORT int zs_paper_chk_tickf_concentric(const QelEdge& edge1, const QelEdge& edge2, double t, bool& flag);

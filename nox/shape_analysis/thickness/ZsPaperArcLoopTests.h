// Small tests of the thickness-face check: a three-sided side face with a rounded corner, an edge running at a
// constant distance from another, two loops whose edges pair up at the thickness, and the caller's edge mark.
// The three shape tests always answer 0; a failed modeller query counts as a negative answer.
#pragma once

#include "nox/shape_analysis/thickness/ZsPaperEdgeRecords.h"
#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelLoop.h"

// Flag true for a face of two straight records (one of them unmarked and shorter than t) and one circular record
// whose edge lies on external loops on both sides.
ZRL_EXPORT int zs_paper_chk_tickf_arcface(const QelFace& face, const zs_paper_EdgeRecords& records, double t, int mark,
                                          bool& flag);
// Flag true when every division point of edge1 lies at the distance d from edge2's curve (d = 0: at the distance
// of the first point).
ZRL_EXPORT int zs_paper_chk_tickf_edgedist(const QelEdge& edge1, const QelEdge& edge2, double d, bool& flag);
// Flag true when every edge of loop1 has an edge of loop2 at the distance t. Winding and unclear loops never pair.
ZRL_EXPORT int zs_paper_chk_tickf_looppair(const QelLoop& loop1, const QelLoop& loop2, double t, bool& flag);
// -1 for an invalid edge (flag untouched); else 0 with the flag telling whether the edge carries the mark.
ZRL_EXPORT int zs_paper_IsEdgeTempAttr(const zs_paper_EdgeRecord& record, int mark, bool& flag);

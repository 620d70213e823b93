// Ring and cone side faces: a planar face with one hole whose boundary runs parallel to its outer boundary at the
// thickness t (the flat end of a tube), and a conical face bounded by two straight edges t long and two coaxial
// arcs t apart.
#pragma once

#include "nox/shape_analysis/thickness/ZsPaperEdgeRecords.h"
#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelLoop.h"

// Flag true when the face is a ring side face. An all-circle ring is reported to the thickness analysis of the
// running analysis, when one runs. 0 or -1.
ZRL_EXPORT int zs_paper_chk_tickf_ring(const QelFace& face, double t, bool& flag);
// Fills the loop's edges and appends one curve type per edge, in loop order. 0, or -1 when the edges cannot be
// read.
ZRL_EXPORT int zs_paper_GetLoopEdgeTypes(const QelLoop& loop, QelList<QelEdge>& edges, QelList<int>& types);
// Flag true when the conical face is a cone strip side face. 0, or -1 when a circle's curve cannot be read.
ZRL_EXPORT int zs_paper_chk_tickf_cone(const QelFace& face, const zs_paper_EdgeRecords& records, double t, bool& flag);

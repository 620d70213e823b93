// Two strip-shape steps of the thickness-face check: the first test of a face without holes (a small side face
// has exactly two straight edges of the thickness t, possibly with a pair of smoothly joined arcs), and the
// confirmation of a notched strip (every straight edge is t long or has an opposite partner over which its mid
// point lies).
#pragma once

#include "nox/shape_analysis/thickness/ZsPaperEdgeRecords.h"
#include "platform/base/Export.h"
#include "platform/qel/QelFace.h"

// Flag true when the face passes. 0; -1 when an edge query fails.
ZRL_EXPORT int zs_paper_chk_tickf_twoshort(const QelFace& face, const zs_paper_EdgeRecords& records, double t, int mark,
                                           bool& flag);
// Flag true on entry, false when the face fails. 0; -1 when a modeller query fails (the flag is then not to be
// used).
ZRL_EXPORT int zs_paper_chk_tickf_strip(const QelFace& face, double t, bool& flag);

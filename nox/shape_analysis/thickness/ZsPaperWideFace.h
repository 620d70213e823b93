// The wide-face test: a planar four-sided face with two opposite sides of the thickness length is either a side
// face of the sheet or a flat face that only happens to be as wide as the sheet is thick. The test tells the
// latter ("wide") by how its neighbours lie, and records a wide face whose neighbours are all present in the
// attribute "!ZSPWIDE", so that a later run still knows it after a neighbour went.
#pragma once

#include "nox/shape_analysis/thickness/ZsPaperEdgeRecords.h"
#include "platform/base/Export.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"

namespace nox {
inline constexpr char kAttrWideFace[] = "!ZSPWIDE";
} // namespace nox

// Flag true when the face is wide. 0 or -1.
ZRL_EXPORT int zs_paper_chk_tickf_wide(const QelFace& face, double t, bool& flag);
// Zeroes the kinds, then one junction code per record in record order. -1 at the first record whose junction
// cannot be classified, and when the list is shorter than the records.
ZRL_EXPORT int zs_paper_GetEdgeNeighbourKinds(const QelFace& face, const zs_paper_EdgeRecords& records,
                                              QelList<int>& kinds);

// The bend record "zf_bend" of a bend face, read by the design-rule check and the unfolding engine: which faces
// the bend joins and their kind, the sheet thickness, the inner radius, the bend angle, the bend centre and whether
// the face lies on the inner side. A face is taken for a bend when its outer loop has two opposite straight edges.
#pragma once

#include "nox/common/model/CNox_MDCInnerRAttSet.h"
#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"

#include <cstdint>

namespace nox {
inline constexpr char kAttrBendRecord[] = "zf_bend";
} // namespace nox

// The record is the bend attribute record `zf_battribute`: this writer fills bendType (the neighbour kind: -1 fewer
// than two, 0 two planes, 1 a plane and a cylinder, 2 two cylinders, -2 two of other kinds, -3 three or more),
// loop1 and loop2 (the neighbours' tags), thickness, innerRadius, bendAngle (radians, pi flat), position (the bend
// centre) and bendDirection (1 when the face lies on the inner side); every other byte is zero.
// Always true; `written` tells whether "zf_bend" was written on the face.
ZRL_EXPORT bool zjx_SetBendAttribute(const QelFace& face, double thickness, bool& written);
// The record as written on a face; false when the face carries none.
ZRL_EXPORT bool zjx_GetBendAttribute(const QelFace& face, zf_battribute& record);

// The steps, for the tests.
ZRL_EXPORT bool zjx_MakeBendRecord(const QelFace& face);
ZRL_EXPORT bool zjx_FindBendNeighbourFaces(const QelFace& face, const QelFace& previous, const QelFace& start);
ZRL_EXPORT int zjx_CollectStraightNeighbourFaces(const QelFace& face, int& count, QelFace& first, QelFace& second);
ZRL_EXPORT int zjx_GetNeighbourFacePairKind(int count, const QelFace& first, const QelFace& second, int& kind);
[[nodiscard]] ZRL_EXPORT int zjx_GetBendAngleFromNormals(const QelFace& face, double& angle);
ZRL_EXPORT bool zjx_HasOppositeStraightEdges(const QelList<QelEdgeVertex>& pairs);
ZRL_EXPORT bool zjx_HasOppositeStraightEdgesOnFace(const QelList<QelEdgeVertex>& pairs, const QelFace& face);

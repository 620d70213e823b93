// The bend record "zf_bend" of a bend face, read by the design-rule check and the unfolding engine: which faces
// the bend joins and their kind, the sheet thickness, the inner radius, the bend angle, the bend centre and whether
// the face lies on the inner side. A face is taken for a bend when its outer loop has two opposite straight edges.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"

#include <cstdint>

namespace nox {
inline constexpr char kAttrBendRecord[] = "zf_bend";
inline constexpr int kBendRecordBytes = 488;
} // namespace nox

// The fields of the 488-byte record; every other byte of the record is zero.
struct zf_battribute {
    std::int32_t neighbourKind = 0; // -1 fewer than two, 0 two planes, 1 plane and cylinder, 2 two cylinders,
                                    // -2 two of other kinds, -3 three or more
    std::int32_t firstNeighbour = 0;
    std::int32_t secondNeighbour = 0;
    double thickness = 0.0;
    double innerRadius = 0.0;
    double angle = 0.0; // radians, pi flat
    double centre[3] = {0.0, 0.0, 0.0};
    std::int32_t innerSide = 0;
};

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

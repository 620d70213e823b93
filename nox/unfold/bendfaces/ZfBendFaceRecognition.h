// Recognition of the bend faces among the offset faces of the first stage: a cylindrical face whose first loop
// has two straight edges running opposite ways (its bend lines) and which joins two flanges. A recognised face
// gets "zf_bend": its flanges and their class, the included angle, the normal side, a point of its axis, the
// inner radius (mapped to the material's nominal radius) and the deductions of the material's bend tables.
// Lengths in metres and angles in radians on the faces; the deduction routines work on millimetres.
#pragma once

#include "nox/common/geometry/NoxclPredicates.h"
#include "nox/common/model/CNox_MDCInnerRAttSet.h"
#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVector.h"

class CNoxUnfoldData;

// -1 for an invalid face; else the cylinder test of the face (`isBend` true for a cylinder, also one recorded on
// a free-form face).
[[nodiscard]] ZRL_EXPORT int zf_bIsBendCandidateFace(const QelFace& face, bool& isBend);
// Writes "zf_bend" on a face that passes the tests (`written` 1). 0, or -1 when the hem exclusion cannot be
// decided.
[[nodiscard]] ZRL_EXPORT int zf_bSetBendAttribute(const QelFace& face, CNoxUnfoldData& data, int& written);
// The cylinder of the face: its surface, else the recorded cylinder. -1 without either.
[[nodiscard]] ZRL_EXPORT int zf_bGetFaceCylindricalParam(const QelFace& face, QelPosition& axisPoint, double& radius,
                                                         QelUnitVector& axis, QelUnitVector& reference);
ZRL_EXPORT bool zf_bIsAttrSetCylindricalParam(const QelFace& face);
// The face across the edge from the face (null for a boundary edge).
ZRL_EXPORT QelFace zf_bGetFaceAcrossEdge(const QelFace& face, const QelEdge& edge);
// Both faces planar on one plane.
ZRL_EXPORT bool zf_bIsSamePlaneFace(const QelFace& a, const QelFace& b);
// An edge between two faces of which one is a cylinder (or a recorded one), straight.
ZRL_EXPORT bool zf_bIsBendLineEdge(const QelEdge& edge);
// Two straight edges of the loop that run opposite ways (the plain search, and the one that also tries the
// first edge of a four-edge cylinder face against its third).
ZRL_EXPORT bool zf_bHasOppositeStraightEdges(const QelList<QelEdgeVertex>& loop);
ZRL_EXPORT bool zf_bHasOppositeStraightEdgesCyl(const QelFace& face, const QelList<QelEdgeVertex>& loop);
ZRL_EXPORT bool zf_bIsOppositeEdgePair(const QelEdgeVertex& a, const QelEdgeVertex& b);
// Flanges, neighbour class, included angle, normal side, axis point and inner radius of the face. False when
// the face has no two flanges, no cylinder, or its radius cannot be mapped.
[[nodiscard]] ZRL_EXPORT bool zf_bMakeBendAttribute(const QelFace& face, CNoxUnfoldData& data, zf_battribute& record);
// The class of the two flanges found across the straight edges: 0 both planar, 1 plane and cylinder, 2 both
// cylinders, -1 fewer than two, -2 other surfaces, -3 more than two.
ZRL_EXPORT int zf_bClassifyNeighbours(int count, const QelFace& first, const QelFace& second);
// The included angle (pi minus the largest turn of the normal between two straight edges), the normal side and
// the faces across those two edges. 0, or -1.
[[nodiscard]] ZRL_EXPORT int zf_bCalcBendAngle(const QelFace& face, double& included, int& normalSide, QelFace& across1,
                                               QelFace& across2);
// 1 when the normal at the point leads towards the axis point.
ZRL_EXPORT int zf_bIsNormalTowardAxis(const QelPosition& axisPoint, const QelPosition& point,
                                      const QelUnitVector& normal);
// 1 when the point moved along the direction comes nearer the line than moved against it.
ZRL_EXPORT int zf_bIsDirectionTowardLine(const stNoxLine& line, const QelPosition& point,
                                         const QelUnitVector& direction);
// Faces whose kind code is not 2 first, each group in its order. -1 (list unchanged) for a face without
// "zf_bend".
[[nodiscard]] ZRL_EXPORT int zf_bSortBendFaces(QelList<QelFace>& faces);

// The deductions of the record from the material's tables: angle in radians, inner radius in millimetres (0 lets
// the tables choose it), the record's thickness in millimetres. 0, or -1 when a lookup fails.
[[nodiscard]] ZRL_EXPORT int zf_bSetBendDeduction(double angle, double innerRadius, const char* name,
                                                  zf_battribute& record);
// The same lookup again from the record's own values with the query mode given.
[[nodiscard]] ZRL_EXPORT int zf_bResetBendDeduction(int queryType, zf_battribute& record);

// Notches along a planar side face: U-shaped cut-outs whose two sides run parallel and leave the notch the same
// way, joined by a straight, rounded or flat-bottomed end. The search marks the edges of each notch with the
// caller's edge mark (value: the notch pattern), so the tests of faces visited later leave those edges out of
// their length counts; the check can clear the marks from a face's outer edges again.
#pragma once

#include "nox/shape_analysis/thickness/ZsPaperEdgeRecords.h"
#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelVertex.h"

// Notch patterns of `zs_paper_GetNotchPattern`, by the records from the start index on.
namespace nox::thickness {
inline constexpr int kNotchNone = 0;
inline constexpr int kNotchSquare = 1;     // straight side, straight end, straight side
inline constexpr int kNotchFlatBottom = 2; // straight side, curve, straight end, curve, straight side
inline constexpr int kNotchApex = 3;       // straight side, curve, curve, straight side
inline constexpr int kNotchRound = 4;      // straight side, curve, straight side parallel to the first
} // namespace nox::thickness

// Flag true when at least one notch was found and marked. 0 or -1.
ZRL_EXPORT int zs_paper_chk_tickf_notch(const QelFace& face, int mark, bool& flag);
// Always 0; the pattern of the records from index i on.
ZRL_EXPORT int zs_paper_GetNotchPattern(const zs_paper_EdgeRecords& records, long i, int& pattern);
// Leaves the pattern when the notch's geometry holds, else sets it to 0. 0 or -1.
ZRL_EXPORT int zs_paper_chk_notch_shape(const zs_paper_EdgeRecords& records, long i, int& pattern);
// Flag true when A and C are parallel, the mouth V1-V2 is perpendicular to A and both sides leave their mouth
// corner the same way. -1 for an invalid edge or vertex.
ZRL_EXPORT int zs_paper_chk_notch_sides(const QelEdge& edgeA, const QelEdge& edgeC, const QelVertex& v1,
                                        const QelVertex& v2, bool& flag);
ZRL_EXPORT int zs_paper_GetVertexDistance(const QelVertex& vertex1, const QelVertex& vertex2, double& distance);
// Flag true when Vm lies at least halfWidth from the line V1-V2.
ZRL_EXPORT int zs_paper_chk_notch_apex(const QelVertex& v1, const QelVertex& v2, const QelVertex& vm, double halfWidth,
                                       bool& flag);
// Flag true when Vm1 and Vm2 both lie at least halfWidth from the line V1-V2, at equal distances.
ZRL_EXPORT int zs_paper_chk_notch_flatbottom(const QelVertex& v1, const QelVertex& v2, const QelVertex& vm1,
                                             const QelVertex& vm2, double halfWidth, bool& flag);
// Flag true when the straight neighbour edge is perpendicular to the opposite side and its end at the vertex lies
// nearer to the opposite side's line than its other end. -1 when the vertex is not an end of the neighbour.
ZRL_EXPORT int zs_paper_chk_notch_neighbour(const QelEdge& edgeNb, const QelEdge& edgeOpp, const QelVertex& vertex,
                                            bool& flag);
ZRL_EXPORT int zs_paper_SetNotchMarks(const zs_paper_EdgeRecords& records, long i, int pattern, int mark);
ZRL_EXPORT int zs_paper_SetEdgeTempAttr(const zs_paper_EdgeRecord& record, int mark, int value);
// Removes the mark from every external edge of the face that carries it. 0 or -1.
ZRL_EXPORT int zs_paper_DelFaceEdgeMarks(const QelFace& face, int mark);

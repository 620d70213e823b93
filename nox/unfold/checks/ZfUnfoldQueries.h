// Small geometric queries of the unfold stages: frames on faces, walks along loops, intersection tests between
// loops, edges and curves, the box of a forming's curves, the check for loops that pass a vertex twice, the
// classification of a point against a segment and the search for the planar face opposite another. They keep no
// state and never delete what they are given. Results: 0 success, -1 failure unless said; flags are cleared at
// entry. Tolerance: the linear resolution in force unless said; the "raised" tolerance is the resolution with the
// modeller tolerance at 100 times its value.
#pragma once

#include "nox/unfold/groups/ZjxEdgeOrder.h"
#include "platform/base/Export.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelVector.h"
#include "platform/qel/QelVertex.h"
#include "platform/text/WStr.h"

#include <cstdint>

class CNoxSMFormInfo;

// The codes of `zf_uclassify_point_on_segment`; callers take 1 to 3 as lying on the segment.
namespace nox {
inline constexpr int kPointNone = -1;
inline constexpr int kPointAtStart = 1;
inline constexpr int kPointAtEnd = 2;
inline constexpr int kPointBetween = 3;
inline constexpr int kPointBeforeStart = 4;
inline constexpr int kPointAfterEnd = 5;
// Two areas are near when they differ by less than this share of the first.
inline constexpr double kNearAreaShare = 0.35;
// The factor of the raised comparison tolerance.
inline constexpr double kRaisedToleranceFactor = 100.0;
} // namespace nox

// The linear resolution with the modeller tolerance raised 100-fold (the tolerance is reset afterwards).
ZRL_EXPORT double zf_uget_raised_resolution();

// Flag 1 when both straight edges run parallel (either sense). -1 when an edge is not straight or its ends give
// no direction.
ZRL_EXPORT int zf_uchk_parallel_lineedges(const QelEdge& first, const QelEdge& second, std::uint8_t& flag);
// Frame at the vertex: second axis towards the face centre, third axis the face normal there.
ZRL_EXPORT int zf_ufrm_vertex_to_facecenter(const QelFace& face, const QelVertex& vertex, QelFrame& frame);
// Frame at the point of the edge at (start + end parameter) x ratio: first axis along the edge as the face runs
// it, third axis the face normal at the face centre. -1 when the face is not one of the edge's faces.
ZRL_EXPORT int zf_ufrm_edgepoint_on_face(const QelFace& face, const QelEdge& edge, double ratio, QelFrame& frame);
// The face's only loop, or the loop whose box holds the boxes of the others (loops with an empty or degenerate box
// are passed over).
ZRL_EXPORT void zf_uget_enclosing_loop(const QelFace& face, QelLoop& loop);
// Combines the box of every curve sequence of the table into `box`; 0.
ZRL_EXPORT int zf_ucvseqtab_boundbox(const QelList<QelList<QelCurve>>& table, QelBox& box);
// The vertices a loop of the face passes more than once: a vertex passed k times is appended k - 1 times
// (outer loop first). 0.
ZRL_EXPORT int zf_uget_repeated_loop_vertices(const QelFace& face, QelList<QelVertex>& vertices);
// Logs the message `key` (level 3, annotated at the vertex) on the current unfold model for every repeated loop
// vertex of the face; flag 1 when there was any. 0.
ZRL_EXPORT int zf_uchk_face_repeated_vertices(const QelFace& face, const zrl::WStr& key, std::uint8_t& flag);
// Flag 1 when the curve meets (crosses or overlaps) an edge of the loop.
ZRL_EXPORT int zf_uchk_loop_curve_intersect(const QelLoop& loop, const QelCurve& curve, std::uint8_t& flag);
// `meet` 1 when the curve meets the edge; `touchAtEnds` 1 when the one common point is an end of both.
ZRL_EXPORT int zf_uchk_edge_curve_intersect(const QelEdge& edge, const QelCurve& curve, std::uint8_t& meet,
                                            std::uint8_t& touchAtEnds);
// Flag 1 when an edge of the second loop meets the first loop.
ZRL_EXPORT int zf_uchk_loop_loop_intersect(const QelLoop& first, const QelLoop& second, std::uint8_t& flag);
// The box of the forming's front and back curves seen in `frame` (model coordinates for an invalid frame).
// -1 when both tables are empty or a curve cannot be taken into the frame. Frame and mode flag are restored.
ZRL_EXPORT int zf_uget_forming_cvseq_box(const QelFrame& frame, CNoxSMFormInfo& formInfo, QelBox& box);
// The end vertex of the edge that is not `vertex`.
ZRL_EXPORT QelVertex zf_uget_edge_far_vertex(const QelEdge& edge, const QelVertex& vertex);
// The other edge at the vertex (which must have exactly two edge-loop pairs) and its far vertex.
ZRL_EXPORT int zf_uget_loop_next_edge(const QelEdge& edge, const QelVertex& vertex, QelEdge& next,
                                      QelVertex& nextVertex);
ZRL_EXPORT int zf_uget_loop_next2_edges(const QelEdge& edge, const QelVertex& vertex, QelEdge& first,
                                        QelVertex& firstVertex, QelEdge& second);
// The vertex at which the walk from (edge, vertex) reaches `target` within two steps; empty when it does not.
ZRL_EXPORT int zf_uget_loop_meet_vertex(const QelEdge& edge, const QelVertex& vertex, const QelEdge& target,
                                        QelVertex& meet);
// Where P lies against the segment from A to B (the nox::kPoint... codes; none for P off a segment of no length).
// 0.
ZRL_EXPORT int zf_uclassify_point_on_segment(const QelPosition& point, const QelPosition& start, const QelPosition& end,
                                             int& code);
// Flag 1 when |a - b| < 0.35 a.
ZRL_EXPORT int zf_uchk_area_near(double first, double second, std::uint8_t& flag);
// Flag 1 when the distance of the two points equals `distance` within the raised tolerance.
ZRL_EXPORT int zf_uchk_distance_equal(const QelPosition& first, const QelPosition& second, double distance,
                                      std::uint8_t& flag);
// Area and plane (root, normal, reference direction) of a planar face; area 0 for a face that is not planar.
ZRL_EXPORT int zf_uget_planar_face_area(const QelFace& face, double& area, QelPosition& root, QelUnitVector& normal,
                                        QelUnitVector& xDirection);
// Among the faces, the planar one of near area and parallel normal whose plane lies `distance` from the centre
// of the face's outer loop, that centre projecting inside its outer loop's box; of several, the one whose plane
// root is nearest the projected centre. `opposite` is left as it is when none fits.
ZRL_EXPORT int zf_uget_opposite_planar_face(const QelFace& face, const QelList<QelFace>& faces, double distance,
                                            QelFace& opposite);

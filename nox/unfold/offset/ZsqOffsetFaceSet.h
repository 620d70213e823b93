// The offset of a sheet's face set for the first stage: the modeller's face-set offset with rounded strips at
// the current tolerance, the repair of its correspondence records, the checks that decide whether its result can
// be used, and the links ("ZSORGLP") between every offset face and the face or edge it came from. Metres; all
// answer 0 for success and -1 for failure and report no message (the caller does).
//
// A rejected offset is deleted. When the rounded offset gives nothing usable the face set cannot be offset: the
// route through the mid-surface rebuild is not part of this engine yet.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"

// Offsets the faces (of one sheet or solid body) by `distance` and fills `out` with the faces of the offset body,
// each linked with its source. Fails for |distance| at or below the length resolution.
[[nodiscard]] ZRL_EXPORT int zsq_ofs_OffsetFaceSet(const QelList<QelFace>& faces, double distance,
                                                   QelList<QelFace>& out);
// Links the faces of the offset body (the body of out's first face) that have no link yet with the unlinked
// source faces at `distance` (absolute) from them, then with the source edges they grew out of, and appends them
// to `out`. Fails when a face finds no source.
[[nodiscard]] ZRL_EXPORT int zsq_ofs_LinkNewFaces(const QelList<QelFace>& faces, double distance,
                                                  QelList<QelFace>& out);
// One rounded offset with the acceptance checks; `out` gets the faces of the single face group (left empty when
// there are several).
[[nodiscard]] ZRL_EXPORT int zsq_ofs_OffsetRounded(const QelList<QelFace>& faces, double distance,
                                                   QelList<QelFace>& out);

// Record repairs: records of kind 1 on a cylinder face, and strip records naming an edge of the offset body
// itself, get the nearest interior edge of the source faces as their source (kind 801). `count` = records
// changed.
[[nodiscard]] ZRL_EXPORT int zsq_ofs_ResolveCylinderRecords(QelList<OffsetEntity>& table, const QelList<QelFace>& faces,
                                                            double distance, int& count);
[[nodiscard]] ZRL_EXPORT int zsq_ofs_ResolveEdgeRecords(QelList<OffsetEntity>& table, const QelList<QelFace>& faces,
                                                        double distance, int& count);
// `flag` 1 when every source face has a record in the table.
[[nodiscard]] ZRL_EXPORT int zsq_ofs_ChkAllFacesOffset(const QelList<QelFace>& faces,
                                                       const QelList<OffsetEntity>& table, int& flag);
// `flag` 1 when every strip grown along a straight source edge is a regular, convex strip.
[[nodiscard]] ZRL_EXPORT int zsq_ofs_ChkBlendRecords(const QelList<OffsetEntity>& table, int& flag);
// `flag` 0 for a regular strip: one loop of two curved ends and two straight runs as long as the edge.
[[nodiscard]] ZRL_EXPORT int zsq_ofs_ChkBlendStripSides(const QelEdge& edge, const QelFace& face, int& flag);
// `flag` 0 when a cylinder strip bends the wrong way at one of its free-form sides; stays 1 otherwise.
[[nodiscard]] ZRL_EXPORT int zsq_ofs_ChkBlendConvex(const QelFace& face, int& flag);
// Deletes the body's faces, takes it out of its group and deletes it.
[[nodiscard]] ZRL_EXPORT int zsq_ofs_DeleteBody(const QelBody& body);

// Counterpart searches over boxes: the unlinked candidate face whose centre lies nearest `distance` from the
// face's centre (and closer than twice that); the unlinked (or any, for the interior form) edge between two
// faces of the source sheet whose middle lies within `distance` of the face's centre. `out` unchanged when none.
[[nodiscard]] ZRL_EXPORT int zf_uget_offset_face_at_distance(const QelFace& face, double distance,
                                                             const QelList<QelFace>& candidates, QelFace& out);
[[nodiscard]] ZRL_EXPORT int zf_uget_nearest_unlinked_edge(const QelFace& face, double distance,
                                                           const QelList<QelFace>& faces, QelEdge& out);
[[nodiscard]] ZRL_EXPORT int zf_uget_nearest_interior_edge(const QelFace& face, double distance,
                                                           const QelList<QelFace>& faces, QelEdge& out);
// Simplifies the free-form faces of the list; `count` = faces simplified.
[[nodiscard]] ZRL_EXPORT int zf_usimplify_faces(const QelList<QelFace>& faces, int& count);

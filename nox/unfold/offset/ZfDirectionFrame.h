// The unfold direction frame of the first stage: the caller's direction request (a direction with a point on a face,
// two points, the axis-aligned base face, or the automatic choice) turned into the frame info the unfold model keeps
// (which face carries the frame, its origin and two directions, or two vertices fixing the direction), the two
// vertices carried onto the offset faces of a sheet, and the face classes of a solid the search uses. All answer 0
// for success and -1 for failure unless said otherwise.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVector.h"
#include "platform/qel/QelVertex.h"

class CNoxUnfoldData;

// Direction request kinds of the unfold model, and frame kinds of the info.
namespace nox {
inline constexpr int kRequestOnBaseFace = 1; // a direction and a point on a base-loop face
inline constexpr int kRequestTwoPoints = 2;
inline constexpr int kRequestAxisFrame = 3; // the frame of the axis-aligned base face
inline constexpr int kRequestNone = 4;
inline constexpr int kRequestPassedOn = 5;
inline constexpr int kRequestOnAnyFace = 6; // a direction and a point on any face
inline constexpr int kFrameOnFace = 1;      // also an axis-aligned base face whose normal lies along X or Z
inline constexpr int kFrameAxisAlongY = 2;  // an axis-aligned base face whose normal lies along Y
inline constexpr int kFrameNone = 3;        // the flat's longest straight edge along +X
inline constexpr int kFrameTwoVertices = 4;
inline constexpr int kFramePassedOn = 5;
} // namespace nox

// A frame found on a face: origin and two unit directions (the first is the flat's +X).
struct zf_direction_frame {
    QelPosition origin;
    QelUnitVector x;
    QelUnitVector y;
};

// Stores the direction frame info of the unfold model's request (body type 1 solid with its front faces, 2 sheet).
// A request that cannot be met on a sheet-metal or surface unfold logs "IDS_NoxERRLOG_148" or "IDS_NoxERRLOG_153"
// and stores kind 3; -1 (nothing stored) for a tube or steel unfold then, for an unknown request kind, or when a
// search fails.
[[nodiscard]] ZRL_EXPORT int zf_ucreate_unfold_directfrm(int bodyType, const QelList<QelFace>& frontFaces,
                                                         CNoxUnfoldData& data);
// Whether the current unfold model has unfold data of the steel-structure kind; false without a model or data.
ZRL_EXPORT bool zf_uis_steel_unfold();
// For an info of kind 4: its two vertices replaced by the vertices of the offset faces they became (`thickness`
// the offset distance; 0: the offset faces are copies). 0 at once for other kinds.
[[nodiscard]] ZRL_EXPORT int zf_umove_direction_vertices_to_offset(CNoxUnfoldData& data, double thickness);
// The faces of the base body that are neither front faces nor adjacent to them (`far`), and those adjacent (across
// an edge of a front face). -1 when the three sets do not account for every face.
[[nodiscard]] ZRL_EXPORT int zf_usplit_faces_by_adjacency(const CNoxUnfoldData& data, const QelList<QelFace>& front,
                                                          QelList<QelFace>& far, QelList<QelFace>& adjacent);
// The faces across the edges of the list's faces that are not in the list, each once. -1 for an empty list.
[[nodiscard]] ZRL_EXPORT int zf_ucollect_adjacent_faces(const QelList<QelFace>& faces, QelList<QelFace>& adjacent);
// True when the face was added, false when the list holds it already.
ZRL_EXPORT bool zf_uadd_face_unique(const QelFace& face, QelList<QelFace>& faces);
// The index of the first equal face; -1 when absent.
ZRL_EXPORT int zf_uface_index_in_list(const QelFace& face, const QelList<QelFace>& faces);
// `cls` 1, 2 or 3 for the first list holding the face; unchanged when none does. 0.
ZRL_EXPORT int zf_uclassify_face(const QelFace& face, const QelList<QelFace>& first, const QelList<QelFace>& second,
                                 const QelList<QelFace>& third, int& cls);

// The hem records of the bend faces (`_zf_bhmg`, one per bend face): the face with its flanges, the edges it
// shares with them and the bend values of its "zf_bend". The unfold data keeps them for the argument records and
// the second stage.
#pragma once

#include "nox/unfold/bends/ZfBendRecords.h"
#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"

#include <vector>

class CNoxUnfoldData;

// The records of the bend faces, stored in the unfold data. An empty list stores nothing. 0, or -1 when a face
// has no "zf_bend" or an edge to a flange cannot be found.
[[nodiscard]] ZRL_EXPORT int zf_bhmg_AnalyzeHemming(const QelList<QelFace>& faces, CNoxUnfoldData& data);
// One record per bend face, in order. 0 or -1 as above.
[[nodiscard]] ZRL_EXPORT int zf_bhmg_CreateRecords(const QelList<QelFace>& faces, std::vector<_zf_bhmg>& records);
// The first outer edge of the face whose two faces are the face and the other one. -1 when there is none.
[[nodiscard]] ZRL_EXPORT int zf_bhmg_GetSharedEdge(const QelFace& face, const QelFace& other, QelEdge& edge);
// 1 planar, 3 cylindrical (surface or recorded cylinder), 0 other.
ZRL_EXPORT int zf_bhmg_FaceKind(const QelFace& face);

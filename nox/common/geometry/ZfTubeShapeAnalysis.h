// The shape of a tube before its recognition and unfolding: the axis direction, a start point and a rough class
// of the section, found from the tube's faces and stored on the tube body as "TUBEAXS"; and the projection
// direction of a projection hole on a tube face ("pjhlatt").
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelEntity.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelVector.h"

#include <cstdint>

namespace nox {

inline constexpr char kAttrTubeAxis[] = "TUBEAXS";
inline constexpr int kTubeAxisBytes = 56;
inline constexpr char kAttrProjectionHole[] = "pjhlatt";
inline constexpr int kProjectionHoleBytes = 24;

} // namespace nox

struct zf_utube_pipe_info {
    QelUnitVector axis;
    QelPosition origin;        // the start of the first outer edge of the reference face
    std::int32_t tubeKind = 0; // 0 all faces cylindrical, 1 at least three planar faces, 2 otherwise
};

struct zsf_projection_hole_data {
    QelUnitVector direction;
};

// Fills the record from the faces of the tube and writes it on the reference face's body; -1 (nothing written)
// when no axis or start point can be found. The axis is turned so that its components do not sum below 0.
[[nodiscard]] ZRL_EXPORT int zf_utube_shapeanalysis(const QelFace& referenceFace, const QelList<QelFace>& faces,
                                                    zf_utube_pipe_info& info);
// Writes "TUBEAXS"; 0.
ZRL_EXPORT int zf_utube_atset_unfaxis(const QelBody& body, const zf_utube_pipe_info& info);
// Writes "pjhlatt" on a face; -1 for any other entity.
ZRL_EXPORT int zf_utube_atsetPrjHoleData(const QelEntity& entity, const zsf_projection_hole_data& data);

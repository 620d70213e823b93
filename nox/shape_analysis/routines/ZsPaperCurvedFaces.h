// Before the forming pass looks for formings among the faces no earlier pass claimed, the curved faces that are
// neither planes nor cylinders, carry no shape type, are not the base face and carry no mark of an earlier pass
// get the caller's mark (value 201).
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"

#include <cstdint>
#include <vector>

// A face with its surface type.
struct zs_paper_face_type {
    QelFace face;
    std::int32_t surfaceType = 0;
};

namespace nox {
inline constexpr std::int32_t kCurvedFaceMark = 201;
} // namespace nox

// One record per face of the group, in the group's face order (none when the faces cannot be had).
ZRL_EXPORT void zs_paper_MakeFaceTypeTable(const QelBodyGroup& group, QelList<zs_paper_face_type>& records);
// A valid face on a surface that is neither a plane nor a cylinder.
ZRL_EXPORT bool zs_paper_IsOtherSurfaceFace(const zs_paper_face_type& record);
// 0 with `count` faces marked; -1 (count 0, earlier marks kept) when a mark cannot be asked or written.
[[nodiscard]] ZRL_EXPORT int zs_paper_MarkUnclassifiedCurvedFaces(const QelBodyGroup& group, int mark, int earlierMark,
                                                                  int& count);

// The forming pass's name for the marking above: faces tagged with `tag` (value 201), `thicknessTag` marking the
// faces already taken as thickness faces.
[[nodiscard]] inline int zs_paper_TagCurvedFaces(const QelBodyGroup& group, int tag, int thicknessTag, int& count) {
    return zs_paper_MarkUnclassifiedCurvedFaces(group, tag, thicknessTag, count);
}

// The press regions around the inner loops of a sheet face and of the face across the sheet from it: the faces
// around each loop tagged with `tag` (16 or 32 by the loop's class), count raised by their number. The loops are
// not classified yet: nothing is tagged, count stays, 0.
[[nodiscard]] ZRL_EXPORT int zs_paper_MarkInnerLoopFaces(const QelBodyGroup& group, const std::vector<QelFace>& pair,
                                                         int tag, double thickness, int& count);

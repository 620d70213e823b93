// Before the forming pass looks for formings among the faces no earlier pass claimed, the curved faces that are
// neither planes nor cylinders, carry no shape type, are not the base face and carry no mark of an earlier pass
// get the caller's mark (value 201).
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"

#include <cstdint>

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

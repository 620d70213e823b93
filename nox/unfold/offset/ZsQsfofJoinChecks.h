// Tests of faces of a sheet made of circular tubes, remembered as marks on the faces and edges: a cap face (not
// planar, every edge curved and shared with a cylinder) and a cylinder join (a cylinder meeting a plane, sphere,
// cone or a cylinder of another axis along a curved edge). The unfold marks them before it offsets and unbends;
// the readers answer from the marks alone.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"

namespace nox {

inline constexpr char kAttrCapFace[] = "zs_qsfof_capface_face";
inline constexpr char kAttrCapEdge[] = "zs_qsfof_capface_edge";
inline constexpr char kAttrCylinderJoinFace[] = "zs_qsfof_cyljoin_face";
inline constexpr char kAttrCylinderJoinEdge[] = "zs_qsfof_cyljoin_edge";

} // namespace nox

ZRL_EXPORT bool zs_qsfof_capface_isfaceat(const QelFace& face);
ZRL_EXPORT bool zs_qsfof_capface_isedgeat(const QelEdge& edge);
ZRL_EXPORT bool zs_qsfof_cyljoin_isfaceat(const QelFace& face);
ZRL_EXPORT bool zs_qsfof_cyljoin_isedgeat(const QelEdge& edge);
// 0 when the test ran (the answer in the flag, the marks written for a yes), -1 when a query failed.
[[nodiscard]] ZRL_EXPORT int zs_qsfof_check_capface_joincylinder(const QelFace& face, bool& isCapFace);
[[nodiscard]] ZRL_EXPORT int zs_qsfof_check_cylface_joincylinder(const QelFace& face, bool& isCylJoin);

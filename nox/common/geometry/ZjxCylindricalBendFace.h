// Whether a face is a cylinder for bend purposes whatever its surface kind, and whether a face's surface is ruled.
// A bend face may come as a B-surface: when the modeller does not hold it as a cylinder, the face's rulings and
// sections are sampled and the cylinder found is recorded on the face ("NoxUNFCylindrical") for the engines that
// take the face as a cylinder later. Results: 0 with the flags set, -1 for an invalid face or surface or a refused
// modeller query; no message is written.
#pragma once

#include "platform/base/Export.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelSurface.h"

// `isBendFace` starts false. A cylinder surface: true, nothing written. A plane or a cone: false. A surface the
// modeller finds cylindrical within its tolerance, or a ruled surface whose sections are circular arcs of one
// radius about one axis: true, with the cylinder written on the face.
[[nodiscard]] ZRL_EXPORT int zjx_AnalyzeCylidricalFaceForBend(const QelFace& face, bool& isBendFace);
// `ruled` starts false. For a valid face that is not planar, the ruled-surface test: `ruled` when it finds the
// face straight in one parameter direction, `direction` 0 when the first iso-parameter curve is the straight one,
// else 1. An invalid face or a planar one: 0 with `direction` untouched.
[[nodiscard]] ZRL_EXPORT int zjx_surf_rule(const QelFace& face, int& direction, bool& ruled);
// The ruled-surface test of a face: `ruled` set to 1 when its surface is straight in at least one parameter
// direction (sampled at 0.001 of the chord), `direction` the straighter family (0: the curves along u). `ruled` is
// left as it was when neither family is straight. -1 when the surface cannot be had.
[[nodiscard]] ZRL_EXPORT int zjx_utl_ruled(const QelFace& face, int& ruled, int& direction);
// A free-form surface whose iso-parameter curves of one family are straight lines over its parameter box.
ZRL_EXPORT bool zjx_IsRuledBSurf(const QelSurface& surface);

// The helpers that put what sits on the folded faces onto the flat: center-punch positions along a bend line,
// curve tables and position lists carried by a transform, the test of a DXF path that names a folder, the
// placing of form infos on a flat sheet, and the unfold frame of a face with the user's direction re-expressed
// in it. Lengths in metres.
#pragma once

#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelTransf.h"
#include "platform/qel/QelVector.h"

#include <cstdint>
#include <string>
#include <vector>

class CNoxSMFormInfo;
class CNoxUnfoldData;
class CNoxUnfoldSheet;

namespace nox {
// Punch lines (and gaps at the middle) shorter than this are taken as none.
inline constexpr double kCenterPunchMinLength = 1e-4;
// The step kind of a face that starts an unfold group (its fixed edge is its first outer edge).
inline constexpr int kUnfoldFrameGroupStart = 2;
// Press flags 1, 2, 3, 6 and 7 mark a press forming.
ZRL_EXPORT bool IsPressForming(std::int32_t pressFlag);
} // namespace nox

// The remainder of a / b with the sign of a; `quotient` gets floor(a / b).
ZRL_EXPORT double zf_ufloor_fmod(double a, double b, int& quotient, double& remainder);
// Appends from + unit(to - from) x distance. 1, or 0 when the two positions coincide.
ZRL_EXPORT int zf_uadd_point_along_line(const QelPosition& from, const QelPosition& to, double distance,
                                        QelList<QelPosition>& points);
// The punch positions on the line from start to end of the given length: one at the middle for a count of 1; two
// at the thirds when the end distance reaches the middle; otherwise pairs at the end distance and at every pitch
// from each end, with the middle point when the count is odd or the gap at the middle is nil. 1, or 0 when a point
// cannot be placed (a line of no length).
ZRL_EXPORT int zf_ucalc_center_punch_points(const QelPosition& start, const QelPosition& end, double endDistance,
                                            double pitch, int count, double length, QelList<QelPosition>& points);
// Every curve of the table replaced by its transformed copy (the old curve deleted; a curve that cannot be
// transformed stays).
ZRL_EXPORT void zf_utransform_curve_table(QelList<QelList<QelCurve>>& table, const QelTransf& transform);
ZRL_EXPORT void zf_utransform_position_list(QelList<QelPosition>& positions, const QelTransf& transform);
// Every curve of the table replaced by its copy placed from its own frame into the current one (the old curve
// deleted); invalid curves are passed over when `skipInvalid`. False at the first curve that cannot be placed (the
// ones before stay replaced).
ZRL_EXPORT bool zf_uplace_curve_table_in_current_frame(QelList<QelList<QelCurve>>& table, bool skipInvalid);
// `endsWithSeparator` 1 when the narrow (code page 932) text, scanned to `length` bytes or its end, ends in a
// backslash followed by nothing but blanks. 0.
ZRL_EXPORT int zf_uchk_path_ends_with_separator(const std::string& text, int length, int& endsWithSeparator);

// Places every form info on the sheet as a flat forming: its base through `faceTransform` (into the face's unfold
// frame, z dropped) and then `placement`, its sketch curves taken from its forming frame. 0, or -1 at the first
// frame or curve that fails (formings made before stay).
ZRL_EXPORT int zf_uset_flat_forminfos(const std::vector<CNoxSMFormInfo*>& infos, CNoxUnfoldSheet& sheet,
                                      const QelTransf& placement, const QelTransf& faceTransform);
// The unfold frame of `face` (origin at the fixed edge's first vertex in loop order, x along that edge or, for
// the first face of a group, the plane's reference direction, third axis the face's outward normal) and a copy
// of the unfold direction frame information with its flat position and directions expressed in that frame,
// appended to `out`. `recordFace` is the face the laid-out face stands for (the first face of its record, else the
// second): the information must name it. 0 (nothing appended for a face without surface), or -1 when the
// information names another face, the fixed edge is not on the outer loop or the face is neither planar nor a
// tube's cylinder.
ZRL_EXPORT int zs_pfrm_getsphfrm_unfoldfrm(CNoxUnfoldData& data, const QelFace& face, const QelEdge& fixedEdge,
                                           int stepKind, const QelFace& recordFace,
                                           std::vector<zf_unfold_directfrm_inf>& out);
// The same for a caller that has matched the information's face with the face the laid-out face stands for already.
ZRL_EXPORT int zs_pfrm_getsphfrm_unfoldfrm(CNoxUnfoldData& data, const QelFace& face, const QelEdge& fixedEdge,
                                           int stepKind, std::vector<zf_unfold_directfrm_inf>& out);

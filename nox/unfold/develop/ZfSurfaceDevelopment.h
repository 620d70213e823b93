// The development of curved faces into the plane for the bend step: the driver (`CNoxUnfoldData::zf_surf_main`,
// declared with the unfold data) picks the kind from the face's surface; cylinders and cones are developed about
// their axis (`zf_surf_develop_axial`), their loops turned into chains of planar curves and the development
// stretched across the bend edge to the target length (the bend's unbend value). Spheres, ruled and other
// surfaces are not developed yet: their developers answer `kZfSurfKindNotBuilt` and the driver fails.
#pragma once

#include "nox/unfold/develop/ZfDevelopRecords.h"
#include "nox/unfold/develop/ZfSurfaceContext.h"
#include "platform/base/Export.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelLoop.h"

class CNoxUnfoldData;

namespace nox {
// Marks a face developed by the radial development of other surfaces (value 5).
inline constexpr char kAttrSurfMainSType[] = "zf_surf_main_stype";
} // namespace nox

// The density of curve sampling of the last surface development (1.0 before the first), and the factor the
// unfold conditions' spline approximation gives: 0.5, 2.0 and 4.0 for settings 0, 1 and 2, 1.0 otherwise.
ZRL_EXPORT extern double zf_surf_density;
ZRL_EXPORT double zf_surf_density_factor(const CNoxUnfoldData& data);

// "zf_surf_main_stype" on a face: write (true when written), test, read (-1 and true when absent; false for an
// invalid face or a failed read).
ZRL_EXPORT bool zf_surf_atsetSType(const QelFace& face, int value);
ZRL_EXPORT bool zf_surf_atchkSType(const QelFace& face);
ZRL_EXPORT bool zf_surf_atgetSType(const QelFace& face, int& value);
// Whether the face's surface is ruled, and along which parameter its rulings run. -1 when the test fails.
ZRL_EXPORT int zf_surf_rule(const QelFace& face, int& isoInU, int& ruled);

// The axis frame of a cylinder or cone face (to and from the frame, the frame itself), the zero-angle direction
// opposite the face's centre, and the placement that puts the bend edge's first vertex at the origin with the
// edge along +x. 0 or -1.
[[nodiscard]] ZRL_EXPORT int zf_surf_axis_setup(zf_surf_ctx& ctx);
// Develops a cylinder or cone face: the outer loop and the inner loops as chains of planar curves, the listed
// model points, and the stretch to the target length. 0 or -1.
[[nodiscard]] ZRL_EXPORT int zf_surf_develop_axial(zf_surf_ctx& ctx, const zf_bendface_inf& input,
                                                   zf_surf_result& result);
// Stretches the development across the bend edge (along x when the edge is a circle, along y when it is
// straight) so that the developed outer loop spans the target length; a negative target, or one within the
// tolerance of the span, leaves it. 0, -1 when a curve or a point cannot be scaled, -2 when the bend edge is
// neither a circle nor straight.
[[nodiscard]] ZRL_EXPORT int zf_surf_scale_to_length(zf_surf_ctx& ctx, double target_length, zf_surf_result& result);
// One loop developed into planar curves meeting end to end, appended to `curves`: each edge's curve developed,
// its ends moved onto the developed vertices, the chain turned to run head to tail. 0 or -1.
[[nodiscard]] ZRL_EXPORT int zf_scom_curve_adjustEndPositions(zf_surf_ctx& ctx, const QelLoop& loop,
                                                              QelList<QelCurve>& curves);
// One curve of the face developed into a planar curve: lines and the cross-section arcs of a cylinder from their
// ends, other curves through positions along them one millimetre apart. A new curve. 0 or -1.
[[nodiscard]] ZRL_EXPORT int zf_scom_develop_curve(const zf_surf_ctx& ctx, const QelCurve& curve, QelCurve& out);
// As `zf_scom_develop_curve`, appending one curve, or two halves for a closed curve. 0 or -1.
[[nodiscard]] ZRL_EXPORT int zf_scom_develop_curve_split(const zf_surf_ctx& ctx, const QelCurve& curve,
                                                         QelList<QelCurve>& curves);

// The developers of the kinds not built yet: `kZfSurfKindNotBuilt`. The radial development of other surfaces
// answers 0 when the input does not ask to develop the boundary.
[[nodiscard]] ZRL_EXPORT int zf_surf_develop_sphere(zf_surf_ctx& ctx, const zf_bendface_inf& input,
                                                    zf_surf_result& result);
[[nodiscard]] ZRL_EXPORT int zf_surf_develop_ruled(zf_surf_ctx& ctx, const zf_bendface_inf& input,
                                                   zf_surf_result& result);
[[nodiscard]] ZRL_EXPORT int zf_surf_develop_other(zf_surf_ctx& ctx, const zf_bendface_inf& input,
                                                   zf_surf_result& result);

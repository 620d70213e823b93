// The working record of one curved face's development (`zf_surf_ctx`): the face and its neighbours, the surface
// kind, the axis frame with its transforms, the 2D placement of the development, and the model points on the
// face; with the operations that develop a 3D position by the surface kind, place it in the plane, and carry the
// developed positions over to the model points.
#pragma once

#include "nox/unfold/develop/ZfDevelopRecords.h"
#include "platform/base/Export.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelList.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelTransf.h"
#include "platform/qel/QelVector.h"

#include <cstdint>

class CNoxPoint;
class CNoxUnfoldData;

// Development kinds of a curved face.
inline constexpr int kZfSurfCylinder = 1; // a cylinder, or a face that carries the cylinder it was made from
inline constexpr int kZfSurfCone = 2;
inline constexpr int kZfSurfSphere = 3;
inline constexpr int kZfSurfRuled = 4;
inline constexpr int kZfSurfOther = 5;

// Answers of the point-on-face tests.
inline constexpr int kZfPointOnFace = 2;
inline constexpr int kZfPointOffFace = 4;

// A model point lying on the face being developed, with its developed and placed position.
struct zf_surf_point {
    CNoxPoint* point = nullptr; // owned by the sheet-metal model
    std::int32_t data = 0;      // a 3D-sketch point's own data, else the mark of the face it was found on
    QelPosition flat;
};

struct ZRL_EXPORT zf_surf_ctx {
    explicit zf_surf_ctx(const QelFace& developed);
    ~zf_surf_ctx(); // deletes the axis frame
    zf_surf_ctx(const zf_surf_ctx&) = delete;
    zf_surf_ctx& operator=(const zf_surf_ctx&) = delete;

    QelList<QelLoop> inner_loops;
    QelFace face;
    QelFace bend_faces[2];
    QelEdge edge; // the bend edge at which the developed face joins the sheet
    int kind = kZfSurfOther;
    QelTransf to_local;   // model space into the axis frame
    QelTransf from_local; // the axis frame into model space
    QelVector plane_origin;
    QelVector plane_rot; // unit (cos, sin) that the placement turns onto +x
    QelList<QelPosition> work_points;
    QelList<zf_surf_point> points;
    QelVector ref_dir; // zero-angle direction in the axis frame, z = 0
    int iso_in_u = 0;
    std::uint8_t stretch_to_length = 0;
    int ruled_face_index = 0;
    int develop_boundary = 1;
    QelFrame frame; // the axis frame in the model
};

// Places a developed position: with `subtract` 1 the plane origin is taken off first, then the position is turned
// by the placement rotation. 0.
ZRL_EXPORT int zf_scom_place_in_plane(int subtract, const zf_surf_ctx& ctx, const QelPosition& in, QelPosition& out);
// The angle from one vector to the other in the xy plane, in [0, 2 pi) (counted the other way with a negative
// sign). 0, or -1 when a vector has no xy part.
ZRL_EXPORT int zf_scom_plane_angle(int sign, const QelVector& from, const QelVector& to, double& angle);
// Whether a cylindrical face lies on the outer side of its cylinder (its normal, at the middle of its longest edge,
// looking away from the axis). 0, or -1 for an invalid face or one without edges.
ZRL_EXPORT int zf_scom_cyl_outer_side(const QelFace& face, const QelPosition& axisPoint, double radius,
                                      const QelUnitVector& axis, const QelUnitVector& reference, bool& outer);

// Develops a position of the face (model space) into the development plane by the context's kind: on a cylinder
// the arc length from the reference direction across and the axial position along; on a cone the distance from
// the apex and the unrolled angle. 0 or -1; a kind without a development leaves `out` and answers
// `kZfSurfKindNotBuilt` (spheres, ruled surfaces) or 0 (others).
[[nodiscard]] ZRL_EXPORT int zf_scom_develop_position(const zf_surf_ctx& ctx, const QelPosition& p, QelPosition& out);
// A position near the face taken onto its surface, developed and placed. 0 or -1.
[[nodiscard]] ZRL_EXPORT int zf_scom_develop_model_position(const zf_surf_ctx& ctx, const QelPosition& p,
                                                            QelPosition& out);
// Develops and places every listed model point. 0, or -1 at the first failure.
[[nodiscard]] ZRL_EXPORT int zf_scom_develop_points(zf_surf_ctx& ctx);
// `kZfPointOnFace` when the position lies on the face (within 1e-6 of it or of its surface, inside its box),
// else `kZfPointOffFace`.
ZRL_EXPORT int zf_scom_point_on_face(const QelFace& face, const QelPosition& p);
// Lists the model points not yet unfolded that lie on the bend faces, the face, or the faces offset from it.
ZRL_EXPORT int zf_scom_collect_model_points(const CNoxUnfoldData& data, zf_surf_ctx& ctx);
// Hand the developed positions to the scribe-line points not yet unfolded, then to all 3D-sketch points, and
// list them in the result. 0.
ZRL_EXPORT int zf_scom_take_scribe_points(const zf_surf_ctx& ctx, zf_surf_result& result);
ZRL_EXPORT int zf_scom_take_sketch_points(const zf_surf_ctx& ctx, zf_surf_result& result);

// The answer of a development kind that is not built yet (spheres, ruled and other surfaces).
inline constexpr int kZfSurfKindNotBuilt = -3;

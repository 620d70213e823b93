// The working record of a curved face's development and the development of positions.
#include "nox/unfold/develop/ZfSurfaceContext.h"

#include "nox/common/model/CNoxPoint.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/bendfaces/ZfBendFaceRecognition.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/offset/ZfEntityLinks.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

inline constexpr double kTwoPi = 2.0 * std::numbers::pi;
// A position this close to a face (less the resolution) lies on it.
inline constexpr double kOnFaceReach = 1e-6;
// The relaxation of the box test of a 3D-sketch point.
inline constexpr double kSketchBoxRelaxation = 1000.0;
// Parallel test of the side of a cylindrical face, relaxed.
inline constexpr double kSideRelaxation = 1000.0;
// Point types of the model points.
inline constexpr int kPointSketch = 1;
inline constexpr int kPointScribe = 2;

// The cylinder of the context's face: from its surface, else the cylinder recorded on it.
bool CylinderOf(const QelFace& face, QelPosition& axisPoint, double& radius, QelUnitVector& axis,
                QelUnitVector& reference) {
    const QelReturn<QelSurface> surface = face.GetSurface();
    if (surface.Ok() && surface.Value().GetType() == qel::kSurfaceCylinder) {
        return surface.Value().GetCylindricalParams(axisPoint, radius, axis, reference).Ok();
    }
    return zf_bGetFaceCylindricalParam(face, axisPoint, radius, axis, reference) == 0;
}

// The point lies within reach of the face's closest point to it.
bool NearFace(const QelFace& face, const QelPosition& p) {
    QelPosition nearest;
    double distance = 0.0;
    return face.GetClosestPointOn(p, nearest, distance).Ok() && distance < kOnFaceReach - FR_KERN_RESABS;
}

// The relaxed test of a 3D-sketch point: inside the face's box under a relaxed tolerance and near the face.
int PointOnFaceRelaxed(const QelFace& face, const QelPosition& p) {
    QelBox box;
    {
        CNoxSetTolerance relaxed(kSketchBoxRelaxation);
        if (!face.GetBox(box).Ok() || !box.IsInsidePoint(p)) {
            return kZfPointOffFace;
        }
    }
    return NearFace(face, p) ? kZfPointOnFace : kZfPointOffFace;
}

} // namespace

zf_surf_ctx::zf_surf_ctx(const QelFace& developed) : face(developed) {}

zf_surf_ctx::~zf_surf_ctx() {
    QelModeler* modeler = QelModeler::Instance();
    if (frame.IsValid() && modeler != nullptr) {
        (void)modeler->GetCurrentModel().DeleteFrame(frame); // ours; gone already when its model went
    }
}

int zf_scom_place_in_plane(int subtract, const zf_surf_ctx& ctx, const QelPosition& in, QelPosition& out) {
    const double dx = subtract == 1 ? in.x - ctx.plane_origin.x : in.x;
    const double dy = subtract == 1 ? in.y - ctx.plane_origin.y : in.y;
    const double c = ctx.plane_rot.x;
    const double s = ctx.plane_rot.y;
    out = QelPosition(c * dx + s * dy, c * dy - s * dx, 0.0);
    return 0;
}

int zf_scom_plane_angle(int sign, const QelVector& from, const QelVector& to, double& angle) {
    const QelReturn<QelUnitVector> a = QelVector(from.x, from.y, 0.0).Normalize();
    const QelReturn<QelUnitVector> b = QelVector(to.x, to.y, 0.0).Normalize();
    if (!a.Ok() || !b.Ok()) {
        return -1;
    }
    const double tolerance =
        QelModeler::Instance() != nullptr ? QelModeler::Instance()->GetTolerance() : qel::kDefaultLinearTolerance;
    const double cross = a.Value().x * b.Value().y - a.Value().y * b.Value().x;
    const double dot = a.Value().Dot(b.Value());
    if (std::abs(cross) < tolerance) {
        angle = dot > 0.0 ? 0.0 : std::numbers::pi;
    } else if (std::abs(dot) < tolerance) {
        angle = std::numbers::pi / 2.0;
    } else {
        angle = std::acos(std::clamp(dot, -1.0, 1.0));
    }
    if (cross < 0.0) {
        angle = kTwoPi - angle;
    }
    if (sign < 0) {
        angle = kTwoPi - angle;
    }
    if (std::abs(angle - kTwoPi) < tolerance) {
        angle = 0.0;
    }
    return 0;
}

int zf_scom_cyl_outer_side(const QelFace& face, const QelPosition& axisPoint, double radius, const QelUnitVector& axis,
                           const QelUnitVector& reference, bool& outer) {
    (void)radius;    // the side follows from the normal alone
    (void)reference; // as above
    if (!face.IsValid()) {
        return -1;
    }
    // The normal at the middle of the face's longest edge against the way to the axis. The face's sense alone
    // does not tell the side: a cylinder of an indirect frame has its surface normals pointing at the axis.
    QelList<QelEdge> edges;
    if (!face.GetAllEdges(edges).Ok() || edges.empty()) {
        return -1;
    }
    QelEdge longest;
    double longestLength = -1.0;
    for (const QelEdge& edge : edges) {
        const QelReturn<double> length = edge.GetLength();
        if (length.Ok() && length.Value() > longestLength) {
            longest = edge;
            longestLength = length.Value();
        }
    }
    const QelReturn<QelPosition> middle = longest.GetMidPos();
    const QelReturn<QelUnitVector> normal = middle.Ok() ? face.GetNormal(middle.Value()) : QelReturn<QelUnitVector>();
    if (!middle.Ok() || !normal.Ok()) {
        return -1;
    }
    const QelVector d = middle.Value() - axisPoint;
    const QelVector radial = d - QelVector(axis) * d.Dot(axis);
    const QelUnitVector toAxis(-radial);
    CNoxSetTolerance relaxed(kSideRelaxation);
    const int parallel = normal.Value().IsParallel(toAxis);
    if (parallel != 0) {
        outer = parallel < 0;
    } else {
        outer = (QelVector(normal.Value()) - QelVector(toAxis)).len() > 1.0;
    }
    return 0;
}

int zf_scom_develop_position(const zf_surf_ctx& ctx, const QelPosition& p, QelPosition& out) {
    switch (ctx.kind) {
    case kZfSurfCylinder: {
        const QelPosition local = p.Multiply(ctx.to_local);
        QelPosition axisPoint;
        double radius = 0.0;
        QelUnitVector axis;
        QelUnitVector reference;
        if (!CylinderOf(ctx.face, axisPoint, radius, axis, reference)) {
            return -1;
        }
        double angle = 0.0;
        const double x =
            zf_scom_plane_angle(1, ctx.ref_dir, QelVector(local.x, local.y, 0.0), angle) == 0 ? angle * radius : 0.0;
        QelPosition developed(x, local.z, 0.0);
        bool outer = true;
        if (zf_scom_cyl_outer_side(ctx.face, axisPoint, radius, axis, reference, outer) != 0) {
            return -1;
        }
        if (!outer) {
            developed.y = -developed.y;
        }
        out = developed;
        return 0;
    }
    case kZfSurfCone: {
        const QelPosition local = p.Multiply(ctx.to_local);
        const QelVector v(local.x, local.y, local.z);
        const double f = v.len();
        const double tolerance =
            QelModeler::Instance() != nullptr ? QelModeler::Instance()->GetTolerance() : qel::kDefaultLinearTolerance;
        QelPosition developed(0.0, 0.0, 0.0);
        if (f >= tolerance) {
            const QelVector flat(v.x, v.y, 0.0);
            double s = 0.0;
            if (zf_scom_plane_angle(1, ctx.ref_dir, flat, s) != 0) {
                s = 0.0;
            }
            const double phi = flat.len() * s / f;
            developed = QelPosition(f * std::cos(phi), f * std::sin(phi), 0.0);
        }
        if (ctx.face.GetSense()) {
            developed.y = -developed.y;
        }
        out = developed;
        return 0;
    }
    case kZfSurfSphere:
    case kZfSurfRuled:
        return kZfSurfKindNotBuilt;
    default:
        return 0;
    }
}

int zf_scom_develop_model_position(const zf_surf_ctx& ctx, const QelPosition& p, QelPosition& out) {
    const QelReturn<QelSurface> surface = ctx.face.GetSurface();
    if (!surface.Ok()) {
        return -1;
    }
    double distance = 0.0;
    QelPosition onSurface;
    double u = 0.0;
    double v = 0.0;
    if (!surface.Value().GetClosestPoint(p, distance, onSurface, u, v).Ok()) {
        return -1;
    }
    QelPosition developed;
    if (zf_scom_develop_position(ctx, onSurface, developed) != 0) {
        return -1;
    }
    return zf_scom_place_in_plane(1, ctx, developed, out);
}

int zf_scom_develop_points(zf_surf_ctx& ctx) {
    for (zf_surf_point& entry : ctx.points) {
        if (entry.point == nullptr || zf_scom_develop_model_position(ctx, entry.point->GetPos(), entry.flat) != 0) {
            return -1;
        }
    }
    return 0;
}

int zf_scom_point_on_face(const QelFace& face, const QelPosition& p) {
    QelBox box;
    if (!face.GetBox(box).Ok() || !box.IsInsidePoint(p)) {
        return kZfPointOffFace;
    }
    if (NearFace(face, p)) {
        return kZfPointOnFace;
    }
    const QelReturn<QelSurface> surface = face.GetSurface();
    QelPosition nearest;
    double distance = 0.0;
    double u = 0.0;
    double v = 0.0;
    if (surface.Ok() && surface.Value().GetClosestPoint(p, distance, nearest, u, v).Ok() &&
        distance < kOnFaceReach - FR_KERN_RESABS) {
        return kZfPointOnFace;
    }
    return kZfPointOffFace;
}

int zf_scom_collect_model_points(const CNoxUnfoldData& data, zf_surf_ctx& ctx) {
    ctx.points.clear();
    std::vector<CNoxPoint*> all;
    CNoxUnfoldModel* model = data.GetNoxUnfModel();
    if (model == nullptr || !model->GetPoints(all) || all.empty()) {
        return 0;
    }
    QelList<QelFace> candidates{ctx.bend_faces[0], ctx.bend_faces[1], ctx.face};
    // Marks: 1 for the bend face the face was offset from, 2 for the other one.
    int marks[3] = {0, 0, 0};
    QelEntity source;
    if (zf_uatget_orglp(ctx.face, source) == 1 && source.IsValid()) {
        if (ctx.bend_faces[0].IsValid()) {
            if (ctx.bend_faces[0] == source) {
                marks[0] = 1;
                marks[1] = ctx.bend_faces[1].IsValid() ? 2 : 0;
            }
            if (ctx.bend_faces[1].IsValid() && ctx.bend_faces[1] == source) {
                marks[1] = 1;
                marks[0] = 2;
            }
        } else if (ctx.bend_faces[1].IsValid()) {
            marks[1] = ctx.bend_faces[1] == source ? 1 : 0;
        }
    }
    const QelBodyGroup group = ctx.edge.GetBody().GetBodyGroup();
    if (group.IsValid()) {
        (void)zf_uget_faces_of_orglp(group, ctx.face, candidates); // always 0
    }
    for (CNoxPoint* point : all) {
        if (point == nullptr || point->IsUnfolded()) {
            continue;
        }
        const bool sketch = point->GetPointType() == kPointSketch;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const QelFace& candidate = candidates[i];
            if (!candidate.IsValid()) {
                continue;
            }
            const int on = sketch ? PointOnFaceRelaxed(candidate, point->GetPos())
                                  : zf_scom_point_on_face(candidate, point->GetPos());
            if (on == kZfPointOffFace) {
                continue;
            }
            std::int32_t mark = i < 3 ? marks[i] : 0; // a face offset from the face counts as the face
            if (sketch) {
                mark = static_cast<const CNoxPoint3DSkt*>(point)->GetData();
            }
            ctx.points.push_back({point, mark, QelPosition()});
            break;
        }
    }
    return 0;
}

int zf_scom_take_scribe_points(const zf_surf_ctx& ctx, zf_surf_result& result) {
    for (const zf_surf_point& entry : ctx.points) {
        if (entry.point != nullptr && entry.point->GetPointType() == kPointScribe && !entry.point->IsUnfolded()) {
            entry.point->SetUnfoldPosition(entry.flat);
            result.unfolded_points.push_back(entry.point);
        }
    }
    return 0;
}

int zf_scom_take_sketch_points(const zf_surf_ctx& ctx, zf_surf_result& result) {
    for (const zf_surf_point& entry : ctx.points) {
        if (entry.point != nullptr && entry.point->GetPointType() == kPointSketch) {
            entry.point->SetUnfoldPosition(entry.flat);
            result.unfolded_points.push_back(entry.point);
        }
    }
    return 0;
}

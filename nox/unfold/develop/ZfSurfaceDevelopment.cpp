// The development of curved faces: the driver, the cylinder and cone development and the stretch.
#include "nox/unfold/develop/ZfSurfaceDevelopment.h"

#include "datastore/tables/optn/unfold/SJxUnfCon.h"
#include "nox/common/geometry/ZjxCurveClassify.h"
#include "nox/common/geometry/ZjxCylindricalBendFace.h"
#include "nox/common/model/CNoxPoint.h"
#include "nox/common/model/ZjxAttributeUtil.h"
#include "nox/common/runtime/CNoxDebugWriteModel.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/bendfaces/ZfBendFaceRecognition.h"
#include "nox/unfold/develop/ZfLoopEdgeCurves.h"
#include "nox/unfold/groups/ZjxEdgeOrder.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"

#include <algorithm>
#include <cmath>

double zf_surf_density = 1.0;

namespace {

// The value of "zf_surf_main_stype" on a face developed radially.
inline constexpr int kRadialDevelopment = 5;
// The tolerance relaxation of the reference-direction test and of the bend edge's straightness.
inline constexpr double kAxisRelaxation = 1000.0;
// Curves without a development of their own are developed one part per millimetre; a closed one in four parts at
// least.
inline constexpr double kPartsPerMetre = 1000.0;
inline constexpr int kClosedCurveParts = 4;
// A vertex this far from a developed curve's ends (or the resolution, if larger) moves the end onto it.
inline constexpr double kVertexApart = 1e-10;
// Chaining the developed loop: ends this much beyond the resolution apart do not meet.
inline constexpr double kChainReach = 1e-6;
// The scribe-line record of a face.
inline constexpr char kAttrScribeLine[] = "kgkiclb";

void DeleteTemporary(const QelCurve& curve) {
    if (curve.IsValid()) {
        (void)curve.Delete(); // a temporary of ours
    }
}

QelVector AsVector(const QelPosition& p) {
    return {p.x, p.y, p.z};
}

// The positions along a curve that its development runs through; `simple` when they are only its ends (or an
// arc's ends and middle on a cone), so that a line or an arc is fitted through them.
int DevelopedPositions(const zf_surf_ctx& ctx, const QelCurve& curve, bool splitting, QelList<QelPosition>& flat,
                       bool& simple, bool& closed) {
    QelList<QelPosition> positions;
    simple = false;
    closed = false;
    const bool straight = splitting ? curve.IsLinear() : zjx_curveIsLine_check(curve, 0.0);
    if (straight || (curve.IsArc() && ctx.kind == kZfSurfCylinder)) {
        simple = true;
        if (!curve.GetPositionsByDivnum(1, positions).Ok()) {
            return -1;
        }
    } else if (curve.IsArc() && ctx.kind == kZfSurfCone) {
        simple = true;
        if (!curve.GetPositionsByDivnum(2, positions).Ok()) {
            return -1;
        }
    } else {
        QelPosition s;
        QelPosition e;
        const QelReturn<double> length = curve.GetLength();
        if (!length.Ok() || !curve.GetEndPositions(s, e).Ok()) {
            return -1;
        }
        closed = s == e && length.Value() > FR_KERN_RESABS;
        int parts = std::max(1, static_cast<int>(std::floor(kPartsPerMetre * length.Value())));
        if (closed && splitting) {
            parts = std::max(parts, kClosedCurveParts);
        }
        if (!curve.GetPositionsByDivnum(parts, positions).Ok()) {
            return -1;
        }
    }
    for (const QelPosition& p : positions) {
        QelPosition developed;
        if (zf_scom_develop_position(ctx, p, developed) != 0) {
            continue; // a sample that does not develop is left out
        }
        QelPosition placed;
        if (zf_scom_place_in_plane(1, ctx, developed, placed) != 0) {
            return -1;
        }
        flat.push_back(placed);
    }
    return 0;
}

// Reverses the curve in place (the old one is deleted); false when the reverse is not valid.
bool ReverseInPlace(QelCurve& curve) {
    const QelReturn<QelCurve> reversed = curve.Reverse();
    if (!reversed.Ok() || !reversed.Value().IsValid()) {
        return false;
    }
    QelCurve held = reversed.Value();
    if (!held.IsCurveInCurrentFrame()) {
        const QelReturn<QelCurve> copy = held.GetCurveInCurrentFrame();
        DeleteTemporary(held);
        if (!copy.Ok()) {
            return false;
        }
        held = copy.Value();
    }
    DeleteTemporary(curve);
    curve = held;
    return true;
}

// The developed target of a loop vertex that a curve does not reach: set when the vertex lies apart from both ends.
int VertexTarget(const zf_surf_ctx& ctx, const QelVertex& vertex, const QelCurve& curve, bool& has,
                 QelPosition& target) {
    has = false;
    const QelReturn<QelPosition> point = vertex.GetPoint();
    QelPosition s;
    QelPosition e;
    if (!point.Ok() || !curve.GetEndPositions(s, e).Ok()) {
        return -1;
    }
    const double apart = std::max(kVertexApart, FR_KERN_RESABS);
    if (point.Value().distance(s) > apart && point.Value().distance(e) > apart) {
        if (zf_scom_develop_model_position(ctx, point.Value(), target) != 0) {
            return -1;
        }
        has = true;
    }
    return 0;
}

} // namespace

double zf_surf_density_factor(const CNoxUnfoldData& data) {
    const CNox_UnfoldCondition* condition = data.GetUnfoldCondition();
    tagSJxUnfCon record{};
    if (condition == nullptr || !condition->GetUnfoldCondition(record)) {
        return 1.0;
    }
    switch (record.SplineApprox) {
    case 0:
        return 0.5;
    case 1:
        return 2.0;
    case 2:
        return 4.0;
    default:
        return 1.0;
    }
}

bool zf_surf_atsetSType(const QelFace& face, int value) {
    if (!face.IsValid()) {
        return false;
    }
    const std::int32_t stored = value;
    return face.SetAttribute(nox::kAttrSurfMainSType, sizeof stored, &stored).Ok();
}

bool zf_surf_atchkSType(const QelFace& face) {
    return face.IsValid() && face.IsAttributeExist(nox::kAttrSurfMainSType);
}

bool zf_surf_atgetSType(const QelFace& face, int& value) {
    value = -1;
    if (!face.IsValid()) {
        return false;
    }
    if (!face.IsAttributeExist(nox::kAttrSurfMainSType)) {
        return true;
    }
    std::int32_t stored = 0;
    if (!face.GetAttribute(nox::kAttrSurfMainSType, sizeof stored, &stored).Ok()) {
        return false;
    }
    value = stored;
    return true;
}

int zf_surf_rule(const QelFace& face, int& isoInU, int& ruled) {
    if (!face.IsValid() || face.IsPlanar()) {
        return 0;
    }
    int direction = isoInU;
    bool isRuled = false;
    if (zjx_surf_rule(face, direction, isRuled) != 0) {
        return -1;
    }
    isoInU = direction;
    ruled = isRuled ? 1 : 0;
    return 0;
}

int zf_surf_axis_setup(zf_surf_ctx& ctx) {
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return -1;
    }
    QelPosition position;
    QelUnitVector axis;
    QelUnitVector reference;
    if (ctx.kind == kZfSurfCylinder) {
        double radius = 0.0;
        const QelReturn<QelSurface> surface = ctx.face.GetSurface();
        const bool read = surface.Ok() && surface.Value().GetType() == qel::kSurfaceCylinder
                              ? surface.Value().GetCylindricalParams(position, radius, axis, reference).Ok()
                              : zf_bGetFaceCylindricalParam(ctx.face, position, radius, axis, reference) == 0;
        if (!read) {
            return -1;
        }
    } else {
        const QelReturn<QelSurface> surface = ctx.face.GetSurface();
        QelPosition axisPoint;
        double half = 0.0;
        double angle = 0.0;
        if (surface.Ok()) {
            (void)surface.Value().GetConicalParams(position, axisPoint, half, angle, axis, reference); // as given
        }
    }
    const QelVector y = QelVector(axis).Cross(reference);
    if (!QelTransf::GetCoordSysTransform(position, reference, y, ctx.from_local, ctx.to_local).Ok()) {
        return -1;
    }
    const QelReturn<QelFrame> frame = modeler->GetCurrentModel().CreateFrame(position, reference, y);
    if (frame.Ok()) {
        ctx.frame = frame.Value();
    } else if (ctx.kind == kZfSurfCone) {
        return -1;
    }
    // The boundary curves in the axis frame, for the reference direction of a face centred on the axis.
    QelList<QelEdge> edges;
    if (!ctx.face.GetAllExternalEdges(edges).Ok() || edges.empty()) {
        return -1;
    }
    struct LocalCurves {
        QelList<QelCurve> curves;
        ~LocalCurves() {
            for (const QelCurve& c : curves) {
                DeleteTemporary(c);
            }
        }
    } boundary;
    for (const QelEdge& edge : edges) {
        const QelReturn<QelCurve> curve = edge.GetCurveInCurrentFrame();
        if (!curve.Ok() || !curve.Value().IsValid()) {
            continue;
        }
        const QelReturn<QelCurve> moved = curve.Value().Transform(ctx.to_local);
        DeleteTemporary(curve.Value());
        if (!moved.Ok()) {
            return -1;
        }
        boundary.curves.push_back(moved.Value());
    }
    QelBox box;
    if (ctx.frame.IsValid()) {
        CNoxMcMode frameCoordinates(false);
        CNoxSetCurrentFrame current(ctx.frame);
        if (!ctx.face.GetBox(box).Ok()) {
            return -1;
        }
    } else {
        // Without a frame in the model, the box of the boundary in the axis frame stands for the face's.
        if (!modeler->GetCurveSeqBoundBox(boundary.curves, box).Ok()) {
            return -1;
        }
    }
    const QelPosition centre = box.mid();
    ctx.ref_dir = QelVector(-centre.x, -centre.y, 0.0);
    bool zero = false;
    {
        CNoxSetTolerance relaxed(kAxisRelaxation);
        zero = ctx.ref_dir.IsZero();
    }
    if (zero) {
        for (const QelCurve& curve : boundary.curves) {
            if (!curve.IsArc() && !curve.IsCircular()) {
                continue;
            }
            QelPosition c;
            QelUnitVector normal;
            double radius = 0.0;
            const QelReturn<FRInterval> range = curve.GetInterval();
            if (!curve.GetCircularParams(c, normal, radius).Ok() || !range.Ok()) {
                return -1;
            }
            const QelReturn<QelPosition> middle = curve.EvalAtParam((range.Value().low + range.Value().high) / 2.0);
            if (!middle.Ok()) {
                return -1;
            }
            ctx.ref_dir = QelVector(middle.Value().x - c.x, middle.Value().y - c.y, 0.0);
            break;
        }
    }
    const QelReturn<QelUnitVector> unit = ctx.ref_dir.Normalize();
    // A face centred on its axis without a circular boundary keeps the axis frame's x as its zero direction.
    ctx.ref_dir = unit.Ok() ? QelVector(unit.Value()) : QelVector(1.0, 0.0, 0.0);

    // The placement: the bend edge's first vertex (in the outer loop's order) at the origin, the edge along +x.
    const QelReturn<QelLoop> outer = ctx.face.GetOuterLoop();
    QelVertex start;
    QelVertex end;
    if (!outer.Ok() || zjx_get_edgevertex_inloop(outer.Value(), ctx.edge, start, end) != 0) {
        return -1;
    }
    const QelReturn<QelPosition> a = start.GetPoint();
    const QelReturn<QelPosition> b = end.GetPoint();
    if (!a.Ok() || !b.Ok()) {
        return -1;
    }
    QelPosition q1;
    QelPosition q2;
    (void)zf_scom_develop_position(ctx, a.Value(), q1); // taken whatever it answers
    (void)zf_scom_develop_position(ctx, b.Value(), q2); // as above
    const QelReturn<QelUnitVector> along = QelVector(q2.x - q1.x, q2.y - q1.y, 0.0).Normalize();
    ctx.plane_rot = along.Ok() ? QelVector(along.Value()) : QelVector(1.0, 0.0, 0.0);
    ctx.plane_origin = AsVector(q1);
    return 0;
}

int zf_scom_develop_curve(const zf_surf_ctx& ctx, const QelCurve& curve, QelCurve& out) {
    QelList<QelPosition> flat;
    bool simple = false;
    bool closed = false;
    if (DevelopedPositions(ctx, curve, false, flat, simple, closed) != 0) {
        return -1;
    }
    // End tangents are not developed: a curve that is not simple is fitted through its positions alone.
    const int mode = closed ? 3 : 2;
    return zf_scom_fit_curve(flat, mode, QelVector(), QelVector(), out) != 0 ? -1 : 0;
}

int zf_scom_develop_curve_split(const zf_surf_ctx& ctx, const QelCurve& curve, QelList<QelCurve>& curves) {
    QelList<QelPosition> flat;
    bool simple = false;
    bool closed = false;
    if (DevelopedPositions(ctx, curve, true, flat, simple, closed) != 0) {
        return -1;
    }
    if (closed && flat.size() > 1) {
        const std::size_t h = flat.size() / 2;
        const QelList<QelPosition> first(flat.begin(), flat.begin() + static_cast<std::ptrdiff_t>(h) + 1);
        QelList<QelPosition> second(flat.begin() + static_cast<std::ptrdiff_t>(h), flat.end());
        second.push_back(flat.front());
        QelCurve a;
        QelCurve b;
        if (zf_scom_fit_curve(first, 2, QelVector(), QelVector(), a) != 0) {
            return -1;
        }
        if (zf_scom_fit_curve(second, 2, QelVector(), QelVector(), b) != 0) {
            DeleteTemporary(a);
            return -1;
        }
        curves.push_back(a);
        curves.push_back(b);
        return 0;
    }
    QelCurve fitted;
    if (zf_scom_fit_curve(flat, 2, QelVector(), QelVector(), fitted) != 0) {
        return -1;
    }
    curves.push_back(fitted);
    return 0;
}

int zf_scom_curve_adjustEndPositions(zf_surf_ctx& ctx, const QelLoop& loop, QelList<QelCurve>& curves) {
    QelList<QelEdgeVertex> pairs;
    if (!loop.GetEdgeVertexPairs(pairs).Ok()) {
        return -1;
    }
    if (pairs.empty()) {
        return 0;
    }
    for (const QelEdgeVertex& pair : pairs) {
        QelList<QelFace> faces;
        if (pair.edge.IsTolerantEdge() && (!pair.edge.GetAdjFaces(faces).Ok() || faces.size() < 2)) {
            (void)pair.edge.ResetTolerance(); // best effort: the curve below is taken from the face if need be
        }
    }
    QelVertex previous = pairs.size() > 1 ? pairs.back().vertex : QelVertex();
    const std::size_t first = curves.size();
    for (const QelEdgeVertex& pair : pairs) {
        QelCurve curve;
        if (zf_scom_loop_edge_curve(loop, previous, pair.edge, pair.vertex, curve) != 0 || !curve.IsValid()) {
            return -1;
        }
        struct Temporary {
            QelCurve curve;
            ~Temporary() { DeleteTemporary(curve); }
        } edgeCurve{curve};
        if (pair.edge.IsClose()) {
            if (zf_scom_develop_curve_split(ctx, curve, curves) != 0) {
                return -1;
            }
            continue;
        }
        bool hasStart = false;
        bool hasEnd = false;
        QelPosition startTarget;
        QelPosition endTarget;
        if (previous.IsValid() && VertexTarget(ctx, previous, curve, hasStart, startTarget) != 0) {
            return -1;
        }
        previous = QelVertex();
        if (pair.vertex.IsValid()) {
            if (VertexTarget(ctx, pair.vertex, curve, hasEnd, endTarget) != 0) {
                return -1;
            }
            previous = pair.vertex;
        }
        QelCurve developed;
        if (zf_scom_develop_curve(ctx, curve, developed) != 0 || !developed.IsValid()) {
            return -1;
        }
        int changed = 0;
        if ((hasStart && zf_scom_curve_adjustEndPosition(developed, startTarget, changed) != 0) ||
            (hasEnd && zf_scom_curve_adjustEndPosition(developed, endTarget, changed) != 0)) {
            DeleteTemporary(developed);
            return -1;
        }
        curves.push_back(developed);
    }
    if (pairs.size() < 2 || !pairs.front().vertex.IsValid()) {
        return 0;
    }
    const QelReturn<QelPosition> firstVertex = pairs.front().vertex.GetPoint();
    QelPosition chainEnd;
    if (!firstVertex.Ok() || zf_scom_develop_model_position(ctx, firstVertex.Value(), chainEnd) != 0) {
        return -1;
    }
    const double reach = FR_KERN_RESABS + kChainReach;
    for (std::size_t i = first; i < curves.size(); ++i) {
        QelPosition s;
        QelPosition e;
        if (!curves[i].GetEndPositions(s, e).Ok()) {
            return -1;
        }
        // The first curve ends at the first vertex; every later one starts where the one before ended.
        const bool runsOn = i == first ? s.distance(chainEnd) > reach : e.distance(chainEnd) > reach;
        if (runsOn) {
            chainEnd = e;
        } else {
            if (!ReverseInPlace(curves[i])) {
                return -1;
            }
            chainEnd = s;
        }
    }
    return 0;
}

int zf_surf_scale_to_length(zf_surf_ctx& ctx, double target_length, zf_surf_result& result) {
    if (target_length < 0.0) {
        return 0;
    }
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr || result.curves.empty()) {
        return -1;
    }
    QelBox box;
    if (!modeler->GetCurveSeqBoundBox(result.curves.front(), box).Ok()) {
        return -1;
    }
    int axis = 1; // y
    if (ctx.kind == kZfSurfCylinder || ctx.kind == kZfSurfRuled) {
        const int type = ctx.edge.GetType();
        if (type == qel::kCurveCircle) {
            axis = 0;
        } else if (type != qel::kCurveLine) {
            bool straight = false;
            const QelReturn<QelCurve> curve = ctx.edge.GetCurve();
            if (curve.Ok()) {
                CNoxSetTolerance relaxed(kAxisRelaxation);
                straight = curve.Value().IsLinear();
            }
            if (!straight && !zjx_edgeIsLine_check(ctx.edge, 0.0)) {
                return -2;
            }
        }
    }
    const double low = box.low()[axis];
    const double high = box.high()[axis];
    QelVector direction;
    direction[axis] = (low + high) / 2.0 < 0.0 ? -1.0 : 1.0;
    const double extent = high - low;
    if (std::abs(target_length - extent) < modeler->GetTolerance()) {
        return 0;
    }
    const double factor = target_length / extent;
    for (QelList<QelCurve>& list : result.curves) {
        for (QelCurve& curve : list) {
            const QelReturn<QelCurve> scaled = curve.ScaleCurve(direction, factor);
            if (!scaled.Ok()) {
                return -1;
            }
            DeleteTemporary(curve);
            curve = scaled.Value();
        }
    }
    for (zf_surf_point& entry : ctx.points) {
        if (!entry.flat.ScalePoint(QelPosition(0.0, 0.0, 0.0), direction, factor).Ok()) {
            return -1;
        }
    }
    return 0;
}

int zf_surf_develop_axial(zf_surf_ctx& ctx, const zf_bendface_inf& input, zf_surf_result& result) {
    if (zf_surf_axis_setup(ctx) != 0) {
        return -1;
    }
    QelList<QelLoop> loops;
    if (!ctx.face.GetAllLoops(loops).Ok()) {
        return -1;
    }
    const auto outer = std::find_if(loops.begin(), loops.end(), [](const QelLoop& l) { return l.IsExternal(); });
    if (outer == loops.end()) {
        return -1;
    }
    CNoxUnfoldModel* model = CNoxUnfoldModel::Instance();
    const double step = model != nullptr ? model->PrgMgrGetStep() : 0.0;
    result.loops.push_back(*outer);
    result.loop_kinds.push_back(kZfSurfLoopOuter);
    result.curves.emplace_back();
    if (zf_scom_curve_adjustEndPositions(ctx, *outer, result.curves.back()) != 0) {
        return -1;
    }
    if (model != nullptr) {
        model->PrgMgrSetStep(step / 2.0);
    }
    for (const QelLoop& inner : ctx.inner_loops) {
        result.loops.push_back(inner);
        result.loop_kinds.push_back(kZfSurfLoopInner);
        result.curves.emplace_back();
        if (zf_scom_curve_adjustEndPositions(ctx, inner, result.curves.back()) != 0) {
            return -1;
        }
    }
    // Scribe lines on curved faces are not carried yet: such a face is not developed rather than developed
    // without its line.
    if (ctx.face.IsAttributeExist(kAttrScribeLine)) {
        return -1;
    }
    if (zf_scom_develop_points(ctx) != 0) {
        return -1;
    }
    return zf_surf_scale_to_length(ctx, input.target_length, result);
}

int zf_surf_develop_sphere(zf_surf_ctx& ctx, const zf_bendface_inf& input, zf_surf_result& result) {
    (void)ctx;    // spheres are not developed yet
    (void)input;  // as above
    (void)result; // as above
    return kZfSurfKindNotBuilt;
}

int zf_surf_develop_ruled(zf_surf_ctx& ctx, const zf_bendface_inf& input, zf_surf_result& result) {
    (void)ctx;    // ruled surfaces are not developed yet
    (void)input;  // as above
    (void)result; // as above
    return kZfSurfKindNotBuilt;
}

int zf_surf_develop_other(zf_surf_ctx& ctx, const zf_bendface_inf& input, zf_surf_result& result) {
    (void)ctx;    // the radial development is not built yet
    (void)result; // as above
    return input.develop == 1 ? kZfSurfKindNotBuilt : 0;
}

int CNoxUnfoldData::zf_surf_main(const QelFace& face, const QelEdge& edge, const zf_bendface_inf& input,
                                 zf_surf_result& result) {
    CNoxMcMode modelCoordinates(true);
    CNoxDebugWriteModel dump;
    (void)dump.WriteModel("zf_surf_main.in"); // a debug aid, written only when dumps are switched on
    zf_surf_ctx ctx(face);
    if (face.IsPlanar()) {
        return -1;
    }
    zf_surf_density = zf_surf_density_factor(*this);
    ctx.edge = edge;
    ctx.bend_faces[0] = input.bend_face_a;
    ctx.bend_faces[1] = input.bend_face_b;
    (void)zf_scom_collect_model_points(*this, ctx); // always 0
    if (!face.GetAllInnerLoops(ctx.inner_loops).Ok()) {
        return -1;
    }
    const int surfaceType = face.GetType();
    if (surfaceType == qel::kSurfaceCylinder || zjx_IsAttrSetCylindricalParam(face)) {
        ctx.kind = kZfSurfCylinder;
    } else if (surfaceType == qel::kSurfaceCone) {
        ctx.kind = kZfSurfCone;
    } else if (surfaceType == qel::kSurfaceSphere) {
        ctx.kind = kZfSurfSphere;
    } else {
        const QelFace tested[3] = {face, input.bend_face_a, input.bend_face_b};
        for (int i = 0; i < 3; ++i) {
            if (!tested[i].IsValid()) {
                continue;
            }
            int ruled = 0;
            if (zf_surf_rule(tested[i], ctx.iso_in_u, ruled) != 0) {
                return -1;
            }
            const QelReturn<QelSurface> surface = tested[i].GetSurface();
            if (ruled == 1 || (surface.Ok() && surface.Value().IsRuledBSurf())) {
                ctx.kind = kZfSurfRuled;
                ctx.ruled_face_index = i;
                break;
            }
        }
    }
    switch (ctx.kind) {
    case kZfSurfCylinder:
    case kZfSurfCone:
        if (zf_surf_develop_axial(ctx, input, result) != 0) {
            return -1;
        }
        break;
    case kZfSurfSphere:
        if (zf_surf_develop_sphere(ctx, input, result) != 0) {
            return -1;
        }
        break;
    case kZfSurfRuled:
        if (zf_surf_develop_ruled(ctx, input, result) != 0) {
            return -1;
        }
        break;
    default:
        if (zf_surf_develop_other(ctx, input, result) != 0 || !zf_surf_atsetSType(face, kRadialDevelopment)) {
            return -1;
        }
        break;
    }
    (void)zf_scom_take_scribe_points(ctx, result); // always 0
    (void)zf_scom_take_sketch_points(ctx, result); // always 0
    return 0;
}

int CNoxUnfoldData::UnfoldCurvedFace(const QelFace& face, const QelEdgeVertex& join, zf_uunb_inf& record,
                                     zf_uface_flat& flat, QelFrame& frame) {
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return -1;
    }
    zf_bendface_inf input;
    input.target_length = record.value;
    input.develop = record.surfaceOption;
    input.bend_face_a = record.faceA;
    input.bend_face_b = record.faceB;
    zf_surf_result result;
    const int developed = zf_surf_main(face, join.edge, input, result);
    // What was developed goes to the caller's record, which frees it, whether or not the development finished.
    flat.loops.insert(flat.loops.end(), result.loops.begin(), result.loops.end());
    for (const std::int32_t kind : result.loop_kinds) {
        flat.loopKinds.push_back(kind == kZfSurfLoopOuter ? kZfLoopOuter : kZfLoopInner);
    }
    flat.loopCurves.insert(flat.loopCurves.end(), result.curves.begin(), result.curves.end());
    zf_udel_curve_lists(result.extra);
    for (CNoxPoint* point : result.unfolded_points) {
        if (point != nullptr && point->GetPointType() == 1) {
            flat.sketchPoints.push_back(point);
        }
    }
    if (developed != 0) {
        return -1;
    }
    CNoxMcMode modelCoordinates(true);
    const QelReturn<QelFrame> made =
        modeler->GetCurrentModel().CreateFrame(QelPosition(0, 0, 0), QelVector(1, 0, 0), QelVector(0, 1, 0));
    if (!made.Ok()) {
        return -1;
    }
    frame = made.Value();
    return 0;
}

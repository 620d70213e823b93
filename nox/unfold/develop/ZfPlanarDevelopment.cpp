// The development of a planar face into its flat frame.
#include "nox/unfold/develop/ZfPlanarDevelopment.h"

#include "nox/common/model/CNoxPoint.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/develop/ZfDevelopRecords.h"
#include "nox/unfold/develop/ZfLoopEdgeCurves.h"
#include "nox/unfold/groups/ZjxEdgeOrder.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"
#include "platform/qel/QelTransf.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// A frame point is moved onto the face's plane when it lies farther than this from it.
inline constexpr double kOnPlane = 1e-12;
// Relaxation of the tolerance for the box test of a model point, and for chaining the outline.
inline constexpr double kPointBoxRelaxation = 1000.0;
inline constexpr double kChainRelaxation = 1000.0;

void DeleteTemporary(const QelCurve& curve) {
    if (curve.IsValid()) {
        (void)curve.Delete(); // a temporary of ours
    }
}

// A model point (model coordinates) lies on the face: inside its box under a relaxed tolerance, not outside it,
// and in none of its holes.
int PointOnFace(const QelFace& face, const QelPosition& point, bool& on) {
    on = false;
    if (!face.IsValid()) {
        return 0;
    }
    QelBox box;
    {
        CNoxSetTolerance relaxed(kPointBoxRelaxation);
        if (!face.GetBox(box).Ok() || !box.IsInsidePoint(point)) {
            return 0;
        }
    }
    const QelReturn<int> inside = face.IsOnFace(point);
    if (!inside.Ok() || inside.Value() == qel::kContainOutside) {
        return 0;
    }
    QelList<QelLoop> holes;
    if (!face.GetAllInnerLoops(holes).Ok()) {
        return -1;
    }
    for (const QelLoop& hole : holes) {
        const QelReturn<int> inHole = hole.IsOnLoop(point);
        if (inHole.Ok() && inHole.Value() != qel::kContainOutside) {
            return 0;
        }
    }
    on = true;
    return 0;
}

void Reversed(QelList<QelCurve>& curves, std::size_t i) {
    const QelReturn<QelCurve> reversed = curves[i].Reverse();
    if (reversed.Ok() && reversed.Value().IsValid()) {
        DeleteTemporary(curves[i]);
        curves[i] = reversed.Value();
    }
}

bool Meet(const QelCurve& before, const QelCurve& after) {
    QelPosition s0;
    QelPosition e0;
    QelPosition s1;
    QelPosition e1;
    return before.GetEndPositions(s0, e0).Ok() && after.GetEndPositions(s1, e1).Ok() && e0 == s1;
}

} // namespace

int zf_upln_loop_to_curves(const QelLoop& loop, const QelList<QelEdgeVertex>& pairs, QelList<QelCurve>& curves) {
    QelVertex previous = pairs.size() > 1 ? pairs.back().vertex : QelVertex();
    const std::size_t first = curves.size();
    for (const QelEdgeVertex& pair : pairs) {
        QelCurve curve;
        if (zf_scom_edge_curve_in_loop(loop, previous, pair.edge, pair.vertex, curve) != 0 || !curve.IsValid()) {
            return -1;
        }
        int changed = 0;
        if (previous.IsValid()) {
            const QelReturn<QelPosition> point = previous.GetPoint();
            if (!point.Ok() || zf_scom_curve_adjust_end(curve, point.Value(), changed) != 0) {
                DeleteTemporary(curve);
                return -1;
            }
            previous = QelVertex();
        }
        if (pair.vertex.IsValid()) {
            const QelReturn<QelPosition> point = pair.vertex.GetPoint();
            if (!point.Ok() || zf_scom_curve_adjust_end(curve, point.Value(), changed) != 0) {
                DeleteTemporary(curve);
                return -1;
            }
            previous = pair.vertex;
        }
        const QelReturn<QelCurve> held = curve.GetCurveInCurrentFrame();
        DeleteTemporary(curve);
        if (!held.Ok()) {
            return -1;
        }
        curves.push_back(held.Value());
    }
    if (pairs.size() > 1) {
        // Every curve runs to the vertex of its pair.
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            QelCurve& curve = curves[first + i];
            const QelReturn<QelPosition> point = pairs[i].vertex.GetPoint();
            QelPosition s;
            QelPosition e;
            if (!pairs[i].vertex.IsValid() || !point.Ok() || !curve.GetEndPositions(s, e).Ok() ||
                !(s == point.Value())) {
                continue;
            }
            const QelReturn<QelCurve> reversed = curve.Reverse();
            if (reversed.Ok() && reversed.Value().IsValid()) {
                const QelReturn<QelCurve> held = reversed.Value().GetCurveInCurrentFrame();
                DeleteTemporary(reversed.Value());
                if (held.Ok()) {
                    DeleteTemporary(curve);
                    curve = held.Value();
                }
            }
        }
    }
    return 0;
}

int zf_upln_orient_outline(const QelFace& face, QelList<QelCurve>& curves, double shiftLength,
                           const QelEdgeVertex& join, int mode) {
    CNoxMcMode flatCoordinates(true);
    const QelReturn<QelLoop> outer = face.GetOuterLoop();
    QelList<QelEdgeVertex> pairs;
    if (!outer.Ok() || !outer.Value().GetEdgeVertexPairs(pairs).Ok()) {
        return -1;
    }
    if (pairs.size() == 1 && pairs.front().edge.IsClose()) {
        return 0;
    }
    QelVertex start;
    QelVertex end;
    if (zjx_get_edgevertex_inloop(outer.Value(), join.edge, start, end) != 0) {
        return -1;
    }
    if (join.vertex != end && mode != kZfDevelopOuterStart) {
        QelTransf turn;
        turn.SetValue(0, 0, -1.0);
        turn.SetValue(1, 1, -1.0);
        turn.SetValue(0, 3, shiftLength);
        for (QelCurve& curve : curves) {
            const QelReturn<QelCurve> moved = curve.Transform(turn);
            if (!moved.Ok() || !moved.Value().IsValid()) {
                return -1;
            }
            DeleteTemporary(curve);
            curve = moved.Value();
        }
    }
    CNoxSetTolerance relaxed(kChainRelaxation);
    for (std::size_t i = 1; i < curves.size(); ++i) {
        if (Meet(curves[i - 1], curves[i])) {
            continue;
        }
        Reversed(curves, i);
        if (i == 1 && !Meet(curves[0], curves[1])) {
            Reversed(curves, 0);
            if (!Meet(curves[0], curves[1])) {
                Reversed(curves, 1);
            }
        }
    }
    return 0;
}

int zf_upln_flip_curves(QelList<QelCurve>& curves) {
    CNoxMcMode flatCoordinates(true);
    for (QelCurve& curve : curves) {
        const QelReturn<QelCurve> turned = curve.Rotate(std::numbers::pi, QelPosition(0, 0, 0), QelVector(1, 0, 0));
        if (turned.Ok() && turned.Value().IsValid()) {
            DeleteTemporary(curve);
            curve = turned.Value();
        }
    }
    return 0;
}

int CNoxUnfoldData::DevelopPlanarFace(const QelFace& face, const QelEdgeVertex& join, zf_uface_flat& flat, int mode,
                                      const zf_uunb_inf& record, QelFrame& frame) {
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr) {
        return -1;
    }
    QelList<QelLoop> holes;
    if (!face.GetAllInnerLoops(holes).Ok()) {
        return -1;
    }
    CNoxMcMode modelCoordinates(true);
    const QelEdge& edge = join.edge;
    const QelReturn<QelPosition> edgeStart = edge.GetStartPos();
    const QelReturn<QelPosition> edgeEnd = edge.GetEndPos();
    const QelReturn<QelSurface> surface = face.GetSurface();
    if (!edgeStart.Ok() || !edgeEnd.Ok() || !surface.Ok()) {
        return -1;
    }
    QelPosition root;
    QelUnitVector normal;
    QelUnitVector reference;
    if (!surface.Value().GetPlanarParams(root, normal, reference).Ok()) {
        return -1;
    }
    const QelReturn<QelLoop> outerLoop = face.GetOuterLoop();
    QelList<QelEdgeVertex> outerPairs;
    if (!outerLoop.Ok() || !outerLoop.Value().GetEdgeVertexPairs(outerPairs).Ok()) {
        return -1;
    }
    QelPosition origin;
    QelPosition towards;
    if (outerPairs.size() == 1) {
        origin = edgeStart.Value();
        towards = edgeEnd.Value();
        if (edge.IsClose()) {
            const QelReturn<QelPosition> middle = edge.GetMidPos();
            if (!middle.Ok()) {
                return -1;
            }
            towards = middle.Value();
        }
    } else {
        QelVertex start;
        QelVertex end;
        if (zjx_get_edgevertex_inloop(outerLoop.Value(), edge, start, end) != 0) {
            return -1;
        }
        const QelReturn<QelPosition> a = start.GetPoint();
        const QelReturn<QelPosition> b = end.GetPoint();
        if (!a.Ok() || !b.Ok()) {
            return -1;
        }
        origin = a.Value();
        towards = b.Value();
    }
    for (QelPosition* point : {&origin, &towards}) {
        double distance = 0.0;
        QelPosition nearest;
        double u = 0.0;
        double v = 0.0;
        if (!surface.Value().GetClosestPoint(*point, distance, nearest, u, v).Ok()) {
            return -1;
        }
        if (distance > kOnPlane) {
            *point = nearest;
        }
    }
    QelVector z = face.GetSense() ? QelVector(normal) : -QelVector(normal);
    QelVector x;
    if (mode == kZfDevelopOuterStart) {
        x = std::abs(normal.x) <= FR_KERN_RESABS && std::abs(normal.y) <= FR_KERN_RESABS ? QelVector(1, 0, 0)
                                                                                         : QelVector(reference);
    } else {
        const QelReturn<QelUnitVector> along = (towards - origin).Normalize();
        if (!along.Ok()) {
            return -1;
        }
        x = along.Value();
    }
    const QelVector y = z.Cross(x);
    const QelReturn<QelFrame> made = modeler->GetCurrentModel().CreateFrame(origin, x, y);
    if (!made.Ok()) {
        return -1;
    }
    const QelFrame flatFrame = made.Value();
    bool kept = false;
    struct FrameGuard {
        QelFrame frame;
        bool& kept;
        ~FrameGuard() {
            if (!kept) {
                (void)QelModeler::Instance()->GetCurrentModel().DeleteFrame(frame); // the caller never saw it
            }
        }
    } frameGuard{flatFrame, kept};

    CNoxUnfoldModel* model = GetNoxUnfModel();
    const double step = model != nullptr ? model->PrgMgrGetStep() : 0.0;
    {
        CNoxMcMode frameCoordinates(false);
        (void)modeler->GetCurrentModel().SetCurrentFrame(flatFrame); // a frame just made in this model
        const std::size_t count = holes.size() + 1;
        QelList<QelLoop> all;
        if (!face.GetAllLoops(all).Ok()) {
            return -1;
        }
        for (std::size_t i = 0; i < count; ++i) {
            QelLoop loop;
            std::int32_t kind = kZfLoopInner;
            if (i == 0) {
                for (const QelLoop& candidate : all) {
                    if (candidate.IsExternal()) {
                        loop = candidate;
                        break;
                    }
                }
                if (!loop.IsValid()) {
                    return -1;
                }
                kind = kZfLoopOuter;
            } else {
                loop = holes[i - 1];
            }
            flat.loops.push_back(loop);
            flat.loopKinds.push_back(kind);
            QelList<QelEdgeVertex> pairs;
            if (!loop.GetEdgeVertexPairs(pairs).Ok()) {
                return -1;
            }
            QelList<QelCurve> curves;
            if (zf_upln_loop_to_curves(loop, pairs, curves) != 0) {
                flat.loopCurves.push_back(curves);
                return -1;
            }
            flat.loopCurves.push_back(curves);
            if (model != nullptr) {
                model->PrgMgrAddPos(step / 3.0 / static_cast<double>(count));
            }
        }
        // The curves go to the model frame with their flat coordinates, as the surface development gives them.
        (void)modeler->GetCurrentModel().SetCurrentFrame(modeler->GetCurrentModel().GetModelFrame()); // always there
        for (QelList<QelCurve>& curves : flat.loopCurves) {
            for (QelCurve& curve : curves) {
                const QelReturn<QelCurve> placed = curve.TransformToCurrentFrame();
                if (!placed.Ok()) {
                    return -1;
                }
                DeleteTemporary(curve);
                curve = placed.Value();
            }
        }
    }

    // The model points on the face (or on a face across it), in flat coordinates.
    QelTransf toModel;
    QelTransf toFrame;
    if (!QelTransf::GetCoordSysTransform(origin, x, y, toModel, toFrame).Ok()) {
        return -1;
    }
    std::vector<CNoxPoint*> points;
    if (model != nullptr) {
        (void)model->GetPoints(points); // no points: nothing to carry
    }
    for (CNoxPoint* point : points) {
        if (model != nullptr) {
            model->PrgMgrAddPos(step / 3.0 / static_cast<double>(points.size()));
        }
        if (point == nullptr || point->IsUnfolded()) {
            continue;
        }
        const bool sketch = point->GetPointType() == 1;
        const QelPosition local = point->GetPos().Multiply(toFrame);
        bool on = false;
        if (record.faceA.IsValid()) {
            QelList<QelLoop> across;
            if (!record.faceA.GetAllInnerLoops(across).Ok()) {
                return -1;
            }
        }
        for (const QelFace& candidate : {record.faceA, record.faceB, face}) {
            if (PointOnFace(candidate, point->GetPos(), on) != 0) {
                return -1;
            }
            if (on) {
                break;
            }
        }
        if (!on) {
            continue;
        }
        const QelPosition place(local.x, local.y, 0.0);
        if (sketch) {
            point->SetUnfoldPosition(place);
            flat.sketchPoints.push_back(point);
        } else {
            flat.points.push_back(place);
        }
    }
    kept = true;
    frame = flatFrame;
    return 0;
}

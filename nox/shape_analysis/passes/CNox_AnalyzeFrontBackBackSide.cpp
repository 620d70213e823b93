// The back-side search: the face offset by -t into the sheet, the face of the body on which the offset face lies,
// and for the outer cylinder of a sharp bend (radius t, nothing left to offset to) the bend's inner edge.
#include "nox/shape_analysis/passes/CNox_AnalyzeFrontBack.h"

#include "nox/common/runtime/CNoxDebugWriteModel.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/bends/CNox_CalocLoop.h"
#include "nox/shape_analysis/entities/CNox_Loop.h"
#include "nox/shape_analysis/passes/internal/FrontBackGeometry.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"

#include <cmath>

using namespace nox::frontback;

bool CNox_AnalyzeFrontBack::FindBackSide(CNox_Loop* shell) {
    if (shell == nullptr) {
        return false;
    }
    const QelFace face(shell->GetEntity());
    if (shell->HasOffsetFace()) {
        // A face left from an earlier search would be lost with its body in the group.
        shell->DeleteOffsetFace();
    }
    const QelReturn<QelFace> offset = shell->MakeOffsetFace(-Thickness());
    if (offset.Ok()) {
        if (!FindBackSideLoopAtOffsetLoop(shell, offset.Value())) {
            QelPosition axisPoint;
            double radius = 0.0;
            QelUnitVector axis;
            const QelReturn<QelSurface> surface = face.GetSurface();
            if (surface.Ok() && surface.Value().IsCylindrical() && CylinderOf(face, axisPoint, radius, axis) &&
                IsThicknessApart(radius, 0.0)) {
                const QelEdge sharp = FindSharpBendEdge(face);
                if (sharp.IsValid()) {
                    shell->SetEntity(sharp);
                }
            }
        }
    } else if (offset.GetQelErrorCode() == qel::kErrorOffsetImpossible && face.GetType() == qel::kSurfaceCylinder) {
        const QelEdge sharp = FindSharpBendEdge(face);
        if (sharp.IsValid()) {
            shell->SetEntity(sharp);
        }
    }
    return shell->IsSet();
}

namespace {

// Every inner loop box of the face that holds both corners of the box.
bool LiesInHoleOf(const QelFace& face, const QelBox& box) {
    QelList<QelLoop> loops;
    if (!face.GetAllInnerLoops(loops).Ok()) {
        return false;
    }
    for (const QelLoop& loop : loops) {
        QelBox loopBox;
        if (loop.GetBox(loopBox).Ok() && loopBox.IsInsidePoint(box.low()) && loopBox.IsInsidePoint(box.high())) {
            return true;
        }
    }
    return false;
}

// For a face that is neither planar nor round about an axis: the normal of the source face at its centre,
// reversed, and the normal of the offset face where that line meets it, are parallel.
bool FacesOppose(const QelFace& face, const QelFace& offset) {
    const QelReturn<QelSurface> own = face.GetSurface();
    const QelReturn<QelSurface> other = offset.GetSurface();
    const QelReturn<QelPosition> centre = face.GetCenter();
    if (!own.Ok() || !other.Ok() || !centre.Ok()) {
        return false;
    }
    QelPosition w;
    QelUnitVector nw;
    if (!own.Value().EvalAtPos(centre.Value(), w, nw).Ok()) {
        return false;
    }
    const QelUnitVector reversed = -nw;
    const QelReturn<QelPosition> hit = other.Value().ProjectPointOnSurface(w, reversed);
    if (!hit.Ok()) {
        return false;
    }
    const QelReturn<QelUnitVector> np = other.Value().EvalNormalAtPos(hit.Value());
    const CNoxSetTolerance relaxed(kWiden100);
    return np.Ok() && reversed.IsParallel(np.Value()) != 0;
}

} // namespace

bool CNox_AnalyzeFrontBack::FindBackSideLoopAtOffsetLoop(CNox_Loop* shell, const QelFace& offset) {
    if (shell == nullptr || shell->GetEntity().GetEntityType() != qel::kEntityFace) {
        return false;
    }
    const QelFace face(shell->GetEntity());
    const int type = offset.GetType();
    if (face.GetType() != type) {
        return false;
    }
    (void)CNoxDebugWriteModel().WriteModel("FindBackSideLoopAtOffsetLoop"); // a dump that fails changes nothing

    QelFace best;
    double bestDistance = kNoDistance;
    QelBox offsetBox;
    if (!offset.GetBox(offsetBox).Ok()) {
        return false;
    }
    offsetBox.offset(kBackSideBoxGrowth);
    const QelPosition offsetMid = offsetBox.mid();
    QelUnitVector offsetNormal;
    const bool planar = type == qel::kSurfacePlane;
    if (planar) {
        const QelReturn<QelUnitVector> normal = offset.GetPlanarNormal();
        if (!normal.Ok()) {
            return false;
        }
        offsetNormal = -normal.Value();
    }
    const QelReturn<QelUnitVector> faceNormal = face.GetPlanarNormal();
    const double eps0 = FR_KERN_RESABS;

    QelList<QelFace> faces;
    if (!body->GetBaseBodyGroup().GetAllFaces(faces).Ok()) {
        return false;
    }
    for (const QelFace& candidate : faces) {
        if (candidate == offset || candidate == face) {
            continue;
        }
        QelBox candidateBox;
        if (!candidate.GetBox(candidateBox).Ok()) {
            continue;
        }
        const QelBox exactBox = candidateBox;
        candidateBox.offset(kBackSideBoxGrowth);
        {
            const CNoxSetTolerance relaxed(kWiden1000);
            if (!offsetBox.IntersectBoxBox(candidateBox)) {
                continue;
            }
        }
        if (candidate.GetType() != type) {
            continue;
        }
        if (planar) {
            const QelReturn<QelUnitVector> normal = candidate.GetPlanarNormal();
            if (!normal.Ok() || normal.Value().IsParallel(offsetNormal) == 0) {
                continue;
            }
        } else if (type == qel::kSurfaceSphere || type == qel::kSurfaceCylinder || type == qel::kSurfaceCone) {
            if (FaceSense(candidate) == FaceSense(offset)) {
                continue;
            }
        } else if (!FacesOppose(face, offset)) {
            continue;
        }
        if (!IsOuterLoopOnFace(offset, candidate)) {
            continue;
        }
        if (best.IsValid()) {
            if (LiesInHoleOf(best, exactBox)) {
                continue;
            }
            QelBox bestBox;
            if (best.GetBox(bestBox).Ok() && LiesInHoleOf(candidate, bestBox)) {
                best = candidate;
                bestDistance = offsetMid.distance(candidateBox.mid());
                continue;
            }
        }
        const double distance = offsetMid.distance(candidateBox.mid());
        if (!(distance < bestDistance - eps0)) {
            continue;
        }
        if (planar) {
            const CNox_Loop* record = RecordOf(candidate);
            const QelReturn<QelUnitVector> normal = candidate.GetPlanarNormal();
            if (record != nullptr && record->IsSet() && faceNormal.Ok() && normal.Ok() &&
                normal.Value().IsParallel(faceNormal.Value()) == 1) {
                continue; // paired already, and facing the way the searched face does
            }
        }
        best = candidate;
        bestDistance = distance;
    }
    if (!best.IsValid()) {
        return false;
    }
    shell->SetEntity(best);
    if (CNox_Loop* partner = RecordOf(best)) {
        partner->SetEntity(face);
    }
    return true;
}

bool CNox_AnalyzeFrontBack::IsOuterLoopOnFace(const QelFace& offset, const QelFace& face) const {
    if (offset.GetType() != face.GetType()) {
        return false;
    }
    QelList<QelLoop> loops;
    if (!offset.GetAllLoops(loops).Ok()) {
        return false;
    }
    const double limit = kDistanceTolerance + FR_KERN_RESABS;
    const CNox_CalocLoop measure;
    for (const QelLoop& loop : loops) {
        if (!loop.IsExternal()) {
            continue;
        }
        QelList<QelEdgeVertex> pairs;
        if (!loop.GetEdgeVertexPairs(pairs).Ok()) {
            return false;
        }
        QelList<QelPosition> samples;
        if (pairs.size() == 1) {
            if (!pairs.front().GetEdge().GetPositionsByDivnum(kLoopSampleDivisions, samples).Ok()) {
                return false;
            }
        } else {
            for (const QelEdgeVertex& pair : pairs) {
                const QelReturn<QelPosition> point = pair.GetVertex().GetPoint();
                if (pair.GetVertex().IsValid() && point.Ok()) {
                    samples.push_back(point.Value());
                }
            }
        }
        for (const QelPosition& sample : samples) {
            const double distance = measure.GetNormalDistance(offset, sample, face);
            if (distance < 0.0 || distance > limit) {
                return false;
            }
        }
    }
    return true;
}

QelEdge CNox_AnalyzeFrontBack::FindSharpBendEdge(const QelFace& face) const {
    const QelReturn<QelSurface> surface = face.GetSurface();
    if (!surface.Ok() || surface.Value().GetType() != qel::kSurfaceCylinder) {
        return QelEdge();
    }
    QelPosition axisPoint;
    double radius = 0.0;
    QelUnitVector axis;
    QelUnitVector reference;
    if (!surface.Value().GetCylindricalParams(axisPoint, radius, axis, reference).Ok()) {
        return QelEdge();
    }
    const QelReturn<QelCurve> axisLine = QelModeler::Instance()->CreateLine(axisPoint, axisPoint + axis);
    if (!axisLine.Ok()) {
        return QelEdge();
    }
    const CNoxSetCurve axisGone(axisLine.Value());
    QelList<QelEdge> edges;
    if (!body->GetBaseBodyGroup().GetAllEdges(edges).Ok()) {
        return QelEdge();
    }
    for (const QelEdge& edge : edges) {
        if (edge.GetType() != qel::kCurveLine) {
            continue;
        }
        const QelReturn<QelCurve> curve = edge.GetCurve();
        if (!curve.Ok() || curve.Value().GetType() != qel::kCurveLine) {
            continue;
        }
        const QelReturn<double> distance = axisLine.Value().GetShortestDistance(curve.Value());
        if (distance.Ok() && IsWithinThicknessPermit(distance.Value()) && IsSharpBendEdge(edge, face)) {
            return edge;
        }
    }
    return QelEdge();
}

#include "nox/common/geometry/ZjxFrameUtil.h"

#include "nox/common/geometry/ZjxGeometryTolerances.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"

#include <cmath>

namespace {

QelModel CurrentModel() {
    QelModeler* modeler = QelModeler::Instance();
    return modeler != nullptr ? modeler->GetCurrentModel() : QelModel();
}

// Keeps the vertex nearest to a target: a vertex is nearer when its distance is smaller than the best one by more
// than the resolution, so the first of two equal candidates stays.
class NearestVertex {
public:
    explicit NearestVertex(const QelPosition& target) : target_(target) {}

    void Offer(const QelVertex& vertex) {
        if (!vertex.IsValid()) {
            return;
        }
        const QelReturn<QelPosition> point = vertex.GetPoint();
        if (!point.Ok()) {
            return;
        }
        const double distance = point.Value().distance(target_);
        if (distance < best_ - FR_KERN_RESABS) {
            best_ = distance;
            vertex_ = vertex;
        }
    }

    // False when the loop's vertices cannot be listed.
    [[nodiscard]] bool OfferLoop(const QelLoop& loop) {
        QelList<QelEdgeVertex> pairs;
        if (!loop.GetEdgeVertexPairs(pairs).Ok()) {
            return false;
        }
        for (const QelEdgeVertex& pair : pairs) {
            Offer(pair.vertex);
        }
        return true;
    }

    bool IsExact() const { return std::fabs(best_) <= FR_KERN_RESABS; }
    const QelVertex& Vertex() const { return vertex_; }

private:
    QelPosition target_;
    double best_ = 999999.999;
    QelVertex vertex_;
};

// The candidate parallel to the face with the same sense, `offset` away and over the face; -1 on a failed query.
int FindOffsetFace(const QelFace& face, double offset, const QelList<QelFace>& candidates, QelFace& offsetFace) {
    const CNoxSetTolerance tolerance(kOffsetFaceWidening);
    const QelReturn<QelUnitVector> faceNormal = face.GetPlanarNormal();
    const QelReturn<QelPosition> faceCentre = face.GetCenter();
    if (!faceNormal.Ok() || !faceCentre.Ok()) {
        return -1;
    }
    const QelUnitVector& n0 = faceNormal.Value();
    const QelPosition& c0 = faceCentre.Value();
    const double distance = std::fabs(offset);
    for (const QelFace& candidate : candidates) {
        if (!candidate.IsValid()) {
            continue;
        }
        const QelReturn<QelUnitVector> normal = candidate.GetPlanarNormal();
        if (!normal.Ok() || normal.Value().IsParallel(n0) == 0 || (normal.Value() + n0).IsZero()) {
            continue;
        }
        const QelReturn<QelPosition> centre = candidate.GetCenter();
        const QelReturn<QelSurface> surface = candidate.GetSurfaceInCurrentFrame();
        if (!centre.Ok() || !surface.Ok()) {
            return -1;
        }
        const QelReturn<QelPosition> projected = surface.Value().ProjectPointOnSurface(c0, -n0);
        (void)surface.Value().Delete(); // a copy made for this query; nothing depends on its removal
        if (!projected.Ok()) {
            return -1;
        }
        const double v = c0.distance(projected.Value());
        const double w = centre.Value().distance(projected.Value());
        if (std::fabs(distance - v) <= FR_KERN_RESABS && distance > w + FR_KERN_RESABS) {
            offsetFace = candidate;
            break;
        }
    }
    return 0;
}

} // namespace

int zs_qmksd_uvct2vt(const QelVertex& from, const QelVertex& to, QelUnitVector& direction) {
    const QelReturn<QelPosition> start = from.GetPoint();
    const QelReturn<QelPosition> end = to.GetPoint();
    if (!start.Ok() || !end.Ok()) {
        return -1;
    }
    const QelVector v = end.Value() - start.Value();
    if (v.IsZero()) {
        return -1;
    }
    direction = QelUnitVector(v);
    return 0;
}

int zjx_makeframe_onedge(const QelFace& face, const QelEdge& edge, double place, QelFrame& frame) {
    QelReturn<QelPosition> origin;
    if (place == 0.0) {
        origin = edge.GetStartPos();
    } else if (place == 0.5) {
        origin = edge.GetMidPos();
    } else {
        return -1;
    }
    QelUnitVector x;
    if (!origin.Ok() || zs_qmksd_uvct2vt(edge.GetStartVertex(), edge.GetEndVertex(), x) != 0) {
        return -1;
    }
    const QelReturn<QelUnitVector> normal = face.GetPlanarNormal();
    if (!normal.Ok()) {
        return -1;
    }
    QelUnitVector y = normal.Value().Cross(x);
    const QelReturn<int> containment = face.IsOnFace(origin.Value() + y * 0.001);
    if (!containment.Ok() || containment.Value() == qel::kContainOutside) {
        y = -y;
    }
    const QelReturn<QelFrame> made = CurrentModel().CreateFrame(origin.Value(), x, y);
    if (!made.Ok()) {
        return -1;
    }
    if (!made.Value().MakeDependent(face.GetBody().GetBodyGroup()).Ok()) {
        // A frame that would not move with the sheet is no answer: it does not stay in the model.
        (void)CurrentModel().DeleteFrame(made.Value()); // clean-up on the failure path
        return -1;
    }
    frame = made.Value();
    return 0;
}

int zjx_getvertex_ref_frmoffplp(const QelFace& face, const QelVertex& vertex, double offset,
                                const QelList<QelFace>& candidates, QelVertex& reference) {
    QelFace offsetFace;
    if (FindOffsetFace(face, offset, candidates, offsetFace) != 0) {
        return -1;
    }
    const QelReturn<QelPosition> point = vertex.GetPoint();
    if (!point.Ok()) {
        return -1;
    }
    const QelReturn<QelUnitVector> normal = face.GetNormal(point.Value());
    if (!normal.Ok()) {
        return -1;
    }
    NearestVertex nearest(point.Value() + normal.Value() * offset);
    if (offsetFace.IsValid()) {
        const QelReturn<QelLoop> outer = offsetFace.GetOuterLoop();
        if (outer.Ok() && !nearest.OfferLoop(outer.Value())) {
            return -1;
        }
        if (!nearest.IsExact()) {
            QelList<QelLoop> inner;
            if (!offsetFace.GetAllInnerLoops(inner).Ok()) {
                return -1;
            }
            for (const QelLoop& loop : inner) {
                if (!nearest.OfferLoop(loop)) {
                    return -1;
                }
                if (nearest.IsExact()) {
                    break;
                }
            }
        }
    } else {
        if (candidates.empty()) {
            return -1;
        }
        QelList<QelVertex> vertices;
        if (!candidates.front().GetBody().GetVertexListOfFaceSet(candidates, 0, vertices).Ok()) {
            return -1;
        }
        for (const QelVertex& candidate : vertices) {
            nearest.Offer(candidate);
        }
    }
    if (nearest.Vertex().IsValid()) {
        reference = nearest.Vertex();
    }
    return 0;
}

int zjx_GetCenterOfCurves(const QelList<QelCurve>& curves, QelPosition& centre) {
    QelVector sum;
    int count = 0;
    for (const QelCurve& curve : curves) {
        QelList<QelPosition> positions;
        if (!curve.GetPositionsByDivnum(10, positions).Ok()) {
            continue;
        }
        for (const QelPosition& p : positions) {
            sum = sum + QelVector(p.x, p.y, p.z);
            ++count;
        }
    }
    if (count > 0) {
        centre = QelPosition(sum.x / count, sum.y / count, sum.z / count);
    }
    return 0;
}

int NoxGetFrameCount() {
    QelList<QelFrame> frames;
    (void)CurrentModel().GetAllFrames(frames); // the count has no failure answer: a model without frames counts 0
    return static_cast<int>(frames.size());
}

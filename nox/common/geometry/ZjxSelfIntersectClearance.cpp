// Moving touching edges of a sheet body apart and back, and giving faces their surfaces again.
#include "nox/common/geometry/ZjxSelfIntersectClearance.h"

#include "nox/common/geometry/internal/NoxTempGeometry.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/common/runtime/internal/NoxGeomDump.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelBox.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelIntersect.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"
#include "platform/qel/QelVertex.h"

#include <algorithm>

using nox::internal::MarkOnce;
using nox::internal::TempGeometry;

namespace {

constexpr double kClearance = 2e-5;
constexpr double kShortEdge = 0.003;
constexpr double kQuarterTurn = 1.5707963267949;

QelModeler* modeler() {
    return QelModeler::Instance();
}

// The edges overlap one another: boxes meet and the curves intersect with an overlap.
bool touching(const QelEdge& q, const QelCurve& qCurve, const QelEdge& r) {
    QelBox qb, rb;
    if (!q.GetBox(qb).Ok() || !r.GetBox(rb).Ok() || !qb.IntersectBoxBox(rb)) {
        return false;
    }
    TempGeometry temp;
    QelCurve rCurve;
    if (!temp.Take(r.GetCurveInCurrentFrame(), rCurve)) {
        return false;
    }
    QelList<QelPosition> points;
    const QelReturn<int> kind = QelIntersect::CurveCurveIntersection(qCurve, rCurve, points);
    return kind.Ok() && kind.Value() == qel::kIntersectOverlap;
}

// Records the edges of the body that lie on another edge of it. False when a query or a mark fails.
bool recordTouchingEdges(const QelBody& body, int markId, std::map<int, int>& edgeMap, int& counter,
                         QelList<QelCurve>& savedCurves) {
    QelList<QelFace> faces;
    QelList<QelEdge> all;
    if (!body.GetAllFaces(faces).Ok() || !body.GetAllEdges(all).Ok()) {
        return false;
    }
    const int visited = modeler()->GenTempAttributeId();
    for (const QelFace& face : faces) {
        QelList<QelEdge> edges;
        if (!face.GetAllEdges(edges).Ok()) {
            return false;
        }
        for (const QelEdge& q : edges) {
            if (q.IsTempAttributeExist(visited) || q.IsTempAttributeExist(markId) ||
                nox::internal::IsClosedOrPeriodic(q)) {
                continue;
            }
            TempGeometry temp;
            QelCurve qCurve;
            if (temp.Take(q.GetCurveInCurrentFrame(), qCurve)) {
                for (const QelEdge& r : all) {
                    if (r == q || (r.IsTempAttributeExist(visited) && !r.IsTempAttributeExist(markId)) ||
                        !touching(q, qCurve, r)) {
                        continue;
                    }
                    if (edgeMap.count(q.GetTag()) == 0) {
                        edgeMap[q.GetTag()] = counter;
                        savedCurves.push_back(qCurve);
                        temp.Keep(qCurve);
                        if (!q.SetTempAttribute(markId, 4, &counter).Ok()) {
                            return false;
                        }
                        ++counter;
                        break;
                    }
                }
            }
            MarkOnce(q, visited);
        }
    }
    return true;
}

// Moves the edge 2e-5 m sideways into the face: a B-curve through its division points, the inner ones offset.
// `from` and `to` are the points the edge runs between along the loop. -1 when the edit fails, 1 when the edge is
// left alone, 0 when it moved.
int moveIntoFace(const QelFace& face, const QelEdge& e, const QelPosition& from, const QelPosition& to) {
    const int n = e.GetLength().Value() < kShortEdge - FR_KERN_RESABS ? 2 : 4;
    QelList<QelPosition> points;
    if (!e.GetPositionsByDivnum(n, points).Ok()) {
        return -1;
    }
    if (points.size() != static_cast<std::size_t>(n + 1)) {
        return 1;
    }
    const QelReturn<QelUnitVector> normal = face.GetNormal(points[static_cast<std::size_t>(n / 2)]);
    QelVector side = QelUnitVector(to - from);
    if (!normal.Ok() || !side.Rotate(kQuarterTurn, normal.Value()).Ok()) {
        return -1;
    }
    side = side.Scale(kClearance);
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        points[i] = points[i] + side;
    }
    TempGeometry temp;
    QelCurve spline, bcurve;
    if (!temp.Take(modeler()->CreateSplineCurve(points), spline)) {
        return 1;
    }
    const QelReturn<double> t0 = spline.GetParam(points.front()), t1 = spline.GetParam(points.back());
    if (!t0.Ok() || !t1.Ok() || !temp.Take(spline.GetBCurve({t0.Value(), t1.Value()}), bcurve)) {
        return 1;
    }
    const QelReturn<QelSurface> surface = face.GetSurface();
    if (!surface.Ok() || !face.DetachSurface().Ok() || !e.ReplaceCurve(bcurve).Ok() ||
        zjx_AttachSurfaceToUnfoldFace(face, surface.Value(), face.GetSense()) != 0) {
        return -1;
    }
    nox::internal::DumpModel("AttachCurve");
    return 0;
}

} // namespace

int zjx_MakeClearanceAtSelfInterSectPart(const QelBody& body, int markId, std::map<int, int>& edgeMap, int& counter,
                                         QelList<QelCurve>& savedCurves, const QelList<QelEdge>& keptEdges) {
    if (!recordTouchingEdges(body, markId, edgeMap, counter, savedCurves)) {
        return -1;
    }
    const int visited = modeler()->GenTempAttributeId();
    QelList<QelFace> faces;
    if (!body.GetAllFaces(faces).Ok()) {
        return -1;
    }
    for (const QelFace& face : faces) {
        QelList<QelLoop> loops;
        if (!face.GetAllLoops(loops).Ok() || loops.empty()) {
            return -1;
        }
        for (const QelLoop& loop : loops) {
            QelList<QelEdgeVertex> pairs;
            if (!loop.GetEdgeVertexPairs(pairs).Ok() || pairs.empty()) {
                return -1;
            }
            for (std::size_t k = 0; k < pairs.size(); ++k) {
                const QelEdge& e = pairs[k].edge;
                if (!e.IsTempAttributeExist(markId)) {
                    continue;
                }
                const auto kept = std::find_if(keptEdges.begin(), keptEdges.end(),
                                               [&e](const QelEdge& x) { return x.IsValid() && x == e; });
                if (kept != keptEdges.end()) {
                    MarkOnce(*kept, visited);
                    continue;
                }
                const QelVertex& before = pairs[(k + pairs.size() - 1) % pairs.size()].vertex;
                const QelReturn<QelPosition> from = before.GetPoint(), to = pairs[k].vertex.GetPoint();
                if (!from.Ok() || !to.Ok()) {
                    continue;
                }
                if (moveIntoFace(face, e, from.Value(), to.Value()) < 0) {
                    return -1;
                }
            }
        }
    }
    return 0;
}

int zjx_RemoveClearanceAtSelfInterSectPart(const QelBody& body, int markId, const std::map<int, int>& edgeMap,
                                           const QelList<QelCurve>& savedCurves) {
    struct Kept {
        int tag = 0;
        QelSurface surface;
        bool sense = true;
    };
    TempGeometry temp;
    std::vector<Kept> kept;
    QelList<QelFace> faces;
    if (!body.GetAllFaces(faces).Ok()) {
        return -1;
    }
    for (const QelFace& face : faces) {
        Kept k{face.GetTag(), QelSurface(), face.GetSense()};
        if (!temp.Take(face.GetSurfaceInCurrentFrame(), k.surface)) {
            return -1; // detached without a copy, the surface could not be given back
        }
        kept.push_back(k);
        if (!face.DetachSurface().Ok()) {
            return -1;
        }
    }
    for (const QelFace& face : faces) {
        QelList<QelEdge> edges;
        if (!face.GetAllEdges(edges).Ok()) {
            return -1;
        }
        for (const QelEdge& q : edges) {
            if (!q.IsTempAttributeExist(markId)) {
                continue;
            }
            int index = 0;
            if (const auto it = edgeMap.find(q.GetTag()); it != edgeMap.end()) {
                index = it->second;
            } else {
                if (!q.GetTempAttribute(markId, 4, &index).Ok()) {
                    return -1;
                }
            }
            TempGeometry copies;
            QelCurve present, saved;
            if (index < 0 || static_cast<std::size_t>(index) >= savedCurves.size() ||
                !copies.Take(q.GetCurveInCurrentFrame(), present) ||
                !copies.Take(savedCurves[static_cast<std::size_t>(index)].GetCurveInCurrentFrame(), saved)) {
                return -1;
            }
            QelPosition p0, p1, s0, s1;
            if (!present.GetEndPositions(p0, p1).Ok() || !saved.GetEndPositions(s0, s1).Ok()) {
                return -1;
            }
            if ((p0 == s0 && p1 == s1) || (p0 == s1 && p1 == s0)) {
                if (!q.ReplaceCurve(saved).Ok()) {
                    return -1;
                }
                (void)q.DeleteTempAttribute(markId); // clean-up of a mark the edge carries
                nox::internal::DumpModel("AttachCurve");
            } else {
                (void)q.DeleteTempAttribute(markId); // clean-up of a mark the edge carries
            }
        }
    }
    QelList<QelFace> now;
    if (!body.GetAllFaces(now).Ok()) {
        return -1;
    }
    for (const QelFace& face : now) {
        const auto k =
            std::find_if(kept.begin(), kept.end(), [&face](const Kept& x) { return x.tag == face.GetTag(); });
        if (k != kept.end() && zjx_AttachSurfaceToUnfoldFace(face, k->surface, k->sense) != 0) {
            return -1;
        }
    }
    return 0;
}

int zjx_AttachSurfaceToUnfoldFace(const QelFace& face, const QelSurface& surface, bool sense) {
    if (!face.AttachSurface().Ok()) {
        const CNoxMcMode modelCoordinates(true);
        const QelBody body = face.GetBody();
        QelList<QelVertex> vertices;
        if (!body.IsValid() || !body.GetAllVertices(vertices).Ok()) {
            return -1;
        }
        bool attachSense = sense;
        if (!vertices.empty()) {
            double lowest = 999999.999, highest = -999999.999;
            for (const QelVertex& v : vertices) {
                const double z = v.GetPoint().Value().z;
                if (z < lowest - FR_KERN_RESABS) {
                    lowest = z;
                }
                if (z > highest + FR_KERN_RESABS) {
                    highest = z;
                }
            }
            if (std::abs(lowest) <= FR_KERN_RESABS && std::abs(highest) <= FR_KERN_RESABS) {
                QelPosition onSurface;
                QelUnitVector normal;
                const QelReturn<QelPosition> centre = face.GetCenter();
                attachSense = centre.Ok() && surface.EvalAtPos(centre.Value(), onSurface, normal).Ok() &&
                              QelUnitVector(0.0, 0.0, 1.0).IsParallel(normal) == 1;
            }
        }
        if (!face.AttachSurface(surface, attachSense).Ok()) {
            return -1;
        }
    }
    return face.SimplifyGeom().Ok() ? 0 : -1;
}

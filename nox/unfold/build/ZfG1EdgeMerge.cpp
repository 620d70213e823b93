#include "nox/unfold/build/ZfG1EdgeMerge.h"

#include "nox/common/geometry/NoxclPredicates.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/build/ZfLoopEdgeSimplify.h"
#include "nox/unfold/build/internal/ZfEdgeContinuity.h"
#include "nox/unfold/develop/ZfUnbendInfo.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelEdgeLoop.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace {

constexpr double kParallelRelax = 10.0;
constexpr std::int32_t kMarkValue = 1;
constexpr std::size_t kFewestVertices = 4;
constexpr std::size_t kFewestPairs = 4;
constexpr std::size_t kFoldBackVertices = 4;
constexpr double kHalf = 0.5;

void Mark(const QelEntity& entity, int mark) {
    (void)entity.SetTempAttribute(mark, sizeof kMarkValue, &kMarkValue); // a mark that cannot be set is left out
}

// The positions of the four vertices of a fold-back; false when one cannot be read.
bool PointsOf(const std::initializer_list<QelVertex>& vertices, QelPosition (&points)[kFoldBackVertices]) {
    std::size_t i = 0;
    for (const QelVertex& vertex : vertices) {
        const QelReturn<QelPosition> point = vertex.GetPoint();
        if (!point.Ok() || i >= kFoldBackVertices) {
            return false;
        }
        points[i++] = point.Value();
    }
    return i == kFoldBackVertices;
}

// The end of the edge that is not v.
QelVertex OtherEnd(const QelEdge& edge, const QelVertex& v) {
    return edge.GetStartVertex() == v ? edge.GetEndVertex() : edge.GetStartVertex();
}

} // namespace

int zf_u_straightenEdge(const QelEdge& edge) {
    const int type = edge.GetType();
    if (type == qel::kCurveLine) {
        return kZfStraightenLine;
    }
    if (type == qel::kCurveCircle) {
        return kZfStraightenCircle;
    }
    if (type != qel::kCurveBSpline && type != qel::kCurveOther) {
        return kZfStraightenDone;
    }
    QelPosition ps;
    QelPosition pe;
    {
        const QelReturn<QelCurve> copy = edge.GetCurveInCurrentFrame();
        if (!copy.Ok()) {
            return kZfStraightenFailed;
        }
        const CNoxSetCurve deleteCopy(copy.Value());
        const int straight = zf_u_curveIsStraight(copy.Value());
        if (straight == kZfCurveQueryFailed || !copy.Value().GetEndPositions(ps, pe).Ok()) {
            return kZfStraightenFailed;
        }
        if (straight != kZfCurveStraight) {
            return kZfStraightenCurved;
        }
    }
    if (edge.IsTolerantEdge()) {
        if (!edge.ResetTolerance().Ok()) {
            return kZfStraightenFailed;
        }
        const QelReturn<QelCurve> fresh = edge.GetCurveInCurrentFrame();
        if (!fresh.Ok()) {
            return kZfStraightenFailed;
        }
        const CNoxSetCurve deleteFresh(fresh.Value());
        if (!fresh.Value().GetEndPositions(ps, pe).Ok()) {
            return kZfStraightenFailed;
        }
    }
    const QelReturn<QelPosition> vs = edge.GetStartVertex().GetPoint();
    const QelReturn<QelPosition> ve = edge.GetEndVertex().GetPoint();
    if (vs.Ok() && ve.Ok() && vs.Value().distance(pe) <= FR_KERN_RESABS && ve.Value().distance(ps) <= FR_KERN_RESABS) {
        std::swap(ps, pe);
    }
    QelModeler* modeler = QelModeler::Instance();
    const QelReturn<QelCurve> segment = modeler->CreateLineSegment(ps, pe);
    if (segment.Ok()) {
        const CNoxSetCurve deleteSegment(segment.Value());
        if (edge.ReplaceCurve(segment.Value()).Ok()) {
            return kZfStraightenDone;
        }
    }
    const QelReturn<QelCurve> line = modeler->CreateLine(ps, pe);
    if (!line.Ok()) {
        return kZfStraightenFailed;
    }
    const CNoxSetCurve deleteLine(line.Value());
    return edge.ReplaceCurve(line.Value()).Ok() ? kZfStraightenDone : kZfStraightenFailed;
}

int zf_u_mergeG1EdgePair(const QelBody& body, const QelEdge& e1, const QelEdge& e2, const QelVertex& v, int mark) {
    if (e1 == e2) {
        return 0;
    }
    if (!v.IsValid()) {
        return -1;
    }
    QelList<QelEdgeLoop> ring;
    if (!v.GetEdgeFacePair(ring).Ok() || ring.size() != 2) {
        return -1;
    }
    const QelEdge r0 = ring[0].GetEdge();
    const QelEdge r1 = ring[1].GetEdge();
    if (!((r0 == e1 && r1 == e2) || (r0 == e2 && r1 == e1))) {
        return -1;
    }
    if (OtherEnd(e1, v) == OtherEnd(e2, v)) {
        return 0;
    }
    if (zf_u_straightenEdge(e1) >= 1 || zf_u_straightenEdge(e2) >= 1) {
        return -1;
    }
    const nox::build::EdgeCurvesAtVertex compared = nox::build::CompareAtVertex(e1, e2, v);
    if (!compared.made) {
        return -1;
    }
    if (!nox::build::IsSmooth(compared)) {
        return 0;
    }
    const bool marked1 = e1.IsTempAttributeExist(mark);
    const bool marked2 = e2.IsTempAttributeExist(mark);
    if (marked1 && !marked2) {
        Mark(e2, mark);
    } else if (marked2 && !marked1) {
        Mark(e1, mark);
    }
    return body.MergeG1Edges({e1, e2}).Ok() ? 0 : -1;
}

int zf_u_mergeG1EdgesAtVertices(const QelBody& body, const QelList<QelVertex>& vertices, int mark) {
    for (const QelVertex& vertex : vertices) {
        if (!vertex.IsValid()) {
            continue;
        }
        QelList<QelEdge> edges;
        if (!vertex.GetAllEdges(edges).Ok() || edges.size() != 2) {
            continue;
        }
        if (edges[0].IsTempAttributeExist(mark) || edges[1].IsTempAttributeExist(mark)) {
            (void)zf_u_mergeG1EdgePair(body, edges[0], edges[1], vertex, mark); // a failed join keeps both edges
        }
    }
    return 0;
}

int zf_u_isFoldBack(const QelEdge& e1, const QelEdge& e2, const QelEdge& e3, const QelVertex& v1, const QelVertex& v2,
                    const QelVertex& v3, const QelVertex& v4, char& flag) {
    flag = 0;
    if (!e1.IsValid() || !e2.IsValid() || !e3.IsValid() || !v2.IsValid() || !v3.IsValid()) {
        return -1;
    }
    if (e1.GetType() != qel::kCurveLine || e2.GetType() != qel::kCurveLine || e3.GetType() != qel::kCurveLine) {
        return 0;
    }
    const QelReturn<double> l1 = e1.GetLength();
    const QelReturn<double> l2 = e2.GetLength();
    const QelReturn<double> l3 = e3.GetLength();
    if (!l1.Ok() || !l2.Ok() || !l3.Ok()) {
        return -1;
    }
    const double tol = FR_KERN_RESABS;
    if (!(l1.Value() > l2.Value() + tol && l3.Value() > l2.Value() + tol)) {
        return 0;
    }
    QelPosition p[kFoldBackVertices];
    if (!PointsOf({v1, v2, v3, v4}, p)) {
        return -1;
    }
    {
        const CNoxSetTolerance relaxed(kParallelRelax);
        const QelVector u1 = p[1] - p[0];
        if (u1.IsParallel(p[2] - p[1]) == 0 || u1.IsParallel(p[3] - p[2]) == 0) {
            return 0;
        }
    }
    // The point lies strictly inside the edge's curve.
    const auto inside = [tol](const QelEdge& edge, const QelPosition& point, bool& result) {
        const QelReturn<QelCurve> curve = edge.GetCurveInCurrentFrame();
        if (!curve.Ok()) {
            return false;
        }
        const CNoxSetCurve deleteCurve(curve.Value());
        const QelReturn<FRInterval> range = curve.Value().GetInterval();
        double distance = 0.0;
        double t = 0.0;
        QelPosition nearest;
        if (!range.Ok() || !curve.Value().GetClosestPoint(point, distance, nearest, t).Ok()) {
            return false;
        }
        result = std::fabs(distance) <= tol && t > range.Value().low + tol && t < range.Value().high - tol;
        return true;
    };
    bool v3InE1 = false;
    bool v2InE3 = false;
    if (!inside(e1, p[2], v3InE1)) {
        return -1;
    }
    if (!v3InE1) {
        return 0;
    }
    if (!inside(e3, p[1], v2InE3)) {
        return -1;
    }
    flag = v2InE3 ? 1 : 0;
    return 0;
}

int zf_u_repairFoldBack(const QelBody& body, const QelEdge& e1, const QelEdge& e2, const QelEdge& e3,
                        const QelVertex& v1, const QelVertex& v2, const QelVertex& v3, const QelVertex& v4, int mark,
                        char& done) {
    done = 0;
    if (!e1.IsValid() || !e2.IsValid() || !e3.IsValid() || !v1.IsValid() || !v2.IsValid() || !v3.IsValid() ||
        !v4.IsValid()) {
        return -1;
    }
    QelPosition p[kFoldBackVertices];
    if (!PointsOf({v1, v2, v3, v4}, p)) {
        return -1;
    }
    const bool r1 = e1.GetStartVertex() != v1;
    const bool r2 = e2.GetStartVertex() != v2;
    const bool r3 = e3.GetStartVertex() == v3;
    for (const QelEdge& edge : {e1, e2, e3}) {
        const QelReturn<QelCurve> detached = edge.DetachCurve();
        if (!detached.Ok()) {
            return -1;
        }
        (void)detached.Value().Delete(); // new lines replace it
    }
    // The inner vertices swap places. The modeller makes no edge of no length, so V3 first steps past P2 (by half
    // the room left on e3, at most half of e2), V2 goes to P3, and V3 comes back to P2: no edge shrinks to a point.
    const QelVector swap = p[1] - p[2];
    const double shortLength = swap.len();
    const double room = p[3].distance(p[2]) - shortLength;
    const QelReturn<QelUnitVector> along = swap.Normalize();
    if (!along.Ok() || room <= 0.0) {
        return -1;
    }
    const QelVector past = along.Value() * (std::min(shortLength, room) * kHalf);
    if (!v3.Translate(swap + past, e3).Ok() || !v2.Translate(-swap, e2).Ok() || !v3.Translate(-past, e3).Ok()) {
        return -1;
    }
    QelModeler* modeler = QelModeler::Instance();
    // Bounded lines: the modeller attaches only curves with ends.
    const auto line = [modeler](const QelPosition& from, const QelPosition& to) {
        return modeler->CreateLineSegment(from, to);
    };
    const QelReturn<QelCurve> l1 = r1 ? line(p[2], p[0]) : line(p[0], p[2]);
    const QelReturn<QelCurve> l2 = r2 ? line(p[1], p[2]) : line(p[2], p[1]);
    const QelReturn<QelCurve> l3 = r3 ? line(p[1], p[3]) : line(p[3], p[1]);
    QelList<QelCurve> made;
    for (const QelReturn<QelCurve>* l : {&l1, &l2, &l3}) {
        if (l->Ok()) {
            made.push_back(l->Value());
        }
    }
    const CNoxSetCurveSeq deleteLines(made);
    if (made.size() != 3) {
        return -1;
    }
    if (!e1.AttachCurveWithSense(l1.Value(), true).Ok() || !e2.AttachCurveWithSense(l2.Value(), true).Ok() ||
        !e3.AttachCurveWithSense(l3.Value(), true).Ok()) {
        return -1;
    }
    if (zf_u_mergeG1EdgePair(body, e1, e2, v2, mark) != 0) {
        return -1;
    }
    QelList<QelEdge> atV3;
    if (!v3.GetAllEdges(atV3).Ok() || atV3.size() != 2 || zf_u_mergeG1EdgePair(body, atV3[0], atV3[1], v3, mark) != 0) {
        return -1;
    }
    done = 1;
    return 0;
}

int zf_u_removeFoldBackSpikes(const QelBody& body, const QelList<QelVertex>& vertices, int mark) {
    if (!body.IsValid()) {
        return -1;
    }
    QelList<QelFace> faces;
    if (vertices.size() < kFewestVertices || !body.GetAllFaces(faces).Ok() || faces.empty()) {
        return 0;
    }
    const QelFace face = faces.front();
    if (!face.IsValid()) {
        return -1;
    }
    const int vertexMark = QelModeler::Instance()->GenTempAttributeId();
    const QelReturn<QelLoop> outer = face.GetOuterLoop();
    QelLoop loop = outer.Ok() ? outer.Value() : QelLoop();
    std::size_t passLimit = 0;
    for (std::size_t pass = 1;; ++pass) {
        if (!loop.IsValid()) {
            // A repair changed the topology: the outer loop again, or else the loop whose box holds the others.
            const QelReturn<QelLoop> again = face.GetOuterLoop();
            if (again.Ok() && again.Value().IsValid()) {
                loop = again.Value();
            } else if (!zf_uface_outer_loop_by_box(face, loop) || !loop.IsValid()) {
                return -1;
            }
        }
        QelList<QelEdgeVertex> pairs;
        if (!loop.GetEdgeVertexPairs(pairs).Ok()) {
            return -1;
        }
        const std::size_t n = pairs.size();
        if (n <= kFewestPairs) {
            return 0;
        }
        if (pass == 1) {
            passLimit = n;
        } else if (pass > passLimit) {
            return 0;
        }
        bool repaired = false;
        for (std::size_t i = 0; i < n && !repaired; ++i) {
            const QelEdge e1 = pairs[i].edge;
            const QelVertex v1 = pairs[(i + n - 1) % n].vertex;
            const QelVertex v2 = pairs[i].vertex;
            const QelEdge e2 = pairs[(i + 1) % n].edge;
            const QelVertex v3 = pairs[(i + 1) % n].vertex;
            const QelEdge e3 = pairs[(i + 2) % n].edge;
            const QelVertex v4 = pairs[(i + 2) % n].vertex;
            if (!e2.IsTempAttributeExist(mark) || v2.IsTempAttributeExist(vertexMark) ||
                v3.IsTempAttributeExist(vertexMark)) {
                continue;
            }
            char foldBack = 0;
            if (zf_u_isFoldBack(e1, e2, e3, v1, v2, v3, v4, foldBack) != 0 || foldBack == 0) {
                continue;
            }
            // A repair that fails half-way is undone, so that the outline is never left with detached curves.
            const QelModel model = QelModeler::Instance()->GetCurrentModel();
            const QelReturn<QelModelMark> before = model.SetMark();
            char done = 0;
            (void)zf_u_repairFoldBack(body, e1, e2, e3, v1, v2, v3, v4, mark, done); // a failure marks the place
            if (done == 0 && before.Ok()) {
                (void)model.RollBackToMark(before.Value()); // back to the outline as it was
            }
            (void)model.DeleteAllMarks(); // the repair, when done, is kept
            if (done != 0) {
                repaired = true;
                continue;
            }
            for (const QelVertex& v : {v2, v3}) {
                if (v.IsValid() && !v.IsTempAttributeExist(vertexMark)) {
                    Mark(v, vertexMark);
                }
            }
        }
        if (!repaired) {
            return 0;
        }
    }
}

#include "nox/common/geometry/ZjxFaceClassify.h"

#include "nox/common/geometry/ZjxCurveClassify.h"
#include "platform/qel/QelCodes.h"
#include "platform/qel/QelIntersect.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelPlane.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCylinderLoop = 3;
constexpr int kFourSides = 4;
constexpr int kArcPair = 2;
// Straightness of a projected chamfer edge.
constexpr double kProjectionStraightness = 0.001;
// A curve is straight when it keeps within this part of its chord length from the chord.
constexpr double kChordDeviation = 0.001;
// The deviation given for a closed curve.
constexpr double kClosedDeviation = 1.0e8;
// Points dividing the curve in eight; the seven inner ones are measured.
constexpr int kChordDivisions = 8;

bool IsLineKind(const QelEdge& edge) {
    return edge.GetType() == qel::kCurveLine;
}

// Unit direction from end to start; false for an edge without both ends.
bool Direction(const QelEdge& edge, QelVector& direction) {
    const QelReturn<QelPosition> start = edge.GetStartPos();
    const QelReturn<QelPosition> end = edge.GetEndPos();
    if (!start.Ok() || !end.Ok()) {
        return false;
    }
    const QelReturn<QelUnitVector> unit = (start.Value() - end.Value()).Normalize();
    if (!unit.Ok()) {
        return false;
    }
    direction = unit.Value();
    return true;
}

// The two arcs of the face have one radius and parallel axes. -1 when a curve cannot be read.
int ArcsMatch(const QelList<QelEdge>& arcs, bool& flag) {
    QelPosition centre[kArcPair];
    QelUnitVector axis[kArcPair];
    double radius[kArcPair] = {0.0, 0.0};
    for (int i = 0; i < kArcPair; ++i) {
        const QelReturn<QelCurve> curve = arcs[static_cast<std::size_t>(i)].GetCurve();
        if (!curve.Ok() || !curve.Value().GetCircularParams(centre[i], axis[i], radius[i]).Ok()) {
            return -1;
        }
    }
    flag = std::abs(radius[0] - radius[1]) <= qel::CurrentResAbs() && axis[0].IsParallel(axis[1]) != 0;
    return 0;
}

// The common first steps of the two cylinder checks: a cylinder face, four-sided with parallel straight edges; its
// arcs and its other edges (neither arcs nor lines) in edge order. 1 when the face passes, 0 when not, -1 when a
// query fails.
int BendLikeCylinderEdges(const QelFace& face, QelList<QelEdge>& arcs, QelList<QelEdge>& others) {
    if (face.GetType() != qel::kSurfaceCylinder) {
        return 0;
    }
    zsp_lptyp record;
    record.face = face;
    record.loopType = kCylinderLoop;
    bool passes = false;
    if (zjx_bndhmglptypchk(record, passes) != 0) {
        return -1;
    }
    QelList<QelEdge> edges;
    if (passes && !face.GetAllEdges(edges).Ok()) {
        return -1;
    }
    for (const QelEdge& edge : edges) {
        if (edge.IsArc()) {
            arcs.push_back(edge);
        } else if (!IsLineKind(edge)) {
            others.push_back(edge);
        }
    }
    return passes ? 1 : 0;
}

} // namespace

int zs_paper_ref_lpothline(const QelFace& face, const QelEdge& given, QelEdge& out) {
    QelModeler* modeler = QelModeler::Instance();
    const QelReturn<QelPosition> start = given.GetStartPos();
    const QelReturn<QelPosition> end = given.GetEndPos();
    if (modeler == nullptr || !start.Ok() || !end.Ok()) {
        return -1;
    }
    const QelReturn<QelCurve> line = modeler->CreateLine(start.Value(), end.Value());
    QelVector reference;
    if (!line.Ok() || !Direction(given, reference)) {
        if (line.Ok()) {
            (void)line.Value().Delete(); // our line
        }
        return -1;
    }
    QelList<QelEdge> edges;
    if (!face.GetAllEdges(edges).Ok()) {
        (void)line.Value().Delete();
        return -1;
    }
    QelEdge best;
    double bestDistance = 0.0;
    const double resabs = qel::CurrentResAbs();
    for (const QelEdge& edge : edges) {
        QelVector direction;
        if (edge == given || !IsLineKind(edge) || !Direction(edge, direction) || direction.IsParallel(reference) == 0) {
            continue;
        }
        const QelReturn<QelPosition> a = edge.GetStartPos();
        const QelReturn<QelPosition> b = edge.GetEndPos();
        const QelReturn<double> h = line.Value().GetClosestPoint(modeler->MiddlePoint(a.Value(), b.Value()));
        if (!h.Ok()) {
            continue;
        }
        if (h.Value() > bestDistance + resabs) {
            best = edge;
            bestDistance = h.Value();
        } else if (std::abs(h.Value() - bestDistance) <= resabs && best.IsValid()) {
            const QelReturn<double> length = edge.GetLength();
            const QelReturn<double> bestLength = best.GetLength();
            if (length.Ok() && bestLength.Ok() && length.Value() > bestLength.Value() + resabs) {
                best = edge;
                bestDistance = h.Value();
            }
        }
    }
    (void)line.Value().Delete(); // our line
    if (best.IsValid()) {
        out = best;
    }
    return 0;
}

int zjx_bndhmglptypchk(const zsp_lptyp& record, bool& flag) {
    flag = false;
    if (record.loopType != kCylinderLoop) {
        return 0;
    }
    QelList<QelEdge> edges;
    if (!record.face.GetAllEdges(edges).Ok()) {
        return -1;
    }
    if (edges.size() != kFourSides) {
        return 0;
    }
    const auto first = std::find_if(edges.begin(), edges.end(), IsLineKind);
    if (first == edges.end()) {
        return 0;
    }
    QelEdge opposite;
    if (zs_paper_ref_lpothline(record.face, *first, opposite) != 0) {
        return -1;
    }
    flag = opposite.IsValid();
    return 0;
}

int zjx_cylinderlp_chk(const QelFace& face, bool& flag) {
    flag = false;
    QelList<QelEdge> arcs;
    QelList<QelEdge> others;
    const int passes = BendLikeCylinderEdges(face, arcs, others);
    if (passes <= 0) {
        return passes;
    }
    return arcs.size() == kArcPair ? ArcsMatch(arcs, flag) : 0;
}

int zjx_chk_chamfer_cylinder(const QelFace& face, const QelUnitVector& direction, bool& flag) {
    flag = false;
    if (face.GetType() != qel::kSurfaceCylinder) {
        return -1;
    }
    QelList<QelEdge> arcs;
    QelList<QelEdge> others;
    const int passes = BendLikeCylinderEdges(face, arcs, others);
    if (passes <= 0) {
        return passes;
    }
    if (arcs.size() == kArcPair) {
        return ArcsMatch(arcs, flag);
    }
    if (others.empty()) {
        return 0;
    }
    const QelReturn<QelSurface> surface = face.GetSurface();
    if (!surface.Ok()) {
        return -1;
    }
    QelPosition axisPoint;
    double radius = 0.0;
    QelUnitVector axis;
    QelUnitVector reference;
    if (surface.Value().GetType() != qel::kSurfaceCylinder ||
        !surface.Value().GetCylindricalParams(axisPoint, radius, axis, reference).Ok()) {
        return -1;
    }
    const QelPlane plane(axisPoint, direction, axis);
    for (const QelEdge& edge : others) {
        const QelReturn<QelCurve> curve = edge.GetCurve();
        if (!curve.Ok()) {
            return -1;
        }
        const QelReturn<QelCurve> projection = curve.Value().ProjectOnPlane(plane);
        if (!projection.Ok()) {
            return -1;
        }
        const bool straight = zjx_curveIsLine_check(projection.Value(), kProjectionStraightness);
        (void)projection.Value().Delete(); // our projection
        if (!straight) {
            return 0;
        }
    }
    flag = true;
    return 0;
}

int zjx_utl_cvline(const QelFace& face, const QelCurve& curve, double& deviation) {
    QelModeler* modeler = QelModeler::Instance();
    if (modeler == nullptr || !curve.IsValid()) {
        return 0;
    }
    if (curve.IsClose()) {
        deviation = kClosedDeviation;
        return 0;
    }
    QelPosition a;
    QelPosition b;
    if (curve.IsInfinite()) {
        const QelReturn<QelLoop> outer = face.GetOuterLoop();
        QelList<QelCurve> boundary;
        if (!outer.Ok() || !outer.Value().GetBoundaryCurveSeqInCurrentFrame(boundary).Ok()) {
            return -1;
        }
        QelList<QelPosition> hits;
        for (const QelCurve& piece : boundary) {
            QelList<QelPosition> points;
            const QelReturn<int> kind = QelIntersect::CurveCurveIntersection(curve, piece, points);
            if (kind.Ok() && kind.Value() != qel::kIntersectNone) {
                hits.insert(hits.end(), points.begin(), points.end());
            }
            (void)piece.Delete(); // our copies
        }
        if (hits.size() != 2) {
            return -1;
        }
        a = hits[0];
        b = hits[1];
    } else if (!curve.GetEndPositions(a, b).Ok()) {
        return 0;
    }
    const QelReturn<QelCurve> chord = modeler->CreateLine(a, b);
    if (!chord.Ok()) {
        return 0;
    }
    const double length = a.distance(b);
    deviation = 0.0;
    QelList<QelPosition> points;
    if (curve.GetPositionsByDivnum(kChordDivisions, points).Ok() && length > 0.0) {
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            const QelReturn<double> d = chord.Value().GetClosestPoint(points[i]);
            if (d.Ok()) {
                deviation = std::max(deviation, d.Value() / length);
            }
        }
    }
    (void)chord.Value().Delete(); // our chord
    return deviation <= kChordDeviation + qel::CurrentResAbs() ? 1 : 0;
}

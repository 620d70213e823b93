#include "nox/unfold/sheetbuild/ZfLoopEdgeSimplify.h"

#include "nox/common/geometry/ZjxCurveClassify.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/unfold/sheetbuild/ZfG1EdgeMerge.h"
#include "nox/unfold/sheetbuild/internal/ZfEdgeContinuity.h"
#include "platform/qel/QelBody.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kStraightnessDivisions = 4;
constexpr int kSemicircleDivisions = 2;
constexpr double kParallelRelax = 100.0;
constexpr double kHalfTurnDegrees = 180.0;

// Distance of the point from the arc (made and deleted here); false when the arc cannot be made or measured.
bool DistanceToArc(const stNoxArc& arc, const QelVector& normal, const QelPosition& point, double& distance) {
    const QelReturn<QelCurve> made =
        QelModeler::Instance()->CreateArc(arc.centre, normal, arc.radius, arc.start, arc.end);
    if (!made.Ok()) {
        return false;
    }
    const CNoxSetCurve deleteArc(made.Value());
    const QelReturn<double> d = made.Value().GetClosestPoint(point);
    if (!d.Ok()) {
        return false;
    }
    distance = std::fabs(d.Value());
    return true;
}

// The vertex the two edges share, in the order of tests of the merge pass; null when none.
QelVertex CommonVertex(const QelEdge& a, const QelEdge& b) {
    const QelVertex as = a.GetStartVertex();
    const QelVertex ae = a.GetEndVertex();
    const QelVertex bs = b.GetStartVertex();
    const QelVertex be = b.GetEndVertex();
    if (ae.IsValid() && ae == bs) {
        return ae;
    }
    if (be.IsValid() && be == as) {
        return be;
    }
    if (as.IsValid() && as == bs) {
        return as;
    }
    if (ae.IsValid() && ae == be) {
        return ae;
    }
    return QelVertex();
}

// Replaces the edge's free-form curve by a line or an arc; true when the edge counts as simplified.
bool SimplifyEdge(const QelEdge& edge) {
    const QelReturn<QelCurve> copy = edge.GetCurveInCurrentFrame();
    if (!copy.Ok()) {
        return false;
    }
    const CNoxSetCurve deleteCopy(copy.Value());
    if (copy.Value().IsLinear() || zf_u_curveIsStraight(copy.Value()) == kZfCurveStraight) {
        return zf_u_straightenEdge(edge) == kZfStraightenDone;
    }
    stNoxArc arc;
    const bool circular = copy.Value().IsCircular();
    const int fit = zf_u_fitArc(copy.Value(), arc, nox::kArcFitTolerance);
    if (!circular && fit != 0) {
        return false;
    }
    if (fit != 0) {
        // A curve that calls itself a whole circle: the circle's own parameters.
        QelUnitVector axis;
        if (!copy.Value().GetCircularParams(arc.centre, axis, arc.radius).Ok() ||
            !copy.Value().GetEndPositions(arc.start, arc.end).Ok()) {
            return false;
        }
        arc.normal = axis;
    }
    const QelReturn<QelPosition> vs = edge.GetStartVertex().GetPoint();
    const QelReturn<QelPosition> ve = edge.GetEndVertex().GetPoint();
    if (vs.Ok() && ve.Ok() && vs.Value().distance(arc.end) <= FR_KERN_RESABS &&
        ve.Value().distance(arc.start) <= FR_KERN_RESABS) {
        std::swap(arc.start, arc.end);
        arc.normal = -arc.normal;
    }
    const QelReturn<QelCurve> made =
        QelModeler::Instance()->CreateArc(arc.centre, arc.normal, arc.radius, arc.start, arc.end);
    if (!made.Ok()) {
        return false;
    }
    const CNoxSetCurve deleteArc(made.Value());
    return edge.ReplaceCurve(made.Value()).Ok();
}

} // namespace

int zf_u_curveIsStraight(const QelCurve& curve) {
    QelPosition ps;
    QelPosition pe;
    QelList<QelPosition> points;
    if (!curve.GetEndPositions(ps, pe).Ok() || !curve.GetPositionsByDivnum(kStraightnessDivisions, points).Ok()) {
        return kZfCurveQueryFailed;
    }
    const QelReturn<QelUnitVector> direction = (pe - ps).Normalize();
    if (!direction.Ok()) {
        return kZfCurveNotFitted;
    }
    const stNoxLine chord{direction.Value(), ps};
    for (const QelPosition& point : points) {
        if (std::fabs(NoxclDistLine(point, chord)) > nox::kStraightEdgeTolerance) {
            return kZfCurveNotFitted;
        }
    }
    return kZfCurveStraight;
}

int zf_u_fitArc(const QelCurve& curve, stNoxArc& arc, double tolerance) {
    double t0 = 0.0;
    double t1 = 0.0;
    if (!curve.GetStartEndParamsPos(t0, t1, arc.start, arc.end).Ok()) {
        return kZfCurveQueryFailed;
    }
    const QelPosition f = arc.start;
    const QelPosition g = arc.end;
    QelPosition at;
    QelVector tf;
    QelVector tg;
    if (!NoxcvDeriv(curve, t0, at, tf) || !NoxcvDeriv(curve, t1, at, tg)) {
        return kZfCurveNoTangent;
    }
    const QelVector a(-tf.y, tf.x, 0.0);
    const QelVector b(-tg.y, tg.x, 0.0);
    QelModeler* modeler = QelModeler::Instance();
    const auto opposite = [](const QelVector& u, const QelVector& v) {
        if (std::fabs(u.Angle(v) * FR_RADIAN_TO_DEGREE - kHalfTurnDegrees) <= FR_KERN_RESABS) {
            return true;
        }
        const CNoxSetTolerance relaxed(kParallelRelax);
        return u.IsParallel(v) == -1;
    };
    // The end normals of a half circle lie along its chord: towards the chord's end for a curve running clockwise,
    // against it for one running anticlockwise; both are half circles.
    const auto alongChord = [&opposite](const QelVector& u, const QelVector& chord) {
        return opposite(u, chord) || opposite(-u, chord);
    };
    bool semicircle = false;
    QelPosition c;
    if (opposite(a, b) && alongChord(a, g - f)) {
        c = modeler->MiddlePoint(f, g);
        semicircle = true;
    } else {
        const QelReturn<QelUnitVector> ua = a.Normalize();
        const QelReturn<QelUnitVector> ub = b.Normalize();
        if (!ua.Ok() || !ub.Ok() || !NoxclLineLine(stNoxLine{ub.Value(), g}, stNoxLine{ua.Value(), f}, c)) {
            return kZfCurveNotFitted;
        }
    }
    const QelPosition m((f.x + g.x) / 2, (f.y + g.y) / 2, 0.0);
    const QelVector bisector = QelPosition(m.x - (f.y - m.y), m.y + (f.x - m.x), 0.0) - m;
    const QelReturn<QelUnitVector> ubis = bisector.Normalize();
    if (!ubis.Ok()) {
        return kZfCurveNotFitted;
    }
    const stNoxLine bisectorLine{ubis.Value(), m};
    if (std::fabs(NoxclDistLine(c, bisectorLine)) > tolerance) {
        return kZfCurveNotFitted;
    }
    if (!NoxclProjLine(c, bisectorLine, arc.centre)) {
        return kZfCurveQueryFailed;
    }
    const QelVector u = f - arc.centre;
    const QelVector v = g - arc.centre;
    QelVector normal;
    if (semicircle) {
        QelList<QelPosition> halves;
        if (!curve.GetPositionsByDivnum(kSemicircleDivisions, halves).Ok() || halves.size() < 2) {
            return kZfCurveNotFitted;
        }
        const QelVector w = halves[1] - arc.centre;
        if (std::fabs(u.len() - w.len()) > FR_KERN_RESABS || std::fabs(v.len() - w.len()) > FR_KERN_RESABS) {
            return kZfCurveNotFitted;
        }
        normal = u.Cross(w);
    } else {
        normal = u.Cross(v);
    }
    const QelReturn<QelUnitVector> unit = normal.Normalize();
    if (normal.len() <= FR_KERN_RESABS || !unit.Ok()) {
        return kZfCurveNotFitted;
    }
    arc.normal = unit.Value();
    arc.radius = arc.centre.distance(f);
    if (arc.radius >= nox::kLargestArcRadius) {
        return kZfCurveNotFitted;
    }
    QelList<QelPosition> points;
    if (!curve.GetPositionsByDivnum(kStraightnessDivisions, points).Ok()) {
        return kZfCurveQueryFailed;
    }
    for (const QelPosition& point : points) {
        double d = 0.0;
        if (!DistanceToArc(arc, arc.normal, point, d) || d > tolerance) {
            return kZfCurveNotFitted;
        }
    }
    const QelReturn<QelPosition> middle = curve.EvalAtParam((t0 + t1) / 2);
    double d1 = 0.0;
    double d2 = 0.0;
    if (!middle.Ok() || !DistanceToArc(arc, arc.normal, middle.Value(), d1) ||
        !DistanceToArc(arc, -arc.normal, middle.Value(), d2)) {
        return kZfCurveQueryFailed;
    }
    if (d1 > d2 + FR_KERN_RESABS) {
        arc.normal = -arc.normal;
    }
    return 0;
}

bool zf_u_mergeTangentEdges(const QelEdge& edge1, const QelEdge& edge2, const QelVertex& vertex) {
    if (edge1 == edge2 || !vertex.IsValid()) {
        return false;
    }
    if (!nox::build::IsSmooth(nox::build::CompareAtVertex(edge1, edge2, vertex))) {
        return false;
    }
    QelList<QelEdge> chain;
    if (!edge1.GetG1Edges(chain).Ok() || std::find(chain.begin(), chain.end(), edge2) == chain.end()) {
        return false;
    }
    return edge1.GetBody().MergeG1Edges({edge1, edge2}).Ok();
}

int zf_u_simplifyLoopEdges(const QelLoop& loop) {
    QelList<QelEdgeVertex> pairs;
    if (!loop.GetEdgeVertexPairs(pairs).Ok()) {
        return 0;
    }
    QelList<QelEdge> simplified;
    for (const QelEdgeVertex& pair : pairs) {
        const QelEdge& edge = pair.edge;
        if (edge.IsTolerantEdge()) {
            (void)edge.ResetTolerance(); // an edge that keeps its tolerance is simplified as it is
        }
        const QelModel model = QelModeler::Instance()->GetCurrentModel();
        if (!model.IsValid()) {
            return -1;
        }
        // Only free-form edges are changed: the mark (a copy of the model) is set for them alone.
        const int type = edge.GetType();
        if (type != qel::kCurveBSpline && type != qel::kCurveOffset && type != qel::kCurveOther) {
            continue;
        }
        const QelReturn<QelModelMark> mark = model.SetMark();
        if (!mark.Ok()) {
            continue;
        }
        if (SimplifyEdge(edge)) {
            simplified.push_back(edge);
        } else {
            (void)model.RollBackToMark(mark.Value()); // the edge stays as it was
        }
        (void)model.DeleteAllMarks(); // the changes are kept
    }
    for (std::size_t i = 0; i < simplified.size(); ++i) {
        for (std::size_t j = i + 1; j < simplified.size();) {
            const QelVertex common = CommonVertex(simplified[i], simplified[j]);
            if (common.IsValid() && zf_u_mergeTangentEdges(simplified[i], simplified[j], common)) {
                simplified.erase(simplified.begin() + static_cast<std::ptrdiff_t>(j));
                continue;
            }
            ++j;
        }
    }
    return 0;
}

#include "nox/shape_analysis/thickness/ZsPaperLinePairs.h"

#include "nox/common/geometry/NoxclPredicates.h"
#include "nox/common/geometry/ZjxCurveClassify.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/thickness/internal/ZsPaperTolerance.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelModeler.h"

#include <cmath>

namespace {

using namespace nox::thickness;

// The adjacent face of the edge that is not the shared one, for each of the two edges; null faces when the edges
// share no face.
void FarFaces(const QelEdge& p, const QelEdge& q, QelFace& farP, QelFace& farQ) {
    QelFace a1, a2, b1, b2;
    if (!p.GetAdjFaces(a1, a2).Ok() || !q.GetAdjFaces(b1, b2).Ok()) {
        return;
    }
    auto same = [](const QelFace& f, const QelFace& g) { return f.IsValid() && f == g; };
    if (same(a1, b1)) {
        farP = a2, farQ = b2;
    } else if (same(a1, b2)) {
        farP = a2, farQ = b1;
    } else if (same(a2, b1)) {
        farP = a1, farQ = b2;
    } else if (same(a2, b2)) {
        farP = a1, farQ = b1;
    }
}

int ParallelAt(const QelVector& d1, const QelVector& d2, double factor) {
    const CNoxSetAngleTolerance angle(factor);
    const CNoxSetTolerance linear(factor);
    return d1.IsParallel(d2);
}

// Whether the distance from the point to p's curve equals x at the candidate factor; -1 when it cannot be had.
int DistanceEquals(const QelCurve& curve, const QelPosition& point, double x, bool& equal) {
    const QelReturn<double> distance = curve.GetClosestPoint(point);
    if (!distance.Ok()) {
        return -1;
    }
    const CNoxSetTolerance relaxed(kFactorCandidate);
    equal = EqualAt(distance.Value(), x, FR_KERN_RESABS);
    return 0;
}

} // namespace

int zs_paper_IsOppositeLine(const QelEdge& p, const QelEdge& q, double x, bool& flag) {
    flag = false;
    if (!p.IsLine() || !q.IsLine()) {
        return -1;
    }
    QelVertex p1, p2, q1, q2;
    if (!p.GetEndVertices(p1, p2).Ok() || !q.GetEndVertices(q1, q2).Ok()) {
        return -1;
    }
    const QelReturn<QelPosition> pp1 = p1.GetPoint(), pp2 = p2.GetPoint(), qq1 = q1.GetPoint(), qq2 = q2.GetPoint();
    if (!pp1.Ok() || !pp2.Ok() || !qq1.Ok() || !qq2.Ok()) {
        return -1;
    }
    QelVector d1 = pp2.Value() - pp1.Value();
    QelVector d2 = qq2.Value() - qq1.Value();
    if (d1.IsZero() || d2.IsZero()) {
        const double eps = FR_KERN_RESABS;
        if (!(std::fabs(d1.len()) <= eps && std::fabs(d2.len()) <= eps)) {
            return 0;
        }
    }
    (void)d1.SelfNormalize(); // a zero direction stays zero and is then never parallel
    (void)d2.SelfNormalize();

    int parallel = ParallelAt(d1, d2, kParallelStage1);
    if (parallel == 0) {
        parallel = ParallelAt(d1, d2, kParallelStage2);
    }
    if (parallel == 0) {
        parallel = ParallelAt(d1, d2, kParallelStage3);
        if (parallel != 0) {
            QelFace farP, farQ;
            FarFaces(p, q, farP, farQ);
            if (farP.IsValid() && farQ.IsValid() && farP.GetType() == qel::kSurfacePlane &&
                farQ.GetType() == qel::kSurfacePlane) {
                const QelReturn<QelUnitVector> n1 = farP.GetPlanarNormal();
                const QelReturn<QelUnitVector> n2 = farQ.GetPlanarNormal();
                if (n1.Ok() && n2.Ok()) {
                    parallel = ParallelAt(n1.Value(), -n2.Value(), kParallelStage3);
                }
            }
        }
    }
    if (parallel == 0) {
        return 0;
    }
    if (x > 0.0) {
        const QelReturn<QelCurve> curve = p.GetCurve();
        if (!curve.Ok()) {
            return -1;
        }
        bool equal = false;
        if (DistanceEquals(curve.Value(), qq1.Value(), x, equal) != 0) {
            return -1;
        }
        if (!equal && DistanceEquals(curve.Value(), qq2.Value(), x, equal) != 0) {
            return -1;
        }
        flag = equal;
    } else if (x == 0.0) {
        flag = true;
    }
    return 0;
}

int zs_paper_IsOppositeArc(const QelEdge& p, const QelEdge& q, double x, bool& flag) {
    flag = false;
    const QelReturn<QelCurve> cp = p.GetCurve();
    const QelReturn<QelCurve> cq = q.GetCurve();
    if (!cp.Ok() || !cq.Ok() || cp.Value().GetType() != qel::kCurveCircle ||
        cq.Value().GetType() != qel::kCurveCircle) {
        return -1;
    }
    QelPosition centreP, centreQ;
    QelUnitVector axisP, axisQ;
    double radiusP = 0.0, radiusQ = 0.0;
    if (!cp.Value().GetCircularParams(centreP, axisP, radiusP).Ok() ||
        !cq.Value().GetCircularParams(centreQ, axisQ, radiusQ).Ok()) {
        return -1;
    }
    {
        const RelativeToleranceScope relaxed(kFactorArcAxis, true);
        if (axisP.IsParallel(axisQ) == 0) {
            return 0;
        }
    }
    {
        const FineToleranceScope fine;
        if (centreP == centreQ) {
            return 0;
        }
    }
    const QelReturn<QelUnitVector> u = (centreP - centreQ).Normalize();
    if (!u.Ok()) {
        return 0;
    }
    {
        const RelativeToleranceScope relaxed(kFactorArcCentre, true);
        if (u.Value().IsParallel(axisP) == 0) {
            return 0;
        }
    }
    const double v = centreP.distance(centreQ);
    double t0 = 0.0, t1 = 0.0;
    QelPosition ps, pe, qs, qe;
    if (!p.GetStartEndParamsPos(t0, t1, ps, pe).Ok() || !q.GetStartEndParamsPos(t0, t1, qs, qe).Ok()) {
        return -1;
    }
    double eps = ResolutionAt(kFactorLength);
    if (!EqualAt(v, x, eps)) {
        return 0;
    }
    const bool e = EqualAt(ps.distance(qs), x, eps);
    const bool f = EqualAt(pe.distance(qe), x, eps);
    if (e && f) {
        flag = true;
        return 0;
    }
    if (!e && !f) {
        eps = ResolutionAt(kFactorLength);
        if (EqualAt(ps.distance(qe), x, eps) && EqualAt(pe.distance(qs), x, eps)) {
            flag = true;
            return 0;
        }
    }
    const QelVector w = u.Value().Scale(x);
    const FineToleranceScope fine;
    flag = p.IsOnEdge(qs + w) && p.IsOnEdge(qe + w);
    return 0;
}

int zs_paper_IsOverlappingLine(const QelEdge& p, const QelEdge& q, bool& flag) {
    flag = false;
    if (!p.IsLine() || !q.IsLine()) {
        return -1;
    }
    const QelReturn<QelCurve> cp = p.GetCurveInCurrentFrame();
    const QelReturn<QelCurve> cq = q.GetCurveInCurrentFrame();
    const CNoxSetCurve ownP(cp.Value()), ownQ(cq.Value());
    if (!cp.Ok() || !cq.Ok()) {
        return -1;
    }
    double t0 = 0.0, t1 = 0.0;
    QelPosition qs, qe;
    if (!q.GetStartEndParamsPos(t0, t1, qs, qe).Ok()) {
        return -1;
    }
    double d = 0.0, param = 0.0;
    QelPosition footS, footE;
    if (!cp.Value().GetClosestPoint(qs, d, footS, param).Ok() ||
        !cp.Value().GetClosestPoint(qe, d, footE, param).Ok()) {
        return -1;
    }
    flag = p.IsOnEdge(footS) || p.IsOnEdge(footE);
    return 0;
}

int zs_paper_IsStripBetweenLines(const QelFace& face, const QelEdge& p, const QelEdge& q, bool& flag) {
    if (!face.IsValid() || !p.IsValid() || !q.IsValid() || !face.IsPlane() || !p.IsLine() || !q.IsLine()) {
        return 0;
    }
    double t0 = 0.0, t1 = 0.0;
    QelPosition a, b, c, d;
    if (!p.GetStartEndParamsPos(t0, t1, a, b).Ok() || !q.GetStartEndParamsPos(t0, t1, c, d).Ok()) {
        return -1;
    }
    const QelPosition m = QelModeler::Instance()->MiddlePoint(c, d);
    const QelReturn<QelUnitVector> direction = (b - a).Normalize();
    if (!direction.Ok()) {
        return -1;
    }
    QelPosition foot;
    if (!NoxclProjLine(m, stNoxLine{direction.Value(), a}, foot)) {
        return -1;
    }
    {
        const RelativeToleranceScope relaxed(kFactorStrip, false);
        if (QelCompare(a.distance(b), a.distance(foot) + b.distance(foot)) != 0) {
            flag = false;
            return 0;
        }
    }
    const QelPosition g = QelModeler::Instance()->MiddlePoint(foot, m);
    QelReturn<int> on;
    {
        const RelativeToleranceScope relaxed(kFactorStrip, true);
        on = face.IsOnFace(g);
    }
    if (!on.Ok()) {
        return -1;
    }
    flag = on.Value() != qel::kContainOutside;
    return 0;
}

int zs_paper_GetMidPointDistance(const QelEdge& p, const QelEdge& q, double& distance) {
    const QelReturn<QelPosition> mp = p.GetMidPos();
    const QelReturn<QelPosition> mq = q.GetMidPos();
    if (!mp.Ok() || !mq.Ok()) {
        return -1;
    }
    distance = mp.Value().distance(mq.Value());
    return 0;
}

int zs_paper_GetEdgeKind(const QelEdge& edge, double tolerance) {
    const int type = edge.GetType();
    if (type == qel::kCurveLine || type == qel::kCurveCircle) {
        return type;
    }
    return zjx_edgeIsLine_check(edge, tolerance) ? qel::kCurveLine : type;
}

// The partner of an offset edge that no back edge overlaps: the edge of the back face that runs alongside it at a
// constant distance (across a step or a narrow strip). Searched from the offset edge to each candidate and from
// each candidate to the offset edge; the two winners are compared by distance, then by where their middles lie and
// by their lengths.
#include "nox/shape_analysis/passes/CNox_AnalyzeFrontBack.h"

#include "nox/common/geometry/NoxclPredicates.h"
#include "nox/common/geometry/ZjxCurveClassify.h"
#include "nox/common/runtime/CNoxScopeGuards.h"
#include "nox/shape_analysis/passes/internal/FrontBackGeometry.h"
#include "platform/qel/QelCurve.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelSurface.h"

#include <cmath>

using namespace nox::frontback;

namespace {

// An edge's curve as the search measures along it: a line where the curve is straight, deleted with the view.
class CurveView {
public:
    explicit CurveView(const QelEdge& edge) {
        const QelReturn<QelCurve> copy = edge.GetCurveInCurrentFrame();
        if (!copy.Ok()) {
            return;
        }
        curve_ = copy.Value();
        if (!curve_.IsLinear() && zjx_curveIsLine_check(curve_, kStraightCurveTolerance)) {
            (void)curve_.Delete(); // the copy is replaced by the segment
            const QelReturn<QelCurve> segment = QelModeler::Instance()->CreateLineSegment(StartOf(edge), EndOf(edge));
            curve_ = segment.Ok() ? segment.Value() : QelCurve();
        }
        if (curve_.IsValid() && curve_.IsLinear()) {
            QelUnitVector direction;
            linear_ = curve_.GetLinearParams(line_.position, direction).Ok();
            line_.direction = direction;
        }
    }
    ~CurveView() {
        if (curve_.IsValid()) {
            (void)curve_.Delete(); // clean-up of a temporary curve
        }
    }
    CurveView(const CurveView&) = delete;
    CurveView& operator=(const CurveView&) = delete;

    bool IsValid() const { return curve_.IsValid(); }
    bool IsLinear() const { return linear_; }
    const stNoxLine& Line() const { return line_; }
    const QelCurve& Curve() const { return curve_; }

private:
    QelCurve curve_;
    stNoxLine line_;
    bool linear_ = false;
};

// Distance of a point from the measured curve; `ok` tells whether the point counts (off the line, or on the
// target edge).
double StartDistance(const QelPosition& point, const CurveView& view, const QelEdge& target, bool& ok) {
    if (view.IsLinear()) {
        const double d = NoxclDistLine(point, view.Line());
        ok = std::fabs(d) > ResolutionAt(kWiden100) || target.IsOnEdge(point);
        return d;
    }
    double d = 0.0;
    QelPosition nearest;
    double param = 0.0;
    ok = view.Curve().GetClosestPoint(point, d, nearest, param).Ok() && target.IsOnEdge(nearest);
    return d;
}

// Walks the samples of the measured edge: `covered` when the strip between them and the target lies on the cover
// face, `uneven` when the distance changes.
void WalkSamples(const QelList<QelPosition>& samples, const CurveView& view, const QelEdge& target, double d,
                 const QelFace& cover, double t, bool& covered, bool& uneven) {
    covered = false;
    uneven = false;
    const double res100 = ResolutionAt(kWiden100);
    const double eps0 = FR_KERN_RESABS;
    QelModeler* modeler = QelModeler::Instance();
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const QelPosition& q = samples[i];
        double dq = 0.0;
        QelPosition p;
        if (view.IsLinear()) {
            dq = NoxclDistLine(q, view.Line());
            if (!NoxclProjLine(q, view.Line(), p)) {
                continue;
            }
            if (std::fabs(d) > res100) {
                QelPosition nearest;
                double dp = 0.0;
                if (target.GetClosestPointOn(q, nearest, dp).Ok() &&
                    std::fabs(dq - dp) > kPartnerJumpLimit * t + res100) {
                    dq = dp;
                }
            } else if (target.IsOnEdge(q)) {
                dq = d;
            }
        } else if (!target.GetClosestPointOn(q, p, dq).Ok()) {
            continue;
        }
        if (i + 1 < samples.size()) {
            QelPosition m0;
            double gap = 0.0;
            if (cover.GetClosestPointOn(p, m0, gap).Ok()) {
                const QelPosition x = (p == m0 && p.distance(m0) <= eps0) ? q : p;
                const QelPosition m = modeler->MiddlePoint(m0, x);
                const QelReturn<QelSurface> surface = cover.GetSurfaceInCurrentFrame();
                if (surface.Ok()) {
                    const CNoxSetSurface gone(surface.Value());
                    double toSurface = 0.0;
                    QelPosition m2;
                    double u = 0.0;
                    double v = 0.0;
                    QelPosition m3;
                    double toFace = 0.0;
                    if (surface.Value().GetClosestPoint(m, toSurface, m2, u, v).Ok() &&
                        cover.GetClosestPointOn(m2, m3, toFace).Ok() && m3.distance(m2) <= ResolutionAt(kWiden100)) {
                        covered = true;
                    }
                }
            }
        }
        if (Compare3(dq, d, ResolutionAt(kWiden100)) != 0) {
            uneven = true;
            return;
        }
    }
}

double LengthOf(const QelEdge& edge) {
    const QelReturn<double> length = edge.GetLength();
    return length.Ok() ? length.Value() : 0.0;
}

} // namespace

QelEdge CNox_AnalyzeFrontBack::FindPartnerEdge(const QelFace& fa, const QelEdge& a, const QelFace& fb) const {
    const double t = Thickness();
    const double radius = kPartnerSearchRadius * t;
    const CNoxMcMode modelCoordinates(true);
    QelList<QelEdge> candidates;
    if (!fb.GetAllEdges(candidates).Ok()) {
        return QelEdge();
    }
    const double lengthA = LengthOf(a);
    const QelPosition midA = MidOf(a);
    QelBox boxA;
    if (!a.GetBox(boxA).Ok() || lengthA <= 0.0) {
        return QelEdge();
    }
    boxA.offset(t);
    const double eps0 = FR_KERN_RESABS;

    QelEdge best1;
    QelEdge best2;
    double d1 = kNoDistance;
    double d2 = kFarDistance;
    double dFinal1 = kFarDistance;
    double lenBest1 = 0.0;
    double lenBest2 = 0.0;
    QelPosition midBest;

    const auto nearBox = [&](const QelEdge& b) {
        QelBox box;
        return b.GetBox(box).Ok() && box.offset(t).IntersectBoxBox(boxA);
    };
    const auto withinReach = [&](double d) {
        const double eps = ResolutionAt(kWiden100);
        return Compare3(d, radius, eps) <= 0 && d <= kPartnerLengthLimit * lengthA + eps;
    };
    // Accepts a candidate at distance d against the best so far (distance, length).
    const auto accepts = [&](const QelEdge& b, double d, double bestDistance, double bestLength) {
        const int c = Compare3(d, bestDistance, ResolutionAt(kWiden100));
        if (c < 0) {
            return true;
        }
        return c == 0 && MidOf(b).distance(midA) < midBest.distance(midA) - eps0 &&
               LengthOf(b) / lengthA > bestLength / lengthA + eps0;
    };

    // A candidate measured along `view` from the start of one edge, sampled along the other (`sampled`) towards
    // `target`: its distance d when it runs alongside at an even distance over the cover face.
    const auto alongside = [&](const CurveView& view, const QelEdge& sampled, const QelEdge& target,
                               const QelFace& cover, double& d) {
        bool ok = false;
        d = StartDistance(StartOf(sampled), view, target, ok);
        QelList<QelPosition> samples;
        if (!ok || !withinReach(d) || !sampled.GetPositionsByDivnum(kPartnerDivisions, samples).Ok()) {
            return false;
        }
        bool covered = false;
        bool uneven = false;
        WalkSamples(samples, view, target, d, cover, t, covered, uneven);
        return covered && !uneven;
    };

    for (const QelEdge& b : candidates) {
        if (!nearBox(b)) {
            continue;
        }
        const CurveView view(b);
        double d = 0.0;
        if (view.IsValid() && alongside(view, a, b, fa, d) && accepts(b, d, d1, lenBest1) &&
            IsEdgeSideParallel(fa, a, fb, b)) {
            best1 = b;
            d1 = d;
            dFinal1 = d;
            midBest = MidOf(b);
            lenBest1 = LengthOf(b);
        }
    }

    const CurveView viewA(a);
    if (!viewA.IsValid()) {
        return best1;
    }
    for (const QelEdge& b : candidates) {
        double d = 0.0;
        if (nearBox(b) && alongside(viewA, b, a, fb, d) && accepts(b, d, d2, lenBest2) &&
            IsEdgeSideParallel(fa, a, fb, b)) {
            best2 = b;
            d2 = d;
            midBest = MidOf(b);
            lenBest2 = LengthOf(b);
        }
    }

    if (best1.IsValid() && best2.IsValid()) {
        if (d2 < dFinal1 - eps0) {
            return best2;
        }
        if (d2 > dFinal1 + eps0) {
            return best1;
        }
        const double m1 = MidOf(best1).distance(midA);
        const double m2 = MidOf(best2).distance(midA);
        const double l1 = LengthOf(best1) / lengthA;
        const double l2 = LengthOf(best2) / lengthA;
        return (m1 < m2 - eps0 && l1 > l2 + eps0) ? best1 : best2;
    }
    return best1.IsValid() ? best1 : best2;
}

// Curve and edge classification by sampling, B-curve conversion, curve-on-curve and crossing tests, face
// continuity along an edge, wire edges from curves and the curve of a tolerant edge.
#include "nox/common/geometry/ZjxCurveClassify.h"

#include "nox/common/geometry/ZjxGeometryTolerances.h"
#include "nox/common/geometry/internal/NoxTempGeometry.h"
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

#include <cmath>

using nox::internal::TempGeometry;

namespace {

QelModeler* modeler() {
    return QelModeler::Instance();
}

// A negative distance is one the modeller could not answer: it never counts as within the tolerance.
bool exceeds(double distance, double tolerance) {
    return distance < 0.0 || distance > tolerance + FR_KERN_RESABS;
}

// A zero tolerance stands for one thousandth of the distance between the ends.
double automaticTolerance(double tolerance, const QelPosition& start, const QelPosition& end) {
    return std::abs(tolerance) <= FR_KERN_RESABS ? kLineToleranceOfChord * start.distance(end) : tolerance;
}

// Curve and its ends in order: the ends of a bounded curve, else none.
bool endsOf(const QelCurve& curve, QelPosition& start, QelPosition& end) {
    return curve.GetEndPositions(start, end).Ok();
}

// The side of the edge to take the curve from: 0 or 1, -1 for none.
int sideOfFirstForm(const QelFace& first, const QelFace& second) {
    if (first.IsValid() && second.IsValid()) {
        const QelReturn<QelSurface> surface = first.GetSurface();
        return surface.Ok() && surface.Value().IsPlanar() ? 1 : 0;
    }
    if (first.IsValid()) {
        return 0;
    }
    return second.IsValid() ? 1 : -1;
}

int curveOfSide(const QelList<QelCoEdge>& coedges, int side, QelCurve& curve) {
    if (side < 0 || static_cast<std::size_t>(side) >= coedges.size() || !coedges[side].IsValid()) {
        return -1;
    }
    const QelReturn<QelCurve> own = coedges[side].GetCurve();
    if (!own.Ok()) {
        return -1;
    }
    const QelReturn<QelCurve> inFrame = own.Value().GetCurveInCurrentFrame();
    if (!inFrame.Ok()) {
        return -1;
    }
    curve = inFrame.Value();
    return 0;
}

// The tolerant edge's curve, the side chosen by `choose` from the faces of the first two sides.
template <class Choose> int tolerantEdgeCurve(const QelEdge& edge, QelCurve& curve, Choose choose) {
    if (!edge.IsValid()) {
        return -1;
    }
    QelList<QelCoEdge> coedges;
    if (!edge.GetAllCoEdges(coedges).Ok()) {
        return -1;
    }
    if (coedges.empty()) {
        const QelReturn<QelCurve> own = edge.GetCurveInCurrentFrame();
        if (!own.Ok()) {
            return -1;
        }
        curve = own.Value();
        return 0;
    }
    if (coedges.size() == 1) {
        return curveOfSide(coedges, 0, curve);
    }
    return curveOfSide(coedges, choose(coedges[0].GetLoop().GetFace(), coedges[1].GetLoop().GetFace()), curve);
}

} // namespace

bool zjx_curveIsLine_check(const QelCurve& curve, double tolerance) {
    if (curve.IsLinear()) {
        return true;
    }
    if (curve.IsClose()) {
        return false;
    }
    double t0 = 0.0, t1 = 0.0;
    QelPosition start, end;
    if (!curve.GetStartEndParamsPos(t0, t1, start, end).Ok()) {
        return false;
    }
    const stNoxLine line{QelUnitVector(end - start), start};
    const double tol = automaticTolerance(tolerance, start, end);
    QelList<QelPosition> samples;
    if (!curve.GetPositionsByDivnum(10, samples).Ok()) {
        return false;
    }
    for (const QelPosition& p : samples) {
        if (exceeds(NoxclDistLine(p, line), tol)) {
            return false;
        }
    }
    return true;
}

bool zjx_edgeIsLine_check(const QelEdge& edge, double tolerance) {
    const QelReturn<QelCurve> own = edge.GetCurve();
    if (own.Ok() && own.Value().IsLinear()) {
        return true;
    }
    if (nox::internal::IsPeriodicEdge(edge)) {
        return false;
    }
    double t0 = 0.0, t1 = 0.0;
    QelPosition start, end;
    if (!edge.GetStartEndParamsPos(t0, t1, start, end).Ok()) {
        return false;
    }
    const double tol = automaticTolerance(tolerance, start, end);
    TempGeometry temp;
    QelCurve line;
    if (!temp.Take(modeler()->CreateLine(start, end), line)) {
        return false;
    }
    for (int i = 0; i <= 10; ++i) {
        const QelReturn<QelPosition> p = edge.GetParamInfo(t0 + i * (t1 - t0) / 10.0);
        if (!p.Ok()) {
            return false;
        }
        const QelReturn<double> distance = line.GetClosestPoint(p.Value());
        if (!distance.Ok() || exceeds(distance.Value(), tol)) {
            return false;
        }
    }
    return true;
}

bool zjx_curveIsCircular_check(const QelCurve& curve, double tolerance, stNoxArc& arc) {
    if (!curve.IsValid()) {
        return false;
    }
    if (curve.IsCircular() || curve.IsArc()) {
        QelUnitVector axis;
        if (!curve.GetCircularParams(arc.centre, axis, arc.radius).Ok()) {
            return false;
        }
        arc.normal = axis;
        return curve.GetEndPositions(arc.start, arc.end).Ok();
    }
    QelPosition first, last;
    const double tol = endsOf(curve, first, last) ? automaticTolerance(tolerance, first, last) : tolerance;
    QelList<QelPosition> samples;
    if (!curve.GetPositionsByDivnum(5, samples).Ok() || samples.size() != 6) {
        return false;
    }
    QelPosition p1, p2, p3;
    if (curve.IsClose() || curve.IsPeriodic()) {
        p1 = samples[0];
        p2 = samples[3];
        p3 = samples[2];
    } else {
        double t0 = 0.0, t1 = 0.0;
        if (!curve.GetStartEndParamsPos(t0, t1, p1, p2).Ok()) {
            return false;
        }
        const QelReturn<QelPosition> middle = curve.EvalAtParam(0.5 * (t0 + t1));
        if (!middle.Ok()) {
            return false;
        }
        p3 = middle.Value();
    }
    QelVector n = (p2 - p1).Cross(p3 - p1);
    if (n.IsZero() || !n.SelfNormalize().Ok()) {
        return false;
    }
    QelVector t1, t2;
    if (!NoxcvDeriv(curve, p1, t1) || !NoxcvDeriv(curve, p2, t2)) {
        return false;
    }
    const QelPosition mid = modeler()->MiddlePoint(p1, p2);
    QelPosition centre = mid;
    if (t1.IsParallel(t2) == 0) {
        QelPosition x;
        if (!NoxclLineLine({QelUnitVector(n.Cross(t1)), p1}, {QelUnitVector(n.Cross(t2)), p2}, x)) {
            return false;
        }
        const stNoxLine bisector{QelUnitVector(n.Cross(p2 - p1)), mid};
        if (exceeds(NoxclDistLine(x, bisector), tol) || !NoxclProjLine(x, bisector, centre)) {
            return false;
        }
    }
    const double radius = centre.distance(p1);
    if (radius <= FR_KERN_RESABS) {
        return false;
    }
    TempGeometry temp;
    QelCurve circle;
    if (!temp.Take(modeler()->CreateCircle(centre, n, radius), circle)) {
        return false;
    }
    for (const QelPosition& s : samples) {
        double distance = 0.0, param = 0.0;
        QelPosition nearest;
        if (!circle.GetClosestPoint(s, distance, nearest, param).Ok()) {
            return false; // no distance known: not shown to be circular
        }
        if (exceeds(distance, tol)) {
            nox::internal::DumpCurve(circle, "zjx_curveIsCircular_check", {s, nearest});
            return false;
        }
    }
    arc = {centre, n, radius, p1, p2};
    return true;
}

bool zjx_curveIsCircular_check(const QelCurve& curve, double tolerance) {
    stNoxArc arc;
    return zjx_curveIsCircular_check(curve, tolerance, arc);
}

bool zjx_edgeIsCircular_check(const QelEdge& edge, double tolerance, stNoxArc& arc) {
    if (!edge.IsValid()) {
        return false;
    }
    TempGeometry temp;
    QelCurve curve;
    return temp.Take(edge.GetCurveInCurrentFrame(), curve) && zjx_curveIsCircular_check(curve, tolerance, arc);
}

bool zjx_edgeIsCircular_check(const QelEdge& edge, double tolerance) {
    stNoxArc arc;
    return zjx_edgeIsCircular_check(edge, tolerance, arc);
}

bool NoxConvertToBCurve(const QelCurve& input, QelCurve& bcurve) {
    if (!input.IsValid()) {
        return false;
    }
    TempGeometry temp;
    QelCurve basis, working;
    if (temp.Take(input.GetBasisCurveFromTrimmed(), basis)) {
        if (!temp.Take(basis.GetCurveInCurrentFrame(), working)) {
            return false;
        }
    } else if (!temp.Take(input.GetCurveInCurrentFrame(), working)) {
        return false;
    }
    QelPosition s, e;
    if (!input.GetEndPositions(s, e).Ok()) {
        return false;
    }
    double d = 0.0, t = 0.0;
    QelPosition s1, e1;
    if (!working.GetClosestPoint(s, d, s1, t).Ok() || !working.GetClosestPoint(e, d, e1, t).Ok()) {
        return false;
    }
    QelCurve chosen;
    if (!temp.Take(working.GetTrimmedCurve(s1, e1), chosen)) {
        return false;
    }
    nox::internal::DumpCurve(chosen, "NoxConvertToBCurve");
    if (working.IsClose() || working.IsPeriodic()) {
        // The trim may have taken the other part of a closed curve: the input's points must lie on it.
        QelList<QelPosition> samples;
        if (!input.GetPositionsByDivnum(5, samples).Ok()) {
            return false;
        }
        const double slack = FR_KERN_RESABS + kClosedCurveTrimSlack;
        const auto allOn = [&samples, slack](const QelCurve& c, bool& failed) {
            for (const QelPosition& p : samples) {
                const QelReturn<double> dist = c.GetClosestPoint(p);
                if (!dist.Ok()) {
                    failed = true;
                    return false;
                }
                if (dist.Value() > slack) {
                    return false;
                }
            }
            return true;
        };
        bool failed = false;
        const bool firstFits = allOn(chosen, failed);
        if (failed) {
            return false;
        }
        if (!firstFits) {
            QelCurve other, replacement;
            if (!temp.Take(working.GetTrimmedCurve(e1, s1), other)) {
                return false;
            }
            const bool otherFits = allOn(other, failed);
            if (failed) {
                return false;
            }
            if (otherFits) {
                replacement = other;
            } else if (!temp.Take(input.Copy(), replacement)) {
                return false;
            }
            chosen = replacement;
        }
    }
    double t0 = 0.0, t1 = 0.0;
    QelPosition a, b;
    QelCurve spline;
    if (!chosen.GetStartEndParamsPos(t0, t1, a, b).Ok() || !temp.Take(chosen.GetBCurve({t0, t1}), spline)) {
        return false;
    }
    nox::internal::DumpCurve(spline, "NoxConvertToBCurve");
    const QelReturn<QelCurve> inFrame = spline.GetCurveInCurrentFrame();
    if (!inFrame.Ok() || !inFrame.Value().IsValid()) {
        return false;
    }
    bcurve = inFrame.Value();
    return true;
}

namespace {

// The point and first derivative of the curve's B-curve at a parameter of it, or at the parameter of a point.
bool derivative(const QelCurve& curve, const double* param, QelPosition& point, QelVector& result) {
    QelCurve spline;
    if (!NoxConvertToBCurve(curve, spline)) {
        return false;
    }
    TempGeometry temp;
    temp.Add(spline.GetEntity());
    double t = param != nullptr ? *param : 0.0;
    if (param == nullptr) {
        const QelReturn<double> found = spline.GetParam(point);
        if (!found.Ok()) {
            return false;
        }
        t = found.Value();
    }
    QelList<QelVector> vectors;
    if (!spline.Evaluate(t, 2, point, vectors).Ok() || vectors.size() < 2) {
        return false;
    }
    result = vectors[1];
    return true;
}

} // namespace

bool NoxcvDeriv(const QelCurve& curve, double param, QelPosition& point, QelVector& result) {
    return derivative(curve, &param, point, result);
}

bool NoxcvDeriv(const QelCurve& curve, QelPosition& point, QelVector& result) {
    return derivative(curve, nullptr, point, result);
}

int zjx_IsCurveOnCurve(const QelCurve& first, const QelCurve& second, bool& onCurve) {
    if (!first.IsValid() || !second.IsValid()) {
        return -1;
    }
    onCurve = true;
    QelList<QelPosition> samples;
    if (!first.GetPositionsByDivnum(10, samples).Ok()) {
        return -1;
    }
    for (const QelPosition& p : samples) {
        const QelReturn<double> d = second.GetClosestPoint(p);
        if (!d.Ok()) {
            return -1;
        }
        if (std::abs(d.Value()) > FR_KERN_RESABS) {
            onCurve = false;
            return 0;
        }
    }
    return 0;
}

int zjx_crosscheck_cvseq2cvseq(const QelList<QelCurve>& first, const QelList<QelCurve>& second, bool* cross) {
    *cross = false;
    QelBox firstBox, secondBox;
    if (!modeler()->GetCurveSeqBoundBox(first, firstBox).Ok() ||
        !modeler()->GetCurveSeqBoundBox(second, secondBox).Ok()) {
        return -1;
    }
    if (!firstBox.IntersectBoxBox(secondBox)) {
        return 0;
    }
    for (const QelCurve& a : first) {
        QelBox boxA;
        if (!a.GetBoundBox(boxA).Ok()) {
            return -1;
        }
        for (const QelCurve& b : second) {
            QelBox boxB;
            if (!b.GetBoundBox(boxB).Ok()) {
                return -1;
            }
            if (!boxA.IntersectBoxBox(boxB)) {
                continue;
            }
            QelList<QelPosition> points;
            const QelReturn<int> kind = QelIntersect::CurveCurveIntersection(a, b, points);
            if (!kind.Ok()) {
                return -1;
            }
            if (kind.Value() == qel::kIntersectCross || kind.Value() == qel::kIntersectOverlap) {
                *cross = true;
                return 0;
            }
        }
    }
    return 0;
}

bool zjx_EdgeSurfContinue_check(const QelEdge& edge, double tolerance) {
    QelFace first, second;
    if (!edge.GetAdjFaces(first, second).Ok() || !first.IsValid() || !second.IsValid()) {
        return false;
    }
    const double t0 = edge.GetStartParam(), t1 = edge.GetEndParam();
    if (std::abs(t1 - t0) <= 0.0) {
        return false;
    }
    for (int i = 0; i <= 10; ++i) {
        const QelReturn<QelPosition> p = edge.GetParamInfo(t0 + i * (t1 - t0) / 10.0);
        if (!p.Ok()) {
            return false;
        }
        const QelReturn<QelUnitVector> n1 = first.GetNormal(p.Value()), n2 = second.GetNormal(p.Value());
        if (!n1.Ok() || !n2.Ok() ||
            exceeds((static_cast<const QelVector&>(n1.Value()) - n2.Value()).len(), tolerance)) {
            return false;
        }
    }
    return true;
}

int zjx_createWireBodyFromCurve(const QelCurve& curve, QelEdge& edge) {
    const QelReturn<FRInterval> interval = curve.GetInterval();
    if (!interval.Ok()) {
        return -1;
    }
    const QelReturn<QelBody> wire = curve.CreateWireBody(interval.Value());
    if (!wire.Ok() || !wire.Value().IsValid()) {
        return -1;
    }
    QelList<QelEdge> edges;
    if (!wire.Value().GetAllEdges(edges).Ok() || edges.empty()) {
        return -1;
    }
    edge = edges.front();
    return 0;
}

int zjx_GetCurveWithConvergentLocalToleraneEdge(const QelEdge& edge, QelCurve& curve) {
    return tolerantEdgeCurve(edge, curve, sideOfFirstForm);
}

int zjx_GetCurveWithConvergentLocalToleraneEdge2(const QelFace& face, const QelEdge& edge, QelCurve& curve) {
    if (!face.IsValid()) {
        return -1;
    }
    return tolerantEdgeCurve(edge, curve, [&face](const QelFace& first, const QelFace& second) {
        if (first.IsValid() && second.IsValid()) {
            if (first == face) {
                return 0;
            }
            return second == face ? 1 : -1;
        }
        return sideOfFirstForm(first, second);
    });
}

int zjx_RestTolerantOfLaminarEdges(const QelBody& body) {
    if (!body.IsValid()) {
        return -1;
    }
    QelList<QelList<QelEdge>> chains;
    if (!body.GetLaminarEdges(chains).Ok()) {
        return -1;
    }
    for (const QelList<QelEdge>& chain : chains) {
        for (const QelEdge& e : chain) {
            if (e.IsTolerantEdge()) {
                (void)e.ResetTolerance(); // a reset that fails leaves the edge as it was; the others go on
            }
        }
    }
    return 0;
}

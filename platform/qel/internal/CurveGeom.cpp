#include "platform/qel/internal/CurveGeom.h"
#include "platform/qel/internal/QelTolerances.h"

#include <BndLib_Add3dCurve.hxx>
#include <ElCLib.hxx>
#include <Extrema_ExtCC.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomConvert_CompCurveToBSplineCurve.hxx>
#include <GeomProjLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <gp_Ax2.hxx>
#include <gp_Lin.hxx>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <numbers>

namespace qel::internal::geom {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Samples taken along a curve by the tests that compare whole curves.
constexpr int kSamples = 16;
// Lengths along free-form curves are integrated to this (metres).
constexpr double kLengthTolerance = 1e-10;

Handle(Geom_Line) AsLine(const Curve& c) {
    return Handle(Geom_Line)::DownCast(c.carrier);
}
Handle(Geom_Circle) AsCircle(const Curve& c) {
    return Handle(Geom_Circle)::DownCast(c.carrier);
}

// True when the parameter of the carrier is proportional to arc length.
bool IsArcLengthParametrised(const Curve& c) {
    return !AsLine(c).IsNull() || !AsCircle(c).IsNull();
}

double Period(const Curve& c) {
    return c.carrier->IsPeriodic() ? c.carrier->Period() : 0.0;
}

// Curvature vector (curvature times principal normal) at t; zero on a straight piece.
gp_Vec CurvatureVector(const Curve& c, double t) {
    gp_Pnt p;
    gp_Vec d1, d2;
    c.carrier->D2(t, p, d1, d2);
    const double speed2 = d1.SquareMagnitude();
    if (speed2 <= gp::Resolution()) {
        return gp_Vec(0, 0, 0);
    }
    const gp_Vec tangent = d1 / std::sqrt(speed2);
    const gp_Vec normalPart = d2 - tangent * d2.Dot(tangent);
    return normalPart / speed2;
}

std::vector<double> SampleParams(const Curve& c, int count) {
    std::vector<double> params;
    params.reserve(static_cast<size_t>(count) + 1);
    for (int k = 0; k <= count; ++k) {
        params.push_back(c.first + (c.last - c.first) * k / count);
    }
    return params;
}

} // namespace

Curve FromOcct(const Handle(Geom_Curve) & curve) {
    Curve c;
    if (curve.IsNull()) {
        return c;
    }
    c.first = curve->FirstParameter();
    c.last = curve->LastParameter();
    Handle(Geom_Curve) carrier = curve;
    for (auto trimmed = Handle(Geom_TrimmedCurve)::DownCast(carrier); !trimmed.IsNull();
         trimmed = Handle(Geom_TrimmedCurve)::DownCast(carrier)) {
        carrier = trimmed->BasisCurve();
    }
    c.carrier = carrier;
    c.bounded = !Precision::IsInfinite(c.first) && !Precision::IsInfinite(c.last);
    return c;
}

Curve Bounded(const Handle(Geom_Curve) & carrier, double t0, double t1) {
    Curve c;
    c.carrier = carrier;
    if (carrier->IsPeriodic()) {
        const double period = carrier->Period();
        while (t1 <= t0) {
            t1 += period;
        }
        while (t1 - t0 > period + Precision::PConfusion()) {
            t1 -= period;
        }
    } else if (t0 > t1) {
        std::swap(t0, t1);
    }
    c.first = t0;
    c.last = t1;
    c.bounded = true;
    return c;
}

Handle(Geom_Curve) ToOcct(const Curve& c) {
    if (c.IsNull() || !c.bounded) {
        return c.carrier;
    }
    if (c.first == c.carrier->FirstParameter() && c.last == c.carrier->LastParameter()) {
        return c.carrier;
    }
    return new Geom_TrimmedCurve(c.carrier, c.first, c.last);
}

Curve MakeLine(const gp_Pnt& p, const gp_Pnt& q, bool bounded, double tol) {
    const gp_Vec d(p, q);
    const double length = d.Magnitude();
    if (length <= tol || length <= gp::Resolution()) {
        return {};
    }
    Handle(Geom_Line) line = new Geom_Line(p, gp_Dir(d));
    if (bounded) {
        return Bounded(line, 0.0, length);
    }
    return FromOcct(line);
}

Curve MakeArc(const gp_Pnt& centre, const gp_Vec& axis, double radius, const gp_Pnt& start, const gp_Pnt& end,
              double tol) {
    if (axis.Magnitude() <= gp::Resolution() || radius <= tol) {
        return {};
    }
    const gp_Dir n(axis);
    gp_Vec toStart(centre, start);
    toStart -= gp_Vec(n) * toStart.Dot(gp_Vec(n));
    gp_Vec toEnd(centre, end);
    toEnd -= gp_Vec(n) * toEnd.Dot(gp_Vec(n));
    if (toStart.Magnitude() <= tol || toEnd.Magnitude() <= tol) {
        return {};
    }
    const gp_Ax2 frame(centre, n, gp_Dir(toStart));
    Handle(Geom_Circle) circle = new Geom_Circle(frame, radius);
    double angle = gp_Vec(frame.XDirection()).AngleWithRef(toEnd, gp_Vec(n));
    if (angle < 0.0) {
        angle += kTwoPi;
    }
    // End direction on the start direction: the whole circle.
    if (2.0 * radius * std::sin(0.5 * angle) <= tol) {
        angle = kTwoPi;
    }
    return Bounded(circle, 0.0, angle);
}

std::vector<Curve> MakeArcsThrough(const gp_Pnt& p1, const gp_Pnt& p2, const gp_Pnt& p3, bool closed, double tol) {
    const gp_Vec u(p1, p2);
    const gp_Vec w(p1, p3);
    if (u.Magnitude() <= tol || w.Magnitude() <= tol || p2.Distance(p3) <= tol) {
        return {};
    }
    const gp_Vec uxw = u.Crossed(w);
    if (uxw.Magnitude() <= tol * std::max(u.Magnitude(), w.Magnitude())) {
        return {}; // collinear
    }
    const gp_Vec offset =
        (w.Crossed(uxw) * u.SquareMagnitude() + uxw.Crossed(u) * w.SquareMagnitude()) / (2.0 * uxw.SquareMagnitude());
    const gp_Pnt centre = p1.Translated(offset);
    // The normal u x w makes p1 -> p2 -> p3 run counter-clockwise.
    const gp_Ax2 frame(centre, gp_Dir(uxw), gp_Dir(-offset));
    Handle(Geom_Circle) circle = new Geom_Circle(frame, offset.Magnitude());
    const double a2 = ElCLib::Parameter(circle->Circ(), p2);
    const double a3 = ElCLib::Parameter(circle->Circ(), p3);
    std::vector<Curve> pieces{Bounded(circle, 0.0, a2), Bounded(circle, a2, a3)};
    if (closed) {
        pieces.push_back(Bounded(circle, a3, kTwoPi));
    }
    return pieces;
}

Curve MakeCircle(const gp_Pnt& centre, const gp_Vec& normal, double radius, double tol) {
    if (normal.Magnitude() <= gp::Resolution() || radius <= tol) {
        return {};
    }
    Handle(Geom_Circle) circle = new Geom_Circle(gp_Ax2(centre, gp_Dir(normal)), radius);
    return Bounded(circle, 0.0, kTwoPi);
}

Curve MakeEllipse(const gp_Pnt& centre, const gp_Vec& normal, double majorRadius, const gp_Vec& majorDir,
                  double minorRadius, double tol) {
    if (normal.Magnitude() <= gp::Resolution() || minorRadius <= tol || majorRadius < minorRadius - tol) {
        return {};
    }
    const gp_Dir n(normal);
    gp_Vec x = majorDir - gp_Vec(n) * majorDir.Dot(gp_Vec(n));
    if (x.Magnitude() <= gp::Resolution()) {
        return {};
    }
    Handle(Geom_Ellipse) ellipse =
        new Geom_Ellipse(gp_Ax2(centre, n, gp_Dir(x)), std::max(majorRadius, minorRadius), minorRadius);
    return Bounded(ellipse, 0.0, kTwoPi);
}

Curve MakeSpline(const std::vector<gp_Pnt>& points, const gp_Vec* startTangent, const gp_Vec* endTangent, bool closed,
                 double tol) {
    std::vector<gp_Pnt> kept;
    for (const gp_Pnt& p : points) {
        if (kept.empty() || kept.back().Distance(p) > tol) {
            kept.push_back(p);
        }
    }
    if (closed && kept.size() > 1 && kept.front().Distance(kept.back()) <= tol) {
        kept.pop_back();
    }
    if (kept.size() < (closed ? 3u : 2u)) {
        return {};
    }
    Handle(TColgp_HArray1OfPnt) array = new TColgp_HArray1OfPnt(1, static_cast<int>(kept.size()));
    for (size_t i = 0; i < kept.size(); ++i) {
        array->SetValue(static_cast<int>(i) + 1, kept[i]);
    }
    GeomAPI_Interpolate interpolate(array, closed, std::max(tol, gp::Resolution()));
    if (startTangent != nullptr && endTangent != nullptr) {
        if (startTangent->Magnitude() <= gp::Resolution() || endTangent->Magnitude() <= gp::Resolution()) {
            return {};
        }
        interpolate.Load(*startTangent, *endTangent);
    }
    interpolate.Perform();
    if (!interpolate.IsDone()) {
        return {};
    }
    return FromOcct(interpolate.Curve());
}

int TypeCode(const Curve& c) {
    if (c.IsNull()) {
        return 0;
    }
    if (c.carrier->IsKind(STANDARD_TYPE(Geom_Line))) {
        return 1;
    }
    if (c.carrier->IsKind(STANDARD_TYPE(Geom_Circle))) {
        return 2;
    }
    if (c.carrier->IsKind(STANDARD_TYPE(Geom_Ellipse))) {
        return 3;
    }
    // A Bezier curve is a B-curve of one span.
    if (c.carrier->IsKind(STANDARD_TYPE(Geom_BSplineCurve)) || c.carrier->IsKind(STANDARD_TYPE(Geom_BezierCurve))) {
        return 4;
    }
    if (c.carrier->IsKind(STANDARD_TYPE(Geom_OffsetCurve))) {
        return 5;
    }
    return 6;
}

bool IsClosed(const Curve& c, double tol) {
    return c.bounded && StartPoint(c).Distance(EndPoint(c)) <= tol && Length(c) > tol;
}

bool IsFullPeriod(const Curve& c) {
    return c.bounded && c.carrier->IsPeriodic() && c.last - c.first >= Period(c) - Precision::PConfusion();
}

bool IsLinear(const Curve& c, double tol) {
    if (!AsLine(c).IsNull()) {
        return true;
    }
    if (!c.bounded) {
        return false;
    }
    const gp_Pnt p0 = StartPoint(c);
    const gp_Pnt p1 = EndPoint(c);
    if (p0.Distance(p1) <= tol) {
        return false;
    }
    const gp_Lin chord(p0, gp_Dir(gp_Vec(p0, p1)));
    // A polynomial or rational curve lies on a line exactly when its poles do.
    if (auto spline = Handle(Geom_BSplineCurve)::DownCast(c.carrier); !spline.IsNull()) {
        Handle(Geom_BSplineCurve) piece = Handle(Geom_BSplineCurve)::DownCast(spline->Copy());
        if (c.first > piece->FirstParameter() || c.last < piece->LastParameter()) {
            piece->Segment(c.first, c.last);
        }
        for (int i = 1; i <= piece->NbPoles(); ++i) {
            if (chord.Distance(piece->Pole(i)) > tol) {
                return false;
            }
        }
        return true;
    }
    if (auto bezier = Handle(Geom_BezierCurve)::DownCast(c.carrier); !bezier.IsNull()) {
        Handle(Geom_BezierCurve) piece = Handle(Geom_BezierCurve)::DownCast(bezier->Copy());
        piece->Segment(c.first, c.last);
        for (int i = 1; i <= piece->NbPoles(); ++i) {
            if (chord.Distance(piece->Pole(i)) > tol) {
                return false;
            }
        }
        return true;
    }
    for (double t : SampleParams(c, 4 * kSamples)) {
        if (chord.Distance(c.carrier->Value(t)) > tol) {
            return false;
        }
    }
    return true;
}

bool LineParams(const Curve& c, double tol, gp_Pnt& point, gp_Dir& direction) {
    if (auto line = AsLine(c); !line.IsNull()) {
        point = c.bounded ? StartPoint(c) : line->Lin().Location();
        direction = line->Lin().Direction();
        return true;
    }
    if (!IsLinear(c, tol)) {
        return false;
    }
    point = StartPoint(c);
    direction = gp_Dir(gp_Vec(point, EndPoint(c)));
    return true;
}

std::optional<gp_Circ> CircleOf(const Curve& c) {
    if (auto circle = AsCircle(c); !circle.IsNull()) {
        return circle->Circ();
    }
    return std::nullopt;
}

std::optional<gp_Elips> EllipseOf(const Curve& c) {
    if (auto ellipse = Handle(Geom_Ellipse)::DownCast(c.carrier); !ellipse.IsNull()) {
        return ellipse->Elips();
    }
    return std::nullopt;
}

bool IsDegenerate(const Curve& c, double tol, const gp_Pnt* point) {
    if (!c.bounded) {
        return false;
    }
    const gp_Pnt start = StartPoint(c);
    if (point != nullptr && point->Distance(start) > tol) {
        return false;
    }
    for (double t : SampleParams(c, kSamples)) {
        if (c.carrier->Value(t).Distance(start) > tol) {
            return false;
        }
    }
    return true;
}

gp_Pnt Value(const Curve& c, double t) {
    return c.carrier->Value(t);
}

gp_Vec Tangent(const Curve& c, double t) {
    return c.carrier->DN(t, 1);
}

std::vector<gp_Vec> Derivatives(const Curve& c, double t, int n, gp_Pnt& point) {
    point = c.carrier->Value(t);
    std::vector<gp_Vec> derivatives;
    for (int k = 1; k <= n; ++k) {
        derivatives.push_back(c.carrier->DN(t, k));
    }
    return derivatives;
}

gp_Pnt StartPoint(const Curve& c) {
    return c.carrier->Value(c.first);
}
gp_Pnt EndPoint(const Curve& c) {
    return c.carrier->Value(c.last);
}

double InRange(const Curve& c, double t) {
    if (!c.carrier->IsPeriodic()) {
        return t;
    }
    const double period = c.carrier->Period();
    double u = ElCLib::InPeriod(t, c.first, c.first + period);
    // Just below the start of the range rather than far beyond its end.
    if (u > c.last && c.first + period - u < u - c.last) {
        u -= period;
    }
    return u;
}

ClosestPoint Closest(const Curve& c, const gp_Pnt& p) {
    ClosestPoint best;
    best.distance = std::numeric_limits<double>::infinity();
    const auto consider = [&](double t) {
        const gp_Pnt q = c.carrier->Value(t);
        const double d = q.Distance(p);
        if (d < best.distance) {
            best = {d, q, t};
        }
    };
    if (auto line = AsLine(c); !line.IsNull()) {
        consider(std::clamp(ElCLib::Parameter(line->Lin(), p), c.first, c.last));
        return best;
    }
    // The ends (one of them on a piece of an infinite line).
    for (double end : {c.first, c.last}) {
        if (!Precision::IsInfinite(end)) {
            consider(end);
        }
    }
    if (auto circle = AsCircle(c); !circle.IsNull()) {
        const double t = InRange(c, ElCLib::Parameter(circle->Circ(), p));
        if (t >= c.first && t <= c.last) {
            consider(t);
        }
        return best;
    }
    GeomAPI_ProjectPointOnCurve projection(p, c.carrier, c.first, c.last);
    for (int i = 1; i <= projection.NbPoints(); ++i) {
        consider(projection.Parameter(i));
    }
    return best;
}

bool IsOn(const Curve& c, const gp_Pnt& p, double tol, double* param) {
    const ClosestPoint closest = Closest(c, p);
    if (closest.distance > tol) {
        return false;
    }
    if (param != nullptr) {
        *param = closest.param;
    }
    return true;
}

double Length(const Curve& c, double t0, double t1) {
    const double lo = std::min(t0, t1);
    const double hi = std::max(t0, t1);
    if (auto line = AsLine(c); !line.IsNull()) {
        return hi - lo;
    }
    if (auto circle = AsCircle(c); !circle.IsNull()) {
        return circle->Radius() * (hi - lo);
    }
    GeomAdaptor_Curve adaptor(c.carrier);
    return GCPnts_AbscissaPoint::Length(adaptor, lo, hi, kLengthTolerance);
}

double Length(const Curve& c) {
    return c.bounded ? Length(c, c.first, c.last) : Precision::Infinite();
}

std::vector<double> DivisionParams(const Curve& c, int n) {
    std::vector<double> params;
    if (!c.bounded || n < 1) {
        return params;
    }
    params.push_back(c.first);
    if (IsArcLengthParametrised(c)) {
        for (int k = 1; k < n; ++k) {
            params.push_back(c.first + (c.last - c.first) * k / n);
        }
    } else {
        GeomAdaptor_Curve adaptor(c.carrier, c.first, c.last);
        const double length = Length(c);
        for (int k = 1; k < n; ++k) {
            GCPnts_AbscissaPoint point(kLengthTolerance, adaptor, length * k / n, c.first);
            params.push_back(point.IsDone() ? point.Parameter() : c.first + (c.last - c.first) * k / n);
        }
    }
    params.push_back(c.last);
    return params;
}

std::vector<gp_Pnt> DivisionPoints(const Curve& c, int n) {
    std::vector<gp_Pnt> points;
    for (double t : DivisionParams(c, n)) {
        points.push_back(c.carrier->Value(t));
    }
    return points;
}

Bnd_Box TightBox(const Curve& c) {
    Bnd_Box box;
    if (!c.bounded) {
        return box;
    }
    if (!AsLine(c).IsNull()) {
        box.Add(StartPoint(c));
        box.Add(EndPoint(c));
    } else {
        GeomAdaptor_Curve adaptor(c.carrier, c.first, c.last);
        BndLib_Add3dCurve::AddOptimal(adaptor, c.first, c.last, 0.0, box);
    }
    box.SetGap(0.0);
    return box;
}

CurvePair ShortestDistance(const Curve& a, const Curve& b) {
    CurvePair best;
    best.distance = std::numeric_limits<double>::infinity();
    const auto consider = [&best](const gp_Pnt& pa, const gp_Pnt& pb) {
        const double d = pa.Distance(pb);
        if (d < best.distance) {
            best = {d, pa, pb};
        }
    };
    if (a.bounded) {
        for (const gp_Pnt& p : {StartPoint(a), EndPoint(a)}) {
            consider(p, Closest(b, p).point);
        }
    }
    if (b.bounded) {
        for (const gp_Pnt& p : {StartPoint(b), EndPoint(b)}) {
            consider(Closest(a, p).point, p);
        }
    }
    GeomAdaptor_Curve adaptorA(a.carrier, a.first, a.last);
    GeomAdaptor_Curve adaptorB(b.carrier, b.first, b.last);
    Extrema_ExtCC extrema(adaptorA, adaptorB);
    if (extrema.IsDone()) {
        if (extrema.IsParallel()) {
            const gp_Pnt p = a.bounded ? StartPoint(a) : a.carrier->Value(0.0);
            consider(p, Closest(b, p).point);
        } else {
            for (int i = 1; i <= extrema.NbExt(); ++i) {
                Extrema_POnCurv pa, pb;
                extrema.Points(i, pa, pb);
                consider(pa.Value(), pb.Value());
            }
        }
    }
    return best;
}

bool Coincident(const Curve& a, const Curve& b, const Tolerances& tol) {
    if (a.bounded != b.bounded) {
        return false;
    }
    if (!a.bounded) {
        const auto lineA = AsLine(a);
        const auto lineB = AsLine(b);
        if (lineA.IsNull() || lineB.IsNull()) {
            return false;
        }
        const gp_Dir da = lineA->Lin().Direction();
        const gp_Dir db = lineB->Lin().Direction();
        return da.Dot(db) > 0.0 && gp_Vec(da).Crossed(gp_Vec(db)).Magnitude() <= tol.Direction() &&
               lineA->Lin().Distance(lineB->Lin().Location()) <= tol.linear;
    }
    const bool closed = IsClosed(a, tol.linear);
    if (closed != IsClosed(b, tol.linear)) {
        return false;
    }
    if (!closed &&
        (StartPoint(a).Distance(StartPoint(b)) > tol.linear || EndPoint(a).Distance(EndPoint(b)) > tol.linear)) {
        return false;
    }
    for (double t : SampleParams(a, kSamples)) {
        if (!IsOn(b, a.carrier->Value(t), tol.linear)) {
            return false;
        }
    }
    for (double t : SampleParams(b, kSamples)) {
        if (!IsOn(a, b.carrier->Value(t), tol.linear)) {
            return false;
        }
    }
    const double mid = 0.5 * (a.first + a.last);
    const gp_Vec ta = Tangent(a, mid);
    const gp_Vec tb = Tangent(b, Closest(b, a.carrier->Value(mid)).param);
    return ta.Dot(tb) > 0.0;
}

int Continuity(const Curve& a, const Curve& b, const Tolerances& tol) {
    if (!a.bounded || !b.bounded) {
        return 0;
    }
    const gp_Pnt joint = EndPoint(a);
    if (joint.Distance(StartPoint(b)) > tol.linear) {
        return joint.Distance(EndPoint(b)) <= tol.linear ? -2 : 0;
    }
    const gp_Vec ta = Tangent(a, a.last);
    const gp_Vec tb = Tangent(b, b.first);
    if (ta.Magnitude() <= gp::Resolution() || tb.Magnitude() <= gp::Resolution()) {
        return 0;
    }
    const gp_Dir ua(ta);
    const gp_Dir ub(tb);
    if (ua.Dot(ub) <= 0.0 || gp_Vec(ua).Crossed(gp_Vec(ub)).Magnitude() > tol.Direction()) {
        return 0;
    }
    const gp_Vec ka = CurvatureVector(a, a.last);
    const gp_Vec kb = CurvatureVector(b, b.first);
    const double scale = 1.0 + std::max(ka.Magnitude(), kb.Magnitude());
    return (ka - kb).Magnitude() <= kCurvatureMatchRatio * scale ? 2 : 1;
}

Curve Reversed(const Curve& c) {
    Curve r;
    r.carrier = c.carrier->Reversed();
    r.bounded = c.bounded;
    if (c.bounded) {
        r.first = c.carrier->ReversedParameter(c.last);
        r.last = c.carrier->ReversedParameter(c.first);
    } else {
        r.first = r.carrier->FirstParameter();
        r.last = r.carrier->LastParameter();
    }
    return r;
}

Curve Transformed(const Curve& c, const gp_Trsf& t) {
    Curve r;
    r.carrier = Handle(Geom_Curve)::DownCast(c.carrier->Transformed(t));
    r.bounded = c.bounded;
    if (c.bounded) {
        r.first = c.carrier->TransformedParameter(c.first, t);
        r.last = c.carrier->TransformedParameter(c.last, t);
    } else {
        r.first = r.carrier->FirstParameter();
        r.last = r.carrier->LastParameter();
    }
    return r;
}

Curve Trimmed(const Curve& c, double t0, double t1) {
    return Bounded(c.carrier, t0, t1);
}

std::vector<Curve> DivideEqual(const Curve& c, int n) {
    std::vector<Curve> pieces;
    const std::vector<double> params = DivisionParams(c, n);
    for (size_t k = 0; k + 1 < params.size(); ++k) {
        Curve piece = c;
        piece.first = params[k];
        piece.last = params[k + 1];
        pieces.push_back(piece);
    }
    return pieces;
}

std::optional<std::pair<Curve, Curve>> SplitAt(const Curve& c, double t, double tol) {
    const double u = InRange(c, t);
    if (u <= c.first || u >= c.last) {
        return std::nullopt;
    }
    if (c.bounded && (Length(c, c.first, u) <= tol || Length(c, u, c.last) <= tol)) {
        return std::nullopt;
    }
    Curve before = c;
    Curve after = c;
    before.last = u;
    after.first = u;
    before.bounded = !Precision::IsInfinite(before.first);
    after.bounded = !Precision::IsInfinite(after.last);
    return std::make_pair(before, after);
}

Curve ProjectOnPlane(const Curve& c, const gp_Pln& plane) {
    try {
        Handle(Geom_Plane) surface = new Geom_Plane(plane);
        Handle(Geom_Curve) projected =
            GeomProjLib::ProjectOnPlane(ToOcct(c), surface, plane.Axis().Direction(), Standard_True);
        return FromOcct(projected);
    } catch (const Standard_Failure&) {
        return {}; // the curve runs along the normal: no curve in the plane
    }
}

Curve Join(const std::vector<Curve>& sequence, double tol) {
    if (sequence.empty()) {
        return {};
    }
    if (sequence.size() == 1) {
        return sequence.front();
    }
    GeomConvert_CompCurveToBSplineCurve joined;
    for (const Curve& c : sequence) {
        if (!c.bounded) {
            return {};
        }
        Handle(Geom_BoundedCurve) piece = new Geom_TrimmedCurve(c.carrier, c.first, c.last);
        if (!joined.Add(piece, std::max(tol, Precision::Confusion()), Standard_True)) {
            return {};
        }
    }
    return FromOcct(joined.BSplineCurve());
}

bool ChainOrder(const std::vector<Curve>& curves, double tol, std::vector<int>& order, std::vector<bool>& reversed) {
    order.clear();
    reversed.clear();
    if (curves.empty()) {
        return true;
    }
    for (const Curve& c : curves) {
        if (!c.bounded) {
            return false;
        }
    }
    std::vector<bool> used(curves.size(), false);
    std::deque<std::pair<int, bool>> chain{{0, false}};
    used[0] = true;
    gp_Pnt head = StartPoint(curves[0]);
    gp_Pnt tail = EndPoint(curves[0]);
    // Grows the chain at one end: `atTail` looks for a curve that starts (or, reversed, ends) at the tail.
    const auto grow = [&](bool atTail) {
        for (bool found = true; found;) {
            found = false;
            for (size_t i = 0; i < curves.size() && !found; ++i) {
                if (used[i]) {
                    continue;
                }
                const gp_Pnt s = StartPoint(curves[i]);
                const gp_Pnt e = EndPoint(curves[i]);
                const gp_Pnt& end = atTail ? tail : head;
                const bool forward = (atTail ? s : e).Distance(end) <= tol;
                const bool backward = !forward && (atTail ? e : s).Distance(end) <= tol;
                if (!forward && !backward) {
                    continue;
                }
                used[i] = true;
                found = true;
                const std::pair<int, bool> link{static_cast<int>(i), backward};
                if (atTail) {
                    chain.push_back(link);
                    tail = forward ? e : s;
                } else {
                    chain.push_front(link);
                    head = forward ? s : e;
                }
            }
        }
    };
    grow(true);
    grow(false);
    if (std::find(used.begin(), used.end(), false) != used.end()) {
        return false;
    }
    for (const auto& [index, back] : chain) {
        order.push_back(index);
        reversed.push_back(back);
    }
    return true;
}

} // namespace qel::internal::geom

// Inside the wrapper only: the OpenCASCADE side of free curves. A curve is a carrier (never a trimmed curve)
// with the parameter range it is used over; an infinite line is unbounded. Everything here works in one
// coordinate system; `QelCurve` moves geometry between frames and caller coordinates before calling it.
//
// Parameters are OpenCASCADE's own: arc length from the line's location for lines, the angle for circles and
// ellipses. Lengths and distances are compared with the linear tolerance passed in; directions with the larger
// of the linear and the angular tolerance (|sin| of the angle), as the wrapper's parallel tests do.
#pragma once

#include "platform/qel/QelResolution.h"

#include <Geom_Curve.hxx>
#include <gp_Circ.hxx>
#include <gp_Dir.hxx>
#include <gp_Elips.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <Bnd_Box.hxx>

#include <optional>
#include <utility>
#include <vector>

namespace qel::internal::geom {

struct Tolerances {
    double linear = kDefaultLinearTolerance;
    double angular = kDefaultAngularTolerance;
    // Slack of direction comparisons (|sin| or |cos| of the angle).
    double Direction() const { return linear > angular ? linear : angular; }
};

struct Curve {
    Handle(Geom_Curve) carrier;
    double first = 0.0;
    double last = 0.0;
    bool bounded = true;

    bool IsNull() const { return carrier.IsNull(); }
};

// Wraps any curve: a trimmed curve gives its carrier and range; an infinite range makes the curve unbounded.
Curve FromOcct(const Handle(Geom_Curve) & curve);
// The carrier over [t0, t1] (swapped when t0 > t1 on a curve that is not periodic).
Curve Bounded(const Handle(Geom_Curve) & carrier, double t0, double t1);
// A bounded curve as one OpenCASCADE curve (a trimmed curve unless the range is the carrier's own).
Handle(Geom_Curve) ToOcct(const Curve& c);

// Construction. A null curve answers degenerate input.
Curve MakeLine(const gp_Pnt& p, const gp_Pnt& q, bool bounded, double tol);
// Arc about `axis` through `centre`, counter-clockwise from the direction of `start` to the direction of `end`;
// a full circle from `start` when both directions agree.
Curve MakeArc(const gp_Pnt& centre, const gp_Vec& axis, double radius, const gp_Pnt& start, const gp_Pnt& end,
              double tol);
// The circle through three points, cut at them: p1 -> p2 and p2 -> p3, and p3 -> p1 when closed.
std::vector<Curve> MakeArcsThrough(const gp_Pnt& p1, const gp_Pnt& p2, const gp_Pnt& p3, bool closed, double tol);
Curve MakeCircle(const gp_Pnt& centre, const gp_Vec& normal, double radius, double tol);
Curve MakeEllipse(const gp_Pnt& centre, const gp_Vec& normal, double majorRadius, const gp_Vec& majorDir,
                  double minorRadius, double tol);
// Interpolating spline through the points; end tangents when given (both or none); closed makes it periodic.
Curve MakeSpline(const std::vector<gp_Pnt>& points, const gp_Vec* startTangent, const gp_Vec* endTangent, bool closed,
                 double tol);

// Type code of QelCurve::GetType (1 line, 2 circle, 3 ellipse, 4 B-curve, 5 offset, 6 other); the trimmed kind
// (7) is a property of the wrapper's record, not of the geometry.
int TypeCode(const Curve& c);
bool IsClosed(const Curve& c, double tol);
// A periodic carrier used over one whole period.
bool IsFullPeriod(const Curve& c);
bool IsLinear(const Curve& c, double tol);
// Point and unit direction of a straight curve.
bool LineParams(const Curve& c, double tol, gp_Pnt& point, gp_Dir& direction);
std::optional<gp_Circ> CircleOf(const Curve& c);
std::optional<gp_Elips> EllipseOf(const Curve& c);
// A bounded curve that is one point within the tolerance (a point given: that point).
bool IsDegenerate(const Curve& c, double tol, const gp_Pnt* point = nullptr);

gp_Pnt Value(const Curve& c, double t);
gp_Vec Tangent(const Curve& c, double t);
// Point and derivatives 1..n at t.
std::vector<gp_Vec> Derivatives(const Curve& c, double t, int n, gp_Pnt& point);
gp_Pnt StartPoint(const Curve& c);
gp_Pnt EndPoint(const Curve& c);

struct ClosestPoint {
    double distance = 0.0;
    gp_Pnt point;
    double param = 0.0;
};
// The nearest point of the curve within its range (its ends included).
ClosestPoint Closest(const Curve& c, const gp_Pnt& p);
// True when the point lies on the curve within the tolerance.
bool IsOn(const Curve& c, const gp_Pnt& p, double tol, double* param = nullptr);
// A parameter of the curve brought into its range (periodic curves).
double InRange(const Curve& c, double t);

// Length between two parameters (in any order), and of the whole bounded curve.
double Length(const Curve& c, double t0, double t1);
double Length(const Curve& c);
// The n + 1 points that divide a bounded curve into n parts of equal length, both ends included.
std::vector<gp_Pnt> DivisionPoints(const Curve& c, int n);
// Parameters of those points.
std::vector<double> DivisionParams(const Curve& c, int n);
Bnd_Box TightBox(const Curve& c);

struct CurvePair {
    double distance = 0.0;
    gp_Pnt onFirst;
    gp_Pnt onSecond;
};
CurvePair ShortestDistance(const Curve& a, const Curve& b);

// Same geometry, same extent and same sense.
bool Coincident(const Curve& a, const Curve& b, const Tolerances& tol);
// 1 or 2 (G1 or G2) when b starts where a ends and runs on smoothly, 0 at a kink or without a joint, -2 when b
// ends where a ends (b must be reversed first).
int Continuity(const Curve& a, const Curve& b, const Tolerances& tol);

Curve Reversed(const Curve& c);
Curve Transformed(const Curve& c, const gp_Trsf& t);
// A copy over [t0, t1]; on a periodic curve the range runs forward from t0.
Curve Trimmed(const Curve& c, double t0, double t1);
// n pieces of equal length in order.
std::vector<Curve> DivideEqual(const Curve& c, int n);
// The pieces before and after t; fails (empty) unless t lies inside the range by more than the tolerance.
std::optional<std::pair<Curve, Curve>> SplitAt(const Curve& c, double t, double tol);
// Projection onto the plane along its normal.
Curve ProjectOnPlane(const Curve& c, const gp_Pln& plane);
// One curve through a head-to-tail sequence (a B-curve unless the sequence is one curve).
Curve Join(const std::vector<Curve>& sequence, double tol);

// Orders a sequence head to tail, reversing members where needed. `order` gets the source indices in chain
// order and `reversed` whether each of them runs backwards in the chain. Fails when the curves do not make one
// chain.
bool ChainOrder(const std::vector<Curve>& curves, double tol, std::vector<int>& order, std::vector<bool>& reversed);

} // namespace qel::internal::geom

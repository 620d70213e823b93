#include "platform/qel/internal/IntersectGeom.h"

#include "platform/qel/internal/QelTolerances.h"
#include "platform/qel/internal/SurfaceGeom.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <GeomAPI_IntCS.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomInt_IntSS.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <IntCurvesFace_Intersector.hxx>
#include <IntTools_CommonPrt.hxx>
#include <IntTools_EdgeEdge.hxx>
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qel::internal::geom {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kFreeSpan = kFreeParameterSpan;
// How often that span may double to reach a bounded curve far out (to about 1e21 parameter units).
constexpr int kMaxSpanDoublings = 60;
constexpr int kSamples = 16;

// What the special cases and the general one find before the ranges and the classification are applied:
// candidate points on the carriers and common pieces already cut to both ranges.
struct Raw {
    std::vector<gp_Pnt> candidates;
    std::vector<std::pair<double, double>> overlaps; // parameter ranges on the first curve
    bool unboundedOverlap = false;
};

Handle(Geom_Line) AsLine(const Curve& c) {
    return Handle(Geom_Line)::DownCast(c.carrier);
}
Handle(Geom_Circle) AsCircle(const Curve& c) {
    return Handle(Geom_Circle)::DownCast(c.carrier);
}

// Adds the common part of [lo, hi] (a range on the first curve) as an overlap, a meeting point or nothing.
void AddCommonRange(const Curve& a, double lo, double hi, double lengthScale, double tol, Raw& raw) {
    if (Precision::IsInfinite(lo) || Precision::IsInfinite(hi)) {
        raw.unboundedOverlap = hi > lo;
        return;
    }
    const double length = (hi - lo) * lengthScale;
    if (length > tol) {
        raw.overlaps.emplace_back(lo, hi);
    } else if (length >= -tol) {
        raw.candidates.push_back(Value(a, 0.5 * (lo + hi)));
    }
}

void LineLine(const Curve& a, const Curve& b, const Tolerances& tol, Raw& raw) {
    const gp_Lin la = AsLine(a)->Lin();
    const gp_Lin lb = AsLine(b)->Lin();
    const gp_Vec da(la.Direction());
    const gp_Vec db(lb.Direction());
    const double a12 = da.Dot(db);
    if (da.Crossed(db).Magnitude() <= tol.Direction()) {
        if (la.Distance(lb.Location()) > tol.linear) {
            return;
        }
        double lo = a.first;
        double hi = a.last;
        if (b.bounded) {
            const double s0 = ElCLib::Parameter(la, StartPoint(b));
            const double s1 = ElCLib::Parameter(la, EndPoint(b));
            lo = std::max(lo, std::min(s0, s1));
            hi = std::min(hi, std::max(s0, s1));
        } else if (!a.bounded) {
            raw.unboundedOverlap = true;
            return;
        }
        AddCommonRange(a, lo, hi, 1.0, tol.linear, raw);
        return;
    }
    const gp_Vec r(lb.Location(), la.Location());
    const double b1 = da.Dot(r);
    const double b2 = db.Dot(r);
    const double s = (a12 * b2 - b1) / (1.0 - a12 * a12);
    const double t = b2 + s * a12;
    const gp_Pnt qa = la.Location().Translated(da * s);
    const gp_Pnt qb = lb.Location().Translated(db * t);
    if (qa.Distance(qb) <= tol.linear) {
        raw.candidates.push_back(gp_Pnt(0.5 * (qa.XYZ() + qb.XYZ())));
    }
}

void LineCircle(const gp_Lin& line, const gp_Circ& circle, const Tolerances& tol, Raw& raw) {
    const gp_Pnt c = circle.Location();
    const gp_Vec n(circle.Axis().Direction());
    const gp_Vec d(line.Direction());
    const double r = circle.Radius();
    const double along = d.Dot(n);
    if (std::abs(along) <= tol.Direction()) {
        if (std::abs(gp_Vec(c, line.Location()).Dot(n)) > tol.linear) {
            return;
        }
        const gp_Pnt foot = line.Location().Translated(d * gp_Vec(line.Location(), c).Dot(d));
        const double h = foot.Distance(c);
        if (h > r + tol.linear) {
            return;
        }
        if (std::abs(h - r) <= tol.linear && h > gp::Resolution()) {
            raw.candidates.push_back(c.Translated(gp_Vec(c, foot) * (r / h)));
            return;
        }
        const double s = std::sqrt(std::max(0.0, r * r - h * h));
        raw.candidates.push_back(foot.Translated(d * s));
        raw.candidates.push_back(foot.Translated(-d * s));
        return;
    }
    const gp_Pnt x = line.Location().Translated(d * (gp_Vec(line.Location(), c).Dot(n) / along));
    if (std::abs(x.Distance(c) - r) <= tol.linear) {
        raw.candidates.push_back(x);
    }
}

bool Coplanar(const gp_Circ& ca, const gp_Circ& cb, const Tolerances& tol) {
    const gp_Vec na(ca.Axis().Direction());
    return na.Crossed(gp_Vec(cb.Axis().Direction())).Magnitude() <= tol.Direction() &&
           std::abs(gp_Vec(ca.Location(), cb.Location()).Dot(na)) <= tol.linear;
}

// Two arcs of one circle: their common pieces, on the first arc's parameters.
void SameCircle(const Curve& a, const Curve& b, const gp_Circ& ca, const gp_Circ& cb, const Tolerances& tol, Raw& raw) {
    const bool sameSense = ca.Axis().Direction().Dot(cb.Axis().Direction()) > 0.0;
    const double span = b.last - b.first;
    double s = ElCLib::Parameter(ca, sameSense ? StartPoint(b) : EndPoint(b));
    s = ElCLib::InPeriod(s, a.first, a.first + kTwoPi);
    std::vector<std::pair<double, double>> pieces;
    for (double shift : {0.0, -kTwoPi}) {
        const double lo = std::max(a.first, s + shift);
        const double hi = std::min(a.last, s + shift + span);
        if ((hi - lo) * ca.Radius() >= -tol.linear) {
            pieces.emplace_back(lo, hi);
        }
    }
    // On a full first circle, pieces that meet across its seam are one piece.
    if (pieces.size() == 2 && IsFullPeriod(a) && pieces[1].first <= a.first + tol.linear / ca.Radius() &&
        pieces[0].second >= a.last - tol.linear / ca.Radius()) {
        pieces = {{pieces[0].first, pieces[1].second + kTwoPi}};
    }
    for (const auto& [lo, hi] : pieces) {
        AddCommonRange(a, lo, hi, ca.Radius(), tol.linear, raw);
    }
}

void CircleCircle(const Curve& a, const Curve& b, const Tolerances& tol, Raw& raw) {
    const gp_Circ ca = AsCircle(a)->Circ();
    const gp_Circ cb = AsCircle(b)->Circ();
    const gp_Pnt c1 = ca.Location();
    const gp_Pnt c2 = cb.Location();
    const double r1 = ca.Radius();
    const double r2 = cb.Radius();
    const double d = c1.Distance(c2);
    if (d <= tol.linear) {
        if (std::abs(r1 - r2) <= tol.linear) {
            SameCircle(a, b, ca, cb, tol, raw);
        }
        return;
    }
    if (d > r1 + r2 + tol.linear || d < std::abs(r1 - r2) - tol.linear) {
        return;
    }
    const gp_Vec u = gp_Vec(c1, c2) / d;
    const gp_Vec v = gp_Vec(ca.Axis().Direction()).Crossed(u);
    if (std::abs(d - (r1 + r2)) <= tol.linear) {
        raw.candidates.push_back(c1.Translated(u * r1));
        return;
    }
    if (std::abs(d - std::abs(r1 - r2)) <= tol.linear) {
        raw.candidates.push_back(c1.Translated(u * (r1 > r2 ? r1 : -r1)));
        return;
    }
    const double x = (r1 * r1 - r2 * r2 + d * d) / (2.0 * d);
    const double y = std::sqrt(std::max(0.0, r1 * r1 - x * x));
    raw.candidates.push_back(c1.Translated(u * x + v * y));
    raw.candidates.push_back(c1.Translated(u * x - v * y));
}

// A finite stand-in for an unbounded curve that reaches past everything of the other curve.
Curve Clipped(const Curve& c, const Curve& other) {
    if (c.bounded) {
        return c;
    }
    double lo = -kFreeSpan;
    double hi = kFreeSpan;
    if (auto line = AsLine(c); !line.IsNull() && other.bounded) {
        const Bnd_Box box = TightBox(other);
        double x0, y0, z0, x1, y1, z1;
        box.Get(x0, y0, z0, x1, y1, z1);
        const double margin = 1.0 + std::sqrt(box.SquareExtent());
        lo = Precision::Infinite();
        hi = -Precision::Infinite();
        for (double x : {x0, x1}) {
            for (double y : {y0, y1}) {
                for (double z : {z0, z1}) {
                    const double t = ElCLib::Parameter(line->Lin(), gp_Pnt(x, y, z));
                    lo = std::min(lo, t - margin);
                    hi = std::max(hi, t + margin);
                }
            }
        }
    } else if (other.bounded) {
        // A curve that is not a line may meet the other past the span: widen it until both ends lie beyond the
        // other's box, each running away from it.
        const Bnd_Box box = TightBox(other);
        double x0, y0, z0, x1, y1, z1;
        box.Get(x0, y0, z0, x1, y1, z1);
        const gp_Pnt centre(0.5 * (x0 + x1), 0.5 * (y0 + y1), 0.5 * (z0 + z1));
        const double reach = 1.0 + std::sqrt(box.SquareExtent());
        const auto beyond = [&](double t) {
            gp_Pnt p;
            gp_Vec along;
            c.carrier->D1(t, p, along);
            const gp_Vec away(centre, p);
            return away.Magnitude() > reach && (t > 0.0 ? 1.0 : -1.0) * away.Dot(along) > 0.0;
        };
        for (int i = 0; i < kMaxSpanDoublings && (!beyond(lo) || !beyond(hi)); ++i) {
            lo *= 2.0;
            hi *= 2.0;
        }
    }
    return Bounded(c.carrier, std::max(lo, c.first), std::min(hi, c.last));
}

// Curves without a special case: the common-part finder of the boolean operations on temporary edges.
bool General(const Curve& a, const Curve& b, const Tolerances& tol, Raw& raw) {
    const Curve ca = Clipped(a, b);
    const Curve cb = Clipped(b, ca);
    BRepBuilderAPI_MakeEdge makeA(ca.carrier, ca.first, ca.last);
    BRepBuilderAPI_MakeEdge makeB(cb.carrier, cb.first, cb.last);
    if (!makeA.IsDone() || !makeB.IsDone()) {
        return false;
    }
    IntTools_EdgeEdge finder(makeA.Edge(), makeB.Edge());
    finder.SetFuzzyValue(tol.linear);
    finder.Perform();
    if (!finder.IsDone()) {
        return false;
    }
    const IntTools_SequenceOfCommonPrts& parts = finder.CommonParts();
    for (int i = 1; i <= parts.Length(); ++i) {
        const IntTools_CommonPrt& part = parts(i);
        if (part.Type() == TopAbs_VERTEX) {
            raw.candidates.push_back(Value(a, part.VertexParameter1()));
        } else if (part.Type() == TopAbs_EDGE) {
            double lo, hi;
            part.Range1(lo, hi);
            AddCommonRange(a, lo, hi, Length(a, lo, hi) / std::max(hi - lo, gp::Resolution()), tol.linear, raw);
        }
    }
    return true;
}

// Keeps the points within the tolerance of every curve given, without repeats, in order along the first.
std::vector<gp_Pnt> OnAll(const std::vector<gp_Pnt>& candidates, const std::vector<const Curve*>& curves, double tol) {
    std::vector<std::pair<double, gp_Pnt>> kept;
    for (const gp_Pnt& p : candidates) {
        bool on = true;
        for (const Curve* c : curves) {
            on = on && IsOn(*c, p, tol);
        }
        const bool repeated =
            std::any_of(kept.begin(), kept.end(), [&](const auto& k) { return k.second.Distance(p) <= tol; });
        if (on && !repeated) {
            kept.emplace_back(Closest(*curves.front(), p).param, p);
        }
    }
    std::stable_sort(kept.begin(), kept.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<gp_Pnt> points;
    for (const auto& k : kept) {
        points.push_back(k.second);
    }
    return points;
}

// A touch: the tangents agree and the point is inside both curves (not at an end; a closed curve has none).
bool Touches(const Curve& a, const Curve& b, const gp_Pnt& p, const Tolerances& tol) {
    for (const Curve* c : {&a, &b}) {
        if (c->bounded && !IsClosed(*c, tol.linear) &&
            (StartPoint(*c).Distance(p) <= tol.linear || EndPoint(*c).Distance(p) <= tol.linear)) {
            return false;
        }
    }
    const gp_Vec ta = Tangent(a, Closest(a, p).param);
    const gp_Vec tb = Tangent(b, Closest(b, p).param);
    if (ta.Magnitude() <= gp::Resolution() || tb.Magnitude() <= gp::Resolution()) {
        return false;
    }
    return gp_Vec(gp_Dir(ta)).Crossed(gp_Vec(gp_Dir(tb))).Magnitude() <= tol.Direction();
}

bool LiesOnSurface(const Handle(Geom_Surface) & s, const Curve& c, double tol) {
    const Curve probe = c.bounded ? c : Bounded(c.carrier, -1.0, 1.0);
    for (int k = 0; k <= kSamples; ++k) {
        const auto closest = ClosestOnSurface(s, Value(probe, probe.first + (probe.last - probe.first) * k / kSamples));
        if (!closest || closest->distance > tol) {
            return false;
        }
    }
    return true;
}

// The curve of an edge in model coordinates, over the edge's range.
Curve EdgeCurve(const TopoDS_Edge& edge) {
    TopLoc_Location location;
    double first, last;
    Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, location, first, last);
    if (curve.IsNull()) {
        return {};
    }
    if (!location.IsIdentity()) {
        curve = Handle(Geom_Curve)::DownCast(curve->Transformed(location.Transformation()));
    }
    return Bounded(curve, first, last);
}

} // namespace

std::optional<Hits> IntersectCurves(const Curve& a, const Curve& b, const Tolerances& tol) {
    Raw raw;
    double pointTol = tol.linear;
    const bool lineA = !AsLine(a).IsNull();
    const bool lineB = !AsLine(b).IsNull();
    const bool circleA = !AsCircle(a).IsNull();
    const bool circleB = !AsCircle(b).IsNull();
    if (lineA && lineB) {
        LineLine(a, b, tol, raw);
    } else if (lineA && circleB) {
        LineCircle(AsLine(a)->Lin(), AsCircle(b)->Circ(), tol, raw);
    } else if (circleA && lineB) {
        LineCircle(AsLine(b)->Lin(), AsCircle(a)->Circ(), tol, raw);
    } else if (circleA && circleB && Coplanar(AsCircle(a)->Circ(), AsCircle(b)->Circ(), tol)) {
        CircleCircle(a, b, tol, raw);
    } else if (!General(a, b, tol, raw)) {
        return std::nullopt;
    } else {
        // The general solver converges to its own precision, not below it.
        pointTol = std::max(pointTol, Precision::Confusion());
    }

    Hits hits;
    if (raw.unboundedOverlap || !raw.overlaps.empty()) {
        hits.type = 1;
        std::sort(raw.overlaps.begin(), raw.overlaps.end());
        for (const auto& [lo, hi] : raw.overlaps) {
            hits.points.push_back(Value(a, lo));
            hits.points.push_back(Value(a, hi));
        }
        return hits;
    }
    hits.points = OnAll(raw.candidates, {&a, &b}, pointTol);
    if (hits.points.empty()) {
        hits.type = 3;
    } else {
        const bool touchOnly =
            std::all_of(hits.points.begin(), hits.points.end(), [&](const gp_Pnt& p) { return Touches(a, b, p, tol); });
        hits.type = touchOnly ? 2 : 0;
    }
    return hits;
}

std::optional<Hits> IntersectSurfaceCurve(const Handle(Geom_Surface) & s, const Curve& c, const Tolerances& tol) {
    Hits hits;
    if (LiesOnSurface(s, c, tol.linear)) {
        hits.type = 1;
        return hits;
    }
    GeomAPI_IntCS intersection(ToOcct(c), Untrimmed(s));
    if (!intersection.IsDone()) {
        return std::nullopt;
    }
    std::vector<gp_Pnt> candidates;
    for (int i = 1; i <= intersection.NbPoints(); ++i) {
        candidates.push_back(intersection.Point(i));
    }
    for (int i = 1; i <= intersection.NbSegments(); ++i) {
        Handle(Geom_Curve) segment = intersection.Segment(i);
        candidates.push_back(segment->Value(segment->FirstParameter()));
        candidates.push_back(segment->Value(segment->LastParameter()));
    }
    hits.points = OnAll(candidates, {&c}, tol.linear);
    hits.type = hits.points.empty() ? 3 : (intersection.NbSegments() > 0 ? 1 : 0);
    return hits;
}

std::optional<SurfaceHits> IntersectSurfaces(const Handle(Geom_Surface) & a, const Handle(Geom_Surface) & b,
                                             const Tolerances& tol) {
    SurfaceHits hits;
    if (SurfacesCoincident(a, b, tol)) {
        hits.type = 1;
        return hits;
    }
    GeomInt_IntSS intersection;
    intersection.Perform(Untrimmed(a), Untrimmed(b), std::max(tol.linear, Precision::Confusion()));
    if (!intersection.IsDone()) {
        return std::nullopt;
    }
    for (int i = 1; i <= intersection.NbLines(); ++i) {
        hits.curves.push_back(FromOcct(intersection.Line(i)));
    }
    for (int i = 1; i <= intersection.NbPoints(); ++i) {
        hits.points.push_back(intersection.Point(i));
    }
    hits.type = hits.curves.empty() && hits.points.empty() ? 3 : 0;
    return hits;
}

std::optional<Hits> IntersectFaceCurve(const TopoDS_Face& face, const Curve& c, const Tolerances& tol) {
    Hits hits;
    const double kernelTol = std::max(tol.linear, Precision::Confusion());
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
    if (LiesOnSurface(surface, c, tol.linear)) {
        // Where the curve crosses the face's boundary (seams and degenerated edges are not boundary).
        std::vector<gp_Pnt> candidates;
        for (TopExp_Explorer it(face, TopAbs_EDGE); it.More(); it.Next()) {
            const TopoDS_Edge& edge = TopoDS::Edge(it.Current());
            if (BRep_Tool::Degenerated(edge) || BRep_Tool::IsClosed(edge, face)) {
                continue;
            }
            const Curve boundary = EdgeCurve(edge);
            if (boundary.IsNull()) {
                continue;
            }
            const auto crossing = IntersectCurves(c, boundary, tol);
            if (!crossing) {
                return std::nullopt;
            }
            candidates.insert(candidates.end(), crossing->points.begin(), crossing->points.end());
        }
        hits.points = OnAll(candidates, {&c}, tol.linear);
        if (!hits.points.empty()) {
            hits.type = 2;
            return hits;
        }
        const Curve probe = c.bounded ? c : Bounded(c.carrier, -1.0, 1.0);
        BRepClass_FaceClassifier classifier(face, Value(probe, 0.5 * (probe.first + probe.last)), kernelTol);
        hits.type = classifier.State() == TopAbs_IN ? 1 : 3;
        return hits;
    }
    IntCurvesFace_Intersector intersector(face, kernelTol);
    if (auto line = AsLine(c); !line.IsNull()) {
        intersector.Perform(line->Lin(), c.first, c.last);
    } else {
        intersector.Perform(new GeomAdaptor_Curve(c.carrier, c.first, c.last), c.first, c.last);
    }
    if (!intersector.IsDone()) {
        return std::nullopt;
    }
    std::vector<gp_Pnt> candidates;
    for (int i = 1; i <= intersector.NbPnt(); ++i) {
        if (intersector.State(i) == TopAbs_IN || intersector.State(i) == TopAbs_ON) {
            candidates.push_back(intersector.Pnt(i));
        }
    }
    hits.points = OnAll(candidates, {&c}, kernelTol);
    hits.type = hits.points.empty() ? 3 : 2;
    return hits;
}

} // namespace qel::internal::geom

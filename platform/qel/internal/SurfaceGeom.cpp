#include "platform/qel/internal/SurfaceGeom.h"

#include "platform/qel/internal/QelTolerances.h"

#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <GeomAPI_IntCS.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomLProp_SLProps.hxx>
#include <GeomLib_IsPlanarSurface.hxx>
#include <GeomProjLib.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Precision.hxx>
#include <ShapeCustom_Surface.hxx>
#include <gp_Lin.hxx>
#include <gp_Torus.hxx>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qel::internal::geom {
namespace {

// Grid of samples per direction when free-form surfaces are compared point by point.
constexpr int kGrid = 6;
// Samples along a profile or meridian when unbounded free-form surfaces are compared through their curves.
constexpr int kCurveSamples = kGrid * kGrid;
// How often the free span of an unbounded curve may halve to keep its points near the origin.
constexpr int kMaxSpanHalvings = 60;

bool Parallel(const gp_Dir& a, const gp_Dir& b, double slack) {
    return gp_Vec(a).Crossed(gp_Vec(b)).Magnitude() <= slack;
}

// Distance of a point from a surface, infinite when it cannot be measured.
double DistanceTo(const Handle(Geom_Surface) & s, const gp_Pnt& p) {
    const auto closest = ClosestOnSurface(s, p);
    return closest ? closest->distance : std::numeric_limits<double>::infinity();
}

// Every sample of a's parameter box lies on b.
bool SamplesOn(const Handle(Geom_Surface) & a, const Handle(Geom_Surface) & b, double tol) {
    double u0, u1, v0, v1;
    a->Bounds(u0, u1, v0, v1);
    for (int i = 0; i <= kGrid; ++i) {
        for (int j = 0; j <= kGrid; ++j) {
            const gp_Pnt p = a->Value(u0 + (u1 - u0) * i / kGrid, v0 + (v1 - v0) * j / kGrid);
            if (DistanceTo(b, p) > tol) {
                return false;
            }
        }
    }
    return true;
}

// The surface's parameter box with every unbounded side cut at `span` parameter units from 0.
void ClippedBounds(const Handle(Geom_Surface) & s, double span, double& u0, double& u1, double& v0, double& v1) {
    s->Bounds(u0, u1, v0, v1);
    u0 = std::max(u0, -span);
    u1 = std::min(u1, span);
    v0 = std::max(v0, -span);
    v1 = std::min(v1, span);
}

// The curve over its own range, an unbounded end brought in to where its points lie within the free span of the
// origin (at most the free span of parameter units from 0).
Curve WithinFreeSpan(const Handle(Geom_Curve) & curve) {
    const Curve c = FromOcct(curve);
    if (c.bounded) {
        return c;
    }
    const auto reach = [&](double end, double sign) {
        if (!Precision::IsInfinite(end)) {
            return end;
        }
        double t = sign * kFreeParameterSpan;
        for (int i = 0; i < kMaxSpanHalvings && curve->Value(t).XYZ().Modulus() > kFreeParameterSpan; ++i) {
            t /= 2.0;
        }
        return t;
    };
    return Bounded(curve, reach(curve->FirstParameter(), -1.0), reach(curve->LastParameter(), 1.0));
}

// Every one of the samples of `from` lies on `onto`.
bool CurveSamplesOn(const Curve& from, const Curve& onto, double tol) {
    for (int i = 0; i <= kCurveSamples; ++i) {
        if (!IsOn(onto, Value(from, from.first + (from.last - from.first) * i / kCurveSamples), tol)) {
            return false;
        }
    }
    return true;
}

// Two surfaces of revolution are one surface when they turn about one axis (either sense) and each meridian, turned
// into the plane of the other (a plane through the axis), lies on the other. Answers nothing when a meridian does
// not lie in one plane through the axis.
std::optional<bool> RevolutionsCoincident(const Handle(Geom_SurfaceOfRevolution) & a,
                                          const Handle(Geom_SurfaceOfRevolution) & b, const Tolerances& tol) {
    const gp_Ax1 axis = a->Axis();
    if (!Parallel(axis.Direction(), b->Axis().Direction(), tol.Direction()) ||
        gp_Lin(axis).Distance(b->Axis().Location()) > tol.linear) {
        return false;
    }
    const gp_Lin line(axis);
    const gp_Vec d(axis.Direction());
    // The radial direction of a meridian's plane; none when the meridian leaves that plane.
    const auto planeOf = [&](const Curve& meridian) -> std::optional<gp_Dir> {
        std::optional<gp_Dir> radial;
        for (int i = 0; i <= kCurveSamples; ++i) {
            const gp_Pnt p = Value(meridian, meridian.first + (meridian.last - meridian.first) * i / kCurveSamples);
            const gp_Vec off(ElCLib::Value(ElCLib::Parameter(line, p), line), p);
            if (off.Magnitude() <= tol.linear) {
                continue;
            }
            if (!radial) {
                radial = gp_Dir(off);
            } else if (off.Crossed(gp_Vec(*radial)).Magnitude() > tol.linear) {
                return std::nullopt;
            }
        }
        return radial ? radial : gp_Dir(d.Crossed(gp_Vec(std::abs(d.X()) < 0.9 ? gp::DX() : gp::DY())));
    };
    const Curve ma = WithinFreeSpan(a->BasisCurve());
    const Curve mb = WithinFreeSpan(b->BasisCurve());
    const std::optional<gp_Dir> ra = planeOf(ma), rb = planeOf(mb);
    if (!ra || !rb) {
        return std::nullopt;
    }
    // Each sample turned into the other meridian's plane, on either side of the axis.
    const auto turnedOn = [&](const Curve& from, const Curve& onto, const gp_Dir& radial) {
        for (int i = 0; i <= kCurveSamples; ++i) {
            const gp_Pnt p = Value(from, from.first + (from.last - from.first) * i / kCurveSamples);
            const double z = ElCLib::Parameter(line, p);
            const gp_Pnt foot = ElCLib::Value(z, line);
            const double r = foot.Distance(p);
            if (!IsOn(onto, foot.Translated(gp_Vec(radial) * r), tol.linear) &&
                !IsOn(onto, foot.Translated(gp_Vec(radial) * -r), tol.linear)) {
                return false;
            }
        }
        return true;
    };
    return turnedOn(ma, mb, *rb) && turnedOn(mb, ma, *ra);
}

// Two extrusions are one surface when they run along one direction (either sense) and their profiles, seen along
// it, are one curve: each profile's samples lie on the other's.
bool ExtrusionsCoincident(const Handle(Geom_SurfaceOfLinearExtrusion) & a,
                          const Handle(Geom_SurfaceOfLinearExtrusion) & b, const Tolerances& tol) {
    const gp_Dir d = a->Direction();
    if (!Parallel(d, b->Direction(), tol.Direction())) {
        return false;
    }
    const Handle(Geom_Plane) across = new Geom_Plane(gp_Pln(gp::Origin(), d));
    const auto profile = [&](const Handle(Geom_Curve) & basis) {
        return WithinFreeSpan(GeomProjLib::ProjectOnPlane(basis, across, d, Standard_True));
    };
    const Curve pa = profile(a->BasisCurve());
    const Curve pb = profile(b->BasisCurve());
    return CurveSamplesOn(pa, pb, tol.linear) && CurveSamplesOn(pb, pa, tol.linear);
}

// Every sample of a's parameter box, cut at the free span where unbounded, lies on b, whose box is searched out to
// twice that span.
bool WindowSamplesOn(const Handle(Geom_Surface) & a, const Handle(Geom_Surface) & b, double tol) {
    double u0, u1, v0, v1, bu0, bu1, bv0, bv1;
    ClippedBounds(a, kFreeParameterSpan, u0, u1, v0, v1);
    ClippedBounds(b, 2.0 * kFreeParameterSpan, bu0, bu1, bv0, bv1);
    for (int i = 0; i <= kGrid; ++i) {
        for (int j = 0; j <= kGrid; ++j) {
            const gp_Pnt p = a->Value(u0 + (u1 - u0) * i / kGrid, v0 + (v1 - v0) * j / kGrid);
            GeomAPI_ProjectPointOnSurf projection(p, b, bu0, bu1, bv0, bv1);
            if (!projection.IsDone() || projection.NbPoints() == 0 || projection.LowerDistance() > tol) {
                return false;
            }
        }
    }
    return true;
}

// Coincidence of free-form surfaces of which at least one is unbounded: an unbounded one never covers the same
// points as a bounded one; extrusions are compared by direction and profile, other kinds point by point over the
// free span.
bool UnboundedCoincident(const Handle(Geom_Surface) & a, const Handle(Geom_Surface) & b, const Tolerances& tol) {
    if (IsBoundedSurface(a) || IsBoundedSurface(b)) {
        return false;
    }
    const auto ea = Handle(Geom_SurfaceOfLinearExtrusion)::DownCast(Untrimmed(a));
    const auto eb = Handle(Geom_SurfaceOfLinearExtrusion)::DownCast(Untrimmed(b));
    if (!ea.IsNull() && !eb.IsNull() && Untrimmed(a) == a && Untrimmed(b) == b) {
        return ExtrusionsCoincident(ea, eb, tol);
    }
    const auto ra = Handle(Geom_SurfaceOfRevolution)::DownCast(Untrimmed(a));
    const auto rb = Handle(Geom_SurfaceOfRevolution)::DownCast(Untrimmed(b));
    if (!ra.IsNull() && !rb.IsNull() && Untrimmed(a) == a && Untrimmed(b) == b) {
        if (const std::optional<bool> same = RevolutionsCoincident(ra, rb, tol)) {
            return *same;
        }
    }
    return WindowSamplesOn(a, b, tol.linear) && WindowSamplesOn(b, a, tol.linear);
}

} // namespace

Handle(Geom_Surface) Untrimmed(const Handle(Geom_Surface) & s) {
    Handle(Geom_Surface) basis = s;
    for (auto trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(basis); !trimmed.IsNull();
         trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(basis)) {
        basis = trimmed->BasisSurface();
    }
    return basis;
}

int SurfaceTypeCode(const Handle(Geom_Surface) & s) {
    if (s.IsNull()) {
        return 0;
    }
    switch (GeomAdaptor_Surface(Untrimmed(s)).GetType()) {
    case GeomAbs_Plane:
        return 1;
    case GeomAbs_Sphere:
        return 2;
    case GeomAbs_Cylinder:
        return 3;
    case GeomAbs_Cone:
        return 4;
    case GeomAbs_Torus:
        return 5;
    default:
        return 0;
    }
}

Handle(Geom_Surface) AnalyticForm(const Handle(Geom_Surface) & s, double tol) {
    const Handle(Geom_Surface) basis = Untrimmed(s);
    if (SurfaceTypeCode(basis) != 0) {
        return basis;
    }
    if (basis->IsKind(STANDARD_TYPE(Geom_BSplineSurface)) || basis->IsKind(STANDARD_TYPE(Geom_BezierSurface))) {
        ShapeCustom_Surface converter(basis);
        return converter.ConvertToAnalytical(tol, Standard_False);
    }
    return {};
}

std::optional<gp_Pln> PlaneOf(const Handle(Geom_Surface) & s, double tol) {
    const Handle(Geom_Surface) basis = Untrimmed(s);
    if (auto plane = Handle(Geom_Plane)::DownCast(basis); !plane.IsNull()) {
        return plane->Pln();
    }
    if (SurfaceTypeCode(basis) != 0) {
        return std::nullopt;
    }
    GeomLib_IsPlanarSurface planar(basis, tol);
    if (planar.IsPlanar()) {
        return planar.Plan();
    }
    return std::nullopt;
}

std::optional<gp_Cylinder> CylinderOf(const Handle(Geom_Surface) & s, double tol) {
    if (auto cylinder = Handle(Geom_CylindricalSurface)::DownCast(AnalyticForm(s, tol)); !cylinder.IsNull()) {
        return cylinder->Cylinder();
    }
    return std::nullopt;
}

std::optional<gp_Cone> ConeOf(const Handle(Geom_Surface) & s, double tol) {
    if (auto cone = Handle(Geom_ConicalSurface)::DownCast(AnalyticForm(s, tol)); !cone.IsNull()) {
        return cone->Cone();
    }
    return std::nullopt;
}

std::optional<gp_Sphere> SphereOf(const Handle(Geom_Surface) & s, double tol) {
    if (auto sphere = Handle(Geom_SphericalSurface)::DownCast(AnalyticForm(s, tol)); !sphere.IsNull()) {
        return sphere->Sphere();
    }
    return std::nullopt;
}

std::optional<SurfacePoint> ClosestOnSurface(const Handle(Geom_Surface) & s, const gp_Pnt& p) {
    const Handle(Geom_Surface) basis = Untrimmed(s);
    SurfacePoint result;
    bool analytic = true;
    // Planes, cylinders, spheres and tori: the radial projection is the nearest point (a point on an axis gets
    // the point at u = 0).
    if (auto plane = Handle(Geom_Plane)::DownCast(basis); !plane.IsNull()) {
        ElSLib::Parameters(plane->Pln(), p, result.u, result.v);
    } else if (auto cylinder = Handle(Geom_CylindricalSurface)::DownCast(basis); !cylinder.IsNull()) {
        ElSLib::Parameters(cylinder->Cylinder(), p, result.u, result.v);
    } else if (auto sphere = Handle(Geom_SphericalSurface)::DownCast(basis); !sphere.IsNull()) {
        ElSLib::Parameters(sphere->Sphere(), p, result.u, result.v);
    } else if (auto torus = Handle(Geom_ToroidalSurface)::DownCast(basis); !torus.IsNull()) {
        ElSLib::Parameters(torus->Torus(), p, result.u, result.v);
    } else {
        analytic = false;
    }
    if (analytic) {
        result.point = basis->Value(result.u, result.v);
        result.distance = result.point.Distance(p);
        return result;
    }
    GeomAPI_ProjectPointOnSurf projection(p, basis);
    if (projection.IsDone() && projection.NbPoints() > 0) {
        projection.LowerDistanceParameters(result.u, result.v);
        result.point = basis->Value(result.u, result.v);
        result.distance = projection.LowerDistance();
        return result;
    }
    if (auto cone = Handle(Geom_ConicalSurface)::DownCast(basis); !cone.IsNull()) {
        // The apex region, where the projection has no single answer: the nearest point along the generator.
        ElSLib::Parameters(cone->Cone(), p, result.u, result.v);
        result.point = basis->Value(result.u, result.v);
        result.distance = result.point.Distance(p);
        return result;
    }
    return std::nullopt;
}

std::optional<gp_Dir> NormalAt(const Handle(Geom_Surface) & s, double u, double v) {
    GeomLProp_SLProps props(s, u, v, 1, Precision::Confusion());
    if (!props.IsNormalDefined()) {
        return std::nullopt;
    }
    return props.Normal();
}

std::optional<gp_Pnt> ProjectAlong(const Handle(Geom_Surface) & s, const gp_Pnt& p, const gp_Dir& direction,
                                   double tol) {
    const Handle(Geom_Surface) basis = Untrimmed(s);
    if (auto plane = Handle(Geom_Plane)::DownCast(basis); !plane.IsNull()) {
        const gp_Pln pln = plane->Pln();
        const gp_Dir n = pln.Axis().Direction();
        const double along = direction.Dot(n);
        if (std::abs(along) <= tol) {
            return std::nullopt;
        }
        const double t = gp_Vec(p, pln.Location()).Dot(gp_Vec(n)) / along;
        return p.Translated(gp_Vec(direction) * t);
    }
    Handle(Geom_Line) line = new Geom_Line(p, direction);
    GeomAPI_IntCS intersection(line, basis);
    if (!intersection.IsDone()) {
        return std::nullopt;
    }
    std::optional<gp_Pnt> best;
    for (int i = 1; i <= intersection.NbPoints(); ++i) {
        const gp_Pnt q = intersection.Point(i);
        if (!best || q.Distance(p) < best->Distance(p)) {
            best = q;
        }
    }
    return best;
}

bool SurfacesCoincident(const Handle(Geom_Surface) & a, const Handle(Geom_Surface) & b, const Tolerances& tol) {
    const Handle(Geom_Surface) sa = AnalyticForm(a, tol.linear);
    const Handle(Geom_Surface) sb = AnalyticForm(b, tol.linear);
    const int type = sa.IsNull() ? 0 : SurfaceTypeCode(sa);
    if (type != (sb.IsNull() ? 0 : SurfaceTypeCode(sb))) {
        return false;
    }
    const double slack = tol.Direction();
    switch (type) {
    case 1: {
        const gp_Pln pa = Handle(Geom_Plane)::DownCast(sa)->Pln();
        const gp_Pln pb = Handle(Geom_Plane)::DownCast(sb)->Pln();
        return Parallel(pa.Axis().Direction(), pb.Axis().Direction(), slack) &&
               pa.Distance(pb.Location()) <= tol.linear;
    }
    case 2: {
        const gp_Sphere ca = Handle(Geom_SphericalSurface)::DownCast(sa)->Sphere();
        const gp_Sphere cb = Handle(Geom_SphericalSurface)::DownCast(sb)->Sphere();
        return ca.Location().Distance(cb.Location()) <= tol.linear && std::abs(ca.Radius() - cb.Radius()) <= tol.linear;
    }
    case 3: {
        const gp_Cylinder ca = Handle(Geom_CylindricalSurface)::DownCast(sa)->Cylinder();
        const gp_Cylinder cb = Handle(Geom_CylindricalSurface)::DownCast(sb)->Cylinder();
        return Parallel(ca.Axis().Direction(), cb.Axis().Direction(), slack) &&
               gp_Lin(ca.Axis()).Distance(cb.Location()) <= tol.linear &&
               std::abs(ca.Radius() - cb.Radius()) <= tol.linear;
    }
    case 4: {
        const gp_Cone ca = Handle(Geom_ConicalSurface)::DownCast(sa)->Cone();
        const gp_Cone cb = Handle(Geom_ConicalSurface)::DownCast(sb)->Cone();
        return Parallel(ca.Axis().Direction(), cb.Axis().Direction(), slack) &&
               ca.Apex().Distance(cb.Apex()) <= tol.linear &&
               std::abs(std::abs(ca.SemiAngle()) - std::abs(cb.SemiAngle())) <= slack;
    }
    case 5: {
        const gp_Torus ta = Handle(Geom_ToroidalSurface)::DownCast(sa)->Torus();
        const gp_Torus tb = Handle(Geom_ToroidalSurface)::DownCast(sb)->Torus();
        return Parallel(ta.Axis().Direction(), tb.Axis().Direction(), slack) &&
               ta.Location().Distance(tb.Location()) <= tol.linear &&
               std::abs(ta.MajorRadius() - tb.MajorRadius()) <= tol.linear &&
               std::abs(ta.MinorRadius() - tb.MinorRadius()) <= tol.linear;
    }
    default:
        if (!IsBoundedSurface(a) || !IsBoundedSurface(b)) {
            return UnboundedCoincident(a, b, tol);
        }
        return SamplesOn(a, b, tol.linear) && SamplesOn(b, a, tol.linear);
    }
}

bool IsBoundedSurface(const Handle(Geom_Surface) & s) {
    double u0, u1, v0, v1;
    s->Bounds(u0, u1, v0, v1);
    return !Precision::IsInfinite(u0) && !Precision::IsInfinite(u1) && !Precision::IsInfinite(v0) &&
           !Precision::IsInfinite(v1);
}

} // namespace qel::internal::geom

// Inside the wrapper only: the OpenCASCADE side of free surfaces (type codes, analytic parameters, closest
// points, normals, projections along a direction, coincidence). Everything works in one coordinate system;
// `QelSurface` moves geometry between frames and caller coordinates before calling it.
#pragma once

#include "platform/qel/internal/CurveGeom.h"

#include <Geom_Surface.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Dir.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>
#include <gp_Sphere.hxx>

#include <optional>

namespace qel::internal::geom {

// Type code of QelSurface::GetType: 1 plane, 2 sphere, 3 cylinder, 4 cone, 5 torus, 0 free-form.
int SurfaceTypeCode(const Handle(Geom_Surface) & s);
// The surface without a rectangular trim around it.
Handle(Geom_Surface) Untrimmed(const Handle(Geom_Surface) & s);
// The surface as an analytic one: itself when analytic, else the analytic surface a B-surface or Bezier surface
// follows within the tolerance (null when there is none).
Handle(Geom_Surface) AnalyticForm(const Handle(Geom_Surface) & s, double tol);

// Planes are recognised on free-form surfaces too (flat within the tolerance); cylinders, cones and spheres on
// surfaces that have an analytic form.
std::optional<gp_Pln> PlaneOf(const Handle(Geom_Surface) & s, double tol);
std::optional<gp_Cylinder> CylinderOf(const Handle(Geom_Surface) & s, double tol);
std::optional<gp_Cone> ConeOf(const Handle(Geom_Surface) & s, double tol);
std::optional<gp_Sphere> SphereOf(const Handle(Geom_Surface) & s, double tol);

struct SurfacePoint {
    double distance = 0.0;
    gp_Pnt point;
    double u = 0.0;
    double v = 0.0;
};
std::optional<SurfacePoint> ClosestOnSurface(const Handle(Geom_Surface) & s, const gp_Pnt& p);
// Unit normal of the parametrisation (Du x Dv) at (u, v); none at a singular point.
std::optional<gp_Dir> NormalAt(const Handle(Geom_Surface) & s, double u, double v);
// The point where the line through p along the direction meets the surface, nearest to p (either way along
// the line); none when the line misses it.
std::optional<gp_Pnt> ProjectAlong(const Handle(Geom_Surface) & s, const gp_Pnt& p, const gp_Dir& direction,
                                   double tol);
// The same set of points (orientation and parametrisation aside).
bool SurfacesCoincident(const Handle(Geom_Surface) & a, const Handle(Geom_Surface) & b, const Tolerances& tol);
// True when the surface's own parameter box is finite.
bool IsBoundedSurface(const Handle(Geom_Surface) & s);

} // namespace qel::internal::geom

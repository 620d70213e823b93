// Inside the wrapper only: the OpenCASCADE side of `QelIntersect`. Curves may be unbounded (infinite lines);
// every answer comes in one coordinate system, with points ordered along the curve (the first curve for
// curve-curve intersections). A null optional answers a kernel that could not decide.
//
// Kinds: curve-curve 0 crossing or meeting points, 1 overlap (the ends of each common piece, in pairs), 2 the
// curves only touch (every point tangential inside both), 3 nothing. Surface-curve 0 points, 1 the curve lies in
// the surface, 3 nothing. Surface-surface 0 curves or points, 1 coincident surfaces, 3 nothing. Face-curve 2
// points (where the curve passes through the face, or, for a curve lying in the face's surface, where it crosses
// the face's boundary), 1 the curve lies in the face without crossing its boundary, 3 nothing.
#pragma once

#include "platform/qel/internal/CurveGeom.h"

#include <Geom_Surface.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pnt.hxx>

#include <optional>
#include <vector>

namespace qel::internal::geom {

struct Hits {
    int type = 3;
    std::vector<gp_Pnt> points;
};

struct SurfaceHits {
    int type = 3;
    std::vector<gp_Pnt> points;
    std::vector<Curve> curves;
};

std::optional<Hits> IntersectCurves(const Curve& a, const Curve& b, const Tolerances& tol);
std::optional<Hits> IntersectSurfaceCurve(const Handle(Geom_Surface) & s, const Curve& c, const Tolerances& tol);
std::optional<SurfaceHits> IntersectSurfaces(const Handle(Geom_Surface) & a, const Handle(Geom_Surface) & b,
                                             const Tolerances& tol);
std::optional<Hits> IntersectFaceCurve(const TopoDS_Face& face, const Curve& c, const Tolerances& tol);

} // namespace qel::internal::geom

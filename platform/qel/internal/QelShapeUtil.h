// Inside the wrapper only: small kernel helpers shared by the topology queries.
#pragma once

#include "platform/qel/QelBox.h"
#include "platform/qel/QelReturn.h"
#include "platform/qel/internal/CurveGeom.h"

#include <Geom_Surface.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include <optional>

#include <unordered_map>

namespace qel::internal {

// Tight box of the shape in caller coordinates (the shape placed in the current frame when the mode flag is off).
QelReturnStatus TightBox(const TopoDS_Shape& shape, QelBox& box);
// The same, the shape seen through `modelToTarget`.
QelReturnStatus TightBox(const TopoDS_Shape& shape, const gp_Trsf& modelToTarget, QelBox& box);

// A copy of the shape with new kernel entities throughout; `copyOf` gets old TShape -> new TShape for every
// sub-shape.
TopoDS_Shape CopyShape(const TopoDS_Shape& shape, std::unordered_map<const void*, const void*>& copyOf);

// The edge's curve in model coordinates over the edge's range, in the edge's own sense; null for an edge without
// a 3D curve.
geom::Curve EdgeCurve(const TopoDS_Edge& edge);
// The face's surface in model coordinates (not trimmed to the face).
Handle(Geom_Surface) FaceSurface(const TopoDS_Face& face);
// The outward normal of the face (its orientation applied) at the surface point nearest to p; `onSurface` gets
// that point.
std::optional<gp_Dir> FaceNormalNear(const TopoDS_Face& face, const gp_Pnt& p, gp_Pnt* onSurface = nullptr);
// Containment of p in the face (qel::kContain...): on the boundary within `tol` of an edge; else inside or outside
// of the face's region, p being projected onto the surface (outside when farther than `tol` from it).
int ClassifyOnFace(const TopoDS_Face& face, const gp_Pnt& p, double tol);
// Containment of p in the region the wire bounds on the face's surface, whichever way the wire runs.
std::optional<int> ClassifyInWire(const TopoDS_Face& face, const TopoDS_Shape& wire, const gp_Pnt& p, double tol);
// The larger of the linear resolution and the kernel tolerance of the shape (its largest sub-shape tolerance).
double ContactTolerance(const TopoDS_Shape& shape);

} // namespace qel::internal

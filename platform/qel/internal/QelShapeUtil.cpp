// Kernel helpers shared by the topology queries.
#include "platform/qel/internal/QelShapeUtil.h"

#include "platform/qel/internal/QelEntityTable.h"

#include "platform/qel/QelCodes.h"
#include "platform/qel/internal/SurfaceGeom.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepTools.hxx>
#include <BRepTopAdaptor_FClass2d.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <cmath>

namespace qel::internal {

QelReturnStatus TightBox(const TopoDS_Shape& shape, const gp_Trsf& modelToTarget, QelBox& box) {
    return Guarded([&]() -> QelReturnStatus {
        if (shape.IsNull()) {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        Bnd_Box b;
        const TopoDS_Shape placed =
            modelToTarget.Form() == gp_Identity ? shape : shape.Moved(TopLoc_Location(modelToTarget));
        BRepBndLib::AddOptimal(placed, b, false, false);
        b.SetGap(0.0);
        if (b.IsVoid()) {
            return QelReturnStatus::Failure(qel::kErrorNotFound);
        }
        double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
        b.Get(x0, y0, z0, x1, y1, z1);
        box.Set(QelPosition(x0, y0, z0), QelPosition(x1, y1, z1));
        return {};
    });
}

QelReturnStatus TightBox(const TopoDS_Shape& shape, QelBox& box) {
    return TightBox(shape, CallerToModel().Inverted(), box);
}

TopoDS_Shape CopyShape(const TopoDS_Shape& shape, std::unordered_map<const void*, const void*>& copyOf) {
    BRepBuilderAPI_Copy copier(shape, true, false);
    const TopoDS_Shape result = copier.Shape();
    TopTools_IndexedMapOfShape all;
    TopExp::MapShapes(shape, all);
    for (int i = 1; i <= all.Extent(); ++i) {
        const TopTools_ListOfShape& images = copier.Modified(all(i));
        if (!images.IsEmpty()) {
            copyOf[all(i).TShape().get()] = images.First().TShape().get();
        }
    }
    return result;
}

geom::Curve EdgeCurve(const TopoDS_Edge& edge) {
    double first = 0.0, last = 0.0;
    const Handle(Geom_Curve) c = BRep_Tool::Curve(TopoDS::Edge(edge.Oriented(TopAbs_FORWARD)), first, last);
    if (c.IsNull()) {
        return {};
    }
    return geom::Bounded(geom::FromOcct(c).carrier, first, last);
}

Handle(Geom_Surface) FaceSurface(const TopoDS_Face& face) {
    return BRep_Tool::Surface(face);
}

namespace {

// The surface parameters of the point nearest to p.
std::optional<gp_Pnt2d> uvNear(const TopoDS_Face& face, const gp_Pnt& p, gp_Pnt* onSurface) {
    const Handle(Geom_Surface) s = FaceSurface(face);
    if (s.IsNull()) {
        return std::nullopt;
    }
    ShapeAnalysis_Surface sas(s);
    const gp_Pnt2d uv = sas.ValueOfUV(p, Precision::Confusion());
    if (onSurface != nullptr) {
        *onSurface = s->Value(uv.X(), uv.Y());
    }
    return uv;
}

double distanceToShape(const TopoDS_Shape& shape, const gp_Pnt& p) {
    BRepExtrema_DistShapeShape dist(BRepBuilderAPI_MakeVertex(p).Vertex(), shape);
    return dist.IsDone() && dist.NbSolution() > 0 ? dist.Value() : Precision::Infinite();
}

int fromState(TopAbs_State state) {
    switch (state) {
    case TopAbs_IN:
        return qel::kContainInside;
    case TopAbs_ON:
        return qel::kContainBoundary;
    default:
        return qel::kContainOutside;
    }
}

} // namespace

std::optional<gp_Dir> FaceNormalNear(const TopoDS_Face& face, const gp_Pnt& p, gp_Pnt* onSurface) {
    const std::optional<gp_Pnt2d> uv = uvNear(face, p, onSurface);
    if (!uv) {
        return std::nullopt;
    }
    const std::optional<gp_Dir> n = geom::NormalAt(FaceSurface(face), uv->X(), uv->Y());
    if (!n) {
        return std::nullopt;
    }
    return face.Orientation() == TopAbs_REVERSED ? n->Reversed() : *n;
}

int ClassifyOnFace(const TopoDS_Face& face, const gp_Pnt& p, double tol) {
    gp_Pnt onSurface;
    const std::optional<gp_Pnt2d> uv = uvNear(face, p, &onSurface);
    if (!uv || onSurface.Distance(p) > tol) {
        return qel::kContainOutside;
    }
    const TopoDS_Face forward = TopoDS::Face(face.Oriented(TopAbs_FORWARD));
    // The closest point's parameters lie in the surface's first period; a face whose range crosses the seam
    // (u in [5.5, 7.1] on a cylinder) has the point a period further on.
    const Handle(Geom_Surface) s = FaceSurface(forward);
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    BRepTools::UVBounds(forward, u0, u1, v0, v1);
    const auto intoRange = [](double t, double lo, double hi, double period) {
        const double middle = 0.5 * (lo + hi);
        return t + period * std::round((middle - t) / period);
    };
    gp_Pnt2d inRange = *uv;
    if (s->IsUPeriodic()) {
        inRange.SetX(intoRange(uv->X(), u0, u1, s->UPeriod()));
    }
    if (s->IsVPeriodic()) {
        inRange.SetY(intoRange(uv->Y(), v0, v1, s->VPeriod()));
    }
    // The caller's tolerance as a parametric one at the point: the boundary is a band of that width in space.
    gp_Pnt at;
    gp_Vec du, dv;
    s->D1(inRange.X(), inRange.Y(), at, du, dv);
    const double stretch = std::max(du.Magnitude(), dv.Magnitude());
    const double tolUV = stretch > 0.0 ? tol / stretch : Precision::PConfusion();
    BRepClass_FaceClassifier classifier(forward, inRange, std::max(tolUV, Precision::PConfusion()));
    return fromState(classifier.State());
}

std::optional<int> ClassifyInWire(const TopoDS_Face& face, const TopoDS_Shape& wire, const gp_Pnt& p, double tol) {
    if (distanceToShape(wire, p) <= tol) {
        return qel::kContainBoundary;
    }
    gp_Pnt onSurface;
    const std::optional<gp_Pnt2d> uv = uvNear(face, p, &onSurface);
    if (!uv || onSurface.Distance(p) > tol) {
        return qel::kContainOutside;
    }
    // A face of the same surface bounded by the wire alone; the edges keep their curves on that surface.
    TopoDS_Face forward = TopoDS::Face(face.Oriented(TopAbs_FORWARD));
    TopLoc_Location loc;
    const Handle(Geom_Surface) s = BRep_Tool::Surface(forward, loc);
    BRep_Builder builder;
    TopoDS_Face region;
    builder.MakeFace(region, s, loc, BRep_Tool::Tolerance(forward));
    builder.Add(region, wire);
    BRepTopAdaptor_FClass2d classifier(region, Precision::PConfusion());
    const bool reversedWire = classifier.PerformInfinitePoint() == TopAbs_IN;
    TopAbs_State state = classifier.Perform(*uv);
    if (reversedWire && state != TopAbs_ON) {
        state = state == TopAbs_IN ? TopAbs_OUT : TopAbs_IN;
    }
    return fromState(state);
}

double ContactTolerance(const TopoDS_Shape& shape) {
    double tol = LinearTolerance();
    for (const TopAbs_ShapeEnum t : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX}) {
        for (TopExp_Explorer ex(shape, t); ex.More(); ex.Next()) {
            if (t == TopAbs_FACE) {
                tol = std::max(tol, BRep_Tool::Tolerance(TopoDS::Face(ex.Current())));
            } else if (t == TopAbs_EDGE) {
                tol = std::max(tol, BRep_Tool::Tolerance(TopoDS::Edge(ex.Current())));
            } else {
                tol = std::max(tol, BRep_Tool::Tolerance(TopoDS::Vertex(ex.Current())));
            }
        }
    }
    return tol;
}

} // namespace qel::internal

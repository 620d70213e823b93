#include "platform/cadhost/persistence/ShapeStream.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRep_CurveOnClosedSurface.hxx>
#include <BRep_CurveOnSurface.hxx>
#include <BRep_CurveRepresentation.hxx>
#include <BRep_GCurve.hxx>
#include <BRep_PointRepresentation.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <BinTools.hxx>
#include <BinTools_LocationSet.hxx>
#include <BinTools_ShapeSet.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Poly_Triangulation.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>

#include <cmath>
#include <sstream>

#include "platform/cadhost/KernelMessages.h"

namespace zrl::cadhost {
namespace {

// No coordinate (metres), parameter, radius or tolerance of a part comes near this; past it, products of a
// few values overflow and the kernel's iterations stop converging.
constexpr double kLargestValue = 1.0e10;
// A parameter on a periodic curve or surface lies within this many periods of its origin; the kernel brings
// such parameters into one period by stepping.
constexpr double kMostPeriods = 1.0e3;
// Trimmed and offset curves and surfaces wrap others; a file cannot nest them deeper than this.
constexpr int kDeepestNesting = 16;

// The kernel's reader with its trust in the stream taken away: every sub-shape reference and shape type is
// checked before the kernel acts on it.
class CheckedShapeSet : public BinTools_ShapeSet {
public:
    void ReadSubs(TopoDS_Shape& shape, Standard_IStream& in, const Standard_Integer shapeCount) override {
        char orientation = '\0';
        in >> orientation; // as the kernel reads it
        if (!in)
            throw Standard_Failure("the shape stream ends inside a sub-shape list");
        if (orientation == '*') {
            shape.Nullify();
            return;
        }
        if (orientation < TopAbs_FORWARD || orientation > TopAbs_EXTERNAL)
            throw Standard_Failure("a sub-shape has no valid orientation");
        Standard_Integer index = 0, location = 0;
        BinTools::GetInteger(in, index);
        BinTools::GetInteger(in, location);
        // Indices count back from the last shape of the set; only shapes already read may be referred to.
        const long long position = static_cast<long long>(shapeCount) - index + 1;
        if (!in || position < 1 || position > NbShapes())
            throw Standard_Failure("a sub-shape index is out of range");
        if (location < 0 || location > Locations().NbLocations())
            throw Standard_Failure("a location index is out of range");
        shape = Shape(static_cast<Standard_Integer>(position));
        shape.Orientation(static_cast<TopAbs_Orientation>(orientation));
        shape.Location(Locations().Location(location), Standard_False);
    }

    void ReadShape(const TopAbs_ShapeEnum type, Standard_IStream& in, TopoDS_Shape& shape) override {
        if (type < TopAbs_COMPOUND || type > TopAbs_VERTEX)
            throw Standard_Failure("a shape has no valid type");
        BinTools_ShapeSet::ReadShape(type, in, shape);
    }
};

bool sane(double v) {
    return std::isfinite(v) && std::abs(v) <= kLargestValue;
}
bool sane(const gp_XYZ& p) {
    return sane(p.X()) && sane(p.Y()) && sane(p.Z());
}
bool sane(const gp_XY& p) {
    return sane(p.X()) && sane(p.Y());
}
bool sane(const gp_Ax1& a) {
    return sane(a.Location().XYZ()) && sane(a.Direction().XYZ());
}
bool sane(const gp_Ax2& a) {
    return sane(a.Location().XYZ()) && sane(a.Direction().XYZ()) && sane(a.XDirection().XYZ());
}
bool sane(const gp_Ax3& a) {
    return sane(a.Location().XYZ()) && sane(a.Direction().XYZ()) && sane(a.XDirection().XYZ());
}
bool sane(const gp_Ax22d& a) {
    return sane(a.Location().XY()) && sane(a.XDirection().XY()) && sane(a.YDirection().XY());
}
bool sane(const gp_Trsf& t) {
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 4; ++col)
            if (!sane(t.Value(row, col)))
                return false;
    return true;
}
// A parameter range on a curve of the given period (0 when not periodic).
bool saneRange(double first, double last, double period) {
    if (!sane(first) || !sane(last))
        return false;
    if (period == 0.0)
        return true;
    const double limit = kMostPeriods * period;
    return period > 0.0 && std::abs(first) <= limit && std::abs(last) <= limit;
}

template <class Poles, class Weights, class Knots>
bool saneSpline(const Poles& poles, const Weights* weights, const Knots* knots) {
    for (int i = poles.Lower(); i <= poles.Upper(); ++i)
        if (!sane(poles(i).XYZ()))
            return false;
    if (weights)
        for (int i = weights->Lower(); i <= weights->Upper(); ++i)
            if (!sane((*weights)(i)) || (*weights)(i) <= 0.0)
                return false;
    if (knots)
        for (int i = knots->Lower(); i <= knots->Upper(); ++i)
            if (!sane((*knots)(i)))
                return false;
    return true;
}

bool saneCurve(const Handle(Geom_Curve) & c, int depth) {
    if (c.IsNull() || depth > kDeepestNesting)
        return false;
    if (const auto line = Handle(Geom_Line)::DownCast(c))
        return sane(line->Position());
    if (const auto conic = Handle(Geom_Conic)::DownCast(c)) {
        if (!sane(conic->Position()))
            return false;
        if (const auto circle = Handle(Geom_Circle)::DownCast(c))
            return sane(circle->Radius());
        if (const auto ellipse = Handle(Geom_Ellipse)::DownCast(c))
            return sane(ellipse->MajorRadius()) && sane(ellipse->MinorRadius());
        if (const auto hyperbola = Handle(Geom_Hyperbola)::DownCast(c))
            return sane(hyperbola->MajorRadius()) && sane(hyperbola->MinorRadius());
        if (const auto parabola = Handle(Geom_Parabola)::DownCast(c))
            return sane(parabola->Focal());
        return false;
    }
    if (const auto spline = Handle(Geom_BSplineCurve)::DownCast(c))
        return saneSpline(spline->Poles(), spline->Weights(), &spline->Knots());
    if (const auto bezier = Handle(Geom_BezierCurve)::DownCast(c))
        return saneSpline(bezier->Poles(), bezier->Weights(), static_cast<const TColStd_Array1OfReal*>(nullptr));
    if (const auto trimmed = Handle(Geom_TrimmedCurve)::DownCast(c)) {
        const Handle(Geom_Curve) basis = trimmed->BasisCurve();
        return saneCurve(basis, depth + 1) && saneRange(trimmed->FirstParameter(), trimmed->LastParameter(),
                                                        basis->IsPeriodic() ? basis->Period() : 0.0);
    }
    if (const auto offset = Handle(Geom_OffsetCurve)::DownCast(c))
        return sane(offset->Offset()) && sane(offset->Direction().XYZ()) && saneCurve(offset->BasisCurve(), depth + 1);
    return false;
}

bool saneCurve2d(const Handle(Geom2d_Curve) & c, int depth) {
    if (c.IsNull() || depth > kDeepestNesting)
        return false;
    if (const auto line = Handle(Geom2d_Line)::DownCast(c))
        return sane(line->Location().XY()) && sane(line->Direction().XY());
    if (const auto conic = Handle(Geom2d_Conic)::DownCast(c)) {
        if (!sane(conic->Position()))
            return false;
        if (const auto circle = Handle(Geom2d_Circle)::DownCast(c))
            return sane(circle->Radius());
        if (const auto ellipse = Handle(Geom2d_Ellipse)::DownCast(c))
            return sane(ellipse->MajorRadius()) && sane(ellipse->MinorRadius());
        if (const auto hyperbola = Handle(Geom2d_Hyperbola)::DownCast(c))
            return sane(hyperbola->MajorRadius()) && sane(hyperbola->MinorRadius());
        if (const auto parabola = Handle(Geom2d_Parabola)::DownCast(c))
            return sane(parabola->Focal());
        return false;
    }
    if (const auto spline = Handle(Geom2d_BSplineCurve)::DownCast(c)) {
        for (int i = 1; i <= spline->NbPoles(); ++i)
            if (!sane(spline->Pole(i).XY()) || !sane(spline->Weight(i)) || spline->Weight(i) <= 0.0)
                return false;
        for (int i = 1; i <= spline->NbKnots(); ++i)
            if (!sane(spline->Knot(i)))
                return false;
        return true;
    }
    if (const auto bezier = Handle(Geom2d_BezierCurve)::DownCast(c)) {
        for (int i = 1; i <= bezier->NbPoles(); ++i)
            if (!sane(bezier->Pole(i).XY()) || !sane(bezier->Weight(i)) || bezier->Weight(i) <= 0.0)
                return false;
        return true;
    }
    if (const auto trimmed = Handle(Geom2d_TrimmedCurve)::DownCast(c)) {
        const Handle(Geom2d_Curve) basis = trimmed->BasisCurve();
        return saneCurve2d(basis, depth + 1) && saneRange(trimmed->FirstParameter(), trimmed->LastParameter(),
                                                          basis->IsPeriodic() ? basis->Period() : 0.0);
    }
    if (const auto offset = Handle(Geom2d_OffsetCurve)::DownCast(c))
        return sane(offset->Offset()) && saneCurve2d(offset->BasisCurve(), depth + 1);
    return false;
}

bool saneSurface(const Handle(Geom_Surface) & s, int depth) {
    if (s.IsNull() || depth > kDeepestNesting)
        return false;
    if (const auto elementary = Handle(Geom_ElementarySurface)::DownCast(s)) {
        if (!sane(elementary->Position()))
            return false;
        if (Handle(Geom_Plane)::DownCast(s))
            return true;
        if (const auto cylinder = Handle(Geom_CylindricalSurface)::DownCast(s))
            return sane(cylinder->Radius());
        if (const auto cone = Handle(Geom_ConicalSurface)::DownCast(s))
            return sane(cone->RefRadius()) && sane(cone->SemiAngle());
        if (const auto sphere = Handle(Geom_SphericalSurface)::DownCast(s))
            return sane(sphere->Radius());
        if (const auto torus = Handle(Geom_ToroidalSurface)::DownCast(s))
            return sane(torus->MajorRadius()) && sane(torus->MinorRadius());
        return false;
    }
    if (const auto extrusion = Handle(Geom_SurfaceOfLinearExtrusion)::DownCast(s))
        return sane(extrusion->Direction().XYZ()) && saneCurve(extrusion->BasisCurve(), depth + 1);
    if (const auto revolution = Handle(Geom_SurfaceOfRevolution)::DownCast(s))
        return sane(revolution->Axis()) && saneCurve(revolution->BasisCurve(), depth + 1);
    if (const auto spline = Handle(Geom_BSplineSurface)::DownCast(s)) {
        for (int i = 1; i <= spline->NbUPoles(); ++i)
            for (int j = 1; j <= spline->NbVPoles(); ++j)
                if (!sane(spline->Pole(i, j).XYZ()) || !sane(spline->Weight(i, j)) || spline->Weight(i, j) <= 0.0)
                    return false;
        for (int i = 1; i <= spline->NbUKnots(); ++i)
            if (!sane(spline->UKnot(i)))
                return false;
        for (int i = 1; i <= spline->NbVKnots(); ++i)
            if (!sane(spline->VKnot(i)))
                return false;
        return true;
    }
    if (const auto bezier = Handle(Geom_BezierSurface)::DownCast(s)) {
        for (int i = 1; i <= bezier->NbUPoles(); ++i)
            for (int j = 1; j <= bezier->NbVPoles(); ++j)
                if (!sane(bezier->Pole(i, j).XYZ()) || !sane(bezier->Weight(i, j)) || bezier->Weight(i, j) <= 0.0)
                    return false;
        return true;
    }
    if (const auto trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(s)) {
        const Handle(Geom_Surface) basis = trimmed->BasisSurface();
        if (!saneSurface(basis, depth + 1))
            return false;
        double u1 = 0, u2 = 0, v1 = 0, v2 = 0;
        trimmed->Bounds(u1, u2, v1, v2);
        return saneRange(u1, u2, basis->IsUPeriodic() ? basis->UPeriod() : 0.0) &&
               saneRange(v1, v2, basis->IsVPeriodic() ? basis->VPeriod() : 0.0);
    }
    if (const auto offset = Handle(Geom_OffsetSurface)::DownCast(s))
        return sane(offset->Offset()) && saneSurface(offset->BasisSurface(), depth + 1);
    return false;
}

bool saneVertex(const TopoDS_Vertex& v) {
    const auto tv = Handle(BRep_TVertex)::DownCast(v.TShape());
    if (tv.IsNull() || !sane(tv->Tolerance()) || tv->Tolerance() < 0.0 || !sane(tv->Pnt().XYZ()))
        return false;
    for (const Handle(BRep_PointRepresentation) & p : tv->Points()) {
        if (!sane(p->Parameter()))
            return false;
        if (p->IsPointOnSurface() && !sane(p->Parameter2()))
            return false;
    }
    return true;
}

bool saneEdge(const TopoDS_Edge& e) {
    const auto te = Handle(BRep_TEdge)::DownCast(e.TShape());
    if (te.IsNull() || !sane(te->Tolerance()) || te->Tolerance() < 0.0)
        return false;
    bool has3D = false;
    for (const Handle(BRep_CurveRepresentation) & r : te->Curves()) {
        if (!sane(r->Location().Transformation()))
            return false;
        const auto g = Handle(BRep_GCurve)::DownCast(r);
        if (r->IsCurve3D()) {
            const Handle(Geom_Curve) c = r->Curve3D();
            if (c.IsNull())
                continue;
            has3D = true;
            if (!saneCurve(c, 0) || !saneRange(g->First(), g->Last(), c->IsPeriodic() ? c->Period() : 0.0))
                return false;
        } else if (r->IsCurveOnSurface()) {
            const Handle(Geom2d_Curve) pc = r->PCurve();
            if (!saneCurve2d(pc, 0) || !saneSurface(r->Surface(), 0) ||
                !saneRange(g->First(), g->Last(), pc->IsPeriodic() ? pc->Period() : 0.0))
                return false;
            gp_Pnt2d first, last;
            Handle(BRep_CurveOnSurface)::DownCast(r)->UVPoints(first, last);
            if (!sane(first.XY()) || !sane(last.XY()))
                return false;
            if (r->IsCurveOnClosedSurface()) {
                const Handle(Geom2d_Curve) pc2 = r->PCurve2();
                if (!saneCurve2d(pc2, 0) || (pc2->IsPeriodic() && !saneRange(g->First(), g->Last(), pc2->Period())))
                    return false;
                Handle(BRep_CurveOnClosedSurface)::DownCast(r)->UVPoints2(first, last);
                if (!sane(first.XY()) || !sane(last.XY()))
                    return false;
            }
        } else if (r->IsRegularity()) {
            if (!saneSurface(r->Surface(), 0) || !saneSurface(r->Surface2(), 0))
                return false;
        }
    }
    return has3D || te->Degenerated();
}

bool saneFace(const TopoDS_Face& f) {
    const auto tf = Handle(BRep_TFace)::DownCast(f.TShape());
    if (tf.IsNull() || !sane(tf->Tolerance()) || tf->Tolerance() < 0.0 || !sane(tf->Location().Transformation()) ||
        !saneSurface(tf->Surface(), 0))
        return false;
    TopLoc_Location at;
    const Handle(Poly_Triangulation) mesh = BRep_Tool::Triangulation(f, at);
    if (!mesh.IsNull())
        for (int i = 1; i <= mesh->NbNodes(); ++i)
            if (!sane(mesh->Node(i).XYZ()))
                return false;
    return true;
}

// Every vertex, edge and face: finite values within bounds, curves and surfaces where a body needs them.
bool saneGeometry(const TopoDS_Shape& shape, std::string& reason) {
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(shape, TopAbs_VERTEX, map);
    for (int i = 1; i <= map.Extent(); ++i)
        if (!saneVertex(TopoDS::Vertex(map(i)))) {
            reason = "a vertex holds an impossible value";
            return false;
        }
    map.Clear();
    TopExp::MapShapes(shape, TopAbs_EDGE, map);
    for (int i = 1; i <= map.Extent(); ++i)
        if (!saneEdge(TopoDS::Edge(map(i)))) {
            reason = "an edge has a missing curve or an impossible value";
            return false;
        }
    map.Clear();
    TopExp::MapShapes(shape, TopAbs_FACE, map);
    for (int i = 1; i <= map.Extent(); ++i)
        if (!saneFace(TopoDS::Face(map(i)))) {
            reason = "a face has a missing surface or an impossible value";
            return false;
        }
    return true;
}

} // namespace

bool ReadShapeStream(const std::string& bytes, TopoDS_Shape& shape, std::string& reason) {
    const KernelMessageScope quiet(false);
    std::istringstream in(bytes, std::ios::binary);
    CheckedShapeSet set;
    set.SetWithTriangles(Standard_True);
    set.Read(in);
    if (!in) {
        reason = "the shape stream is incomplete";
        return false;
    }
    for (int i = 1; i <= set.Locations().NbLocations(); ++i)
        if (!sane(set.Locations().Location(i).Transformation())) {
            reason = "a placement holds an impossible value";
            return false;
        }
    TopoDS_Shape read;
    set.ReadSubs(read, in, set.NbShapes());
    if (read.IsNull()) {
        reason = "the shape stream holds no shape";
        return false;
    }
    if (!saneGeometry(read, reason))
        return false;
    // Topology only: the geometric checks would refuse bodies that came in slightly off from a STEP file and
    // were saved as they were.
    if (!BRepCheck_Analyzer(read, Standard_False).IsValid()) {
        reason = "the kernel finds the shape's topology invalid";
        return false;
    }
    shape = read;
    return true;
}

} // namespace zrl::cadhost

#include "platform/qel/internal/ImportNormalise.h"

#include "platform/qel/internal/QelTolerances.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRepLib.hxx>
#include <BRepTools.hxx>
#include <BRepTools_Modification.hxx>
#include <BRepTools_Modifier.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <Geom2d_Curve.hxx>
#include <GeomProjLib.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <NCollection_DataMap.hxx>
#include <ShapeCustom_Surface.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <gp_Lin.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace qel::internal {
namespace {

bool isFreeForm(const Handle(Geom_Surface) & s) {
    return s->IsKind(STANDARD_TYPE(Geom_BSplineSurface)) || s->IsKind(STANDARD_TYPE(Geom_BezierSurface));
}

bool isFreeForm(const Handle(Geom_Curve) & c) {
    return c->IsKind(STANDARD_TYPE(Geom_BSplineCurve)) || c->IsKind(STANDARD_TYPE(Geom_BezierCurve));
}

Handle(Geom_Surface) basisOf(Handle(Geom_Surface) s) {
    while (s->IsKind(STANDARD_TYPE(Geom_RectangularTrimmedSurface)))
        s = Handle(Geom_RectangularTrimmedSurface)::DownCast(s)->BasisSurface();
    return s;
}

// A line or circle through the curve's points over [first, last] within the conversion tolerance, running the
// same way, the line starting at the first point and the circle's parameter 0 there; null when there is none.
Handle(Geom_Curve) fitLineOrCircle(const Handle(Geom_Curve) & c, double first, double last) {
    const gp_Pnt p0 = c->Value(first), p1 = c->Value(last), pm = c->Value(0.5 * (first + last));
    const gp_Vec chord(p0, p1);
    const auto fits = [&](const auto& distance) {
        for (int i = 1; i < kAnalyticFitSamples; ++i) {
            const double t = first + (last - first) * i / kAnalyticFitSamples;
            if (distance(c->Value(t)) > kAnalyticConversionTolerance)
                return false;
        }
        return true;
    };
    const bool closed = chord.Magnitude() <= kAnalyticConversionTolerance;
    if (!closed) {
        const gp_Lin line(p0, gp_Dir(chord));
        if (fits([&](const gp_Pnt& p) { return line.Distance(p); }))
            return new Geom_Line(line);
    }
    // A closed curve: its circle through the points at a third and two thirds of the way.
    const gp_Pnt pa = closed ? c->Value(first + (last - first) / 3.0) : pm;
    const gp_Pnt pb = closed ? c->Value(first + 2.0 * (last - first) / 3.0) : p1;
    const gp_Vec a(p0, pa), b(pa, pb);
    const gp_Vec n = a.Crossed(b);
    if (n.Magnitude() <= kDegenerateDirectionRatio * a.Magnitude() * b.Magnitude())
        return nullptr;
    // The centre: equidistant from the three points, in their plane.
    const gp_Vec u(p0, pa), w(p0, pb);
    const gp_Vec nn = u.Crossed(w);
    const gp_Vec toCentre =
        (nn.Crossed(u) * w.SquareMagnitude() + w.Crossed(nn) * u.SquareMagnitude()) / (2.0 * nn.SquareMagnitude());
    const gp_Pnt centre = p0.Translated(toCentre);
    const gp_Vec radial(centre, p0);
    const gp_Circ circle(gp_Ax2(centre, gp_Dir(n), gp_Dir(radial)), radial.Magnitude());
    if (!fits([&](const gp_Pnt& p) { return circle.Distance(p); }))
        return nullptr;
    return new Geom_Circle(circle);
}

// The parameters of a point on a plane, cylinder or cone.
bool parametersOn(const Handle(Geom_Surface) & s, const gp_Pnt& p, double& u, double& v) {
    if (auto plane = Handle(Geom_Plane)::DownCast(s)) {
        ElSLib::Parameters(plane->Pln(), p, u, v);
    } else if (auto cylinder = Handle(Geom_CylindricalSurface)::DownCast(s)) {
        ElSLib::Parameters(cylinder->Cylinder(), p, u, v);
    } else if (auto cone = Handle(Geom_ConicalSurface)::DownCast(s)) {
        ElSLib::Parameters(cone->Cone(), p, u, v);
    } else {
        return false;
    }
    return true;
}

// A cylinder or cone through the surface over the box of parameters, found from its rulings (iso lines that are
// lines) and two of its sections (iso lines that are circles); null when the surface is neither within the
// conversion tolerance.
Handle(Geom_Surface) fitCylinderOrCone(const Handle(Geom_Surface) & s, double u0, double u1, double v0, double v1) {
    for (const bool rulingsAlongV : {true, false}) {
        const auto iso = [&](double t, bool alongV) { return alongV ? s->UIso(t) : s->VIso(t); };
        const double a0 = rulingsAlongV ? u0 : v0, a1 = rulingsAlongV ? u1 : v1; // across the rulings
        const double b0 = rulingsAlongV ? v0 : u0, b1 = rulingsAlongV ? v1 : u1; // along them
        const auto ruling = Handle(Geom_Line)::DownCast(fitLineOrCircle(iso(0.5 * (a0 + a1), rulingsAlongV), b0, b1));
        const auto c0 = Handle(Geom_Circle)::DownCast(fitLineOrCircle(iso(b0, !rulingsAlongV), a0, a1));
        const auto c1 = Handle(Geom_Circle)::DownCast(fitLineOrCircle(iso(b1, !rulingsAlongV), a0, a1));
        if (ruling.IsNull() || c0.IsNull() || c1.IsNull())
            continue;
        const gp_Vec along(c0->Location(), c1->Location());
        const double h = along.Magnitude();
        if (h <= kAnalyticConversionTolerance)
            continue;
        const gp_Dir axis(along);
        const gp_Ax3 frame(c0->Location(), axis, c0->Position().XDirection().Crossed(axis).Crossed(axis).Reversed());
        const double r0 = c0->Radius(), r1 = c1->Radius();
        Handle(Geom_Surface) fitted;
        double slope = 0.0;
        if (std::abs(r1 - r0) <= kAnalyticConversionTolerance) {
            fitted = new Geom_CylindricalSurface(frame, r0);
        } else {
            slope = (r1 - r0) / h;
            fitted = new Geom_ConicalSurface(frame, std::atan(slope), r0);
        }
        const gp_Lin axisLine(frame.Axis());
        bool near = true;
        for (int i = 0; i <= kAnalyticFitSamples && near; ++i) {
            for (int j = 0; j <= kAnalyticFitSamples && near; ++j) {
                const gp_Pnt p =
                    s->Value(u0 + (u1 - u0) * i / kAnalyticFitSamples, v0 + (v1 - v0) * j / kAnalyticFitSamples);
                const double z = gp_Vec(frame.Location(), p).Dot(gp_Vec(axis));
                const double radial = axisLine.Distance(p) - (r0 + slope * z);
                near = std::abs(radial) / std::sqrt(1.0 + slope * slope) <= kAnalyticConversionTolerance;
            }
        }
        if (near)
            return fitted;
    }
    return nullptr;
}

// The analytic surface of a free-form face, turned about its axis so that the face's middle lies at u = pi (the
// face's parameters then stay inside one period) and with the normal the face's surface had.
Handle(Geom_Surface)
    analyticSurfaceOf(const TopoDS_Face& face, const Handle(Geom_Surface) & surface, const TopoDS_Edge& seam) {
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    ShapeCustom_Surface converter(surface);
    Handle(Geom_Surface) analytic = converter.ConvertToAnalytical(kAnalyticConversionTolerance, false);
    if (analytic.IsNull() || converter.Gap() > kAnalyticConversionTolerance ||
        !(analytic->IsKind(STANDARD_TYPE(Geom_Plane)) || analytic->IsKind(STANDARD_TYPE(Geom_CylindricalSurface)) ||
          analytic->IsKind(STANDARD_TYPE(Geom_ConicalSurface))))
        analytic = fitCylinderOrCone(surface, u0, u1, v0, v1);
    if (analytic.IsNull())
        return nullptr;
    const double um = 0.5 * (u0 + u1), vm = 0.5 * (v0 + v1);
    const gp_Pnt middle = surface->Value(um, vm);
    // Turned about the axis: the seam of a face that winds round onto u = 0, else the face's middle onto u = pi.
    gp_Pnt reference = middle;
    double target = M_PI;
    if (!seam.IsNull()) {
        double f = 0, l = 0;
        const Handle(Geom_Curve) c = BRep_Tool::Curve(seam, f, l);
        if (c.IsNull())
            return nullptr;
        reference = c->Value(0.5 * (f + l));
        target = 0.0;
    }
    if (auto c = Handle(Geom_CylindricalSurface)::DownCast(analytic)) {
        gp_Cylinder g = c->Cylinder();
        double u = 0, v = 0;
        ElSLib::Parameters(g, reference, u, v);
        g.Rotate(g.Axis(), u - target);
        analytic = new Geom_CylindricalSurface(g);
    } else if (auto k = Handle(Geom_ConicalSurface)::DownCast(analytic)) {
        gp_Cone g = k->Cone();
        double u = 0, v = 0;
        ElSLib::Parameters(g, reference, u, v);
        g.Rotate(g.Axis(), u - target);
        analytic = new Geom_ConicalSurface(g);
    }
    // The u direction of the face's surface, then its normal (a reversal in u keeps u = 0 and u = pi in place).
    const auto derivatives = [](const Handle(Geom_Surface) & g, double u, double v, gp_Vec& du, gp_Vec& dv) {
        gp_Pnt p;
        g->D1(u, v, p, du, dv);
    };
    gp_Vec oldU, oldV, newU, newV;
    derivatives(surface, um, vm, oldU, oldV);
    double u = 0, v = 0;
    if (!parametersOn(analytic, middle, u, v))
        return nullptr;
    derivatives(analytic, u, v, newU, newV);
    if (!analytic->IsKind(STANDARD_TYPE(Geom_Plane)) && newU.Dot(oldU) < 0.0) {
        analytic = analytic->UReversed();
        (void)parametersOn(analytic, middle, u, v); // the surface is of the same kind
        derivatives(analytic, u, v, newU, newV);
    }
    if (newU.Crossed(newV).Dot(oldU.Crossed(oldV)) < 0.0)
        analytic = analytic->IsKind(STANDARD_TYPE(Geom_Plane)) ? analytic->UReversed() : analytic->VReversed();
    return analytic;
}

// A fit the kernel refuses (a degenerate direction, an impossible cone) finds nothing.
template <class F> auto guardedFit(F&& fit) -> decltype(fit()) {
    try {
        return fit();
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}

using ShapeHasher = TopTools_ShapeMapHasher;

// Gives free-form faces and edges their analytic geometry; pcurves are projected again wherever a face's surface
// or an edge's curve changed.
class AnalyticModification : public BRepTools_Modification {
public:
    // Finds what changes in the shape; false when nothing does.
    bool Prepare(const TopoDS_Shape& shape) {
        for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More(); ex.Next()) {
            const TopoDS_Face& face = TopoDS::Face(ex.Current());
            if (surfaces_.IsBound(face))
                continue;
            TopLoc_Location location;
            const Handle(Geom_Surface) surface = BRep_Tool::Surface(face, location);
            if (surface.IsNull() || !isFreeForm(basisOf(surface)))
                continue;
            const Handle(Geom_Surface) analytic =
                guardedFit([&] { return analyticSurfaceOf(face, surface, seamOf(face)); });
            if (!analytic.IsNull())
                surfaces_.Bind(face, analytic);
        }
        for (TopExp_Explorer ex(shape, TopAbs_EDGE); ex.More(); ex.Next()) {
            const TopoDS_Edge& edge = TopoDS::Edge(ex.Current());
            if (curves_.IsBound(edge) || BRep_Tool::Degenerated(edge))
                continue;
            TopoDS_Vertex v0, v1;
            TopExp::Vertices(edge, v0, v1);
            if (v0.IsNull() || v1.IsNull())
                continue;
            TopLoc_Location location;
            double first = 0, last = 0;
            const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, location, first, last);
            if (curve.IsNull())
                continue;
            Handle(Geom_Curve) basis = curve;
            if (auto trimmed = Handle(Geom_TrimmedCurve)::DownCast(curve))
                basis = trimmed->BasisCurve();
            if (!isFreeForm(basis))
                continue;
            const Handle(Geom_Curve) fitted = guardedFit([&] { return fitLineOrCircle(curve, first, last); });
            if (!fitted.IsNull())
                curves_.Bind(edge, fitted);
        }
        return !surfaces_.IsEmpty() || !curves_.IsEmpty();
    }

    // The edges of the shape whose curve changes or that bound a face whose surface changes.
    std::vector<TopoDS_Shape> ChangedEdges(const TopoDS_Shape& shape) const {
        TopTools_IndexedMapOfShape edges;
        for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More(); ex.Next()) {
            if (surfaces_.IsBound(ex.Current()))
                TopExp::MapShapes(ex.Current(), TopAbs_EDGE, edges);
        }
        for (TopExp_Explorer ex(shape, TopAbs_EDGE); ex.More(); ex.Next()) {
            if (curves_.IsBound(ex.Current()))
                edges.Add(ex.Current());
        }
        std::vector<TopoDS_Shape> out;
        out.reserve(static_cast<std::size_t>(edges.Extent()));
        for (int i = 1; i <= edges.Extent(); ++i)
            out.push_back(edges(i));
        return out;
    }

    Standard_Boolean NewSurface(const TopoDS_Face& F, Handle(Geom_Surface) & S, TopLoc_Location& L, Standard_Real& Tol,
                                Standard_Boolean& RevWires, Standard_Boolean& RevFace) override {
        if (!surfaces_.IsBound(F))
            return Standard_False;
        S = surfaces_.Find(F);
        BRep_Tool::Surface(F, L);
        Tol = std::max(BRep_Tool::Tolerance(F), kAnalyticConversionTolerance);
        RevWires = Standard_False;
        RevFace = Standard_False;
        return Standard_True;
    }

    Standard_Boolean NewCurve(const TopoDS_Edge& E, Handle(Geom_Curve) & C, TopLoc_Location& L,
                              Standard_Real& Tol) override {
        if (!curves_.IsBound(E))
            return Standard_False;
        C = curves_.Find(E);
        double first = 0, last = 0;
        BRep_Tool::Curve(E, L, first, last);
        Tol = std::max(BRep_Tool::Tolerance(E), kAnalyticConversionTolerance);
        return Standard_True;
    }

    Standard_Boolean NewPoint(const TopoDS_Vertex&, gp_Pnt&, Standard_Real&) override { return Standard_False; }

    Standard_Boolean NewCurve2d(const TopoDS_Edge& E, const TopoDS_Face& F, const TopoDS_Edge&, const TopoDS_Face&,
                                Handle(Geom2d_Curve) & C, Standard_Real& Tol) override {
        const bool faceChanged = surfaces_.IsBound(F);
        if (!faceChanged && !curves_.IsBound(E))
            return Standard_False;
        // Both in the frame of the face's surface.
        TopLoc_Location surfaceLocation;
        const Handle(Geom_Surface) oldSurface = BRep_Tool::Surface(F, surfaceLocation);
        const Handle(Geom_Surface) surface = faceChanged ? surfaces_.Find(F) : oldSurface;
        double first = 0, last = 0;
        Handle(Geom_Curve) curve = edgeCurve(E, first, last);
        if (curve.IsNull())
            return Standard_False;
        curve = Handle(Geom_Curve)::DownCast(curve->Transformed(surfaceLocation.Transformation().Inverted()));
        C = GeomProjLib::Curve2d(curve, first, last, surface, Tol);
        if (C.IsNull())
            return Standard_False;
        if (surface->IsUPeriodic()) {
            // Into the period the face uses: u = pi is the middle of a converted face; an unchanged face keeps the
            // period of its old pcurve.
            double reference = M_PI;
            if (faceChanged && BRep_Tool::IsClosed(E, F)) {
                // A seam: the side the old pcurve took, at the start or the end of the period.
                double f = 0, l = 0, u0 = 0, u1 = 0, v0 = 0, v1 = 0;
                const Handle(Geom2d_Curve) old = BRep_Tool::CurveOnSurface(E, F, f, l);
                if (old.IsNull())
                    return Standard_False;
                BRepTools::UVBounds(F, u0, u1, v0, v1);
                const double u = old->Value(0.5 * (f + l)).X();
                reference = std::abs(u - u0) < std::abs(u - u1) ? 0.0 : surface->UPeriod();
            } else if (!faceChanged) {
                double f = 0, l = 0;
                const Handle(Geom2d_Curve) old = BRep_Tool::CurveOnSurface(E, F, f, l);
                if (old.IsNull())
                    return Standard_False;
                reference = old->Value(0.5 * (f + l)).X();
            }
            const double period = surface->UPeriod();
            const double u = C->Value(0.5 * (first + last)).X();
            const double shift = period * std::round((reference - u) / period);
            if (shift != 0.0)
                C->Translate(gp_Vec2d(shift, 0.0));
        }
        Tol = std::max({Tol, BRep_Tool::Tolerance(E), kAnalyticConversionTolerance});
        return Standard_True;
    }

    Standard_Boolean NewParameter(const TopoDS_Vertex& V, const TopoDS_Edge& E, Standard_Real& P,
                                  Standard_Real& Tol) override {
        if (!curves_.IsBound(E))
            return Standard_False;
        TopLoc_Location location;
        double first = 0, last = 0;
        BRep_Tool::Curve(E, location, first, last);
        P = parameterOf(V, E, curves_.Find(E), location);
        Tol = std::max(BRep_Tool::Tolerance(V), kAnalyticConversionTolerance);
        return Standard_True;
    }

    GeomAbs_Shape Continuity(const TopoDS_Edge& E, const TopoDS_Face& F1, const TopoDS_Face& F2, const TopoDS_Edge&,
                             const TopoDS_Face&, const TopoDS_Face&) override {
        return BRep_Tool::Continuity(E, F1, F2);
    }

private:
    static TopoDS_Edge seamOf(const TopoDS_Face& face) {
        for (TopExp_Explorer ex(face, TopAbs_EDGE); ex.More(); ex.Next()) {
            if (BRep_Tool::IsClosed(TopoDS::Edge(ex.Current()), face))
                return TopoDS::Edge(ex.Current());
        }
        return TopoDS_Edge();
    }

    // The edge's curve after the change, with its range, in the edge's frame made absolute.
    Handle(Geom_Curve) edgeCurve(const TopoDS_Edge& E, double& first, double& last) const {
        TopLoc_Location location;
        Handle(Geom_Curve) curve = BRep_Tool::Curve(E, location, first, last);
        if (curve.IsNull())
            return nullptr;
        if (curves_.IsBound(E)) {
            curve = curves_.Find(E);
            TopoDS_Vertex v0, v1;
            TopExp::Vertices(TopoDS::Edge(E.Oriented(TopAbs_FORWARD)), v0, v1);
            const TopoDS_Edge forward = TopoDS::Edge(E.Oriented(TopAbs_FORWARD));
            first = parameterOf(TopoDS::Vertex(v0.Oriented(TopAbs_FORWARD)), forward, curve, location);
            last = parameterOf(TopoDS::Vertex(v1.Oriented(TopAbs_REVERSED)), forward, curve, location);
        }
        return Handle(Geom_Curve)::DownCast(curve->Transformed(location.Transformation()));
    }

    // A vertex's parameter on the fitted line or circle of its edge: 0 at the edge's start; a closed edge ends
    // at 2 pi. The vertex comes oriented as in the edge (reversed: the end).
    static double parameterOf(const TopoDS_Vertex& V, const TopoDS_Edge& E, const Handle(Geom_Curve) & curve,
                              const TopLoc_Location& location) {
        TopoDS_Vertex v0, v1;
        TopExp::Vertices(TopoDS::Edge(E.Oriented(TopAbs_FORWARD)), v0, v1);
        if (v0.IsSame(v1)) {
            // A closed edge: the vertex's orientation, seen along the edge's own sense, tells its end.
            const bool atEnd = (V.Orientation() == TopAbs_REVERSED) != (E.Orientation() == TopAbs_REVERSED);
            return atEnd ? 2.0 * M_PI : 0.0;
        }
        if (V.IsSame(v0))
            return 0.0;
        const gp_Pnt p = BRep_Tool::Pnt(V).Transformed(location.Transformation().Inverted());
        if (auto line = Handle(Geom_Line)::DownCast(curve))
            return ElCLib::Parameter(line->Lin(), p);
        return ElCLib::Parameter(Handle(Geom_Circle)::DownCast(curve)->Circ(), p);
    }

    NCollection_DataMap<TopoDS_Shape, Handle(Geom_Surface), ShapeHasher> surfaces_;
    NCollection_DataMap<TopoDS_Shape, Handle(Geom_Curve), ShapeHasher> curves_;
};

bool valid(const TopoDS_Shape& shape) {
    return BRepCheck_Analyzer(shape).IsValid();
}

} // namespace

TopoDS_Shape NormaliseImportedShape(const TopoDS_Shape& shape) {
    TopoDS_Shape result = shape;
    if (TopExp_Explorer(shape, TopAbs_FACE).More()) {
        ShapeUpgrade_UnifySameDomain unify(shape, true, true, false);
        unify.SetLinearTolerance(kMinCoincidenceTolerance);
        unify.SetAngularTolerance(kUnifyAngularTolerance);
        unify.Build();
        if (!unify.Shape().IsNull() && valid(unify.Shape()))
            result = unify.Shape();
    }
    // A conversion the kernel cannot carry out leaves the shape as it came.
    try {
        Handle(AnalyticModification) modification = new AnalyticModification;
        if (!modification->Prepare(result))
            return result;
        BRepTools_Modifier modifier(result, modification);
        if (!modifier.IsDone())
            return result;
        TopoDS_Shape converted = modifier.ModifiedShape(result);
        if (converted.IsNull())
            return result;
        // The projected pcurves follow the edges only approximately in parameter: make every edge of a changed
        // face or with a changed curve same-parameter again, its tolerance raised as far as that takes.
        for (const TopoDS_Shape& edge : modification->ChangedEdges(result)) {
            const TopoDS_Shape image = modifier.ModifiedShape(edge);
            if (image.IsNull() || image.ShapeType() != TopAbs_EDGE)
                continue;
            const TopoDS_Edge& e = TopoDS::Edge(image);
            BRep_Builder builder;
            builder.SameRange(e, Standard_False);
            builder.SameParameter(e, Standard_False);
            BRepLib::SameParameter(e, kAnalyticConversionTolerance);
            if (BRep_Tool::Tolerance(e) >
                std::max(kConvertedEdgeToleranceLimit, BRep_Tool::Tolerance(TopoDS::Edge(edge))))
                return result; // the pcurves stray too far from the edge: no conversion
        }
        return valid(converted) ? converted : result;
    } catch (const Standard_Failure&) {
        return result;
    }
}

} // namespace qel::internal

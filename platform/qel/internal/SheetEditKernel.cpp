// The kernel side of the sheet edits: rebinding after a reshape, face merging, joining edges and removing open
// edges of flat faces.
#include "platform/qel/internal/SheetEditKernel.h"

#include "platform/qel/internal/CurveGeom.h"
#include "platform/qel/internal/IntersectGeom.h"
#include "platform/qel/internal/QelShapeUtil.h"
#include "platform/qel/internal/QelTolerances.h"
#include "platform/qel/internal/QelTopology.h"
#include "platform/qel/internal/SurfaceGeom.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomConvert.hxx>
#include <GeomConvert_CompCurveToBSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <ShapeFix_Edge.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <set>

namespace qel::internal::sheet {
namespace {

const void* keyOf(const TopoDS_Shape& s) {
    return s.TShape().get();
}

// The faces of an edge's sides, by tag.
std::set<int> faceTagsOf(const EdgeRec& e) {
    std::set<int> faces;
    for (const int c : e.coedges) {
        faces.insert(LoopAt(CoEdgeAt(c).loopTag).faceTag);
    }
    return faces;
}

// True when the two faces lie on one surface and face the same way at the point.
bool sameDomain(const TopoDS_Face& a, const TopoDS_Face& b, const gp_Pnt& at) {
    const geom::Tolerances tol{std::max(ContactTol(), kMinCoincidenceTolerance),
                               std::max(AngularTolerance(), kMinEditAngularTolerance)};
    if (!geom::SurfacesCoincident(FaceSurface(a), FaceSurface(b), tol)) {
        return false;
    }
    const std::optional<gp_Dir> na = FaceNormalNear(a, at);
    const std::optional<gp_Dir> nb = FaceNormalNear(b, at);
    return na && nb && na->Dot(*nb) > 0.0;
}

TopoDS_Vertex vertexShape(int tag) {
    const VertexRec* v = FindVertex(tag);
    return v != nullptr ? v->vertex : TopoDS_Vertex();
}

// The edge's curve running from `from` (one of its ends) to its other end.
geom::Curve curveFrom(const EdgeRec& e, int from) {
    const geom::Curve c = EdgeCurve(e.edge);
    return e.startVertex == from ? c : geom::Reversed(c);
}

// The carrier that continues `a` over `b` when both lie on one line or one circle (null otherwise).
geom::Curve sameCarrierJoin(const geom::Curve& a, const geom::Curve& b, double tol) {
    gp_Pnt pa, pb;
    gp_Dir da, db;
    if (geom::LineParams(a, tol, pa, da) && geom::LineParams(b, tol, pb, db)) {
        const gp_Lin line(pa, da);
        if (line.Distance(geom::EndPoint(b)) <= tol && da.Dot(db) > 0.0) {
            return geom::MakeLine(geom::StartPoint(a), geom::EndPoint(b), true, tol);
        }
        return {};
    }
    const std::optional<gp_Circ> ca = geom::CircleOf(a);
    const std::optional<gp_Circ> cb = geom::CircleOf(b);
    if (!ca || !cb || ca->Location().Distance(cb->Location()) > tol || std::abs(ca->Radius() - cb->Radius()) > tol) {
        return {};
    }
    const double sweep = (a.last - a.first) + (b.last - b.first);
    if (sweep >= 2.0 * M_PI - Precision::PConfusion()) {
        return {};
    }
    geom::Curve joined = a;
    joined.last = a.first + sweep;
    // Both arcs must turn the same way about the carrier.
    return geom::IsOn(joined, geom::Value(b, 0.5 * (b.first + b.last)), tol) ? joined : geom::Curve();
}

geom::Curve splineJoin(const geom::Curve& a, const geom::Curve& b, double tol) {
    const Handle(Geom_BSplineCurve) first = GeomConvert::CurveToBSplineCurve(geom::ToOcct(a));
    const Handle(Geom_BSplineCurve) second = GeomConvert::CurveToBSplineCurve(geom::ToOcct(b));
    if (first.IsNull() || second.IsNull()) {
        return {};
    }
    // The joint keeps its full multiplicity, so that a kink stays exactly where it was.
    const int keep = std::max(first->Degree(), second->Degree());
    GeomConvert_CompCurveToBSplineCurve joiner(first);
    if (!joiner.Add(second, tol, Standard_True, Standard_True, keep)) {
        return {};
    }
    return geom::FromOcct(joiner.BSplineCurve());
}

// Parameter of the point on the curve's carrier, within the curve's range for periodic carriers.
double paramOn(const Handle(Geom_Curve) & carrier, const gp_Pnt& p) {
    const geom::ClosestPoint cp = geom::Closest(geom::FromOcct(carrier), p);
    return cp.param;
}

// A copy of the edge (own sense) on the same carrier with the vertex `from` replaced by `to` at point `at`.
// Null when the new end would pass the other end.
TopoDS_Edge moveEnd(const TopoDS_Edge& edge, const TopoDS_Vertex& from, const TopoDS_Vertex& to, const gp_Pnt& at) {
    double f = 0.0, l = 0.0;
    const Handle(Geom_Curve) carrier = BRep_Tool::Curve(edge, f, l);
    if (carrier.IsNull()) {
        return {};
    }
    TopoDS_Vertex v1 = TopExp::FirstVertex(edge), v2 = TopExp::LastVertex(edge);
    double t = paramOn(carrier, at);
    if (v1.IsSame(from)) {
        v1 = to;
        if (carrier->IsPeriodic()) {
            while (t >= l) {
                t -= carrier->Period();
            }
        }
        f = t;
    } else {
        v2 = to;
        if (carrier->IsPeriodic()) {
            while (t <= f) {
                t += carrier->Period();
            }
        }
        l = t;
    }
    if (l - f <= Precision::PConfusion()) {
        return {};
    }
    BRepBuilderAPI_MakeEdge make(carrier, TopoDS::Vertex(v1.Oriented(TopAbs_FORWARD)),
                                 TopoDS::Vertex(v2.Oriented(TopAbs_REVERSED)), f, l);
    return make.IsDone() ? make.Edge() : TopoDS_Edge();
}

} // namespace

double ContactTol() {
    return std::max(LinearTolerance(), Precision::Confusion());
}

BodyRec* BodyOf(int bodyTag) {
    return FindBody(bodyTag);
}

EdgeRec* EdgeOfBody(const BodyRec& body, int edgeTag) {
    EdgeRec* e = FindEdge(edgeTag);
    return e != nullptr && e->bodyTag == body.tag ? e : nullptr;
}

void Rebind(Session& session, BodyRec& body, const TopoDS_Shape& shape, const Handle(BRepTools_History) & history,
            const ExtraImages& extra) {
    const ShapeImages images = [&history, &extra](const TopoDS_Shape& s) {
        TopTools_ListOfShape out;
        if (!history.IsNull() && BRepTools_History::IsSupportedType(s)) {
            out = history->Modified(s);
        }
        const auto [lo, hi] = extra.equal_range(keyOf(s));
        for (auto it = lo; it != hi; ++it) {
            out.Append(it->second);
        }
        return out;
    };
    BindBody(session, body, shape, images);
}

void ApplyReShape(Session& session, BodyRec& body, const Handle(BRepTools_ReShape) & reshape,
                  const ExtraImages& extra) {
    const TopoDS_Shape shape = reshape->Apply(body.shape);
    Rebind(session, body, shape, reshape->History(), extra);
}

std::vector<TopoDS_Face> FacesOfEdge(const TopoDS_Shape& shape, const TopoDS_Edge& edge) {
    std::vector<TopoDS_Face> faces;
    for (TopExp_Explorer fx(shape, TopAbs_FACE); fx.More(); fx.Next()) {
        for (TopExp_Explorer ex(fx.Current(), TopAbs_EDGE); ex.More(); ex.Next()) {
            if (ex.Current().IsSame(edge)) {
                faces.push_back(TopoDS::Face(fx.Current()));
                break;
            }
        }
    }
    return faces;
}

void FixCurvesOnFaces(const TopoDS_Shape& shape, const TopoDS_Edge& edge) {
    ShapeFix_Edge fix;
    for (const TopoDS_Face& face : FacesOfEdge(shape, edge)) {
        if (Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face)).IsNull()) {
            double f = 0.0, l = 0.0;
            if (BRep_Tool::CurveOnSurface(edge, face, f, l).IsNull()) {
                fix.FixAddPCurve(edge, face, Standard_False, ContactTol());
            }
        }
    }
    BRepLib::SameParameter(edge, Precision::Confusion());
}

int MergeFacesAcross(Session& session, BodyRec& body, const std::vector<int>& edgeTags) {
    std::set<const void*> merging;
    std::vector<int> mergingTags;
    for (const int tag : edgeTags) {
        const EdgeRec* e = EdgeOfBody(body, tag);
        if (e == nullptr || e->coedges.size() != 2) {
            continue;
        }
        const std::set<int> faces = faceTagsOf(*e);
        if (faces.size() != 2) {
            continue;
        }
        const geom::Curve c = EdgeCurve(e->edge);
        if (c.IsNull()) {
            continue;
        }
        const gp_Pnt mid = geom::Value(c, 0.5 * (c.first + c.last));
        if (sameDomain(FaceAt(*faces.begin()).face, FaceAt(*faces.rbegin()).face, mid)) {
            merging.insert(keyOf(e->edge));
            mergingTags.push_back(tag);
            // Every other edge between the same two faces goes too: the merged face would meet itself across it.
            for (const int other : body.edges) {
                const EdgeRec& o = EdgeAt(other);
                if (o.coedges.size() == 2 && faceTagsOf(o) == faces) {
                    merging.insert(keyOf(o.edge));
                }
            }
        }
    }
    if (merging.empty()) {
        return 0;
    }
    ShapeUpgrade_UnifySameDomain unify(body.shape, Standard_False, Standard_True, Standard_False);
    unify.SetLinearTolerance(std::max(ContactTol(), kMinCoincidenceTolerance));
    unify.SetAngularTolerance(kUnifyAngularTolerance);
    unify.AllowInternalEdges(Standard_False);
    for (TopExp_Explorer ex(body.shape, TopAbs_EDGE); ex.More(); ex.Next()) {
        if (merging.count(keyOf(ex.Current())) == 0) {
            unify.KeepShape(ex.Current());
        }
    }
    for (TopExp_Explorer ex(body.shape, TopAbs_VERTEX); ex.More(); ex.Next()) {
        unify.KeepShape(ex.Current());
    }
    unify.Build();
    Rebind(session, body, unify.Shape(), unify.History());
    return static_cast<int>(
        std::count_if(mergingTags.begin(), mergingTags.end(), [](int tag) { return FindEdge(tag) == nullptr; }));
}

QelReturnStatus JoinEdges(Session& session, BodyRec& body, const std::vector<int>& edgeTags, bool allowKink) {
    if (edgeTags.empty()) {
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    }
    int current = edgeTags.front();
    for (std::size_t i = 1; i < edgeTags.size(); ++i) {
        const EdgeRec* a = EdgeOfBody(body, current);
        const EdgeRec* b = EdgeOfBody(body, edgeTags[i]);
        if (a == nullptr || b == nullptr || a == b) {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        // The vertex the two edges share, where nothing else meets.
        int joint = 0;
        for (const int v : {a->startVertex, a->endVertex}) {
            if (v != 0 && (v == b->startVertex || v == b->endVertex)) {
                joint = joint == 0 ? v : -1;
            }
        }
        const VertexRec* jv = joint > 0 ? FindVertex(joint) : nullptr;
        if (jv == nullptr || jv->edges.size() != 2 || faceTagsOf(*a) != faceTagsOf(*b)) {
            return QelReturnStatus::Failure(qel::kErrorBadArgument);
        }
        const int farA = a->startVertex == joint ? a->endVertex : a->startVertex;
        const int farB = b->startVertex == joint ? b->endVertex : b->startVertex;
        const geom::Curve ca = geom::Reversed(curveFrom(*a, joint)); // runs far A -> joint
        const geom::Curve cb = curveFrom(*b, joint);                 // runs joint -> far B
        if (ca.IsNull() || cb.IsNull() || farA == 0 || farB == 0 || farA == farB) {
            return QelReturnStatus::Failure(qel::kErrorBadArgument);
        }
        const double tol = ContactTol();
        geom::Curve joined = sameCarrierJoin(ca, cb, tol);
        if (joined.IsNull()) {
            const geom::Tolerances angles{tol, std::max(AngularTolerance(), kMinEditAngularTolerance)};
            if (!allowKink && geom::Continuity(ca, cb, angles) < qel::kContinuityG1) {
                return QelReturnStatus::Failure(qel::kErrorBadArgument);
            }
            joined = splineJoin(ca, cb, std::max(tol, BRep_Tool::Tolerance(jv->vertex)));
        }
        if (joined.IsNull()) {
            return QelReturnStatus::Failure(qel::kErrorInternal);
        }
        const TopoDS_Vertex va = vertexShape(farA), vb = vertexShape(farB);
        BRepBuilderAPI_MakeEdge make(joined.carrier, TopoDS::Vertex(va.Oriented(TopAbs_FORWARD)),
                                     TopoDS::Vertex(vb.Oriented(TopAbs_REVERSED)), joined.first, joined.last);
        if (!make.IsDone()) {
            return QelReturnStatus::Failure(qel::kErrorInternal);
        }
        const bool sameSense = a->startVertex == farA;
        const TopoDS_Edge product = TopoDS::Edge(make.Edge().Oriented(sameSense ? TopAbs_FORWARD : TopAbs_REVERSED));
        Handle(BRepTools_ReShape) reshape = new BRepTools_ReShape();
        TopTools_ListOfShape parts;
        parts.Append(a->edge);
        parts.Append(b->edge);
        reshape->Merge(parts, product);
        const int tagA = a->tag, tagB = b->tag;
        const TopoDS_Shape shape = reshape->Apply(body.shape);
        FixCurvesOnFaces(shape, product);
        BRepLib::UpdateTolerances(shape);
        Rebind(session, body, shape, reshape->History());
        current = FindEdge(tagA) != nullptr ? tagA : tagB;
    }
    return {};
}

QelReturnStatus DeleteOpenEdge(Session& session, BodyRec& body, int edgeTag) {
    const EdgeRec* e = EdgeOfBody(body, edgeTag);
    if (e == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    if (e->coedges.size() != 1 || e->startVertex == 0 || e->endVertex == 0) {
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    }
    const CoEdgeRec& side = CoEdgeAt(e->coedges.front());
    const LoopRec& loop = LoopAt(side.loopTag);
    const FaceRec& face = FaceAt(loop.faceTag);
    if (!geom::PlaneOf(FaceSurface(face.face), ContactTol()) || loop.coedges.size() < 3) {
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    }
    const auto at = std::find(loop.coedges.begin(), loop.coedges.end(), side.tag);
    const std::size_t i = static_cast<std::size_t>(at - loop.coedges.begin());
    const std::size_t n = loop.coedges.size();
    const CoEdgeRec& prev = CoEdgeAt(loop.coedges[(i + n - 1) % n]);
    const CoEdgeRec& next = CoEdgeAt(loop.coedges[(i + 1) % n]);
    // The ends of the removed edge must be met by their neighbours alone.
    const int startV = CoEdgeStartVertex(side), endV = CoEdgeEndVertex(side);
    for (const int v : {startV, endV}) {
        const VertexRec* rec = FindVertex(v);
        if (rec == nullptr || rec->edges.size() != 2) {
            return QelReturnStatus::Failure(qel::kErrorBadArgument);
        }
    }
    if (CoEdgeEndVertex(prev) != startV || CoEdgeStartVertex(next) != endV || prev.edgeTag == next.edgeTag) {
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    }
    const EdgeRec& pe = EdgeAt(prev.edgeTag);
    const EdgeRec& ne = EdgeAt(next.edgeTag);
    double f = 0.0, l = 0.0;
    const Handle(Geom_Curve) pc = BRep_Tool::Curve(pe.edge, f, l);
    const Handle(Geom_Curve) nc = BRep_Tool::Curve(ne.edge, f, l);
    if (pc.IsNull() || nc.IsNull()) {
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    }
    const geom::Tolerances tol{ContactTol(), std::max(AngularTolerance(), kMinEditAngularTolerance)};
    const std::optional<geom::Hits> hits = geom::IntersectCurves(geom::FromOcct(pc), geom::FromOcct(nc), tol);
    if (!hits || hits->type != qel::kIntersectCross || hits->points.empty()) {
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    }
    const geom::Curve removed = EdgeCurve(e->edge);
    const gp_Pnt mid = geom::Value(removed, 0.5 * (removed.first + removed.last));
    const gp_Pnt meet =
        *std::min_element(hits->points.begin(), hits->points.end(),
                          [&mid](const gp_Pnt& x, const gp_Pnt& y) { return x.Distance(mid) < y.Distance(mid); });
    const TopoDS_Vertex corner = BRepBuilderAPI_MakeVertex(meet).Vertex();
    const TopoDS_Edge newPrev = moveEnd(pe.edge, vertexShape(startV), corner, meet);
    const TopoDS_Edge newNext = moveEnd(ne.edge, vertexShape(endV), corner, meet);
    if (newPrev.IsNull() || newNext.IsNull()) {
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    }
    Handle(BRepTools_ReShape) reshape = new BRepTools_ReShape();
    reshape->Replace(pe.edge, newPrev);
    reshape->Replace(ne.edge, newNext);
    reshape->Remove(e->edge);
    const TopoDS_Shape shape = reshape->Apply(body.shape);
    FixCurvesOnFaces(shape, newPrev);
    FixCurvesOnFaces(shape, newNext);
    BRepLib::UpdateTolerances(shape);
    Rebind(session, body, shape, reshape->History());
    return {};
}

namespace {

// The face of the edge's first side when it is flat.
const FaceRec* flatFaceOf(const EdgeRec& e) {
    const FaceRec& face = FaceAt(LoopAt(CoEdgeAt(e.coedges.front()).loopTag).faceTag);
    return geom::PlaneOf(FaceSurface(face.face), ContactTol()) ? &face : nullptr;
}

QelReturnStatus badArgument() {
    return QelReturnStatus::Failure(qel::kErrorBadArgument);
}

} // namespace

QelReturnStatus DeleteStick(Session& session, BodyRec& body, int edgeTag) {
    const EdgeRec* e = EdgeOfBody(body, edgeTag);
    if (e == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    if (e->coedges.size() != 2 || CoEdgeAt(e->coedges[0]).loopTag != CoEdgeAt(e->coedges[1]).loopTag ||
        e->startVertex == 0 || e->endVertex == 0 || flatFaceOf(*e) == nullptr) {
        return badArgument();
    }
    const std::size_t atStart = FindVertex(e->startVertex)->edges.size();
    const std::size_t atEnd = FindVertex(e->endVertex)->edges.size();
    if (!((atStart == 1 && atEnd > 1) || (atStart > 1 && atEnd == 1))) {
        return badArgument();
    }
    Handle(BRepTools_ReShape) reshape = new BRepTools_ReShape();
    reshape->Remove(e->edge);
    const TopoDS_Shape shape = reshape->Apply(body.shape);
    Rebind(session, body, shape, reshape->History());
    return {};
}

QelReturnStatus DeleteSlit(Session& session, BodyRec& body, int firstTag, int secondTag) {
    const EdgeRec* a = EdgeOfBody(body, firstTag);
    const EdgeRec* b = EdgeOfBody(body, secondTag);
    if (a == nullptr || b == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    if (a == b || a->coedges.size() != 1 || b->coedges.size() != 1 || a->startVertex == 0 || a->endVertex == 0 ||
        b->startVertex == 0 || b->endVertex == 0) {
        return badArgument();
    }
    const int loopTag = CoEdgeAt(a->coedges.front()).loopTag;
    if (CoEdgeAt(b->coedges.front()).loopTag != loopTag || flatFaceOf(*a) == nullptr ||
        LoopAt(loopTag).coedges.size() <= 3) {
        return badArgument();
    }
    // The tip: the one vertex the two edges share, met by nothing else.
    int tip = 0;
    for (const int v : {a->startVertex, a->endVertex}) {
        if (v == b->startVertex || v == b->endVertex) {
            tip = tip == 0 ? v : -1;
        }
    }
    if (tip <= 0 || FindVertex(tip)->edges.size() != 2) {
        return badArgument();
    }
    const int footA = a->startVertex == tip ? a->endVertex : a->startVertex;
    const int footB = b->startVertex == tip ? b->endVertex : b->startVertex;
    const double tol = std::max(
        ContactTol(), std::max(BRep_Tool::Tolerance(vertexShape(footA)), BRep_Tool::Tolerance(vertexShape(footB))));
    const gp_Pnt pa = BRep_Tool::Pnt(vertexShape(footA));
    if (pa.Distance(BRep_Tool::Pnt(vertexShape(footB))) > tol) {
        return badArgument();
    }
    // Both run along one curve: the middle of each lies on the other.
    const geom::Curve ca = EdgeCurve(a->edge), cb = EdgeCurve(b->edge);
    if (ca.IsNull() || cb.IsNull() || !geom::IsOn(cb, geom::Value(ca, 0.5 * (ca.first + ca.last)), tol) ||
        !geom::IsOn(ca, geom::Value(cb, 0.5 * (cb.first + cb.last)), tol)) {
        return badArgument();
    }
    Handle(BRepTools_ReShape) reshape = new BRepTools_ReShape();
    reshape->Remove(a->edge);
    reshape->Remove(b->edge);
    std::vector<TopoDS_Edge> moved;
    if (footA != footB) {
        // The edges at the second foot now end at the first.
        for (const int other : FindVertex(footB)->edges) {
            if (other == secondTag) {
                continue;
            }
            const TopoDS_Edge edge = moveEnd(EdgeAt(other).edge, vertexShape(footB), vertexShape(footA), pa);
            if (edge.IsNull()) {
                return badArgument();
            }
            reshape->Replace(EdgeAt(other).edge, edge);
            moved.push_back(edge);
        }
    }
    const TopoDS_Shape shape = reshape->Apply(body.shape);
    for (const TopoDS_Edge& edge : moved) {
        FixCurvesOnFaces(shape, edge);
    }
    BRepLib::UpdateTolerances(shape);
    Rebind(session, body, shape, reshape->History());
    return {};
}

namespace {

// The distinct faces among the ancestors.
std::vector<TopoDS_Face> distinctFaces(const TopTools_ListOfShape& ancestors) {
    std::vector<TopoDS_Face> faces;
    for (const TopoDS_Shape& f : ancestors) {
        if (std::none_of(faces.begin(), faces.end(), [&f](const TopoDS_Face& g) { return g.IsSame(f); })) {
            faces.push_back(TopoDS::Face(f));
        }
    }
    return faces;
}

// The fans of faces round a vertex: faces joined across edges at the vertex that stay shared (not cut).
std::vector<std::vector<const void*>> fansAt(const TopoDS_Shape& vertex,
                                             const TopTools_IndexedDataMapOfShapeListOfShape& edgesOfVertex,
                                             const TopTools_IndexedDataMapOfShapeListOfShape& facesOfEdge,
                                             const std::set<const void*>& cut) {
    std::map<const void*, const void*> parent;
    const std::function<const void*(const void*)> root = [&](const void* f) {
        while (parent[f] != f) {
            f = parent[f];
        }
        return f;
    };
    for (const TopoDS_Shape& edge : edgesOfVertex.FindFromKey(vertex)) {
        const std::vector<TopoDS_Face> faces = distinctFaces(facesOfEdge.FindFromKey(edge));
        for (const TopoDS_Face& f : faces) {
            parent.emplace(keyOf(f), keyOf(f));
        }
        if (cut.count(keyOf(edge)) == 0) {
            for (std::size_t i = 1; i < faces.size(); ++i) {
                parent[root(keyOf(faces[i]))] = root(keyOf(faces[0]));
            }
        }
    }
    std::map<const void*, std::vector<const void*>> fans;
    for (const auto& entry : parent) {
        fans[root(entry.first)].push_back(entry.first);
    }
    std::vector<std::vector<const void*>> out;
    for (auto& entry : fans) {
        out.push_back(std::move(entry.second));
    }
    return out;
}

// The faces of the shape in pieces joined through shared edges, each piece a shell (the shape itself when it is
// one piece); the piece holding the face `first` (a TShape) comes first.
std::vector<TopoDS_Shape> piecesOf(const TopoDS_Shape& shape, const void* first) {
    std::vector<TopoDS_Face> faces;
    for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More(); ex.Next()) {
        faces.push_back(TopoDS::Face(ex.Current()));
    }
    std::vector<std::size_t> root(faces.size());
    std::iota(root.begin(), root.end(), 0);
    const std::function<std::size_t(std::size_t)> find = [&](std::size_t i) {
        while (root[i] != i) {
            i = root[i] = root[root[i]];
        }
        return i;
    };
    std::map<const void*, std::size_t> faceWithEdge;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        for (TopExp_Explorer ex(faces[i], TopAbs_EDGE); ex.More(); ex.Next()) {
            const auto [it, added] = faceWithEdge.emplace(keyOf(ex.Current()), i);
            if (!added) {
                root[find(i)] = find(it->second);
            }
        }
    }
    std::map<std::size_t, std::vector<std::size_t>> byRoot;
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        auto& members = byRoot[find(i)];
        if (members.empty()) {
            order.push_back(find(i));
        }
        members.push_back(i);
    }
    if (order.size() <= 1) {
        return {shape};
    }
    const auto holdsFirst = [&](std::size_t r) {
        return std::any_of(byRoot[r].begin(), byRoot[r].end(), [&](std::size_t i) { return keyOf(faces[i]) == first; });
    };
    std::stable_partition(order.begin(), order.end(), holdsFirst);
    std::vector<TopoDS_Shape> pieces;
    BRep_Builder builder;
    for (const std::size_t r : order) {
        TopoDS_Shell shell;
        builder.MakeShell(shell);
        for (const std::size_t i : byRoot[r]) {
            builder.Add(shell, faces[i]);
        }
        shell.Closed(BRep_Tool::IsClosed(shell));
        pieces.push_back(shell);
    }
    return pieces;
}

} // namespace

QelReturn<std::vector<int>> CutAtEdges(Session& session, const BodyRec& body, const std::vector<int>& edgeTags) {
    ModelRec* model = FindModel(body.modelTag);
    if (model == nullptr || edgeTags.empty()) {
        return QelReturn<std::vector<int>>(QelReturnStatus::Failure(qel::kErrorInvalidHandle));
    }
    std::unordered_map<const void*, const void*> copyOf;
    const TopoDS_Shape copy = CopyShape(body.shape, copyOf);
    TopTools_IndexedDataMapOfShapeListOfShape facesOfEdge, edgesOfVertex;
    TopExp::MapShapesAndAncestors(copy, TopAbs_EDGE, TopAbs_FACE, facesOfEdge);
    TopExp::MapShapesAndAncestors(copy, TopAbs_VERTEX, TopAbs_EDGE, edgesOfVertex);
    std::map<const void*, TopoDS_Shape> shapeOf; // copy TShape -> the copy's entity as it sits in the body
    for (const TopAbs_ShapeEnum kind : {TopAbs_FACE, TopAbs_WIRE, TopAbs_EDGE, TopAbs_VERTEX}) {
        for (TopExp_Explorer ex(copy, kind); ex.More(); ex.Next()) {
            shapeOf.emplace(keyOf(ex.Current()), ex.Current());
        }
    }
    // The cut edges of the copy and the face that gets the edge's copy.
    std::set<const void*> cut;
    std::map<const void*, const void*> secondFace;
    for (const int tag : edgeTags) {
        const EdgeRec& e = EdgeAt(tag);
        const void* x = copyOf.at(keyOf(e.edge));
        const int faceB = LoopAt(CoEdgeAt(e.coedges[1]).loopTag).faceTag;
        cut.insert(x);
        secondFace[x] = copyOf.at(keyOf(FaceAt(faceB).face));
    }
    // New vertices for the fans after the first at each end of a cut edge.
    std::map<std::pair<const void*, const void*>, TopoDS_Vertex> vertexOfFan; // (vertex, face) -> its vertex
    std::set<const void*> rebuild;
    for (const auto& entry : secondFace) {
        rebuild.insert(entry.second);
    }
    std::multimap<const void*, TopoDS_Shape> extra; // copy TShape -> further images carrying its attributes
    for (const void* x : cut) {
        for (TopoDS_Iterator it(shapeOf.at(x)); it.More(); it.Next()) {
            const TopoDS_Shape& v = it.Value();
            if (vertexOfFan.count({keyOf(v), nullptr}) != 0) {
                continue;
            }
            vertexOfFan[{keyOf(v), nullptr}] = TopoDS_Vertex(); // handled
            const std::vector<std::vector<const void*>> fans = fansAt(v, edgesOfVertex, facesOfEdge, cut);
            for (std::size_t k = 1; k < fans.size(); ++k) {
                const TopoDS_Vertex fresh = BRepBuilderAPI_MakeVertex(BRep_Tool::Pnt(TopoDS::Vertex(v))).Vertex();
                extra.emplace(keyOf(v), fresh);
                for (const void* f : fans[k]) {
                    vertexOfFan[{keyOf(v), f}] = fresh;
                    rebuild.insert(f);
                }
            }
        }
    }
    const auto vertexFor = [&](const TopoDS_Shape& v, const void* face) -> TopoDS_Shape {
        const auto it = vertexOfFan.find({keyOf(v), face});
        return it == vertexOfFan.end() ? v : TopoDS_Shape(it->second.Oriented(v.Orientation()));
    };
    BRep_Builder builder;
    // The version of an edge (as it sits in the body, forward) in a face: its copy on the second side of a cut,
    // new vertices where the face's fan has them.
    std::map<std::pair<const void*, const void*>, TopoDS_Edge> versions;
    std::map<const void*, TopoDS_Shape> replaced;
    const auto versionIn = [&](const TopoDS_Edge& x, const void* face) -> TopoDS_Edge {
        const bool copySide = cut.count(keyOf(x)) != 0 && secondFace.at(keyOf(x)) == face;
        const TopoDS_Edge forward = TopoDS::Edge(x.Oriented(TopAbs_FORWARD));
        bool moved = false;
        for (TopoDS_Iterator it(forward, Standard_False, Standard_False); it.More(); it.Next()) {
            moved = moved || !vertexFor(it.Value(), face).IsSame(it.Value());
        }
        if (!copySide && !moved) {
            return forward;
        }
        const std::pair<const void*, const void*> key(keyOf(x), cut.count(keyOf(x)) != 0 ? face : nullptr);
        if (const auto it = versions.find(key); it != versions.end()) {
            return it->second;
        }
        TopoDS_Edge made = TopoDS::Edge(forward.EmptyCopied());
        const TopLoc_Location back = forward.Location().Inverted();
        for (TopoDS_Iterator it(forward, Standard_False, Standard_False); it.More(); it.Next()) {
            const TopoDS_Vertex v = TopoDS::Vertex(it.Value());
            const TopoDS_Vertex w = TopoDS::Vertex(vertexFor(v.Moved(forward.Location()), face));
            const double t = BRep_Tool::Parameter(TopoDS::Vertex(v.Moved(forward.Location())), forward);
            builder.Add(made, w.Moved(back));
            builder.UpdateVertex(TopoDS::Vertex(w.Oriented(v.Orientation())), t, made, BRep_Tool::Tolerance(v));
        }
        versions[key] = made;
        if (copySide) {
            extra.emplace(keyOf(x), made);
        } else {
            replaced[keyOf(x)] = made;
        }
        return made;
    };
    Handle(BRepTools_ReShape) reshape = new BRepTools_ReShape();
    for (const void* f : rebuild) {
        const TopoDS_Face face = TopoDS::Face(shapeOf.at(f));
        TopLoc_Location at;
        const Handle(Geom_Surface) surface = BRep_Tool::Surface(face, at);
        TopoDS_Face made;
        builder.MakeFace(made, surface, at, BRep_Tool::Tolerance(face));
        for (TopExp_Explorer wx(face.Oriented(TopAbs_FORWARD), TopAbs_WIRE); wx.More(); wx.Next()) {
            TopoDS_Wire wire;
            builder.MakeWire(wire);
            for (TopExp_Explorer ex(wx.Current(), TopAbs_EDGE); ex.More(); ex.Next()) {
                const TopoDS_Edge x = TopoDS::Edge(ex.Current());
                builder.Add(wire, versionIn(x, f).Oriented(x.Orientation()));
            }
            wire.Closed(wx.Current().Closed());
            builder.Add(made, wire);
            replaced[keyOf(wx.Current())] = wire;
        }
        made.Orientation(face.Orientation());
        reshape->Replace(face, made);
        replaced[f] = made;
    }
    const TopoDS_Shape shape = reshape->Apply(copy);
    for (const auto& entry : versions) {
        FixCurvesOnFaces(shape, entry.second);
    }
    BRepLib::UpdateTolerances(shape);
    // Each entity's image in the cut shape.
    std::unordered_map<const void*, const void*> finalOf;
    std::unordered_map<const void*, const void*> copiedFrom;
    for (const auto& [source, copied] : copyOf) {
        const auto r = replaced.find(copied);
        finalOf[source] = r != replaced.end() ? keyOf(r->second) : copied;
        copiedFrom[copied] = source;
    }
    // The shape in pieces joined by edges, the piece holding the face the first edge stays with first.
    const int firstFace = LoopAt(CoEdgeAt(EdgeAt(edgeTags.front()).coedges[0]).loopTag).faceTag;
    const std::vector<TopoDS_Shape> pieces = piecesOf(shape, finalOf.at(keyOf(FaceAt(firstFace).face)));
    std::vector<int> made;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // A further piece is copied, so that no vertex it touches at a point is shared with another body.
        std::unordered_map<const void*, const void*> pieceOf;
        const TopoDS_Shape own = i == 0 ? pieces[i] : CopyShape(pieces[i], pieceOf);
        const auto inPiece = [&](const void* p) -> const void* {
            if (i == 0) {
                return p;
            }
            const auto it = pieceOf.find(p);
            return it == pieceOf.end() ? nullptr : it->second;
        };
        BodyRec* result = CreateBody(session, *model, own, body.groupTag);
        result->named = body.named;
        result->temp = body.temp;
        // Attributes: each entity's to its image, then to the further images (the second edge of a cut, the
        // vertices of the further fans).
        std::unordered_map<const void*, const void*> imageOf;
        for (const auto& [source, image] : finalOf) {
            if (const void* p = inPiece(image)) {
                imageOf[source] = p;
            }
        }
        CopyAttributes(session, body, *result, imageOf, true);
        for (const auto& [copied, image] : extra) {
            if (const void* p = inPiece(keyOf(image))) {
                CopyAttributes(session, body, *result, {{copiedFrom.at(copied), p}}, true);
            }
        }
        // The side of a cut edge in its second face: the coedge there is one of the edge's copy.
        for (const int tag : edgeTags) {
            const EdgeRec& e = EdgeAt(tag);
            const CoEdgeRec& side = CoEdgeAt(e.coedges[1]);
            const void* face = copyOf.at(keyOf(FaceAt(LoopAt(side.loopTag).faceTag).face));
            const auto version = versions.find({copyOf.at(keyOf(e.edge)), face});
            if (version == versions.end()) {
                continue;
            }
            TopoKey key = side.key;
            key.a = inPiece(finalOf.at(keyOf(FaceAt(LoopAt(side.loopTag).faceTag).face)));
            key.b = inPiece(keyOf(version->second));
            const auto target = result->keys.find(key);
            if (key.a != nullptr && key.b != nullptr && target != result->keys.end()) {
                Record& into = *session.Find(target->second);
                into.named = side.named;
                into.temp = side.temp;
            }
        }
        made.push_back(result->tag);
    }
    return QelReturn<std::vector<int>>(made);
}

} // namespace qel::internal::sheet

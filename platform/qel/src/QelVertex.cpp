// Vertices: point, tolerance, the edges and faces around them.
#include "platform/qel/QelVertex.h"

#include "platform/qel/QelBody.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelEdgeLoop.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/internal/GeomAccess.h"
#include "platform/qel/internal/QelSession.h"
#include "platform/qel/internal/QelShapeUtil.h"
#include "platform/qel/internal/QelTopology.h"
#include "platform/qel/internal/SheetEditKernel.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepTools_ReShape.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>

#include <algorithm>
#include <set>
#include <vector>

using namespace qel::internal;

namespace {

const VertexRec* vertexOf(const QelVertex& v) {
    return FindVertex(v.GetTag());
}

QelReturnStatus invalid() {
    return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
}

// The coedge of the edge that runs into (or, with `arriving` false, out of) the vertex, other than `except`.
int coedgeAt(const EdgeRec& e, int vertexTag, bool arriving, int except = 0) {
    for (const int c : e.coedges) {
        const CoEdgeRec* co = &CoEdgeAt(c);
        if (c != except && (arriving ? CoEdgeEndVertex(*co) : CoEdgeStartVertex(*co)) == vertexTag) {
            return c;
        }
    }
    return 0;
}

int loopTagOf(int coedge) {
    return coedge != 0 ? CoEdgeAt(coedge).loopTag : 0;
}

// The coedge following `coedge` in its loop.
int nextInLoop(int coedge) {
    const LoopRec* l = &LoopAt(CoEdgeAt(coedge).loopTag);
    const auto it = std::find(l->coedges.begin(), l->coedges.end(), coedge);
    return std::next(it) == l->coedges.end() ? l->coedges.front() : *std::next(it);
}

} // namespace

bool QelVertex::IsValid() const {
    return IsValidOfType(qel::kEntityVertex);
}

QelBody QelVertex::GetBody() const {
    const VertexRec* v = vertexOf(*this);
    return v != nullptr ? QelBody(v->bodyTag) : QelBody();
}

QelReturn<QelPosition> QelVertex::GetPoint() const {
    return Guarded([&]() -> QelReturn<QelPosition> {
        const VertexRec* v = vertexOf(*this);
        if (v == nullptr) {
            return invalid();
        }
        return PointOut(BRep_Tool::Pnt(v->vertex));
    });
}

QelReturn<double> QelVertex::GetTolerance() const {
    return Guarded([&]() -> QelReturn<double> {
        const VertexRec* v = vertexOf(*this);
        if (v == nullptr) {
            return invalid();
        }
        return BRep_Tool::Tolerance(v->vertex);
    });
}

QelReturnStatus QelVertex::GetAllEdges(MDLEntList& edgeTags) const {
    const VertexRec* v = vertexOf(*this);
    if (v == nullptr) {
        return invalid();
    }
    edgeTags = v->edges;
    return {};
}

QelReturnStatus QelVertex::GetAllEdges(QelList<QelEdge>& edges) const {
    const VertexRec* v = vertexOf(*this);
    if (v == nullptr) {
        return invalid();
    }
    AssignTags(v->edges, edges);
    return {};
}

QelEdge QelVertex::GetEdge() const {
    const VertexRec* v = vertexOf(*this);
    return v != nullptr && !v->edges.empty() ? QelEdge(v->edges.front()) : QelEdge();
}

int QelVertex::GetNumOfEdges() const {
    const VertexRec* v = vertexOf(*this);
    return v != nullptr ? static_cast<int>(v->edges.size()) : 0;
}

QelReturnStatus QelVertex::GetConnectedEdges(const QelVertex& other, QelList<QelEdge>& edges) const {
    const VertexRec* v = vertexOf(*this);
    if (v == nullptr || !other.IsValid()) {
        return invalid();
    }
    edges.clear();
    for (const int e : v->edges) {
        const EdgeRec* rec = &EdgeAt(e);
        if ((rec->startVertex == v->tag && rec->endVertex == other.GetTag()) ||
            (rec->endVertex == v->tag && rec->startVertex == other.GetTag())) {
            edges.emplace_back(e);
        }
    }
    return {};
}

QelReturnStatus QelVertex::GetAllFaces(QelList<QelFace>& faces) const {
    const VertexRec* v = vertexOf(*this);
    if (v == nullptr) {
        return invalid();
    }
    faces.clear();
    std::set<int> seen;
    for (const int e : v->edges) {
        for (const int c : EdgeAt(e).coedges) {
            const int face = LoopAt(CoEdgeAt(c).loopTag).faceTag;
            if (seen.insert(face).second) {
                faces.emplace_back(face);
            }
        }
    }
    return {};
}

QelReturnStatus QelVertex::GetConnectedEdgeLoopPair(QelList<QelEdgeLoop>& pairs) const {
    const VertexRec* v = vertexOf(*this);
    if (v == nullptr) {
        return invalid();
    }
    pairs.clear();
    std::set<int> visited;
    const auto add = [&](int edge, int coedge) {
        pairs.emplace_back(QelEdge(edge), QelLoop(loopTagOf(coedge)));
        visited.insert(edge);
    };
    // Walk round the vertex: into it along one side of an edge, out of it along the next edge of that loop, and
    // into it again along that edge's other side.
    for (const int start : v->edges) {
        int arriving = coedgeAt(*FindEdge(start), v->tag, true);
        if (visited.count(start) != 0 || arriving == 0) {
            continue;
        }
        int edge = start;
        while (visited.count(edge) == 0) {
            add(edge, arriving);
            const int out = nextInLoop(arriving);
            const CoEdgeRec* outRec = &CoEdgeAt(out);
            if (CoEdgeStartVertex(*outRec) != v->tag) {
                break;
            }
            edge = outRec->edgeTag;
            arriving = coedgeAt(EdgeAt(edge), v->tag, true, out);
            if (arriving == 0) { // a boundary edge leaving the vertex ends the walk
                if (visited.count(edge) == 0) {
                    add(edge, out);
                }
                break;
            }
        }
    }
    for (const int e : v->edges) {
        if (visited.count(e) == 0) {
            const EdgeRec* rec = &EdgeAt(e);
            const int c = coedgeAt(*rec, v->tag, false);
            add(e, c != 0 ? c : (rec->coedges.empty() ? 0 : rec->coedges.front()));
        }
    }
    return {};
}

QelReturnStatus QelVertex::GetEdgeFacePair(QelList<QelEdgeLoop>& pairs) const {
    return GetConnectedEdgeLoopPair(pairs);
}

bool QelVertex::isUnnecessary() const {
    return GuardedOr(false, [&]() -> bool {
        const VertexRec* v = vertexOf(*this);
        if (v == nullptr || v->edges.size() != 2) {
            return false;
        }
        const geom::Tolerances tol = geom::CurrentTolerances();
        const geom::Curve a = EdgeCurve(EdgeAt(v->edges[0]).edge);
        const geom::Curve b = EdgeCurve(EdgeAt(v->edges[1]).edge);
        gp_Pnt pa, pb;
        gp_Dir da, db;
        if (geom::LineParams(a, tol.linear, pa, da) && geom::LineParams(b, tol.linear, pb, db)) {
            return da.IsParallel(db, tol.Direction()) && gp_Lin(pa, da).Distance(pb) <= tol.linear;
        }
        const std::optional<gp_Circ> ca = geom::CircleOf(a), cb = geom::CircleOf(b);
        return ca && cb && ca->Location().Distance(cb->Location()) <= tol.linear &&
               std::fabs(ca->Radius() - cb->Radius()) <= tol.linear &&
               ca->Axis().Direction().IsParallel(cb->Axis().Direction(), tol.Direction());
    });
}

QelReturnStatus QelVertex::Translate(const QelVector& d, const QelEdge& /*along*/) const {
    return Guarded([&]() -> QelReturnStatus {
        const VertexRec* v = FindVertex(GetTag());
        BodyRec* body = v != nullptr ? FindBody(v->bodyTag) : nullptr;
        if (body == nullptr) {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        const gp_Vec move = VectorIn(d);
        if (move.Magnitude() <= sheet::ContactTol()) {
            return {};
        }
        const TopoDS_Vertex old = TopoDS::Vertex(v->vertex.Oriented(TopAbs_FORWARD));
        TopTools_IndexedDataMapOfShapeListOfShape edgesOf, facesOf;
        TopExp::MapShapesAndAncestors(body->shape, TopAbs_VERTEX, TopAbs_EDGE, edgesOf);
        TopExp::MapShapesAndAncestors(body->shape, TopAbs_VERTEX, TopAbs_FACE, facesOf);
        if (!edgesOf.Contains(old)) {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        if (facesOf.Contains(old)) {
            for (const TopoDS_Shape& f : facesOf.FindFromKey(old)) {
                TopLoc_Location location;
                if (Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(TopoDS::Face(f), location)).IsNull()) {
                    return QelReturnStatus::Failure(qel::kErrorBadArgument);
                }
            }
        }
        // Straight edges are re-lined; the vertex reaches the ends of the others through its tolerance.
        double tolerance = BRep_Tool::Tolerance(old);
        std::vector<TopoDS_Edge> straight;
        std::set<const void*> seen;
        for (const TopoDS_Shape& s : edgesOf.FindFromKey(old)) {
            const TopoDS_Edge e = TopoDS::Edge(s.Oriented(TopAbs_FORWARD));
            if (!seen.insert(e.TShape().get()).second) {
                continue;
            }
            double f = 0, l = 0;
            const Handle(Geom_Curve) c = BRep_Tool::Curve(e, f, l);
            TopoDS_Vertex a, b;
            TopExp::Vertices(e, a, b);
            if (!c.IsNull() && c->IsKind(STANDARD_TYPE(Geom_Line)) && !a.IsSame(b)) {
                straight.push_back(e);
            } else {
                tolerance = std::max(tolerance, move.Magnitude() + BRep_Tool::Tolerance(old));
            }
        }
        TopoDS_Vertex moved = BRepBuilderAPI_MakeVertex(BRep_Tool::Pnt(old).Translated(move)).Vertex();
        BRep_Builder().UpdateVertex(moved, tolerance);
        Handle(BRepTools_ReShape) reshape = new BRepTools_ReShape();
        for (const TopoDS_Edge& e : straight) {
            TopoDS_Vertex a, b;
            TopExp::Vertices(e, a, b);
            const TopoDS_Vertex from = a.IsSame(old) ? moved : a;
            const TopoDS_Vertex to = b.IsSame(old) ? moved : b;
            BRepBuilderAPI_MakeEdge relined(from, to);
            if (!relined.IsDone()) {
                return QelReturnStatus::Failure(qel::kErrorBadArgument);
            }
            reshape->Replace(e, relined.Edge());
        }
        reshape->Replace(old, moved);
        sheet::ApplyReShape(*CurrentSession(), *body, reshape);
        return {};
    });
}

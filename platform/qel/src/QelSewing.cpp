// Sewing sheet bodies at listed pairs of open edges. Only the listed pairs are joined: open edges that happen to
// lie on one another elsewhere stay open (the unfolding keeps such cuts on purpose).
#include "platform/qel/QelSheetEdit.h"

#include "platform/qel/internal/CurveGeom.h"
#include "platform/qel/internal/QelShapeUtil.h"
#include "platform/qel/internal/QelTopology.h"
#include "platform/qel/internal/SheetEditKernel.h"

#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ShapeBuild_Edge.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>

#include <algorithm>
#include <map>
#include <set>

using namespace qel::internal;
using namespace qel::internal::sheet;

namespace {

const void* keyOf(const TopoDS_Shape& s) {
    return s.TShape().get();
}

struct Join {
    const EdgeRec* kept = nullptr;
    const EdgeRec* replaced = nullptr;
    bool sameSense = true;
};

// True when every sample of `b` lies on `a`; `sameSense` tells whether they run the same way.
bool lieOnOneAnother(const EdgeRec& a, const EdgeRec& b, bool& sameSense) {
    const double tol = std::max({ContactTol(), BRep_Tool::Tolerance(a.edge), BRep_Tool::Tolerance(b.edge)});
    const geom::Curve ca = EdgeCurve(a.edge), cb = EdgeCurve(b.edge);
    if (ca.IsNull() || cb.IsNull()) {
        return false;
    }
    const gp_Pnt a0 = geom::StartPoint(ca), a1 = geom::EndPoint(ca);
    const gp_Pnt b0 = geom::StartPoint(cb), b1 = geom::EndPoint(cb);
    if (a0.Distance(b0) <= tol && a1.Distance(b1) <= tol) {
        sameSense = true;
    } else if (a0.Distance(b1) <= tol && a1.Distance(b0) <= tol) {
        sameSense = false;
    } else {
        return false;
    }
    for (const gp_Pnt& p : geom::DivisionPoints(cb, 8)) {
        if (geom::Closest(ca, p).distance > tol) {
            return false;
        }
    }
    return true;
}

// Where a join brings a vertex of the replaced edge onto a vertex of the kept edge, both give way to one new
// vertex: the sewing makes it.
void joinVertices(const Join& j, std::map<const void*, TopoDS_Vertex>& newVertexOf) {
    const TopoDS_Vertex r1 = TopExp::FirstVertex(j.replaced->edge), r2 = TopExp::LastVertex(j.replaced->edge);
    const TopoDS_Vertex k1 = TopExp::FirstVertex(j.kept->edge), k2 = TopExp::LastVertex(j.kept->edge);
    const auto join = [&newVertexOf](const TopoDS_Vertex& kept, const TopoDS_Vertex& replaced) {
        if (kept.IsNull() || replaced.IsNull() || kept.IsSame(replaced)) {
            return;
        }
        auto found = newVertexOf.find(keyOf(kept));
        if (found == newVertexOf.end()) {
            found = newVertexOf.find(keyOf(replaced));
        }
        TopoDS_Vertex joined;
        if (found != newVertexOf.end()) {
            joined = found->second;
        } else {
            const gp_Pnt p = BRep_Tool::Pnt(kept);
            const double tol = std::max(
                {BRep_Tool::Tolerance(kept), BRep_Tool::Tolerance(replaced), p.Distance(BRep_Tool::Pnt(replaced))});
            BRep_Builder().MakeVertex(joined, p, tol);
        }
        newVertexOf[keyOf(kept)] = joined;
        newVertexOf[keyOf(replaced)] = joined;
    };
    join(k1, j.sameSense ? r1 : r2);
    join(k2, j.sameSense ? r2 : r1);
}

// The faces of the shape, as they lie in it.
void addFaces(const TopoDS_Shape& shape, BRep_Builder& builder, TopoDS_Shell& shell) {
    for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More(); ex.Next()) {
        builder.Add(shell, ex.Current());
    }
}

} // namespace

QelReturn<QelBody> qel::SewBodies(const QelList<QelBody>& bodies, const QelList<QelEdgePair>& pairs) {
    return Guarded([&]() -> QelReturn<QelBody> {
        if (bodies.empty()) {
            return QelReturnStatus::Failure(kErrorBadArgument);
        }
        std::vector<BodyRec*> recs;
        for (const QelBody& body : bodies) {
            BodyRec* b = BodyOf(body.GetTag());
            if (b == nullptr || b->modelTag != BodyAt(bodies.front().GetTag()).modelTag) {
                return QelReturnStatus::Failure(kErrorInvalidHandle);
            }
            if (std::find(recs.begin(), recs.end(), b) == recs.end()) {
                recs.push_back(b);
            }
        }
        const auto inBodies = [&recs](const EdgeRec* e) {
            return e != nullptr &&
                   std::any_of(recs.begin(), recs.end(), [e](const BodyRec* b) { return b->tag == e->bodyTag; });
        };

        std::vector<Join> joins;
        std::set<int> used;
        for (const QelEdgePair& pair : pairs) {
            const EdgeRec* a = FindEdge(pair.first.GetTag());
            const EdgeRec* b = FindEdge(pair.second.GetTag());
            if (!inBodies(a) || !inBodies(b) || a == b || a->coedges.size() != 1 || b->coedges.size() != 1 ||
                used.count(a->tag) != 0 || used.count(b->tag) != 0) {
                continue;
            }
            Join j{a, b, true};
            if (!lieOnOneAnother(*a, *b, j.sameSense)) {
                continue;
            }
            used.insert(a->tag);
            used.insert(b->tag);
            joins.push_back(j);
        }
        if (joins.empty()) {
            return QelReturnStatus::Failure(kErrorNotFound);
        }

        // Which bodies take part: the first one and the bodies of the joined edges.
        std::vector<BodyRec*> parts{recs.front()};
        for (const Join& j : joins) {
            for (const EdgeRec* e : {j.kept, j.replaced}) {
                BodyRec* b = &BodyAt(e->bodyTag);
                if (std::find(parts.begin(), parts.end(), b) == parts.end()) {
                    parts.push_back(b);
                }
            }
        }

        // Replaced edges give way to the kept ones; every edge at a joined vertex takes the new vertex.
        std::map<const void*, TopoDS_Vertex> newVertexOf;
        std::set<const void*> replacedEdges;
        for (const Join& j : joins) {
            joinVertices(j, newVertexOf);
            replacedEdges.insert(keyOf(j.replaced->edge));
        }
        Handle(BRepTools_ReShape) reshape = new BRepTools_ReShape();
        ShapeBuild_Edge rebuild;
        std::map<const void*, TopoDS_Edge> rebuiltOf;
        for (const BodyRec* b : parts) {
            for (TopExp_Explorer ex(b->shape, TopAbs_EDGE); ex.More(); ex.Next()) {
                const TopoDS_Edge e = TopoDS::Edge(ex.Current().Oriented(TopAbs_FORWARD));
                if (replacedEdges.count(keyOf(e)) != 0 || rebuiltOf.count(keyOf(e)) != 0) {
                    continue;
                }
                const TopoDS_Vertex v1 = TopExp::FirstVertex(e), v2 = TopExp::LastVertex(e);
                const auto m1 = v1.IsNull() ? newVertexOf.end() : newVertexOf.find(keyOf(v1));
                const auto m2 = v2.IsNull() ? newVertexOf.end() : newVertexOf.find(keyOf(v2));
                if (m1 != newVertexOf.end() || m2 != newVertexOf.end()) {
                    const TopoDS_Edge rebuilt = rebuild.CopyReplaceVertices(
                        e, m1 != newVertexOf.end() ? m1->second : v1, m2 != newVertexOf.end() ? m2->second : v2);
                    rebuiltOf[keyOf(e)] = rebuilt;
                    reshape->Replace(e, rebuilt);
                }
            }
        }
        std::vector<TopoDS_Edge> keptEdges;
        for (const Join& j : joins) {
            const auto it = rebuiltOf.find(keyOf(j.kept->edge));
            const TopoDS_Edge kept = it != rebuiltOf.end() ? it->second : j.kept->edge;
            reshape->Replace(j.replaced->edge, kept.Oriented(j.sameSense ? TopAbs_FORWARD : TopAbs_REVERSED));
            keptEdges.push_back(kept);
        }

        BRep_Builder builder;
        TopoDS_Shell shell;
        builder.MakeShell(shell);
        TopoDS_Compound before;
        builder.MakeCompound(before);
        for (const BodyRec* b : parts) {
            addFaces(reshape->Apply(b->shape), builder, shell);
            builder.Add(before, b->shape);
        }
        for (const TopoDS_Edge& kept : keptEdges) {
            FixCurvesOnFaces(shell, kept);
        }
        BRepLib::UpdateTolerances(shell);

        // The first body takes over the records of the others, so that their faces keep their tags.
        Session& s = *CurrentSession();
        BodyRec& result = *parts.front();
        for (std::size_t i = 1; i < parts.size(); ++i) {
            BodyRec& other = *parts[i];
            for (const auto& [key, tag] : other.keys) {
                if (auto* topo = dynamic_cast<TopoRec*>(s.Find(tag))) {
                    topo->bodyTag = result.tag;
                }
                result.keys.emplace(key, tag);
            }
            other.keys.clear();
        }
        std::vector<int> gone;
        for (std::size_t i = 1; i < parts.size(); ++i) {
            gone.push_back(parts[i]->tag);
        }
        result.shape = before;
        Rebind(s, result, shell, reshape->History());
        for (const int tag : gone) {
            DeleteBodyRecords(s, tag);
        }
        const QelBody sewn(result.tag);
        if (joins.size() < pairs.size()) {
            return QelReturn<QelBody>(QelReturnStatus::Failure(kErrorPartialSuccess), sewn);
        }
        return sewn;
    });
}

// Building the visible topology of a body from its kernel shape, with stable tags.
#include "platform/qel/internal/QelTopology.h"

#include "platform/qel/internal/QelShapeUtil.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Surface.hxx>
#include <ShapeAnalysis.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <set>

namespace qel::internal {
namespace {

const void* keyOf(const TopoDS_Shape& s) {
    return s.TShape().get();
}

struct LoopDraft {
    TopoKey key;
    TopoDS_Wire wire;
    int type = qel::kLoopOuter;
    bool open = false;
    std::vector<TopoDS_Edge> edges; // oriented along the loop
};

struct FaceDraft {
    TopoKey key;
    TopoDS_Face face;
    std::vector<LoopDraft> loops;
};

struct EdgeDraft {
    TopoKey key;
    TopoDS_Edge edge; // FORWARD
    bool closed = false;
};

struct VertexDraft {
    TopoKey key;
    TopoDS_Vertex vertex;
};

// The shape's visible topology, before tags are given.
struct Draft {
    std::vector<FaceDraft> faces;
    std::vector<EdgeDraft> edges;
    std::vector<VertexDraft> vertices;
};

bool isSeamOf(const TopoDS_Edge& e, const TopoDS_Face& f) {
    return BRep_Tool::IsClosed(e, f);
}

// The edge occurrences of a wire in walking order; the iterator's order when the walk cannot take them all
// (a disconnected or non-manifold wire).
std::vector<TopoDS_Edge> wireOccurrences(const TopoDS_Wire& wire, const TopoDS_Face& face, bool& walked) {
    std::vector<TopoDS_Edge> listed;
    for (TopoDS_Iterator it(wire); it.More(); it.Next()) {
        if (it.Value().ShapeType() == TopAbs_EDGE) {
            listed.push_back(TopoDS::Edge(it.Value()));
        }
    }
    std::vector<TopoDS_Edge> walkedEdges;
    for (BRepTools_WireExplorer wex(wire, face); wex.More(); wex.Next()) {
        walkedEdges.push_back(TopoDS::Edge(wex.Current()));
    }
    walked = walkedEdges.size() == listed.size();
    return walked ? walkedEdges : listed;
}

bool runIsOpen(const std::vector<TopoDS_Edge>& run) {
    if (run.empty()) {
        return true;
    }
    for (std::size_t i = 0; i < run.size(); ++i) {
        const TopoDS_Vertex end = TopExp::LastVertex(run[i], true);
        const TopoDS_Vertex next = TopExp::FirstVertex(run[(i + 1) % run.size()], true);
        if (end.IsNull() || next.IsNull() || !end.IsSame(next)) {
            return true;
        }
    }
    return false;
}

// Runs cut at seam crossings that continue one another at a vertex (the pieces of a hole the seam crosses) are
// glued into one run.
void glueRunsAcrossSeams(std::vector<std::vector<TopoDS_Edge>>& runs) {
    const auto startOf = [](const std::vector<TopoDS_Edge>& run) { return TopExp::FirstVertex(run.front(), true); };
    const auto endOf = [](const std::vector<TopoDS_Edge>& run) { return TopExp::LastVertex(run.back(), true); };
    bool glued = true;
    while (glued) {
        glued = false;
        for (std::size_t i = 0; i < runs.size() && !glued; ++i) {
            if (runs[i].empty() || !runIsOpen(runs[i])) {
                continue;
            }
            const TopoDS_Vertex end = endOf(runs[i]);
            for (std::size_t j = 0; j < runs.size() && !glued; ++j) {
                if (j == i || runs[j].empty() || end.IsNull() || !startOf(runs[j]).IsSame(end)) {
                    continue;
                }
                runs[i].insert(runs[i].end(), runs[j].begin(), runs[j].end());
                runs[j].clear();
                glued = true;
            }
        }
    }
}

// True when the run's travel in u (or v) on the face's periodic surface is a whole period: the loop winds round.
bool windsRound(const std::vector<TopoDS_Edge>& run, const TopoDS_Face& face) {
    TopLoc_Location location;
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(face, location);
    double du = 0.0, dv = 0.0;
    for (const TopoDS_Edge& e : run) {
        double f = 0.0, l = 0.0;
        const Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(e, face, f, l);
        if (pcurve.IsNull()) {
            return true; // no curve on the face to tell: keep the loop as the seam cut it
        }
        gp_Pnt2d a = pcurve->Value(f), b = pcurve->Value(l);
        if (e.Orientation() == TopAbs_REVERSED) {
            std::swap(a, b);
        }
        du += b.X() - a.X();
        dv += b.Y() - a.Y();
    }
    const auto whole = [](double travel, bool periodic, double period) {
        return periodic && std::abs(travel) > 0.5 * period;
    };
    return whole(du, surface->IsUPeriodic(), surface->IsUPeriodic() ? surface->UPeriod() : 0.0) ||
           whole(dv, surface->IsVPeriodic(), surface->IsVPeriodic() ? surface->VPeriod() : 0.0);
}

void draftLoops(FaceDraft& fd, const std::set<const void*>& hiddenEdges) {
    // Walk the wires on the face as it lies on its surface; a face reversed in its body then runs each loop
    // backwards, so that the material stays on the left of the outward normal.
    const TopoDS_Face face = TopoDS::Face(fd.face.Oriented(TopAbs_FORWARD));
    const bool reversedFace = fd.face.Orientation() == TopAbs_REVERSED;
    std::vector<TopoDS_Wire> wires;
    for (TopoDS_Iterator it(face); it.More(); it.Next()) {
        if (it.Value().ShapeType() == TopAbs_WIRE) {
            wires.push_back(TopoDS::Wire(it.Value()));
        }
    }
    TopoDS_Wire outer;
    int plainWires = 0;
    bool winding = false;
    for (const TopoDS_Wire& w : wires) {
        bool hasSeam = false;
        for (TopoDS_Iterator it(w); it.More(); it.Next()) {
            hasSeam = hasSeam || isSeamOf(TopoDS::Edge(it.Value()), face);
        }
        winding = winding || hasSeam;
        plainWires += hasSeam ? 0 : 1;
    }
    if (!winding && plainWires > 1) {
        outer = ShapeAnalysis::OuterWire(face);
    }

    int windingLoops = 0;
    for (const TopoDS_Wire& w : wires) {
        bool walked = false;
        const std::vector<TopoDS_Edge> occ = wireOccurrences(w, face, walked);
        std::vector<bool> seam(occ.size(), false);
        bool anySeam = false;
        for (std::size_t i = 0; i < occ.size(); ++i) {
            seam[i] = isSeamOf(occ[i], face);
            anySeam = anySeam || seam[i];
        }
        std::vector<std::vector<TopoDS_Edge>> runs;
        if (!anySeam) {
            runs.emplace_back();
            for (const TopoDS_Edge& e : occ) {
                if (hiddenEdges.count(keyOf(e)) == 0) {
                    runs.back().push_back(e);
                }
            }
        } else {
            // Start just after a seam so that no run wraps round the end of the list.
            std::size_t start = 0;
            while (!seam[start]) {
                ++start;
            }
            runs.emplace_back();
            for (std::size_t k = 1; k <= occ.size(); ++k) {
                const std::size_t i = (start + k) % occ.size();
                if (seam[i]) {
                    runs.emplace_back();
                } else if (hiddenEdges.count(keyOf(occ[i])) == 0) {
                    runs.back().push_back(occ[i]);
                }
            }
        }
        if (anySeam) {
            glueRunsAcrossSeams(runs);
        }
        int runIndex = 0;
        for (auto& run : runs) {
            if (run.empty()) {
                continue;
            }
            LoopDraft ld;
            ld.key = {qel::kEntityLoop, keyOf(face), keyOf(w), runIndex++};
            ld.wire = w;
            if (anySeam && !runIsOpen(run) && !windsRound(run, face)) {
                // A hole the seam crosses: its pieces glued into one closed loop that does not wind round.
                ld.type = qel::kLoopInner;
            } else if (anySeam) {
                ld.type = windingLoops++ == 0 ? qel::kLoopWinding : qel::kLoopWindingSecond;
            } else if (winding || (plainWires > 1 && !w.IsSame(outer))) {
                ld.type = qel::kLoopInner;
            } else {
                ld.type = qel::kLoopOuter;
            }
            if (reversedFace) {
                std::reverse(run.begin(), run.end());
                for (TopoDS_Edge& e : run) {
                    e.Reverse();
                }
            }
            ld.open = !walked || runIsOpen(run);
            ld.edges = std::move(run);
            fd.loops.push_back(std::move(ld));
        }
    }
    // External loops first, the way callers expect the outer loop at the head of the list.
    std::stable_sort(fd.loops.begin(), fd.loops.end(), [](const LoopDraft& a, const LoopDraft& b) {
        const auto rank = [](int t) { return t == qel::kLoopOuter || t == qel::kLoopWinding ? 0 : 1; };
        return rank(a.type) < rank(b.type);
    });
}

Draft makeDraft(const TopoDS_Shape& shape) {
    Draft d;
    TopTools_IndexedMapOfShape faceMap, edgeMap;
    TopExp::MapShapes(shape, TopAbs_FACE, faceMap);
    TopExp::MapShapes(shape, TopAbs_EDGE, edgeMap);
    TopTools_IndexedDataMapOfShapeListOfShape edgeFaces, vertexEdges;
    TopExp::MapShapesAndAncestors(shape, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
    TopExp::MapShapesAndAncestors(shape, TopAbs_VERTEX, TopAbs_EDGE, vertexEdges);

    std::set<const void*> hidden;
    for (int i = 1; i <= edgeMap.Extent(); ++i) {
        const TopoDS_Edge& e = TopoDS::Edge(edgeMap(i));
        bool hide = BRep_Tool::Degenerated(e);
        if (!hide && edgeFaces.Contains(e)) {
            for (const TopoDS_Shape& f : edgeFaces.FindFromKey(e)) {
                hide = hide || isSeamOf(e, TopoDS::Face(f));
            }
        }
        if (hide) {
            hidden.insert(keyOf(e));
            continue;
        }
        EdgeDraft ed;
        ed.edge = TopoDS::Edge(e.Oriented(TopAbs_FORWARD));
        ed.key = {qel::kEntityEdge, keyOf(e), nullptr, 0};
        const TopoDS_Vertex v1 = TopExp::FirstVertex(ed.edge), v2 = TopExp::LastVertex(ed.edge);
        ed.closed = !v1.IsNull() && v1.IsSame(v2);
        d.edges.push_back(ed);
    }
    for (int i = 1; i <= faceMap.Extent(); ++i) {
        FaceDraft fd;
        fd.face = TopoDS::Face(faceMap(i));
        fd.key = {qel::kEntityFace, keyOf(fd.face), nullptr, 0};
        draftLoops(fd, hidden);
        d.faces.push_back(std::move(fd));
    }
    TopTools_IndexedMapOfShape vertexMap;
    TopExp::MapShapes(shape, TopAbs_VERTEX, vertexMap);
    for (int i = 1; i <= vertexMap.Extent(); ++i) {
        const TopoDS_Vertex& v = TopoDS::Vertex(vertexMap(i));
        if (!vertexEdges.Contains(v)) {
            continue;
        }
        std::set<const void*> ringEdges;
        bool meetsOpenEdge = false;
        for (const TopoDS_Shape& e : vertexEdges.FindFromKey(v)) {
            if (hidden.count(keyOf(e)) != 0) {
                continue;
            }
            const TopoDS_Vertex v1 = TopExp::FirstVertex(TopoDS::Edge(e)), v2 = TopExp::LastVertex(TopoDS::Edge(e));
            if (!v1.IsNull() && v1.IsSame(v2)) {
                ringEdges.insert(keyOf(e));
            } else {
                meetsOpenEdge = true;
            }
        }
        if (meetsOpenEdge || ringEdges.size() > 1) {
            d.vertices.push_back({{qel::kEntityVertex, keyOf(v), nullptr, 0}, v});
        }
    }
    return d;
}

// What the history decided before records are made: new keys that take over an old record, and old records whose
// attributes go to further images.
struct Inheritance {
    std::map<TopoKey, int> takeOver;
    std::map<TopoKey, std::vector<int>> attributesFrom;
};

Inheritance followHistory(const Session& s, const std::map<TopoKey, int>& oldKeys, const std::set<TopoKey>& newKeys,
                          const std::map<const void*, TopoDS_Shape>& oldShapes, const ShapeImages& images) {
    Inheritance inh;
    // Lowest tag first: when several entities merge into one, the oldest keeps its tag.
    std::map<int, TopoKey> byTag;
    for (const auto& [key, tag] : oldKeys) {
        byTag.emplace(tag, key);
    }
    for (const auto& [tag, key] : byTag) {
        if (newKeys.count(key) != 0 || key.b != nullptr || s.Find(tag) == nullptr) {
            continue;
        }
        const auto shapeIt = oldShapes.find(key.a);
        if (shapeIt == oldShapes.end()) {
            continue;
        }
        bool handedOn = false;
        for (const TopoDS_Shape& image : images(shapeIt->second)) {
            const TopoKey imageKey{key.kind, keyOf(image), nullptr, 0};
            if (newKeys.count(imageKey) == 0) {
                continue;
            }
            if (!handedOn && oldKeys.count(imageKey) == 0 && inh.takeOver.count(imageKey) == 0) {
                inh.takeOver[imageKey] = tag;
                handedOn = true;
            } else {
                inh.attributesFrom[imageKey].push_back(tag);
            }
        }
    }
    return inh;
}

template <class R>
R* ensureRecord(Session& s, BodyRec& body, const TopoKey& key, int kind, const std::map<TopoKey, int>& oldKeys,
                const Inheritance& inh, std::map<TopoKey, int>& newKeys) {
    int reuse = 0;
    if (const auto it = oldKeys.find(key); it != oldKeys.end()) {
        reuse = it->second;
    } else if (const auto jt = inh.takeOver.find(key); jt != inh.takeOver.end()) {
        reuse = jt->second;
    }
    R* rec = reuse != 0 ? s.Find<R>(reuse, kind) : nullptr;
    if (rec == nullptr) {
        rec = s.Add(std::make_unique<R>(), kind, body.modelTag);
    }
    rec->bodyTag = body.tag;
    rec->key = key;
    newKeys[key] = rec->tag;
    return rec;
}

// Adds the attributes `into` lacks.
void uniteAttributes(const Record& from, Record& into) {
    for (const auto& [name, bytes] : from.named) {
        into.named.emplace(name, bytes);
    }
    for (const auto& [id, bytes] : from.temp) {
        into.temp.emplace(id, bytes);
    }
}

void collectShapes(const TopoDS_Shape& shape, std::map<const void*, TopoDS_Shape>& out) {
    for (const TopAbs_ShapeEnum t : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX}) {
        TopTools_IndexedMapOfShape m;
        TopExp::MapShapes(shape, t, m);
        for (int i = 1; i <= m.Extent(); ++i) {
            out.emplace(keyOf(m(i)), m(i));
        }
    }
}

} // namespace

void DropOwnedGeometry(Session& s, Record& r) {
    int* owned = nullptr;
    if (r.kind == qel::kEntityFace) {
        owned = &static_cast<FaceRec&>(r).surfaceTag;
    } else if (r.kind == qel::kEntityEdge) {
        owned = &static_cast<EdgeRec&>(r).curveTag;
    } else if (r.kind == qel::kEntityCoEdge) {
        owned = &static_cast<CoEdgeRec&>(r).curveTag;
    }
    if (owned == nullptr || *owned == 0) {
        return;
    }
    if (ModelRec* m = s.Find<ModelRec>(r.modelTag, kKindModel)) {
        std::erase(m->geometry, *owned);
    }
    s.Erase(*owned);
    *owned = 0;
}

void EraseTopoRecord(Session& s, int tag) {
    if (Record* r = s.Find(tag)) {
        DropOwnedGeometry(s, *r);
        s.Erase(tag);
    }
}

void BindBody(Session& s, BodyRec& body, const TopoDS_Shape& shape, const ShapeImages& images) {
    const Draft d = makeDraft(shape);
    std::set<TopoKey> draftKeys;
    for (const FaceDraft& fd : d.faces) {
        draftKeys.insert(fd.key);
    }
    for (const EdgeDraft& ed : d.edges) {
        draftKeys.insert(ed.key);
    }
    for (const VertexDraft& vd : d.vertices) {
        draftKeys.insert(vd.key);
    }
    Inheritance inh;
    if (images && !body.shape.IsNull()) {
        std::map<const void*, TopoDS_Shape> oldShapes;
        collectShapes(body.shape, oldShapes);
        inh = followHistory(s, body.keys, draftKeys, oldShapes, images);
    }
    // The old shape stays alive until the end, so that no old TShape address is reused by a new one while the
    // old keys are compared.
    const TopoDS_Shape previous = body.shape;
    body.shape = shape;
    const std::map<TopoKey, int> oldKeys = std::move(body.keys);
    std::map<TopoKey, int> keys;

    body.faces.clear();
    body.edges.clear();
    body.vertices.clear();
    body.loops.clear();
    body.coedges.clear();
    std::map<const void*, EdgeRec*> edgeByShape;
    std::map<const void*, VertexRec*> vertexByShape;

    for (const FaceDraft& fd : d.faces) {
        FaceRec* f = ensureRecord<FaceRec>(s, body, fd.key, qel::kEntityFace, oldKeys, inh, keys);
        f->face = fd.face;
        body.faces.push_back(f->tag);
    }
    for (const EdgeDraft& ed : d.edges) {
        EdgeRec* e = ensureRecord<EdgeRec>(s, body, ed.key, qel::kEntityEdge, oldKeys, inh, keys);
        e->edge = ed.edge;
        e->coedges.clear();
        body.edges.push_back(e->tag);
        edgeByShape[ed.key.a] = e;
    }
    for (const VertexDraft& vd : d.vertices) {
        VertexRec* v = ensureRecord<VertexRec>(s, body, vd.key, qel::kEntityVertex, oldKeys, inh, keys);
        v->vertex = vd.vertex;
        v->edges.clear();
        body.vertices.push_back(v->tag);
        vertexByShape[vd.key.a] = v;
    }
    for (std::size_t fi = 0; fi < d.faces.size(); ++fi) {
        FaceRec* f = &FaceAt(body.faces[fi]);
        f->loops.clear();
        for (const LoopDraft& ld : d.faces[fi].loops) {
            LoopRec* l = ensureRecord<LoopRec>(s, body, ld.key, qel::kEntityLoop, oldKeys, inh, keys);
            l->faceTag = f->tag;
            l->wire = ld.wire;
            l->type = ld.type;
            l->open = ld.open;
            l->coedges.clear();
            f->loops.push_back(l->tag);
            body.loops.push_back(l->tag);
            for (const TopoDS_Edge& occ : ld.edges) {
                const TopoKey ck{qel::kEntityCoEdge, ld.key.a, keyOf(occ), static_cast<int>(occ.Orientation())};
                CoEdgeRec* c = ensureRecord<CoEdgeRec>(s, body, ck, qel::kEntityCoEdge, oldKeys, inh, keys);
                EdgeRec* e = edgeByShape.at(keyOf(occ));
                c->loopTag = l->tag;
                c->edge = occ;
                c->edgeTag = e->tag;
                l->coedges.push_back(c->tag);
                body.coedges.push_back(c->tag);
                e->coedges.push_back(c->tag);
            }
        }
    }
    for (const EdgeDraft& ed : d.edges) {
        EdgeRec* e = edgeByShape.at(ed.key.a);
        // Sides: where the edge runs in its own sense first.
        std::stable_sort(e->coedges.begin(), e->coedges.end(), [&s](int a, int b) {
            const auto rank = [&s](int c) { return CoEdgeAt(c).edge.Orientation() == TopAbs_FORWARD ? 0 : 1; };
            return rank(a) < rank(b);
        });
        const auto v1 = vertexByShape.find(keyOf(TopExp::FirstVertex(ed.edge)));
        const auto v2 = vertexByShape.find(keyOf(TopExp::LastVertex(ed.edge)));
        e->startVertex = v1 != vertexByShape.end() ? v1->second->tag : 0;
        e->endVertex = v2 != vertexByShape.end() ? v2->second->tag : 0;
        if (e->startVertex != 0) {
            v1->second->edges.push_back(e->tag);
        }
        if (e->endVertex != 0 && e->endVertex != e->startVertex) {
            v2->second->edges.push_back(e->tag);
        }
    }

    for (const auto& [key, sources] : inh.attributesFrom) {
        Record* into = s.Find(keys.at(key));
        for (const int from : sources) {
            if (const Record* src = s.Find(from)) {
                uniteAttributes(*src, *into);
            }
        }
    }
    for (const auto& entry : inh.takeOver) {
        if (Record* r = s.Find(entry.second)) {
            DropOwnedGeometry(s, *r); // its kernel shape changed
        }
    }
    std::set<int> alive;
    for (const auto& entry : keys) {
        alive.insert(entry.second);
    }
    for (const auto& entry : oldKeys) {
        if (alive.count(entry.second) == 0) {
            EraseTopoRecord(s, entry.second);
        }
    }
    body.keys = std::move(keys);
}

BodyRec* CreateBody(Session& s, ModelRec& model, const TopoDS_Shape& shape, int groupTag) {
    BodyRec* body = s.Add(std::make_unique<BodyRec>(), qel::kEntityBody, model.tag);
    model.bodies.push_back(body->tag);
    if (GroupRec* g = s.Find<GroupRec>(groupTag, qel::kEntityBodyGroup)) {
        g->bodies.push_back(body->tag);
        body->groupTag = groupTag;
    }
    BindBody(s, *body, shape);
    return body;
}

namespace {

template <class R> R* cloneInto(Session& s, const Record& rec, int modelTag) {
    return s.Add(std::make_unique<R>(static_cast<const R&>(rec)), rec.kind, modelTag);
}

} // namespace

BodyRec* CloneBody(Session& s, const BodyRec& from, ModelRec& model, int groupTag) {
    BRepBuilderAPI_Copy copier(from.shape, Standard_True, Standard_False);
    TopTools_IndexedMapOfShape subShapes;
    TopExp::MapShapes(from.shape, subShapes);
    std::unordered_map<const void*, TopoDS_Shape> image;
    image.reserve(static_cast<std::size_t>(subShapes.Extent()));
    for (int i = 1; i <= subShapes.Extent(); ++i) {
        image.emplace(subShapes(i).TShape().get(), copier.ModifiedShape(subShapes(i)));
    }
    const auto pointer = [&](const void* p) -> const void* {
        const auto it = image.find(p);
        return it == image.end() ? p : it->second.TShape().get();
    };
    const auto shapeOf = [&](const TopoDS_Shape& sh) {
        const auto it = image.find(sh.TShape().get());
        if (it == image.end()) {
            return sh;
        }
        TopoDS_Shape copy = it->second;
        copy.Location(sh.Location());
        copy.Orientation(sh.Orientation());
        return copy;
    };
    const auto rekey = [&](TopoKey key) {
        key.a = pointer(key.a);
        key.b = pointer(key.b);
        return key;
    };
    BodyRec* body = s.Add(std::make_unique<BodyRec>(), qel::kEntityBody, model.tag);
    model.bodies.push_back(body->tag);
    if (GroupRec* g = s.Find<GroupRec>(groupTag, qel::kEntityBodyGroup)) {
        g->bodies.push_back(body->tag);
        body->groupTag = groupTag;
    }
    body->shape = copier.Shape();
    body->named = from.named;
    body->temp = from.temp;
    // The records under new tags first, then their references to one another.
    std::unordered_map<int, int> tagOf;
    std::vector<TopoRec*> made;
    for (const std::vector<int>* tags : {&from.faces, &from.loops, &from.coedges, &from.edges, &from.vertices}) {
        for (const int tag : *tags) {
            const Record* src = s.Find(tag);
            if (src == nullptr) {
                continue; // a tag the body lists but the session no longer holds has nothing to copy
            }
            TopoRec* rec = nullptr;
            switch (src->kind) {
            case qel::kEntityFace:
                rec = cloneInto<FaceRec>(s, *src, model.tag);
                break;
            case qel::kEntityLoop:
                rec = cloneInto<LoopRec>(s, *src, model.tag);
                break;
            case qel::kEntityCoEdge:
                rec = cloneInto<CoEdgeRec>(s, *src, model.tag);
                break;
            case qel::kEntityEdge:
                rec = cloneInto<EdgeRec>(s, *src, model.tag);
                break;
            default:
                rec = cloneInto<VertexRec>(s, *src, model.tag);
                break;
            }
            rec->bodyTag = body->tag;
            rec->key = rekey(rec->key);
            tagOf.emplace(tag, rec->tag);
            made.push_back(rec);
        }
    }
    const auto newTag = [&tagOf](int tag) {
        const auto it = tagOf.find(tag);
        return it == tagOf.end() ? 0 : it->second;
    };
    const auto newTags = [&newTag](std::vector<int>& tags) {
        for (int& t : tags) {
            t = newTag(t);
        }
    };
    for (TopoRec* rec : made) {
        switch (rec->kind) {
        case qel::kEntityFace: {
            auto* f = static_cast<FaceRec*>(rec);
            f->face = TopoDS::Face(shapeOf(f->face));
            newTags(f->loops);
            f->surfaceTag = 0;
            break;
        }
        case qel::kEntityLoop: {
            auto* l = static_cast<LoopRec*>(rec);
            l->wire = TopoDS::Wire(shapeOf(l->wire));
            l->faceTag = newTag(l->faceTag);
            newTags(l->coedges);
            break;
        }
        case qel::kEntityCoEdge: {
            auto* c = static_cast<CoEdgeRec*>(rec);
            c->edge = TopoDS::Edge(shapeOf(c->edge));
            c->loopTag = newTag(c->loopTag);
            c->edgeTag = newTag(c->edgeTag);
            c->curveTag = 0;
            break;
        }
        case qel::kEntityEdge: {
            auto* e = static_cast<EdgeRec*>(rec);
            e->edge = TopoDS::Edge(shapeOf(e->edge));
            newTags(e->coedges);
            e->startVertex = newTag(e->startVertex);
            e->endVertex = newTag(e->endVertex);
            e->curveTag = 0;
            break;
        }
        default: {
            auto* v = static_cast<VertexRec*>(rec);
            v->vertex = TopoDS::Vertex(shapeOf(v->vertex));
            newTags(v->edges);
            break;
        }
        }
    }
    body->faces = from.faces;
    body->loops = from.loops;
    body->coedges = from.coedges;
    body->edges = from.edges;
    body->vertices = from.vertices;
    for (std::vector<int>* tags : {&body->faces, &body->loops, &body->coedges, &body->edges, &body->vertices}) {
        newTags(*tags);
    }
    for (const auto& [key, tag] : from.keys) {
        body->keys.emplace(rekey(key), newTag(tag));
    }
    return body;
}

int CoEdgeStartVertex(const CoEdgeRec& c) {
    const EdgeRec* e = FindEdge(c.edgeTag);
    if (e == nullptr) {
        return 0;
    }
    return c.edge.Orientation() == TopAbs_REVERSED ? e->endVertex : e->startVertex;
}

int CoEdgeEndVertex(const CoEdgeRec& c) {
    const EdgeRec* e = FindEdge(c.edgeTag);
    if (e == nullptr) {
        return 0;
    }
    return c.edge.Orientation() == TopAbs_REVERSED ? e->startVertex : e->endVertex;
}

BodyRec* CopyFaces(Session& s, const BodyRec& source, const std::vector<int>& faceTags, ModelRec& into, int groupTag) {
    BRep_Builder builder;
    TopoDS_Shell shell;
    builder.MakeShell(shell);
    for (const int tag : faceTags) {
        builder.Add(shell, FaceAt(tag).face);
    }
    std::unordered_map<const void*, const void*> copyOf;
    const TopoDS_Shape copied = CopyShape(shell, copyOf);
    BodyRec* body = CreateBody(s, into, copied, groupTag);
    CopyAttributes(s, source, *body, copyOf, false);
    return body;
}

// The faces (tags, body order) in components joined by shared edges, each in body order, the component of the
// first face first.
std::vector<std::vector<int>> FaceComponents(const std::vector<int>& faceTags) {
    BRep_Builder builder;
    TopoDS_Compound all;
    builder.MakeCompound(all);
    for (const int tag : faceTags) {
        builder.Add(all, FaceAt(tag).face);
    }
    TopTools_IndexedDataMapOfShapeListOfShape facesOfEdge;
    TopExp::MapShapesAndAncestors(all, TopAbs_EDGE, TopAbs_FACE, facesOfEdge);
    std::vector<std::size_t> root(faceTags.size());
    std::iota(root.begin(), root.end(), 0);
    const auto find = [&](std::size_t i) {
        while (root[i] != i) {
            i = root[i] = root[root[i]];
        }
        return i;
    };
    // The first listed face the same as a face met (a map rather than a walk of the list: one body's faces can
    // number in the thousands).
    TopTools_DataMapOfShapeInteger indexOfFace;
    for (std::size_t i = 0; i < faceTags.size(); ++i) {
        const TopoDS_Shape& face = FaceAt(faceTags[i]).face;
        if (!indexOfFace.IsBound(face)) {
            indexOfFace.Bind(face, static_cast<int>(i));
        }
    }
    const auto indexOf = [&](const TopoDS_Shape& face) {
        const int* found = indexOfFace.Seek(face);
        return found != nullptr ? static_cast<std::size_t>(*found) : faceTags.size();
    };
    for (int e = 1; e <= facesOfEdge.Extent(); ++e) {
        const TopTools_ListOfShape& faces = facesOfEdge(e);
        const std::size_t first = indexOf(faces.First());
        for (const TopoDS_Shape& other : faces) {
            const std::size_t i = indexOf(other);
            if (first < faceTags.size() && i < faceTags.size()) {
                root[find(i)] = find(first);
            }
        }
    }
    std::vector<std::vector<int>> components;
    std::map<std::size_t, std::size_t> componentOf;
    for (std::size_t i = 0; i < faceTags.size(); ++i) {
        const auto [it, added] = componentOf.emplace(find(i), components.size());
        if (added) {
            components.emplace_back();
        }
        components[it->second].push_back(faceTags[i]);
    }
    return components;
}

void MoveBody(Session& s, BodyRec& body, const gp_Trsf& move) {
    BindBody(s, body, body.shape.Moved(TopLoc_Location(move)));
    for (const std::vector<int>* tags : {&body.faces, &body.coedges, &body.edges}) {
        for (const int tag : *tags) {
            if (Record* r = s.Find(tag)) {
                DropOwnedGeometry(s, *r);
            }
        }
    }
}

int BodyTypeOf(const TopoDS_Shape& shape) {
    if (shape.IsNull()) {
        return qel::kBodyEmpty;
    }
    for (const auto& [type, code] : {std::pair{TopAbs_SOLID, qel::kBodySolid}, std::pair{TopAbs_FACE, qel::kBodySheet},
                                     std::pair{TopAbs_EDGE, qel::kBodyWire}}) {
        if (TopExp_Explorer(shape, type).More()) {
            return code;
        }
    }
    return qel::kBodyEmpty;
}

void CopyAttributes(Session& s, const BodyRec& from, const BodyRec& to,
                    const std::unordered_map<const void*, const void*>& copyOf, bool withTemporary) {
    const auto mapped = [&copyOf](const void* p) -> const void* {
        if (p == nullptr) {
            return nullptr;
        }
        const auto it = copyOf.find(p);
        return it == copyOf.end() ? nullptr : it->second;
    };
    const auto copyOne = [&](const TopoKey& key, int tag) {
        TopoKey image = key;
        image.a = mapped(key.a);
        image.b = mapped(key.b);
        const auto target = to.keys.find(image);
        const Record* src = s.Find(tag);
        Record* dst = target != to.keys.end() ? s.Find(target->second) : nullptr;
        if (src == nullptr || dst == nullptr) {
            return;
        }
        dst->named = src->named;
        if (withTemporary) {
            dst->temp = src->temp;
        }
    };
    // Every entity of a body is keyed by its own shape (a), so a key of `from` whose shape was not copied has no
    // image in `to` unless `to` holds a key without a shape. Short of that, only the keys of the copied shapes are
    // visited, found by kind and shape, and taken in the order of `from` as a walk of all its keys would: a copy of
    // a few faces of a large body costs what the few faces hold, not what the body holds.
    const bool keyWithoutShape =
        std::any_of(to.keys.begin(), to.keys.end(), [](const auto& entry) { return entry.first.a == nullptr; });
    if (keyWithoutShape || copyOf.size() >= from.keys.size()) {
        for (const auto& [key, tag] : from.keys) {
            copyOne(key, tag);
        }
        return;
    }
    using KeyIt = std::map<TopoKey, int>::const_iterator;
    std::vector<KeyIt> visited;
    for (auto kind = from.keys.begin(); kind != from.keys.end();) {
        const int k = kind->first.kind;
        for (const auto& entry : copyOf) {
            TopoKey first;
            first.kind = k;
            first.a = entry.first;
            first.b = nullptr;
            first.sub = std::numeric_limits<int>::min();
            for (auto it = from.keys.lower_bound(first);
                 it != from.keys.end() && it->first.kind == k && it->first.a == entry.first; ++it) {
                visited.push_back(it);
            }
        }
        TopoKey next; // the least key of a greater kind
        next.kind = k + 1;
        next.a = nullptr;
        next.b = nullptr;
        next.sub = std::numeric_limits<int>::min();
        kind = k == std::numeric_limits<int>::max() ? from.keys.end() : from.keys.lower_bound(next);
    }
    std::sort(visited.begin(), visited.end(), [](KeyIt x, KeyIt y) { return x->first < y->first; });
    for (const KeyIt& it : visited) {
        copyOne(it->first, it->second);
    }
}

} // namespace qel::internal

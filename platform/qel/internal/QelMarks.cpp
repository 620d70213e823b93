#include "platform/qel/internal/QelMarks.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <unordered_map>

namespace qel::internal {
namespace {

template <class R> std::unique_ptr<Record> copyAs(const Record& rec) {
    return std::make_unique<R>(static_cast<const R&>(rec));
}

// A copy of the record of its own kind; free and owned geometry gets a copy of its own too.
std::unique_ptr<Record> cloneRecord(const Record& rec) {
    switch (rec.kind) {
    case kKindModel:
        return copyAs<ModelRec>(rec);
    case qel::kEntityBodyGroup:
        return copyAs<GroupRec>(rec);
    case qel::kEntityFrame:
        return copyAs<FrameRec>(rec);
    case qel::kEntityBody:
        return copyAs<BodyRec>(rec);
    case qel::kEntityFace:
        return copyAs<FaceRec>(rec);
    case qel::kEntityLoop:
        return copyAs<LoopRec>(rec);
    case qel::kEntityCoEdge:
        return copyAs<CoEdgeRec>(rec);
    case qel::kEntityEdge:
        return copyAs<EdgeRec>(rec);
    case qel::kEntityVertex:
        return copyAs<VertexRec>(rec);
    case qel::kEntityCurve: {
        auto copy = std::make_unique<CurveRec>(static_cast<const CurveRec&>(rec));
        if (!copy->data.curve.IsNull())
            copy->data.curve = Handle(Geom_Curve)::DownCast(copy->data.curve->Copy());
        return copy;
    }
    case qel::kEntitySurface: {
        auto copy = std::make_unique<SurfaceRec>(static_cast<const SurfaceRec&>(rec));
        if (!copy->data.surface.IsNull())
            copy->data.surface = Handle(Geom_Surface)::DownCast(copy->data.surface->Copy());
        return copy;
    }
    default:
        return std::make_unique<Record>(rec);
    }
}

// Gives the body (a copy among `records`) a kernel shape of its own and re-keys its topology records onto it.
void giveOwnShape(BodyRec& body, const std::unordered_map<int, Record*>& records) {
    if (body.shape.IsNull())
        return;
    BRepBuilderAPI_Copy copier(body.shape, Standard_True, Standard_False);
    TopTools_IndexedMapOfShape subShapes;
    TopExp::MapShapes(body.shape, subShapes);
    std::unordered_map<const void*, TopoDS_Shape> image;
    for (int i = 1; i <= subShapes.Extent(); ++i)
        image.emplace(subShapes(i).TShape().get(), copier.ModifiedShape(subShapes(i)));
    const auto pointer = [&](const void* p) -> const void* {
        const auto it = image.find(p);
        return it == image.end() ? p : it->second.TShape().get();
    };
    const auto shapeOf = [&](const TopoDS_Shape& s) {
        const auto it = image.find(s.TShape().get());
        if (it == image.end())
            return s;
        TopoDS_Shape copy = it->second;
        copy.Location(s.Location());
        copy.Orientation(s.Orientation());
        return copy;
    };
    const auto rekey = [&](TopoKey key) {
        key.a = pointer(key.a);
        key.b = pointer(key.b);
        return key;
    };
    std::map<TopoKey, int> keys;
    for (const auto& [key, tag] : body.keys)
        keys.emplace(rekey(key), tag);
    body.keys = std::move(keys);
    body.shape = copier.Shape();
    const auto topo = [&](int tag) -> TopoRec* {
        const auto it = records.find(tag);
        return it == records.end() ? nullptr : static_cast<TopoRec*>(it->second);
    };
    for (const std::vector<int>* tags : {&body.faces, &body.loops, &body.coedges, &body.edges, &body.vertices}) {
        for (const int tag : *tags) {
            TopoRec* rec = topo(tag);
            if (rec == nullptr)
                continue;
            rec->key = rekey(rec->key);
            switch (rec->kind) {
            case qel::kEntityFace: {
                auto* f = static_cast<FaceRec*>(rec);
                f->face = TopoDS::Face(shapeOf(f->face));
                break;
            }
            case qel::kEntityLoop: {
                auto* l = static_cast<LoopRec*>(rec);
                l->wire = TopoDS::Wire(shapeOf(l->wire));
                break;
            }
            case qel::kEntityCoEdge: {
                auto* c = static_cast<CoEdgeRec*>(rec);
                c->edge = TopoDS::Edge(shapeOf(c->edge));
                break;
            }
            case qel::kEntityEdge: {
                auto* e = static_cast<EdgeRec*>(rec);
                e->edge = TopoDS::Edge(shapeOf(e->edge));
                break;
            }
            case qel::kEntityVertex: {
                auto* v = static_cast<VertexRec*>(rec);
                v->vertex = TopoDS::Vertex(shapeOf(v->vertex));
                break;
            }
            default:
                break;
            }
        }
    }
}

// Private copies of the records.
std::vector<std::unique_ptr<Record>> privateCopies(const std::vector<const Record*>& sources) {
    std::vector<std::unique_ptr<Record>> copies;
    std::unordered_map<int, Record*> byTag;
    for (const Record* source : sources) {
        copies.push_back(cloneRecord(*source));
        byTag.emplace(source->tag, copies.back().get());
    }
    for (const auto& rec : copies) {
        if (rec->kind == qel::kEntityBody)
            giveOwnShape(static_cast<BodyRec&>(*rec), byTag);
    }
    return copies;
}

std::vector<MarkRec>::iterator findMark(std::vector<MarkRec>& marks, int markId) {
    return std::find_if(marks.begin(), marks.end(), [&](const MarkRec& m) { return m.id == markId; });
}

} // namespace

int SetModelMark(Session& session, int modelTag) {
    MarkRec mark;
    mark.id = Session::NewTag();
    std::vector<const Record*> sources;
    for (const int tag : session.TagsOfModel(modelTag))
        sources.push_back(session.Find(tag));
    mark.records = privateCopies(sources);
    session.marks[modelTag].push_back(std::move(mark));
    return session.marks[modelTag].back().id;
}

QelReturnStatus RollbackModelToMark(Session& session, int modelTag, int markId) {
    const auto list = session.marks.find(modelTag);
    if (list == session.marks.end())
        return QelReturnStatus::Failure(qel::kErrorNotFound);
    std::vector<MarkRec>& marks = list->second;
    const auto mark = findMark(marks, markId);
    if (mark == marks.end())
        return QelReturnStatus::Failure(qel::kErrorNotFound);
    // Take the copies for the mark again first: a failure leaves the model as it is.
    std::vector<const Record*> sources;
    for (const auto& rec : mark->records)
        sources.push_back(rec.get());
    std::vector<std::unique_ptr<Record>> again = privateCopies(sources);
    for (const int tag : session.TagsOfModel(modelTag))
        session.Erase(tag);
    for (auto& rec : mark->records)
        session.Restore(std::move(rec));
    mark->records = std::move(again);
    marks.erase(mark + 1, marks.end());
    if (std::find(session.models.begin(), session.models.end(), modelTag) == session.models.end())
        session.models.push_back(modelTag);
    return {};
}

QelReturnStatus DeleteModelMark(Session& session, int modelTag, int markId) {
    const auto list = session.marks.find(modelTag);
    if (list == session.marks.end())
        return QelReturnStatus::Failure(qel::kErrorNotFound);
    const auto mark = findMark(list->second, markId);
    if (mark == list->second.end())
        return QelReturnStatus::Failure(qel::kErrorNotFound);
    list->second.erase(mark);
    return {};
}

bool HasModelMark(const Session& session, int modelTag, int markId) {
    const auto list = session.marks.find(modelTag);
    return list != session.marks.end() &&
           std::any_of(list->second.begin(), list->second.end(), [&](const MarkRec& m) { return m.id == markId; });
}

} // namespace qel::internal

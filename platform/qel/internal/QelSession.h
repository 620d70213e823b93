// Inside the wrapper only: the modelling session and its records. One record per live entity, found by tag in
// one table. Tags come from a process-wide counter and are never reused, so a tag whose record is gone simply
// names nothing.
//
// A body keeps its OpenCASCADE shape and the records of what callers see of it (faces, loops, coedges, edges,
// vertices). Those records are keyed by the kernel's TShape pointers (not by location), so a rebuild of the
// body's topology keeps the tags of everything still present; see QelTopology.h.
#pragma once

#include "platform/qel/QelCodes.h"
#include "platform/qel/QelResolution.h"
#include "platform/qel/QelReturn.h"
#include "platform/qel/internal/QelEntityTable.h"

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace qel::internal {

using Bytes = std::vector<std::uint8_t>;

// Kind code of a model record (models are not entities for callers).
inline constexpr int kKindModel = 1000;

struct Record {
    int tag = 0;
    int kind = 0; // qel::kEntity... or kKindModel
    int modelTag = 0;
    std::map<std::string, Bytes> named;
    std::map<int, Bytes> temp;

    virtual ~Record() = default;
};

struct ModelRec : Record {
    std::vector<int> groups;   // creation order
    std::vector<int> bodies;   // creation order, grouped or free
    std::vector<int> frames;   // the model frame first
    std::vector<int> geometry; // free and owned curves and surfaces
    int modelFrame = 0;
    int currentFrame = 0;
};

struct GroupRec : Record {
    std::vector<int> bodies;
};

struct FrameRec : Record {
    gp_Ax3 axes; // in model coordinates
    int groupTag = 0;
};

struct CurveRec : Record {
    CurveData data;
};

struct SurfaceRec : Record {
    SurfaceData data;
};

// Identity of a visible topological entity inside its body, stable while the kernel shapes live.
struct TopoKey {
    int kind = 0;
    const void* a = nullptr; // the entity's TShape (the face's for loops and coedges)
    const void* b = nullptr; // wire (loops) or edge (coedges)
    int sub = 0;             // run of a wire (loops), orientation (coedges)

    bool operator<(const TopoKey& o) const { return std::tie(kind, a, b, sub) < std::tie(o.kind, o.a, o.b, o.sub); }
};

struct BodyRec : Record {
    TopoDS_Shape shape;
    int groupTag = 0;
    std::vector<int> faces, loops, coedges, edges, vertices; // modeller order
    std::map<TopoKey, int> keys;
};

struct TopoRec : Record {
    int bodyTag = 0;
    TopoKey key;
};

struct FaceRec : TopoRec {
    TopoDS_Face face; // oriented as in the body
    std::vector<int> loops;
    int surfaceTag = 0; // the face's own surface once asked for
};

struct LoopRec : TopoRec {
    int faceTag = 0;
    TopoDS_Wire wire; // the kernel wire the loop is (part of)
    int type = 0;
    bool open = false;
    std::vector<int> coedges; // loop order
};

struct CoEdgeRec : TopoRec {
    int loopTag = 0;
    int edgeTag = 0;
    TopoDS_Edge edge; // oriented as it runs along the loop
    int curveTag = 0;
};

struct EdgeRec : TopoRec {
    TopoDS_Edge edge;         // in its own sense (FORWARD)
    std::vector<int> coedges; // sides: running in the edge's sense first
    int startVertex = 0;      // 0 when hidden
    int endVertex = 0;
    int curveTag = 0; // the edge's own curve once asked for
};

struct VertexRec : TopoRec {
    TopoDS_Vertex vertex;
    std::vector<int> edges; // visible edges meeting here, body order
};

// A mark of a model: private copies of every record of the model as it was (bodies with shapes of their own, so
// no later edit of a kernel shape reaches them). See QelMarks.h.
struct MarkRec {
    int id = 0;
    std::vector<std::unique_ptr<Record>> records;
};

class Session {
public:
    double linearTolerance = qel::kDefaultLinearTolerance;
    double angularTolerance = qel::kDefaultAngularTolerance;
    bool mcMode = false;
    int currentModel = 0;
    std::vector<int> models;

    // Adds the record under a new tag and answers it.
    template <class R> R* Add(std::unique_ptr<R> rec, int kind, int modelTag) {
        R* raw = rec.get();
        raw->tag = NewTag();
        raw->kind = kind;
        raw->modelTag = modelTag;
        records_.emplace(raw->tag, std::move(rec));
        return raw;
    }
    Record* Find(int tag) const {
        const auto it = records_.find(tag);
        return it == records_.end() ? nullptr : it->second.get();
    }
    template <class R> R* Find(int tag, int kind) const {
        Record* r = Find(tag);
        return r != nullptr && r->kind == kind ? static_cast<R*>(r) : nullptr;
    }
    // Drops the record; its tag names nothing from now on.
    void Erase(int tag) { records_.erase(tag); }
    // The tags of a model's records: the model itself and everything that belongs to it.
    std::vector<int> TagsOfModel(int modelTag) const {
        std::vector<int> tags;
        for (const auto& [tag, rec] : records_) {
            if (tag == modelTag || rec->modelTag == modelTag) {
                tags.push_back(tag);
            }
        }
        return tags;
    }
    // Puts a record back under its own tag (a rollback).
    void Restore(std::unique_ptr<Record> rec) {
        const int tag = rec->tag;
        records_[tag] = std::move(rec);
    }

    // The marks of each model, oldest first.
    std::map<int, std::vector<MarkRec>> marks;

    ModelRec* CurrentModel() const { return Find<ModelRec>(currentModel, kKindModel); }

    static int NewTag();
    static int NewTempAttributeId();

private:
    std::unordered_map<int, std::unique_ptr<Record>> records_;
};

// The running session, or null.
Session* CurrentSession();
void StartSession();
void EndSession();

// Record lookups that also check the kind; null for a tag that names nothing of that kind.
inline ModelRec* FindModel(int tag) {
    Session* s = CurrentSession();
    return s != nullptr ? s->Find<ModelRec>(tag, kKindModel) : nullptr;
}
template <class R> R* FindRec(int tag, int kind) {
    Session* s = CurrentSession();
    return s != nullptr ? s->Find<R>(tag, kind) : nullptr;
}
inline BodyRec* FindBody(int tag) {
    return FindRec<BodyRec>(tag, qel::kEntityBody);
}
inline GroupRec* FindGroup(int tag) {
    return FindRec<GroupRec>(tag, qel::kEntityBodyGroup);
}
inline FrameRec* FindFrame(int tag) {
    return FindRec<FrameRec>(tag, qel::kEntityFrame);
}
inline FaceRec* FindFace(int tag) {
    return FindRec<FaceRec>(tag, qel::kEntityFace);
}
inline LoopRec* FindLoop(int tag) {
    return FindRec<LoopRec>(tag, qel::kEntityLoop);
}
inline CoEdgeRec* FindCoEdge(int tag) {
    return FindRec<CoEdgeRec>(tag, qel::kEntityCoEdge);
}
inline EdgeRec* FindEdge(int tag) {
    return FindRec<EdgeRec>(tag, qel::kEntityEdge);
}
inline VertexRec* FindVertex(int tag) {
    return FindRec<VertexRec>(tag, qel::kEntityVertex);
}

// The record a live record refers to (its loop, face, edge, ...): the tables always hold it, and a missing one
// means they are corrupt, which ends the process rather than reading freed memory.
template <class R> R& RelatedRec(int tag, int kind) {
    R* r = FindRec<R>(tag, kind);
    if (r == nullptr) {
        std::abort();
    }
    return *r;
}
inline FaceRec& FaceAt(int tag) {
    return RelatedRec<FaceRec>(tag, qel::kEntityFace);
}
inline LoopRec& LoopAt(int tag) {
    return RelatedRec<LoopRec>(tag, qel::kEntityLoop);
}
inline CoEdgeRec& CoEdgeAt(int tag) {
    return RelatedRec<CoEdgeRec>(tag, qel::kEntityCoEdge);
}
inline EdgeRec& EdgeAt(int tag) {
    return RelatedRec<EdgeRec>(tag, qel::kEntityEdge);
}
inline BodyRec& BodyAt(int tag) {
    return RelatedRec<BodyRec>(tag, qel::kEntityBody);
}

// Deletes a body with its topology records and takes it out of its model and group.
void DeleteBodyRecords(Session& session, int bodyTag);
// Deletes every record of a model and the model.
void DeleteModelRecords(Session& session, int modelTag);

// The frame's placement, local to model.
gp_Trsf FramePlacement(const FrameRec& frame);

} // namespace qel::internal

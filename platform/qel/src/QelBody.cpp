// Bodies: type, lists, boxes, laminar boundary chains and deletion.
#include "platform/qel/QelBody.h"

#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelSheetEdit.h"
#include "platform/qel/QelVertex.h"
#include "platform/qel/internal/QelSession.h"
#include "platform/qel/internal/QelShapeUtil.h"
#include "platform/qel/internal/QelTolerances.h"
#include "platform/qel/internal/QelTopology.h"
#include "platform/qel/internal/SheetEditKernel.h"

#include <BRep_Builder.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <map>
#include <set>

using namespace qel::internal;

namespace {

template <class Handle>
QelReturnStatus listOf(const BodyRec* b, const std::vector<int> BodyRec::*member, QelList<Handle>& out) {
    if (b == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    AssignTags(b->*member, out);
    return {};
}

const void* vertexKey(const TopoDS_Vertex& v) {
    return v.IsNull() ? nullptr : v.TShape().get();
}

// The laminar coedges of the body chained along the boundary, each chain in loop order.
std::vector<std::vector<const CoEdgeRec*>> laminarChains(const BodyRec& body) {
    std::vector<const CoEdgeRec*> laminar;
    std::multimap<const void*, const CoEdgeRec*> startingAt;
    for (const int e : body.edges) {
        const EdgeRec* edge = &EdgeAt(e);
        if (edge->coedges.size() == 1) {
            const CoEdgeRec* c = &CoEdgeAt(edge->coedges.front());
            laminar.push_back(c);
            startingAt.emplace(vertexKey(TopExp::FirstVertex(c->edge, true)), c);
        }
    }
    std::multimap<const void*, const CoEdgeRec*> endingAt;
    for (const CoEdgeRec* c : laminar) {
        endingAt.emplace(vertexKey(TopExp::LastVertex(c->edge, true)), c);
    }
    const auto follow = [](const std::multimap<const void*, const CoEdgeRec*>& index, const void* at,
                           const std::set<const CoEdgeRec*>& used) -> const CoEdgeRec* {
        const auto [lo, hi] = index.equal_range(at);
        const CoEdgeRec* found = nullptr;
        for (auto it = lo; it != hi; ++it) {
            if (used.count(it->second) == 0) {
                if (found != nullptr) {
                    return nullptr; // the boundary branches here: end the chain
                }
                found = it->second;
            }
        }
        return found;
    };
    std::vector<std::vector<const CoEdgeRec*>> chains;
    std::set<const CoEdgeRec*> used;
    for (const CoEdgeRec* seed : laminar) {
        if (used.count(seed) != 0) {
            continue;
        }
        // Walk back to the head of an open chain; a closed one comes back to the seed.
        const CoEdgeRec* head = seed;
        std::set<const CoEdgeRec*> seen{seed};
        while (const CoEdgeRec* prev = follow(endingAt, vertexKey(TopExp::FirstVertex(head->edge, true)), used)) {
            if (seen.count(prev) != 0) {
                break;
            }
            seen.insert(prev);
            head = prev;
        }
        std::vector<const CoEdgeRec*> chain{head};
        used.insert(head);
        const bool ring = TopExp::FirstVertex(head->edge, true).IsSame(TopExp::LastVertex(head->edge, true));
        while (!ring) {
            const CoEdgeRec* next = follow(startingAt, vertexKey(TopExp::LastVertex(chain.back()->edge, true)), used);
            if (next == nullptr) {
                break;
            }
            chain.push_back(next);
            used.insert(next);
        }
        chains.push_back(std::move(chain));
    }
    return chains;
}

// The laminar chains of the body, each coedge made into a list entry by `make`.
template <class Entry, class Make>
QelReturnStatus chainList(const BodyRec* body, Make make, QelList<QelList<Entry>>& chains) {
    if (body == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    chains.clear();
    for (const auto& chain : laminarChains(*body)) {
        chains.emplace_back();
        for (const CoEdgeRec* c : chain) {
            chains.back().push_back(make(*c));
        }
    }
    return {};
}

// What `pick` answers for each coedge of the faces (faces of the body), face by face in loop order, without
// repeats and without 0 (a hidden vertex).
template <class Handle, class Pick>
QelReturnStatus faceSetList(const BodyRec* body, const QelList<QelFace>& faces, Pick pick, QelList<Handle>& out) {
    if (body == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    std::vector<int> tags;
    std::set<int> seen{0};
    for (const QelFace& f : faces) {
        const FaceRec* face = FindFace(f.GetTag());
        if (face == nullptr || face->bodyTag != body->tag) {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        for (const int l : face->loops) {
            for (const int c : LoopAt(l).coedges) {
                const int tag = pick(CoEdgeAt(c));
                if (seen.insert(tag).second) {
                    tags.push_back(tag);
                }
            }
        }
    }
    AssignTags(tags, out);
    return {};
}

} // namespace

bool QelBody::IsValid() const {
    return IsValidOfType(qel::kEntityBody);
}

int QelBody::GetBodyType() const {
    const BodyRec* b = FindBody(GetTag());
    return b != nullptr ? BodyTypeOf(b->shape) : qel::kBodyEmpty;
}

bool QelBody::IsSheet() const {
    return GetBodyType() == qel::kBodySheet;
}

QelBodyGroup QelBody::GetBodyGroup() const {
    const BodyRec* b = FindBody(GetTag());
    return b != nullptr && FindGroup(b->groupTag) != nullptr ? QelBodyGroup(b->groupTag) : QelBodyGroup();
}

QelReturnStatus QelBody::GetAllFaces(QelList<QelFace>& faces) const {
    return listOf(FindBody(GetTag()), &BodyRec::faces, faces);
}

QelReturn<QelFace> QelBody::GetFirstFace() const {
    const BodyRec* b = FindBody(GetTag());
    if (b == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    if (b->faces.empty()) {
        return QelReturnStatus::Failure(qel::kErrorNotFound);
    }
    return QelFace(b->faces.front());
}

QelReturnStatus QelBody::GetAllEdges(QelList<QelEdge>& edges) const {
    return listOf(FindBody(GetTag()), &BodyRec::edges, edges);
}

QelReturnStatus QelBody::GetAllVertices(QelList<QelVertex>& vertices) const {
    return listOf(FindBody(GetTag()), &BodyRec::vertices, vertices);
}

QelReturnStatus QelBody::GetAllLoops(QelList<QelLoop>& loops, int selector) const {
    const BodyRec* b = FindBody(GetTag());
    if (b == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    loops.clear();
    for (const int l : b->loops) {
        if (selector == qel::kAllLoops || LoopAt(l).type == selector) {
            loops.emplace_back(l);
        }
    }
    return {};
}

QelReturnStatus QelBody::GetBox(QelBox& box) const {
    const BodyRec* b = FindBody(GetTag());
    return b != nullptr ? TightBox(b->shape, box) : QelReturnStatus::Failure(qel::kErrorInvalidHandle);
}

QelReturnStatus QelBody::GetLaminarEdges(QelList<QelList<QelEdge>>& chains) const {
    return Guarded([&]() -> QelReturnStatus {
        return chainList(
            FindBody(GetTag()), [](const CoEdgeRec& c) { return QelEdge(c.edgeTag); }, chains);
    });
}

QelReturnStatus QelBody::GetBoundaryEdges(QelList<QelList<QelEdgeVertex>>& chains) const {
    return Guarded([&]() -> QelReturnStatus {
        return chainList(
            FindBody(GetTag()),
            [](const CoEdgeRec& c) { return QelEdgeVertex(QelEdge(c.edgeTag), QelVertex(CoEdgeEndVertex(c)), c.tag); },
            chains);
    });
}

QelReturnStatus QelBody::GetEdgeListOfFaceSet(const QelList<QelFace>& faces, int /*mode*/,
                                              QelList<QelEdge>& edges) const {
    return faceSetList(
        FindBody(GetTag()), faces, [](const CoEdgeRec& c) { return c.edgeTag; }, edges);
}

QelReturnStatus QelBody::GetVertexListOfFaceSet(const QelList<QelFace>& faces, int /*mode*/,
                                                QelList<QelVertex>& vertices) const {
    return faceSetList(
        FindBody(GetTag()), faces, [](const CoEdgeRec& c) { return CoEdgeEndVertex(c); }, vertices);
}

QelReturnStatus QelBody::DeleteBody(bool /*deleteAll*/) const {
    if (FindBody(GetTag()) == nullptr) {
        return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
    }
    DeleteBodyRecords(*CurrentSession(), GetTag());
    return {};
}

QelReturnStatus QelBody::CreateSheetBody() const {
    return Guarded([&]() -> QelReturnStatus {
        BodyRec* b = FindBody(GetTag());
        if (b == nullptr) {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        const int type = BodyTypeOf(b->shape);
        if (type == qel::kBodySheet) {
            return {};
        }
        if (type != qel::kBodySolid) {
            return QelReturnStatus::Failure(qel::kErrorBadArgument);
        }
        // The solid's shells, free and open; their faces, edges and vertices are the same kernel entities.
        BRep_Builder builder;
        TopoDS_Compound shells;
        builder.MakeCompound(shells);
        int count = 0;
        TopoDS_Shape single;
        for (TopExp_Explorer ex(b->shape, TopAbs_SHELL); ex.More(); ex.Next(), ++count) {
            TopoDS_Shape shell = ex.Current();
            shell.Closed(false);
            builder.Add(shells, shell);
            single = shell;
        }
        BindBody(*CurrentSession(), *b, count == 1 ? single : TopoDS_Shape(shells));
        return {};
    });
}

QelReturnStatus QelBody::DelRedundantTopol() const {
    return Guarded([&]() -> QelReturnStatus {
        BodyRec* b = FindBody(GetTag());
        if (b == nullptr) {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        if (!TopExp_Explorer(b->shape, TopAbs_FACE).More()) {
            return {};
        }
        ShapeUpgrade_UnifySameDomain unify(b->shape, true, true, false);
        unify.SetLinearTolerance(std::max(LinearTolerance(), kMinCoincidenceTolerance));
        unify.SetAngularTolerance(kUnifyAngularTolerance);
        unify.Build();
        if (unify.Shape().IsNull()) {
            return QelReturnStatus::Failure(qel::kErrorInternal);
        }
        sheet::Rebind(*CurrentSession(), *b, unify.Shape(), unify.History());
        return {};
    });
}

QelReturnStatus QelBody::Translate(const QelVector& v) const {
    return Guarded([&]() -> QelReturnStatus {
        BodyRec* b = FindBody(GetTag());
        if (b == nullptr) {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        gp_Trsf move;
        move.SetTranslation(VectorIn(v));
        MoveBody(*CurrentSession(), *b, move);
        return {};
    });
}

QelReturnStatus QelBody::RotateBody(double angle, const QelPosition& point, const QelVector& axis) const {
    return Guarded([&]() -> QelReturnStatus {
        BodyRec* b = FindBody(GetTag());
        if (b == nullptr) {
            return QelReturnStatus::Failure(qel::kErrorInvalidHandle);
        }
        const gp_Vec direction = VectorIn(axis);
        if (direction.Magnitude() <= LinearTolerance()) {
            return QelReturnStatus::Failure(qel::kErrorBadArgument);
        }
        gp_Trsf move;
        move.SetRotation(gp_Ax1(PointIn(point), gp_Dir(direction)), angle);
        MoveBody(*CurrentSession(), *b, move);
        return {};
    });
}

QelReturnStatus QelBody::MergeG1Edges(const QelList<QelEdge>& edges) const {
    return qel::MergeG1Edges(*this, edges);
}

QelReturnStatus QelBody::MergeVertexList(const MDLEntList& edges, bool allowKink) const {
    return qel::MergeVertexList(*this, edges, allowKink);
}

QelReturnStatus QelBody::MergeEdgeList(const MDLEntList& edges) const {
    return qel::MergeEdgeList(*this, edges);
}

QelReturnStatus QelBody::DeleteEdge(int count, const MDLEntList& edges) const {
    return qel::DeleteEdge(*this, count, edges);
}

QelReturnStatus QelBody::MergeEdgeVertexList(const MDLEntList& edges) const {
    return qel::MergeEdgeVertexList(*this, edges);
}

QelReturnStatus QelBody::DeleteSlitEdges(const QelEdgePair& pair) const {
    return qel::DeleteSlitEdges(*this, pair);
}

QelReturnStatus QelBody::DeleteStickEdge(const QelEdge& edge) const {
    return qel::DeleteStickEdge(*this, edge);
}

QelReturn<QelBody> QelBody::CreateCutAtEdge(const QelList<QelEdge>& edges) const {
    return qel::CreateCutAtEdge(*this, edges);
}

QelReturnStatus QelBody::CreateCutAtEdge(const QelList<QelEdge>& edges, QelList<QelBody>& pieces) const {
    return qel::CreateCutAtEdge(*this, edges, pieces);
}

QelReturnStatus QelBody::SimplifyGeometry() const {
    return qel::SimplifyGeometry(*this);
}

QelReturnStatus QelBody::Reverse() const {
    return qel::Reverse(*this);
}

QelReturnStatus QelBody::DeleteInnerLoopFromSheetBody(const QelLoop& loop) const {
    return qel::DeleteInnerLoopFromSheetBody(*this, loop);
}

#include "platform/cadhost/topology/Body.h"

#include <TopExp.hxx>

#include "platform/cadhost/document/Document.h"

namespace zrl::cadhost {

Body::Body(std::weak_ptr<Document> document, std::uint64_t uid, TopoDS_Shape shape, int bodyType)
    : Entity(std::move(document), uid, EntityKind::Body), shape_(std::move(shape)), bodyType_(bodyType) {}

std::array<double, 6> Body::box() const {
    return BoxOfShape(shape_);
}

EntityPtr Body::entityOf(const TopoDS_Shape& subshape) const {
    if (subshape.IsNull())
        return nullptr;
    switch (subshape.ShapeType()) {
    case TopAbs_FACE: {
        const int i = faceMap_.FindIndex(subshape);
        return i > 0 ? faces_[i - 1] : nullptr;
    }
    case TopAbs_EDGE: {
        const int i = edgeMap_.FindIndex(subshape);
        return i > 0 ? edges_[i - 1] : nullptr;
    }
    case TopAbs_VERTEX: {
        const int i = vertexMap_.FindIndex(subshape);
        return i > 0 ? vertices_[i - 1] : nullptr;
    }
    case TopAbs_WIRE: {
        const int i = wireMap_.FindIndex(subshape);
        return i > 0 ? loops_[i - 1] : nullptr;
    }
    default:
        return nullptr;
    }
}

void Body::buildIndex(const std::vector<std::uint64_t>* uids) {
    const DocumentPtr doc = document();
    faceMap_.Clear();
    edgeMap_.Clear();
    vertexMap_.Clear();
    wireMap_.Clear();
    TopExp::MapShapes(shape_, TopAbs_FACE, faceMap_);
    TopExp::MapShapes(shape_, TopAbs_EDGE, edgeMap_);
    TopExp::MapShapes(shape_, TopAbs_VERTEX, vertexMap_);
    TopExp::MapShapes(shape_, TopAbs_WIRE, wireMap_);
    std::size_t next = 0;
    const auto uid = [&]() { return uids && next < uids->size() ? (*uids)[next++] : doc->newUid(); };
    const std::weak_ptr<Body> self = std::static_pointer_cast<Body>(shared_from_this());
    faces_.clear();
    edges_.clear();
    vertices_.clear();
    loops_.clear();
    for (int i = 1; i <= faceMap_.Extent(); ++i)
        faces_.push_back(std::make_shared<Face>(document_, uid(), EntityKind::Face, self, faceMap_(i)));
    for (int i = 1; i <= edgeMap_.Extent(); ++i)
        edges_.push_back(std::make_shared<Edge>(document_, uid(), EntityKind::Edge, self, edgeMap_(i)));
    for (int i = 1; i <= vertexMap_.Extent(); ++i)
        vertices_.push_back(std::make_shared<Vertex>(document_, uid(), EntityKind::Vertex, self, vertexMap_(i)));
    for (int i = 1; i <= wireMap_.Extent(); ++i)
        loops_.push_back(std::make_shared<Loop>(document_, uid(), self, wireMap_(i)));
    for (const auto& e : faces_)
        doc->registerEntity(e);
    for (const auto& e : edges_)
        doc->registerEntity(e);
    for (const auto& e : vertices_)
        doc->registerEntity(e);
    for (const auto& e : loops_)
        doc->registerEntity(e);
}

std::vector<std::uint64_t> Body::indexUids() const {
    std::vector<std::uint64_t> out;
    for (const auto& e : faces_)
        out.push_back(e->uid());
    for (const auto& e : edges_)
        out.push_back(e->uid());
    for (const auto& e : vertices_)
        out.push_back(e->uid());
    for (const auto& e : loops_)
        out.push_back(e->uid());
    return out;
}

} // namespace zrl::cadhost

// A body of a part: an OpenCASCADE solid (type 0) or a shell or set of faces (type 1, a sheet body), its
// visibility, name and creating feature, and the index of its faces, edges, vertices and loops, each with a
// document-wide uid. The index is built in one fixed order (TopExp::MapShapes), so a body read back from a
// document file gets its uids in the same places.
#pragma once

#include <TopTools_IndexedMapOfShape.hxx>

#include "platform/cadhost/topology/Entity.h"
#include "platform/text/WStr.h"

namespace zrl::cadhost {

constexpr int kSolidBody = 0;
constexpr int kSheetBody = 1;

class ZRL_EXPORT Body : public Entity {
public:
    Body(std::weak_ptr<Document> document, std::uint64_t uid, TopoDS_Shape shape, int bodyType);

    const TopoDS_Shape& shape() const { return shape_; }
    int bodyType() const { return bodyType_; }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    const WStr& name() const { return name_; }
    void setName(WStr name) { name_ = std::move(name); }
    FeaturePtr creatingFeature() const { return feature_.lock(); }
    void setCreatingFeature(const FeaturePtr& feature) { feature_ = feature; }

    const std::vector<FacePtr>& faces() const { return faces_; }
    const std::vector<EdgePtr>& edges() const { return edges_; }
    const std::vector<VertexPtr>& vertices() const { return vertices_; }
    const std::vector<LoopPtr>& loops() const { return loops_; }
    std::array<double, 6> box() const;

    // The entity of a sub-shape of this body (orientation ignored), null when it is not one.
    EntityPtr entityOf(const TopoDS_Shape& subshape) const;
    // Makes the handles of the faces, edges, vertices and loops; uids are taken from `uids` in index order
    // (faces, edges, vertices, wires) when given, else drawn from the document's counter.
    void buildIndex(const std::vector<std::uint64_t>* uids);
    std::vector<std::uint64_t> indexUids() const;

private:
    TopoDS_Shape shape_;
    int bodyType_;
    bool visible_ = true;
    WStr name_;
    std::weak_ptr<Feature> feature_;
    TopTools_IndexedMapOfShape faceMap_, edgeMap_, vertexMap_, wireMap_;
    std::vector<FacePtr> faces_;
    std::vector<EdgePtr> edges_;
    std::vector<VertexPtr> vertices_;
    std::vector<LoopPtr> loops_;
};

} // namespace zrl::cadhost

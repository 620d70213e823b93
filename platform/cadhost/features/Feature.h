// The feature tree's nodes: a type name the system compares ("RefPlane", "BaseBody", "Attribute",
// "ProfileFeature", ...), a name, sub-features, per-configuration suppression, tree flags and the specific
// object behind the feature (an attribute instance, a body, a sketch). Sketches in this layer are records that
// carry attributes, and segments and points with their id pairs (sketch ordinal, running number) and segment
// type codes; their geometry is not modelled yet.
#pragma once

#include <set>
#include <string>

#include "platform/cadhost/topology/Entity.h"
#include "platform/text/WStr.h"

namespace zrl::cadhost {

class ZRL_EXPORT Feature : public Entity {
public:
    Feature(std::weak_ptr<Document> document, std::uint64_t uid, std::string typeName, WStr name);

    const std::string& typeName() const { return typeName_; }
    const WStr& name() const { return name_; }
    // Renames the feature; refused (status 1) when another feature of the document has that name.
    Result<bool> setName(const WStr& name);
    void rename(WStr name) { name_ = std::move(name); } // without the uniqueness test, for loading

    FeaturePtr parent() const { return parent_.lock(); }
    const std::vector<FeaturePtr>& subFeatures() const { return children_; }
    FeaturePtr firstSubFeature() const { return children_.empty() ? nullptr : children_.front(); }

    bool hiddenInTree() const { return hidden_; }
    Result<bool> setHiddenInTree(bool hidden);
    void setHiddenFlag(bool hidden) { hidden_ = hidden; } // without a host call, for loading
    bool blanked() const { return blanked_; }
    void setBlanked(bool blanked) { blanked_ = blanked; }
    bool suppressedIn(const WStr& configuration) const { return suppressed_.count(configuration) != 0; }
    void setSuppressed(const WStr& configuration, bool suppressed);
    const std::set<WStr>& suppressedConfigurations() const { return suppressed_; }

    AttributeInstancePtr attribute() const { return attribute_; }
    BodyPtr body() const { return body_.lock(); }
    SketchPtr sketch() const { return sketch_; }

    // Selects the feature in its document.
    Result<bool> select(bool append, int mark);

private:
    friend class Document;
    std::string typeName_;
    WStr name_;
    std::weak_ptr<Feature> parent_;
    std::vector<FeaturePtr> children_;
    bool hidden_ = false;
    bool blanked_ = false;
    std::set<WStr> suppressed_;
    AttributeInstancePtr attribute_;
    std::weak_ptr<Body> body_;
    SketchPtr sketch_;
};

using IdPair = std::array<int, 2>;

class ZRL_EXPORT Sketch : public Entity {
public:
    Sketch(std::weak_ptr<Document> document, std::uint64_t uid, bool is3D, int ordinal);
    bool is3D() const { return is3D_; }
    int ordinal() const { return ordinal_; }
    FeaturePtr feature() const { return feature_.lock(); }

    // A new segment of the host's type code (0 line, 1 arc, ...), or a stand-alone point.
    Result<SketchSegmentPtr> createSegment(int type);
    Result<SketchPointPtr> createPoint();
    Result<std::vector<SketchSegmentPtr>> segments();
    Result<std::vector<SketchPointPtr>> points();
    // Removes a segment or point of this sketch; its id retires.
    Result<bool> deleteItem(const EntityPtr& item);
    const std::vector<SketchSegmentPtr>& segmentList() const { return segments_; }
    const std::vector<SketchPointPtr>& pointList() const { return points_; }
    int nextNumber() const { return next_; }
    // For loading.
    void restoreItems(std::vector<SketchSegmentPtr> segments, std::vector<SketchPointPtr> points, int next);

private:
    friend class Document;
    bool is3D_;
    int ordinal_;
    int next_ = 0;
    std::weak_ptr<Feature> feature_;
    std::vector<SketchSegmentPtr> segments_;
    std::vector<SketchPointPtr> points_;
};

class ZRL_EXPORT SketchSegment : public Entity {
public:
    SketchSegment(std::weak_ptr<Document> document, std::uint64_t uid, std::weak_ptr<Sketch> sketch, IdPair id,
                  int type);
    Result<SketchPtr> sketch() const;
    Result<IdPair> segmentId() const;
    Result<int> type() const;
    IdPair idPair() const { return id_; }
    int typeCode() const { return type_; }

private:
    std::weak_ptr<Sketch> sketch_;
    IdPair id_;
    int type_;
};

class ZRL_EXPORT SketchPoint : public Entity {
public:
    SketchPoint(std::weak_ptr<Document> document, std::uint64_t uid, std::weak_ptr<Sketch> sketch, IdPair id);
    Result<SketchPtr> sketch() const;
    Result<IdPair> pointId() const;
    IdPair idPair() const { return id_; }

private:
    std::weak_ptr<Sketch> sketch_;
    IdPair id_;
};

} // namespace zrl::cadhost

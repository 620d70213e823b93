#include "platform/cadhost/document/DocumentStores.h"

#include <algorithm>

#include "platform/cadhost/features/Feature.h"
#include "platform/cadhost/topology/Entity.h"

namespace zrl::cadhost {

ConfigurationSet::ConfigurationSet() : names_{u"Default"}, active_(u"Default") {}

bool ConfigurationSet::contains(const WStr& name) const {
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}

bool ConfigurationSet::add(const WStr& name) {
    if (name.empty() || contains(name))
        return false;
    names_.push_back(name);
    return true;
}

bool ConfigurationSet::setActive(const WStr& name) {
    if (!contains(name))
        return false;
    active_ = name;
    return true;
}

void ConfigurationSet::restore(std::vector<WStr> names, WStr active) {
    names_ = std::move(names);
    active_ = std::move(active);
}

bool CustomProperties::add(const WStr& configuration, const WStr& name, int type, const WStr& value) {
    if (name.empty() || get(configuration, name))
        return false;
    byConfiguration_[configuration].push_back({name, type, value});
    return true;
}

bool CustomProperties::set(const WStr& configuration, const WStr& name, const WStr& value) {
    auto it = byConfiguration_.find(configuration);
    if (it == byConfiguration_.end())
        return false;
    for (Property& p : it->second)
        if (p.name == name) {
            p.value = value;
            return true;
        }
    return false;
}

const CustomProperties::Property* CustomProperties::get(const WStr& configuration, const WStr& name) const {
    const auto it = byConfiguration_.find(configuration);
    if (it == byConfiguration_.end())
        return nullptr;
    for (const Property& p : it->second)
        if (p.name == name)
            return &p;
    return nullptr;
}

bool CustomProperties::remove(const WStr& configuration, const WStr& name) {
    auto it = byConfiguration_.find(configuration);
    if (it == byConfiguration_.end())
        return false;
    auto& list = it->second;
    const auto p = std::find_if(list.begin(), list.end(), [&](const Property& q) { return q.name == name; });
    if (p == list.end())
        return false;
    list.erase(p);
    return true;
}

std::vector<WStr> CustomProperties::names(const WStr& configuration) const {
    std::vector<WStr> out;
    const auto it = byConfiguration_.find(configuration);
    if (it != byConfiguration_.end())
        for (const Property& p : it->second)
            out.push_back(p.name);
    return out;
}

const std::vector<std::uint8_t>* StreamStore::find(const WStr& name) const {
    const auto it = streams_.find(name);
    return it == streams_.end() ? nullptr : &it->second;
}

void SelectionSet::add(Entry entry) {
    if (!contains(entry.object))
        entries_.push_back(std::move(entry));
}

bool SelectionSet::remove(const EntityPtr& object) {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.object == object; });
    if (it == entries_.end())
        return false;
    entries_.erase(it);
    return true;
}

bool SelectionSet::contains(const EntityPtr& object) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.object == object; });
}

int SelectionTypeOf(const Entity& entity) {
    constexpr int kSelEdge = 1, kSelFace = 2, kSelVertex = 3, kSelPlane = 4, kSelSketch = 9, kSelSketchSegment = 10,
                  kSelSketchPoint = 11, kSelBody = 76, kSelFeature = 22, kSelAttribute = 27;
    switch (entity.kind()) {
    case EntityKind::Edge:
        return kSelEdge;
    case EntityKind::Face:
        return kSelFace;
    case EntityKind::Vertex:
        return kSelVertex;
    case EntityKind::Sketch:
        return kSelSketch;
    case EntityKind::SketchSegment:
        return kSelSketchSegment;
    case EntityKind::SketchPoint:
        return kSelSketchPoint;
    case EntityKind::Body:
        return kSelBody;
    case EntityKind::Feature: {
        const auto& feature = static_cast<const Feature&>(entity);
        if (feature.typeName() == "RefPlane")
            return kSelPlane;
        if (feature.typeName() == "Attribute")
            return kSelAttribute;
        if (feature.typeName() == "ProfileFeature")
            return kSelSketch;
        return kSelFeature;
    }
    case EntityKind::Loop:
        break;
    }
    return 0;
}

} // namespace zrl::cadhost

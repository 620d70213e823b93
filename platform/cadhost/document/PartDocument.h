// A part document: bodies (from STEP files or OpenCASCADE builders), the appearance table (nine values per face,
// per body and for the document), entity names and the material name. A new part starts with the origin planes
// "Front Plane", "Top Plane" and "Right Plane".
#pragma once

#include <map>
#include <optional>

#include <TopoDS_Shape.hxx>

#include "platform/cadhost/document/Document.h"

namespace zrl::cadhost {

class ZRL_EXPORT PartDocument : public Document {
public:
    PartDocument(Application& application, WStr title);
    // Adds the origin planes; called once for a new part (not for one read from a file).
    void addOriginPlanes();

    // Bodies.
    const std::vector<BodyPtr>& bodies() const { return bodies_; }
    // Bodies of a kind: 0 solid, 1 sheet, 2 all; hidden ones only when `visibleOnly` is false.
    Result<std::vector<BodyPtr>> getBodies(int kind, bool visibleOnly);
    // Adds a body made of `shape` (a solid is type 0, anything else type 1) with its "BaseBody" feature.
    Result<BodyPtr> addBody(const TopoDS_Shape& shape, const WStr& featureName = {});
    // Deletes a body: its faces, edges, vertices and loops retire, attributes on them stay and turn invalid.
    Result<bool> deleteBody(const BodyPtr& body);
    BodyPtr restoreBody(std::uint64_t uid, const TopoDS_Shape& shape, int bodyType,
                        const std::vector<std::uint64_t>& indexUids); // for loading

    // Appearance: the nine material property values of a face, a body or the document (null owner).
    Result<std::optional<Appearance>> appearance(const EntityPtr& owner);
    Result<bool> setAppearance(const EntityPtr& owner, const Appearance& values);
    Result<bool> removeAppearance(const EntityPtr& owner);
    const std::map<std::uint64_t, Appearance>& appearances() const { return appearance_; }
    const std::optional<Appearance>& documentAppearance() const { return documentAppearance_; }
    void restoreAppearance(std::uint64_t uid, const Appearance& values);
    void restoreDocumentAppearance(const Appearance& values) { documentAppearance_ = values; }

    // Entity names ("" when unnamed).
    Result<WStr> entityName(const EntityPtr& entity);
    Result<bool> setEntityName(const EntityPtr& entity, const WStr& name);
    const std::map<std::uint64_t, WStr>& entityNames() const { return names_; }
    void restoreEntityName(std::uint64_t uid, WStr name) { names_[uid] = std::move(name); }

    const WStr& materialName() const { return material_; }
    void setMaterialName(WStr name) { material_ = std::move(name); }

private:
    std::vector<BodyPtr> bodies_;
    std::map<std::uint64_t, Appearance> appearance_;
    std::optional<Appearance> documentAppearance_;
    std::map<std::uint64_t, WStr> names_;
    WStr material_;
};

} // namespace zrl::cadhost

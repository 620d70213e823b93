#include "platform/cadhost/document/PartDocument.h"

#include "platform/cadhost/application/Application.h"
#include "platform/cadhost/features/Feature.h"
#include "platform/cadhost/topology/Body.h"
#include "platform/text/Utf.h"

namespace zrl::cadhost {

namespace {

template <class T> Result<T> refused(const FaultPlan::Fault& fault) {
    return Result<T>::failure(fault.status);
}

bool ownedBy(const Document& doc, const EntityPtr& entity) {
    return entity && entity->document().get() == &doc && entity->alive();
}

} // namespace

PartDocument::PartDocument(Application& application, WStr title)
    : Document(application, DocumentType::Part, std::move(title)) {}

void PartDocument::addOriginPlanes() {
    for (const char16_t* name : {u"Front Plane", u"Top Plane", u"Right Plane"})
        addFeature("RefPlane", name);
    dirty_ = false;
}

Result<std::vector<BodyPtr>> PartDocument::getBodies(int kind, bool visibleOnly) {
    const auto fault = application_.enter("part.bodies", std::to_string(kind));
    if (fault.failed())
        return refused<std::vector<BodyPtr>>(fault);
    std::vector<BodyPtr> out;
    if (fault.null())
        return Ok(out);
    constexpr int kAllBodies = 2;
    for (const BodyPtr& b : bodies_)
        if ((kind == kAllBodies || b->bodyType() == kind) && (!visibleOnly || b->visible()))
            out.push_back(b);
    return Ok(out);
}

Result<BodyPtr> PartDocument::addBody(const TopoDS_Shape& shape, const WStr& featureName) {
    const auto fault = application_.enter("part.addBody", text::ToUtf8(featureName));
    if (fault.failed())
        return refused<BodyPtr>(fault);
    if (fault.null())
        return Ok<BodyPtr>(nullptr);
    if (shape.IsNull())
        return Result<BodyPtr>::failure(kBadArgument);
    const int type = shape.ShapeType() == TopAbs_SOLID ? kSolidBody : kSheetBody;
    WStr name = featureName;
    for (int n = static_cast<int>(bodies_.size()) + 1; name.empty() || nameInUse(name); ++n)
        name = u"Imported" + text::FromUtf8(std::to_string(n));
    auto body = std::make_shared<Body>(weak_from_this(), newUid(), shape, type);
    registerEntity(body);
    body->buildIndex(nullptr);
    body->setName(name);
    FeaturePtr feature = addFeature("BaseBody", name);
    body->setCreatingFeature(feature);
    bodies_.push_back(body);
    return Ok(body);
}

Result<bool> PartDocument::deleteBody(const BodyPtr& body) {
    const auto fault = application_.enter("part.deleteBody", body ? std::to_string(body->uid()) : "null");
    if (fault.failed())
        return refused<bool>(fault);
    if (fault.null())
        return Ok(false);
    if (!ownedBy(*this, body))
        return Result<bool>::failure(kWrongDocument);
    for (const std::uint64_t uid : body->indexUids())
        retire(uid);
    retire(body->uid());
    std::erase(bodies_, body);
    markDirty();
    return Ok(true);
}

BodyPtr PartDocument::restoreBody(std::uint64_t uid, const TopoDS_Shape& shape, int bodyType,
                                  const std::vector<std::uint64_t>& indexUids) {
    auto body = std::make_shared<Body>(weak_from_this(), uid, shape, bodyType);
    registerEntity(body);
    body->buildIndex(&indexUids);
    bodies_.push_back(body);
    return body;
}

Result<std::optional<Appearance>> PartDocument::appearance(const EntityPtr& owner) {
    const auto fault = application_.enter("part.appearance", owner ? std::to_string(owner->uid()) : "document");
    if (fault.failed())
        return refused<std::optional<Appearance>>(fault);
    if (fault.null())
        return Ok(std::optional<Appearance>{});
    if (!owner)
        return Ok(documentAppearance_);
    if (!ownedBy(*this, owner))
        return Result<std::optional<Appearance>>::failure(kWrongDocument);
    const auto it = appearance_.find(owner->uid());
    return Ok(it == appearance_.end() ? std::optional<Appearance>{} : std::optional<Appearance>(it->second));
}

Result<bool> PartDocument::setAppearance(const EntityPtr& owner, const Appearance& values) {
    const auto fault = application_.enter("part.setAppearance", owner ? std::to_string(owner->uid()) : "document");
    if (fault.failed())
        return refused<bool>(fault);
    if (fault.null())
        return Ok(false);
    if (!owner) {
        documentAppearance_ = values;
    } else {
        if (!ownedBy(*this, owner))
            return Result<bool>::failure(kWrongDocument);
        appearance_[owner->uid()] = values;
    }
    markDirty();
    return Ok(true);
}

Result<bool> PartDocument::removeAppearance(const EntityPtr& owner) {
    const auto fault = application_.enter("part.removeAppearance", owner ? std::to_string(owner->uid()) : "document");
    if (fault.failed())
        return refused<bool>(fault);
    if (fault.null())
        return Ok(false);
    bool removed = false;
    if (!owner) {
        removed = documentAppearance_.has_value();
        documentAppearance_.reset();
    } else {
        removed = appearance_.erase(owner->uid()) != 0;
    }
    if (removed)
        markDirty();
    return Ok(removed);
}

void PartDocument::restoreAppearance(std::uint64_t uid, const Appearance& values) {
    appearance_[uid] = values;
}

Result<WStr> PartDocument::entityName(const EntityPtr& entity) {
    const auto fault = application_.enter("part.entityName", entity ? std::to_string(entity->uid()) : "null");
    if (fault.failed())
        return refused<WStr>(fault);
    if (!ownedBy(*this, entity))
        return Result<WStr>::failure(kWrongDocument);
    const auto it = names_.find(entity->uid());
    return Ok(fault.null() || it == names_.end() ? WStr() : it->second);
}

Result<bool> PartDocument::setEntityName(const EntityPtr& entity, const WStr& name) {
    const auto fault = application_.enter("part.setEntityName", text::ToUtf8(name));
    if (fault.failed())
        return refused<bool>(fault);
    if (fault.null())
        return Ok(false);
    if (!ownedBy(*this, entity))
        return Result<bool>::failure(kWrongDocument);
    if (name.empty())
        names_.erase(entity->uid());
    else
        names_[entity->uid()] = name;
    markDirty();
    return Ok(true);
}

} // namespace zrl::cadhost

#include "platform/cadhost/features/Feature.h"

#include "platform/cadhost/application/Application.h"
#include "platform/cadhost/document/Document.h"
#include "platform/text/Utf.h"

namespace zrl::cadhost {

Feature::Feature(std::weak_ptr<Document> document, std::uint64_t uid, std::string typeName, WStr name)
    : Entity(std::move(document), uid, EntityKind::Feature), typeName_(std::move(typeName)), name_(std::move(name)) {}

Result<bool> Feature::setName(const WStr& name) {
    const DocumentPtr doc = document();
    if (!doc)
        return Result<bool>::failure(kFailed);
    const auto fault = doc->application().enter("feature.setName", text::ToUtf8(name));
    if (fault.failed())
        return Result<bool>::failure(fault.status);
    if (fault.null())
        return Ok(false);
    if (name.empty() || (name != name_ && doc->nameInUse(name)))
        return Result<bool>::failure(kFailed);
    name_ = name;
    doc->markDirty();
    return Ok(true);
}

Result<bool> Feature::setHiddenInTree(bool hidden) {
    const DocumentPtr doc = document();
    if (!doc)
        return Result<bool>::failure(kFailed);
    const auto fault = doc->application().enter("feature.setHidden", hidden ? "1" : "0");
    if (fault.failed())
        return Result<bool>::failure(fault.status);
    if (fault.null())
        return Ok(false);
    hidden_ = hidden;
    doc->markDirty();
    return Ok(true);
}

void Feature::setSuppressed(const WStr& configuration, bool suppressed) {
    if (suppressed)
        suppressed_.insert(configuration);
    else
        suppressed_.erase(configuration);
}

Result<bool> Feature::select(bool append, int mark) {
    const DocumentPtr doc = document();
    if (!doc)
        return Result<bool>::failure(kFailed);
    return doc->select(shared_from_this(), append, mark, "feature.select");
}

Sketch::Sketch(std::weak_ptr<Document> document, std::uint64_t uid, bool is3D)
    : Entity(std::move(document), uid, EntityKind::Sketch), is3D_(is3D) {}

} // namespace zrl::cadhost

#include "platform/cadhost/attributes/AttributeDefinition.h"

#include <bit>

#include "platform/cadhost/application/Application.h"
#include "platform/cadhost/attributes/AttributeInstance.h"
#include "platform/cadhost/document/Document.h"
#include "platform/cadhost/topology/Entity.h"
#include "platform/text/Utf.h"

namespace zrl::cadhost {

AttributeDefinition::AttributeDefinition(Application* application, WStr name)
    : application_(application), name_(std::move(name)) {}

int AttributeDefinition::parameterIndex(const WStr& name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

Result<bool> AttributeDefinition::addParameter(const WStr& name, ParameterType type, double defaultValue, int options) {
    if (!application_) // a definition read back from a document takes no parameters
        return Result<bool>::failure(kBadArgument);
    const auto fault = application_->enter("attrdef.addParameter", text::ToUtf8(name_) + "." + text::ToUtf8(name));
    if (fault.failed())
        return Result<bool>::failure(fault.status);
    if (fault.null() || registered_ || name.empty() || parameterIndex(name) >= 0 || type == ParameterType::Integer)
        return Ok(false);
    parameters_.push_back({name, type, std::bit_cast<std::uint64_t>(defaultValue), options});
    return Ok(true);
}

Result<bool> AttributeDefinition::registerDefinition() {
    if (!application_)
        return Result<bool>::failure(kBadArgument);
    const auto fault = application_->enter("attrdef.register", text::ToUtf8(name_));
    if (fault.failed())
        return Result<bool>::failure(fault.status);
    if (fault.null() || registered_)
        return Ok(false);
    if (!application_->attributeDefinitions().add(shared_from_this()))
        return Ok(false);
    registered_ = true;
    return Ok(true);
}

Result<AttributeInstancePtr> AttributeDefinition::createInstance(const DocumentPtr& document, const EntityPtr& owner,
                                                                 const WStr& name, int creationOption,
                                                                 int configurationOption) {
    // The call belongs to the document's application: a definition may outlive the application it was made in.
    if (!document || document->closed())
        return Result<AttributeInstancePtr>::failure(kBadArgument);
    const auto fault =
        document->application().enter("attrdef.createInstance", text::ToUtf8(name_) + " " + text::ToUtf8(name));
    if (fault.failed())
        return Result<AttributeInstancePtr>::failure(fault.status);
    if (fault.null())
        return Ok<AttributeInstancePtr>(nullptr);
    if (!registered_ || name.empty())
        return Result<AttributeInstancePtr>::failure(kBadArgument);
    if (owner && (owner->document() != document || !owner->alive()))
        return Result<AttributeInstancePtr>::failure(kWrongDocument);
    if (document->nameInUse(name))
        return Result<AttributeInstancePtr>::failure(kFailed);
    const bool all = configurationOption == kAllConfigurations;
    return Ok(
        document->addAttribute(shared_from_this(), name, owner, owner ? owner->uid() : 0, creationOption != 0, all));
}

AttributeDefinitionPtr AttributeDefinition::Detached(WStr name, std::vector<ParameterSpec> parameters) {
    auto definition = std::make_shared<AttributeDefinition>(nullptr, std::move(name));
    definition->parameters_ = std::move(parameters);
    return definition;
}

AttributeDefinitionPtr AttributeDefinitionTable::find(const WStr& name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

bool AttributeDefinitionTable::add(const AttributeDefinitionPtr& definition) {
    const auto it = byName_.find(definition->name());
    if (it == byName_.end()) {
        byName_.emplace(definition->name(), definition);
        return true;
    }
    return it->second->parameters() == definition->parameters();
}

} // namespace zrl::cadhost

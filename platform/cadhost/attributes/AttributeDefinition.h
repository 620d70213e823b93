// Attribute definitions: a name and an ordered list of typed parameters with raw 8-byte defaults, made in three
// steps (define, add parameters, register) and kept by the application's table. Definitions are not saved in
// documents: instances carry their definition's name and parameter names, and a document read back finds its
// definitions by name.
#pragma once

#include <map>
#include <string>

#include "platform/base/Export.h"
#include "platform/cadhost/base/Handles.h"
#include "platform/cadhost/base/Status.h"
#include "platform/text/WStr.h"

namespace zrl::cadhost {

struct ParameterSpec {
    WStr name;
    ParameterType type = ParameterType::Double;
    std::uint64_t defaultBits = 0; // the default double as stored, bit for bit
    int options = 0;
    bool operator==(const ParameterSpec&) const = default;
};

class ZRL_EXPORT AttributeDefinition : public std::enable_shared_from_this<AttributeDefinition> {
public:
    AttributeDefinition(Application* application, WStr name);

    const WStr& name() const { return name_; }
    bool registered() const { return registered_; }
    const std::vector<ParameterSpec>& parameters() const { return parameters_; }
    int parameterIndex(const WStr& name) const; // -1 when the definition has no such parameter

    // Appends a parameter; false when the definition is registered already, the name is empty or repeated, or
    // the type is not one of double, text, vector.
    Result<bool> addParameter(const WStr& name, ParameterType type, double defaultValue, int options);
    // Makes the definition live. A name registered before with an equal parameter list gives this handle the
    // same meaning; with another list the registration is refused (false).
    Result<bool> registerDefinition();

    // A new instance named `name` on `owner` (an entity or body of the document) or on the document itself
    // (null owner). creationOption 0 shows the instance in the feature tree, 1 hides it; configurationOption 1
    // makes it for the active configuration, 2 for all. A name in use fails with status 1.
    Result<AttributeInstancePtr> createInstance(const DocumentPtr& document, const EntityPtr& owner, const WStr& name,
                                                int creationOption, int configurationOption);

    // Builds an unregistered definition from stored parameter specs (a document naming a definition that this
    // session has not registered).
    static AttributeDefinitionPtr Detached(WStr name, std::vector<ParameterSpec> parameters);

private:
    Application* application_;
    WStr name_;
    std::vector<ParameterSpec> parameters_;
    bool registered_ = false;
};

class ZRL_EXPORT AttributeDefinitionTable {
public:
    // The registered definition of that name, null when none.
    AttributeDefinitionPtr find(const WStr& name) const;
    // Registers `definition` under its name; false when another parameter list holds the name.
    bool add(const AttributeDefinitionPtr& definition);
    std::size_t size() const { return byName_.size(); }

private:
    std::map<WStr, AttributeDefinitionPtr> byName_;
};

} // namespace zrl::cadhost

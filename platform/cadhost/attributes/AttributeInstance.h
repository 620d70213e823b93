// Attribute instances: an instance of one definition under a name unique in its document, hung on an entity, a
// body or the document itself, with one raw value per parameter per configuration (an "all configurations"
// slot and overrides per configuration). Doubles are kept as their 8 bytes: the system stores bit patterns in
// them (NaN patterns included), and nothing here converts or normalises a value.
#pragma once

#include <map>
#include <optional>

#include "platform/cadhost/attributes/AttributeDefinition.h"

namespace zrl::cadhost {

struct RawValue {
    std::array<std::uint64_t, 3> bits{}; // a double in bits[0]; a vector in bits[0..2]
    WStr text;
    bool operator==(const RawValue&) const = default;
};

struct ParameterSlot {
    std::optional<RawValue> all;               // written for all configurations
    std::map<WStr, RawValue> perConfiguration; // written for one configuration
    bool operator==(const ParameterSlot&) const = default;
};

class ZRL_EXPORT AttributeInstance : public std::enable_shared_from_this<AttributeInstance> {
public:
    AttributeInstance(std::weak_ptr<Document> document, AttributeDefinitionPtr definition, WStr name,
                      std::uint64_t ownerUid, bool hidden, bool allConfigurations, WStr configuration);

    Result<AttributeDefinitionPtr> definition() const;
    const AttributeDefinitionPtr& definitionObject() const { return definition_; }
    Result<WStr> name() const;
    // The name: its feature's, which a rename of the feature changes.
    WStr nameText() const;
    std::uint64_t ownerUid() const { return ownerUid_; } // 0: a document-level instance
    bool hidden() const { return hidden_; }
    bool allConfigurations() const { return allConfigurations_; }
    const WStr& configuration() const { return configuration_; } // the one it was made for, when not all
    FeaturePtr feature() const { return feature_.lock(); }
    DocumentPtr document() const { return document_.lock(); }

    // The named parameter; a null parameter (status 0) when the definition has none of that name.
    Result<AttributeParameterPtr> parameter(const WStr& name);
    // State 0 asks "is the owner invalid?" (retired or of a closed document); states 1 and 2 ask the same
    // while accepting an unresolved owner, and answer false.
    Result<bool> entityState(int state) const;
    // The entity the instance hangs on; null for a document-level instance or one whose owner was deleted.
    Result<EntityPtr> owner() const;
    // The body the instance hangs on (itself a body, or the body of a face, edge or vertex owner).
    Result<BodyPtr> body() const;
    // Removes the instance and its feature from the document.
    Result<bool> deleteInstance(bool notify);

    // Stored values, for the document file and its round-trip checks.
    const std::vector<ParameterSlot>& slots() const { return slots_; }
    std::vector<ParameterSlot>& mutableSlots() { return slots_; }

private:
    friend class AttributeParameter;
    friend class Document;
    std::weak_ptr<Document> document_;
    AttributeDefinitionPtr definition_;
    WStr name_;
    std::uint64_t ownerUid_;
    bool hidden_;
    bool allConfigurations_;
    WStr configuration_;
    std::weak_ptr<Feature> feature_;
    std::vector<ParameterSlot> slots_;
};

class ZRL_EXPORT AttributeParameter {
public:
    AttributeParameter(AttributeInstancePtr instance, int index);
    const WStr& name() const;
    ParameterType type() const;

    // Writers take the configuration option (1 the active configuration or the named one, 2 all) and an
    // optional configuration name; they refuse a value of another type than the parameter's.
    Result<bool> setDouble(double value, int configurationOption, const WStr& configuration = {});
    Result<bool> setText(const WStr& value, int configurationOption, const WStr& configuration = {});
    Result<bool> setVector(const Vec3& value, int configurationOption, const WStr& configuration = {});
    // Readers give the value of the active configuration: its own when it has one, else the all-configurations
    // value, else the definition's default.
    Result<double> getDouble() const;
    Result<WStr> getText() const;
    Result<Vec3> getVector() const;

private:
    Result<bool> write(ParameterType type, const char* operation, const RawValue& value, int configurationOption,
                       const WStr& configuration);
    Result<RawValue> read(ParameterType type, const char* operation) const;
    AttributeInstancePtr instance_;
    int index_;
};

} // namespace zrl::cadhost

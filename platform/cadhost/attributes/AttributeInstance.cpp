#include "platform/cadhost/attributes/AttributeInstance.h"

#include <bit>

#include "platform/cadhost/application/Application.h"
#include "platform/cadhost/document/Document.h"
#include "platform/cadhost/features/Feature.h"
#include "platform/cadhost/topology/Body.h"
#include "platform/text/Utf.h"

namespace zrl::cadhost {

namespace {

Application* applicationOf(const DocumentPtr& doc) {
    return doc ? &doc->application() : nullptr;
}

} // namespace

AttributeInstance::AttributeInstance(std::weak_ptr<Document> document, AttributeDefinitionPtr definition, WStr name,
                                     std::uint64_t ownerUid, bool hidden, bool allConfigurations, WStr configuration)
    : document_(std::move(document)), definition_(std::move(definition)), name_(std::move(name)), ownerUid_(ownerUid),
      hidden_(hidden), allConfigurations_(allConfigurations), configuration_(std::move(configuration)),
      slots_(definition_->parameters().size()) {}

WStr AttributeInstance::nameText() const {
    const FeaturePtr f = feature_.lock();
    return f ? f->name() : name_;
}

Result<AttributeDefinitionPtr> AttributeInstance::definition() const {
    Application* app = applicationOf(document());
    if (!app)
        return Result<AttributeDefinitionPtr>::failure(kFailed);
    const auto fault = app->enter("attr.definition", text::ToUtf8(name_));
    if (fault.failed())
        return Result<AttributeDefinitionPtr>::failure(fault.status);
    return Ok<AttributeDefinitionPtr>(fault.null() ? nullptr : definition_);
}

Result<WStr> AttributeInstance::name() const {
    Application* app = applicationOf(document());
    if (!app)
        return Result<WStr>::failure(kFailed);
    const WStr name = nameText();
    const auto fault = app->enter("attr.name", text::ToUtf8(name));
    if (fault.failed())
        return Result<WStr>::failure(fault.status);
    return Ok(fault.null() ? WStr() : name);
}

Result<AttributeParameterPtr> AttributeInstance::parameter(const WStr& name) {
    Application* app = applicationOf(document());
    if (!app)
        return Result<AttributeParameterPtr>::failure(kFailed);
    const auto fault = app->enter("attr.parameter", text::ToUtf8(name_) + "." + text::ToUtf8(name));
    if (fault.failed())
        return Result<AttributeParameterPtr>::failure(fault.status);
    const int index = definition_->parameterIndex(name);
    if (fault.null() || index < 0)
        return Ok<AttributeParameterPtr>(nullptr);
    return Ok(std::make_shared<AttributeParameter>(shared_from_this(), index));
}

Result<bool> AttributeInstance::entityState(int state) const {
    const DocumentPtr doc = document();
    Application* app = applicationOf(doc);
    if (!app)
        return Result<bool>::failure(kFailed);
    const auto fault = app->enter("attr.entityState", std::to_string(state));
    if (fault.failed())
        return Result<bool>::failure(fault.status);
    if (fault.null())
        return Ok(false);
    if (state != 0 || ownerUid_ == 0)
        return Ok(false);
    return Ok(doc->references().isRetired(ownerUid_) || !doc->references().find(ownerUid_));
}

Result<EntityPtr> AttributeInstance::owner() const {
    const DocumentPtr doc = document();
    Application* app = applicationOf(doc);
    if (!app)
        return Result<EntityPtr>::failure(kFailed);
    const auto fault = app->enter("attr.owner", text::ToUtf8(name_));
    if (fault.failed())
        return Result<EntityPtr>::failure(fault.status);
    if (fault.null() || ownerUid_ == 0)
        return Ok<EntityPtr>(nullptr);
    return Ok(doc->references().find(ownerUid_));
}

Result<BodyPtr> AttributeInstance::body() const {
    const Result<EntityPtr> o = owner();
    if (!o.ok())
        return Result<BodyPtr>::failure(o.status);
    if (!o.value)
        return Ok<BodyPtr>(nullptr);
    if (BodyPtr b = o.value->asBody())
        return Ok(b);
    if (auto topo = std::dynamic_pointer_cast<TopoEntity>(o.value))
        return Ok(topo->body());
    return Ok<BodyPtr>(nullptr);
}

Result<bool> AttributeInstance::deleteInstance(bool notify) {
    const DocumentPtr doc = document();
    Application* app = applicationOf(doc);
    if (!app)
        return Result<bool>::failure(kFailed);
    const auto fault = app->enter("attr.delete", text::ToUtf8(name_));
    if (fault.failed())
        return Result<bool>::failure(fault.status);
    if (fault.null())
        return Ok(false);
    doc->removeAttribute(shared_from_this(), notify);
    return Ok(true);
}

AttributeParameter::AttributeParameter(AttributeInstancePtr instance, int index)
    : instance_(std::move(instance)), index_(index) {}

const WStr& AttributeParameter::name() const {
    return instance_->definition_->parameters()[index_].name;
}
ParameterType AttributeParameter::type() const {
    return instance_->definition_->parameters()[index_].type;
}

Result<bool> AttributeParameter::write(ParameterType type, const char* operation, const RawValue& value,
                                       int configurationOption, const WStr& configuration) {
    const DocumentPtr doc = instance_->document();
    Application* app = applicationOf(doc);
    if (!app)
        return Result<bool>::failure(kFailed);
    const auto fault = app->enter(operation, text::ToUtf8(name()) + " " + std::to_string(configurationOption));
    if (fault.failed())
        return Result<bool>::failure(fault.status);
    if (fault.null())
        return Ok(false);
    if (type != this->type() ||
        (configurationOption != kThisConfiguration && configurationOption != kAllConfigurations))
        return Result<bool>::failure(kBadArgument);
    ParameterSlot& slot = instance_->slots_[index_];
    if (configurationOption == kAllConfigurations) {
        slot.all = value;
        slot.perConfiguration.clear();
    } else {
        const WStr config = configuration.empty() ? doc->configurations().active() : configuration;
        if (!doc->configurations().contains(config))
            return Result<bool>::failure(kNotFound);
        slot.perConfiguration[config] = value;
    }
    doc->markDirty();
    return Ok(true);
}

Result<RawValue> AttributeParameter::read(ParameterType type, const char* operation) const {
    const DocumentPtr doc = instance_->document();
    Application* app = applicationOf(doc);
    if (!app)
        return Result<RawValue>::failure(kFailed);
    const auto fault = app->enter(operation, text::ToUtf8(name()));
    if (fault.failed())
        return Result<RawValue>::failure(fault.status);
    if (type != this->type())
        return Result<RawValue>::failure(kBadArgument);
    const ParameterSlot& slot = instance_->slots_[index_];
    const auto own = slot.perConfiguration.find(doc->configurations().active());
    if (own != slot.perConfiguration.end())
        return Ok(own->second);
    if (slot.all)
        return Ok(*slot.all);
    RawValue value;
    if (type == ParameterType::Double)
        value.bits[0] = instance_->definition_->parameters()[index_].defaultBits;
    return Ok(value);
}

Result<bool> AttributeParameter::setDouble(double value, int configurationOption, const WStr& configuration) {
    RawValue raw;
    raw.bits[0] = std::bit_cast<std::uint64_t>(value);
    return write(ParameterType::Double, "param.setDouble", raw, configurationOption, configuration);
}

Result<bool> AttributeParameter::setText(const WStr& value, int configurationOption, const WStr& configuration) {
    RawValue raw;
    raw.text = value;
    return write(ParameterType::Text, "param.setText", raw, configurationOption, configuration);
}

Result<bool> AttributeParameter::setVector(const Vec3& value, int configurationOption, const WStr& configuration) {
    RawValue raw;
    for (int i = 0; i < 3; ++i)
        raw.bits[i] = std::bit_cast<std::uint64_t>(value[i]);
    return write(ParameterType::Vector, "param.setVector", raw, configurationOption, configuration);
}

Result<double> AttributeParameter::getDouble() const {
    const Result<RawValue> r = read(ParameterType::Double, "param.getDouble");
    if (!r.ok())
        return Result<double>::failure(r.status);
    return Ok(std::bit_cast<double>(r.value.bits[0]));
}

Result<WStr> AttributeParameter::getText() const {
    const Result<RawValue> r = read(ParameterType::Text, "param.getText");
    if (!r.ok())
        return Result<WStr>::failure(r.status);
    return Ok(r.value.text);
}

Result<Vec3> AttributeParameter::getVector() const {
    const Result<RawValue> r = read(ParameterType::Vector, "param.getVector");
    if (!r.ok())
        return Result<Vec3>::failure(r.status);
    return Ok(Vec3{std::bit_cast<double>(r.value.bits[0]), std::bit_cast<double>(r.value.bits[1]),
                   std::bit_cast<double>(r.value.bits[2])});
}

} // namespace zrl::cadhost

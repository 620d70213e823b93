// Attribute definitions and instances of the headless host: the define, add-parameter, register steps,
// instances on entities, bodies and documents with their features, raw values per configuration, owners that
// go away, and the host's refusals.
#include <gtest/gtest.h>

#include <bit>

#include "platform/cadhost/application/Application.h"
#include "platform/cadhost/attributes/AttributeInstance.h"
#include "platform/cadhost/document/PartDocument.h"
#include "platform/cadhost/features/Feature.h"
#include "platform/cadhost/testkit/TestParts.h"
#include "platform/cadhost/topology/Body.h"

namespace zrl::cadhost {
namespace {

AttributeDefinitionPtr define(Application& app, const WStr& name,
                              const std::vector<std::pair<WStr, ParameterType>>& params, double firstDefault = 0.0) {
    const Result<AttributeDefinitionPtr> def = app.defineAttribute(name);
    if (!def.ok() || !def.value)
        return nullptr;
    bool first = true;
    for (const auto& [p, type] : params) {
        if (!def.value->addParameter(p, type, first ? firstDefault : 0.0, 0).value)
            return nullptr;
        first = false;
    }
    return def.value->registerDefinition().value ? def.value : nullptr;
}

TEST(AttributeDefinitionTest, RegistrationAndRedefinition) {
    Application app;
    const auto def = define(app, u"Mark", {{u"a", ParameterType::Double}, {u"t", ParameterType::Text}});
    ASSERT_TRUE(def);
    EXPECT_EQ(app.attributeDefinitions().find(u"Mark"), def);
    // The same list again gives a handle of the same meaning; another list is refused.
    EXPECT_TRUE(define(app, u"Mark", {{u"a", ParameterType::Double}, {u"t", ParameterType::Text}}));
    EXPECT_FALSE(define(app, u"Mark", {{u"a", ParameterType::Double}}));
    // Adding to a registered definition, repeating a name, or the integer type: false.
    EXPECT_FALSE(def->addParameter(u"b", ParameterType::Double, 0, 0).value);
    const auto pending = app.defineAttribute(u"Other").value;
    ASSERT_TRUE(pending->addParameter(u"x", ParameterType::Double, 0, 0).value);
    EXPECT_FALSE(pending->addParameter(u"x", ParameterType::Double, 0, 0).value);
    EXPECT_FALSE(pending->addParameter(u"n", ParameterType::Integer, 0, 0).value);
    // The host's refusals at each step.
    app.faults().fail("attrdef.register");
    EXPECT_EQ(pending->registerDefinition().status, kFailed);
    app.faults().null("attrdef.register");
    EXPECT_FALSE(pending->registerDefinition().value);
    EXPECT_FALSE(pending->registered());
}

TEST(AttributeInstanceTest, InstancesAreFeaturesOnTheirOwners) {
    Application app;
    const auto def = define(app, u"Mark", {{u"a", ParameterType::Double}});
    const PartDocumentPtr part = testkit::PartFrom(app, zrl::testing::FlatPlate());
    const FacePtr face = part->bodies()[0]->faces()[0];
    const FeaturePtr sketch = part->insertSketchFeature(u"S", false).value;

    const auto onFace = def->createInstance(part, face, u"A1", 1, kThisConfiguration).value;
    const auto onDoc = def->createInstance(part, nullptr, u"A2", 0, kAllConfigurations).value;
    const auto onSketch = def->createInstance(part, sketch->sketch(), u"A3", 1, kAllConfigurations).value;
    ASSERT_TRUE(onFace && onDoc && onSketch);
    EXPECT_EQ(def->createInstance(part, face, u"A1", 1, kThisConfiguration).status, kFailed); // name in use
    EXPECT_EQ(def->createInstance(part, sketch, u"Front Plane", 1, 1).status, kFailed);       // a feature's name

    // Each instance is a feature "Attribute" named like it; one owned by a sketch hangs under its feature.
    EXPECT_EQ(onFace->feature()->typeName(), "Attribute");
    EXPECT_EQ(onFace->feature()->name(), u"A1");
    EXPECT_EQ(part->featureByName(u"A2").value->attribute(), onDoc);
    EXPECT_EQ(sketch->firstSubFeature()->attribute(), onSketch);
    EXPECT_FALSE(onFace->feature()->parent());

    EXPECT_EQ(face->findAttribute(def, 0).value, onFace);
    EXPECT_FALSE(face->findAttribute(def, 1).value);
    EXPECT_EQ(onFace->owner().value, face);
    EXPECT_EQ(onFace->body().value, part->bodies()[0]);
    EXPECT_FALSE(onDoc->owner().value);
    EXPECT_FALSE(onFace->entityState(0).value);

    // An instance made for one configuration is not seen from another.
    ASSERT_TRUE(part->addConfiguration(u"Other").value);
    ASSERT_TRUE(part->showConfiguration(u"Other").value);
    EXPECT_FALSE(face->findAttribute(def, 0).value);
    ASSERT_TRUE(part->showConfiguration(u"Default").value);

    // The owner goes: the instance stays and answers "invalid".
    ASSERT_TRUE(part->deleteBody(part->bodies()[0]).value);
    EXPECT_TRUE(onFace->entityState(0).value);
    EXPECT_FALSE(onFace->owner().value);
    EXPECT_TRUE(part->findFeatureNamed(u"A1"));

    // Deleting an instance removes its feature.
    ASSERT_TRUE(onDoc->deleteInstance(false).value);
    EXPECT_FALSE(part->findFeatureNamed(u"A2"));
}

TEST(AttributeInstanceTest, ValuesAreRawAndPerConfiguration) {
    Application app;
    constexpr std::uint64_t kPattern = 0xFFFFFFFF00000000ULL; // a NaN pattern
    const auto def = define(app, u"Data",
                            {{u"d", ParameterType::Double}, {u"t", ParameterType::Text}, {u"v", ParameterType::Vector}},
                            std::bit_cast<double>(kPattern));
    const PartDocumentPtr part = app.newPart();
    ASSERT_TRUE(part->addConfiguration(u"Flat").value);
    const auto a = def->createInstance(part, nullptr, u"D1", 1, kAllConfigurations).value;
    ASSERT_TRUE(a);
    const auto d = a->parameter(u"d").value;
    const auto t = a->parameter(u"t").value;
    const auto v = a->parameter(u"v").value;
    ASSERT_TRUE(d && t && v);
    EXPECT_FALSE(a->parameter(u"missing").value);

    // The default is handed back bit for bit.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(d->getDouble().value), kPattern);
    // No conversion between types.
    EXPECT_EQ(d->setText(u"x", kAllConfigurations).status, kBadArgument);
    EXPECT_EQ(t->getDouble().status, kBadArgument);

    const std::uint64_t subnormal = 0x00000000FFFFFFFFULL;
    ASSERT_TRUE(d->setDouble(std::bit_cast<double>(subnormal), kAllConfigurations).value);
    ASSERT_TRUE(t->setText(u"all", kAllConfigurations).value);
    ASSERT_TRUE(v->setVector({1, 2, 3}, kAllConfigurations).value);
    ASSERT_TRUE(t->setText(u"flat only", kThisConfiguration, u"Flat").value);
    EXPECT_EQ(t->getText().value, u"all");
    ASSERT_TRUE(part->showConfiguration(u"Flat").value);
    EXPECT_EQ(t->getText().value, u"flat only");
    EXPECT_EQ(std::bit_cast<std::uint64_t>(d->getDouble().value), subnormal);
    EXPECT_EQ(v->getVector().value, (Vec3{1, 2, 3}));
    // Writing for all configurations replaces the configuration's own value.
    ASSERT_TRUE(t->setText(u"again", kAllConfigurations).value);
    EXPECT_EQ(t->getText().value, u"again");
    EXPECT_EQ(t->setText(u"x", kThisConfiguration, u"Nowhere").status, kNotFound);
}

} // namespace
} // namespace zrl::cadhost

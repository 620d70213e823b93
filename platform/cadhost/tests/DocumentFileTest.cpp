// The document file: every fixture's part with ids, attributes, streams, names and appearance survives saving
// and reloading; bad files (truncated, damaged, foreign, left by a killed writer) are refused without a crash
// and change nothing.
#include <gtest/gtest.h>

#include <bit>
#include <fstream>

#include "platform/cadhost/application/Application.h"
#include "platform/cadhost/attributes/AttributeInstance.h"
#include "platform/cadhost/document/PartDocument.h"
#include "platform/cadhost/features/Feature.h"
#include "platform/cadhost/persistence/DocumentFile.h"
#include "platform/cadhost/testkit/RoundTrip.h"
#include "platform/cadhost/testkit/TestParts.h"
#include "platform/cadhost/topology/Body.h"
#include "platform/text/Utf.h"
#include <unistd.h>

namespace zrl::cadhost {
namespace {

class DocumentFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("cadhost-file-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Fills a part with what a system run leaves in it: attributes on a face, an edge, a body, a sketch and
    // the document, per-configuration values with bit patterns, a stream, names, appearance, properties.
    void populate(Application& app, const PartDocumentPtr& part) {
        auto def = app.attributeDefinitions().find(u"Probe");
        if (!def) {
            def = app.defineAttribute(u"Probe").value;
            ASSERT_TRUE(def->addParameter(u"bits", ParameterType::Double, 0, 0).value);
            ASSERT_TRUE(def->addParameter(u"text", ParameterType::Text, 0, 0).value);
            ASSERT_TRUE(def->addParameter(u"vec", ParameterType::Vector, 0, 0).value);
            ASSERT_TRUE(def->registerDefinition().value);
        }
        ASSERT_TRUE(part->addConfiguration(u"Second").value);
        const BodyPtr body = part->bodies().front();
        const FeaturePtr sketch = part->insertSketchFeature(u"Sketch1", false).value;
        ASSERT_TRUE(sketch->sketch()->createSegment(0).value);
        ASSERT_TRUE(sketch->sketch()->createPoint().value);
        const SketchSegmentPtr arc = sketch->sketch()->createSegment(1).value;
        ASSERT_TRUE(arc);
        ASSERT_TRUE(sketch->sketch()->deleteItem(arc).value);
        const EntityPtr owners[] = {body->faces().front(), body->edges().back(), body, sketch->sketch(), nullptr};
        int n = 0;
        for (const EntityPtr& owner : owners) {
            const auto a = def->createInstance(part, owner, u"Probe_" + std::u16string(1, u'0' + n), 1,
                                               n % 2 ? kThisConfiguration : kAllConfigurations)
                               .value;
            ASSERT_TRUE(a);
            ASSERT_TRUE(a->parameter(u"bits")
                            .value->setDouble(std::bit_cast<double>(0xFFFFFFFF00000000ULL + n), kAllConfigurations)
                            .value);
            ASSERT_TRUE(
                a->parameter(u"bits")
                    .value->setDouble(std::bit_cast<double>(0x7FF0000000000001ULL), kThisConfiguration, u"Second")
                    .value);
            ASSERT_TRUE(a->parameter(u"text")
                            .value->setText(u"\u90e8\u54c1 " + std::u16string(1, u'a' + n), kThisConfiguration)
                            .value);
            ASSERT_TRUE(a->parameter(u"vec").value->setVector({0.1 * n, -0.0, 1e-300}, kAllConfigurations).value);
            ++n;
        }
        ASSERT_TRUE(part->writeStream(u"Zorlent_BendInfo", {3, 0, 255, 1}).value);
        ASSERT_TRUE(part->writeStream(u"Empty", {}).value);
        ASSERT_TRUE(part->setEntityName(body->faces()[1], u"Front;1").value);
        ASSERT_TRUE(part->setAppearance(body->faces()[2], {0.8, 0.8, 0.8, 1, 1, 0.5, 0.3, 0, 0}).value);
        ASSERT_TRUE(part->setAppearance(nullptr, {1, 0, 0, 1, 1, 0.5, 0.3, 0, 0}).value);
        ASSERT_TRUE(part->customProperties().add(u"", u"Material", 30, u"SPCC"));
        ASSERT_TRUE(part->customProperties().add(u"Second", u"Weight", 3, u"1.5"));
        ASSERT_TRUE(part->setBlockingState(2).value);
        // A deleted feature's id must keep failing after the reload.
        const FeaturePtr doomed = part->insertSketchFeature(u"Gone", false).value;
        ASSERT_TRUE(doomed->select(false, 0).value);
        ASSERT_TRUE(part->deleteSelection(3).value);
    }

    std::filesystem::path dir_;
};

TEST_F(DocumentFileTest, EveryFixtureRoundTrips) {
    Application app;
    for (const auto& fixture : zrl::testing::AllFixtures()) {
        SCOPED_TRACE(fixture.name());
        const PartDocumentPtr part = testkit::PartFrom(app, fixture);
        ASSERT_TRUE(part);
        populate(app, part);
        if (HasFatalFailure())
            return;
        const testkit::DocumentSnapshot before = testkit::Snapshot(*part);
        const DocumentPtr back = testkit::SaveReload(app, part, dir_ / (fixture.name() + ".part"));
        ASSERT_TRUE(back);
        EXPECT_EQ(testkit::Differences(before, testkit::Snapshot(*back)), "");
        EXPECT_EQ(back->title(), text::FromUtf8(fixture.name()));
        EXPECT_EQ(back->blockingState(), 2);
        // Ids handed out before the save resolve to live objects of the reloaded document.
        const PartDocumentPtr reread = back->asPart();
        ASSERT_TRUE(reread);
        ASSERT_EQ(reread->bodies().size(), 1u);
        EXPECT_EQ(reread->bodies()[0]->faces().size(), part->bodies()[0]->faces().size());
        const FacePtr face = reread->bodies()[0]->faces().front();
        const auto def = app.attributeDefinitions().find(u"Probe");
        const auto a = face->findAttribute(def, 0).value;
        ASSERT_TRUE(a);
        EXPECT_EQ(a->definitionObject(), def);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a->parameter(u"bits").value->getDouble().value), 0xFFFFFFFF00000000ULL);
        const auto stream = back->readStream(u"Zorlent_BendInfo").value;
        EXPECT_TRUE(stream.found);
        EXPECT_EQ(stream.bytes, (std::vector<std::uint8_t>{3, 0, 255, 1}));
        EXPECT_FALSE(back->findFeatureNamed(u"Gone"));
        // Sketch items keep their id pairs, and numbering goes on after the last one handed out.
        const SketchPtr sketch = back->findFeatureNamed(u"Sketch1")->sketch();
        ASSERT_EQ(sketch->segmentList().size(), 1u);
        EXPECT_EQ(sketch->segmentList()[0]->segmentId().value, (IdPair{sketch->ordinal(), 1}));
        EXPECT_EQ(sketch->pointList()[0]->pointId().value, (IdPair{sketch->ordinal(), 2}));
        EXPECT_EQ(sketch->createSegment(0).value->idPair(), (IdPair{sketch->ordinal(), 4}));
        ASSERT_TRUE(app.closeDocument(back).value);
    }
}

TEST_F(DocumentFileTest, AStreamNobodyRewritesKeepsItsBytesThroughLaterSaves) {
    Application app;
    const PartDocumentPtr part = testkit::PartFrom(app, zrl::testing::FlatPlate());
    ASSERT_TRUE(part->writeStream(u"Kept", {9, 8, 7}).value);
    DocumentPtr doc = testkit::SaveReload(app, part, dir_ / "a.part");
    ASSERT_TRUE(doc);
    ASSERT_TRUE(doc->writeStream(u"Other", {1}).value);
    doc = testkit::SaveReload(app, doc, dir_ / "a.part");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->readStream(u"Kept").value.bytes, (std::vector<std::uint8_t>{9, 8, 7}));
    const auto missing = doc->readStream(u"Never");
    EXPECT_TRUE(missing.ok());
    EXPECT_FALSE(missing.value.found);
    // Names out of range are refused with a status, nothing written.
    EXPECT_EQ(doc->writeStream(WStr(kMaxStreamName + 1, u's'), {1}).status, kBadArgument);
    EXPECT_EQ(doc->writeStream(u"", {1}).status, kBadArgument);
    EXPECT_EQ(doc->readStream(WStr(kMaxStreamName + 1, u's')).status, kBadArgument);
    EXPECT_EQ(doc->streams().all().size(), 2u);
}

TEST_F(DocumentFileTest, BadFilesAreRefusedAndChangeNothing) {
    Application app;
    const PartDocumentPtr part = testkit::PartFrom(app, zrl::testing::LBracket());
    populate(app, part);
    const std::filesystem::path good = dir_ / "good.part";
    ASSERT_TRUE(part->saveAs(good).value);
    std::ifstream in(good, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 100u);

    const auto write = [&](const std::string& name, const std::string& content) {
        const std::filesystem::path file = dir_ / name;
        std::ofstream(file, std::ios::binary) << content;
        return file;
    };
    std::string flipped = bytes;
    flipped[bytes.size() / 2] = static_cast<char>(flipped[bytes.size() / 2] ^ 0x40);
    std::string badVersion = bytes;
    badVersion[6] = 9;
    struct Case {
        const char* what;
        std::filesystem::path file;
    };
    std::vector<Case> cases = {
        {"missing", dir_ / "missing.part"},
        {"empty", write("empty.part", "")},
        {"foreign", write("foreign.part", "ISO-10303-21;\nHEADER;\n")},
        {"header only", write("header.part", bytes.substr(0, 17))},
        {"one byte flipped", write("flipped.part", flipped)},
        {"other format version", write("version.part", badVersion)},
        {"trailing bytes", write("trailing.part", bytes + "x")},
    };
    // Cut, and a byte damaged, at many places: inside chunks (the shapes' bytes too) and at chunk borders.
    for (std::size_t at = 1; at < bytes.size(); at += bytes.size() / 23) {
        cases.push_back({"truncated", write("cut" + std::to_string(at) + ".part", bytes.substr(0, at))});
        std::string damaged = bytes;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x01);
        cases.push_back({"damaged", write("damaged" + std::to_string(at) + ".part", damaged)});
    }
    const std::size_t open = app.documents().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.file.filename().string());
        const Result<DocumentPtr> r = app.openDocument(c.file);
        EXPECT_EQ(r.status, kUnreadable);
        EXPECT_FALSE(r.value);
        EXPECT_EQ(app.documents().size(), open);
    }
    EXPECT_TRUE(app.openDocument(good).ok());
}

TEST_F(DocumentFileTest, UnknownDefinitionsAreRefusedOrKeptByName) {
    const std::filesystem::path file = dir_ / "defs.part";
    {
        Application app;
        const PartDocumentPtr part = testkit::PartFrom(app, zrl::testing::FlatPlate());
        // A definition that was never registered makes no instance and changes nothing.
        const auto pending = app.defineAttribute(u"Pending").value;
        ASSERT_TRUE(pending->addParameter(u"x", ParameterType::Double, 0, 0).value);
        const auto before = part->topLevelFeatures().size();
        EXPECT_EQ(pending->createInstance(part, nullptr, u"P", 1, kAllConfigurations).status, kBadArgument);
        EXPECT_EQ(part->topLevelFeatures().size(), before);
        EXPECT_TRUE(part->attributes().empty());
        ASSERT_TRUE(pending->registerDefinition().value);
        const auto a = pending->createInstance(part, part->bodies()[0]->faces()[0], u"P", 1, kAllConfigurations).value;
        ASSERT_TRUE(a);
        ASSERT_TRUE(a->parameter(u"x")
                        .value->setDouble(std::bit_cast<double>(0xFFF0000000000001ULL), kAllConfigurations)
                        .value);
        ASSERT_TRUE(part->saveAs(file).value);
    }
    // Another session that does not know the definition still reads the document and its raw values.
    Application app;
    const Result<DocumentPtr> back = app.openDocument(file);
    ASSERT_TRUE(back.ok());
    ASSERT_EQ(back.value->attributes().size(), 1u);
    const auto a = back.value->attributes()[0];
    EXPECT_FALSE(a->definitionObject()->registered());
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a->parameter(u"x").value->getDouble().value), 0xFFF0000000000001ULL);
    // A definition of that name with other parameters is another definition: it finds nothing. With the same
    // parameters it finds the stored instance.
    const FacePtr face = back.value->asPart()->bodies()[0]->faces()[0];
    const auto other = AttributeDefinition::Detached(u"Pending", {{u"y", ParameterType::Text, 0, 0}});
    EXPECT_FALSE(face->findAttribute(other, 0).value);
    const auto same = app.defineAttribute(u"Pending").value;
    ASSERT_TRUE(same->addParameter(u"x", ParameterType::Double, 0, 0).value);
    ASSERT_TRUE(same->registerDefinition().value);
    EXPECT_EQ(face->findAttribute(same, 0).value, a);
}

TEST_F(DocumentFileTest, AWriterKilledHalfWayLeavesTheOldFileValid) {
    Application app;
    const PartDocumentPtr part = testkit::PartFrom(app, zrl::testing::FlatPlate());
    const std::filesystem::path file = dir_ / "plate.part";
    ASSERT_TRUE(part->saveAs(file).value);
    // What a killed writer leaves: a partial file beside the target, never the target itself.
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(dir_ / "plate.part.writing-12345", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    ASSERT_TRUE(part->writeStream(u"New", {1}).value);
    ASSERT_TRUE(part->saveAs(file).value);
    const Result<DocumentPtr> back = app.openDocument(file);
    ASSERT_TRUE(back.ok());
    EXPECT_TRUE(back.value->readStream(u"New").value.found);
    // A save that cannot write leaves the document's path and title as they were.
    const Result<bool> failed = part->saveAs(dir_ / "no-such-folder" / "x.part");
    EXPECT_EQ(failed.status, kWriteFailed);
    EXPECT_EQ(part->pathName(), file);
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
        EXPECT_EQ(entry.path().string().find(".writing-" + std::to_string(::getpid())), std::string::npos);
}

} // namespace
} // namespace zrl::cadhost

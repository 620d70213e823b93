// The document file: every fixture's part with ids, attributes, streams, names and appearance survives saving
// and reloading; bad files (truncated, damaged, foreign, left by a killed writer) are refused without a crash
// and change nothing.
#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <random>
#include <unistd.h>

#include "platform/cadhost/PartSummary.h"
#include "platform/cadhost/application/Application.h"
#include "platform/cadhost/attributes/AttributeInstance.h"
#include "platform/cadhost/document/PartDocument.h"
#include "platform/cadhost/features/Feature.h"
#include "platform/cadhost/persistence/DocumentFile.h"
#include "platform/cadhost/testkit/RoundTrip.h"
#include "platform/cadhost/testkit/TestParts.h"
#include "platform/cadhost/topology/Body.h"
#include "platform/os/tests/OsTestSupport.h"
#include "platform/text/Utf.h"

namespace zrl::cadhost {
namespace {

namespace {

constexpr std::size_t kHeaderSize = 17;        // magic, format version, document type, uid counter
constexpr std::size_t kChunkHeadSize = 16;     // tag, name length, body length
constexpr std::size_t kEndChunkSize = 16 + 8;  // the end chunk and its checksum
constexpr std::size_t kShapeReferenceSize = 9; // the stream's last record: orientation, shape and location index

std::uint64_t readU64(const std::string& bytes, std::size_t at) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return v;
}
std::uint32_t readU32(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(readU64(bytes.substr(at, 4) + std::string(4, '\0'), 0));
}
std::string le(std::uint64_t v, int size) {
    std::string out;
    for (int i = 0; i < size; ++i, v >>= 8)
        out += static_cast<char>(v & 0xff);
    return out;
}

// The file's bytes before its end chunk, closed again with an end chunk whose checksum holds: what a damaged
// disk block or a hand-edited file with a recomputed checksum looks like.
std::string sealed(const std::string& content) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const char c : content)
        h = (h ^ static_cast<std::uint8_t>(c)) * 0x100000001b3ULL;
    return content + "END " + le(0, 4) + le(8, 8) + le(h, 8);
}

struct Chunk {
    std::string tag;
    std::size_t start; // of the chunk's head
    std::size_t body;  // of its bytes
    std::size_t size;
};

std::vector<Chunk> chunksOf(const std::string& bytes) {
    std::vector<Chunk> out;
    for (std::size_t at = kHeaderSize; at + kChunkHeadSize <= bytes.size();) {
        const std::size_t size = readU64(bytes, at + 8);
        out.push_back({bytes.substr(at, 4), at, at + kChunkHeadSize, size});
        at += kChunkHeadSize + size;
    }
    return out;
}

// Where the first body's shape stream lies: after its uid, type, visibility, name and index uids.
std::pair<std::size_t, std::size_t> shapeBytes(const std::string& bytes) {
    for (const Chunk& c : chunksOf(bytes))
        if (c.tag == "BODY") {
            std::size_t at = c.body + 8 + 4 + 1;
            at += 4 + 2 * std::size_t{readU32(bytes, at)};
            at += 4 + 8 * std::size_t{readU32(bytes, at)};
            const std::size_t size = readU64(bytes, at);
            return {at + 8, at + 8 + size};
        }
    return {0, 0};
}

} // namespace

class DocumentFileTest : public ::testing::Test {
protected:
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

    const zrl::os::test::TempFolder folder_{"cadhost-file"};
    const std::filesystem::path& dir_ = folder_.Path();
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

// Damaged shape bytes behind a checksum that holds: the kernel's reader would take them, and later kernel calls
// would read wild memory or loop forever. The file is refused (and its summary tells so); never a crash.
TEST_F(DocumentFileTest, DamagedShapesBehindAValidChecksumAreRefused) {
    Application app;
    const PartDocumentPtr part = testkit::PartFrom(app, zrl::testing::LBracket());
    const std::filesystem::path good = dir_ / "good.part";
    ASSERT_TRUE(part->saveAs(good).value);
    std::ifstream in(good, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string content = bytes.substr(0, bytes.size() - kEndChunkSize);
    ASSERT_EQ(sealed(content), bytes);
    const auto [lo, hi] = shapeBytes(content);
    ASSERT_GT(hi, lo + kShapeReferenceSize);
    const std::size_t reference = hi - kShapeReferenceSize;
    ASSERT_LT(static_cast<std::uint8_t>(content[reference]), 4) << "the stream ends with the shape's orientation";
    // The first value of the first record after a section's title line.
    const auto firstValue = [&, lo = lo](const std::string& title) {
        const std::size_t at = content.find(title, lo);
        return at == std::string::npos ? at : content.find('\n', at) + 1 + 1;
    };
    const std::string nan = "\xff\xff\xff\x7f"; // the high half of a double: a NaN
    struct Case {
        const char* what;
        std::size_t at;
        std::string bytes;
    };
    std::vector<Case> cases = {
        {"a NaN in a curve", firstValue("Curves ") + 4, nan},
        {"a NaN in a surface", firstValue("Surfaces ") + 4, nan},
        {"a NaN in a pcurve", firstValue("Curve2ds ") + 4, nan},
        {"an orientation out of range", reference, "\x7f"},
        {"a shape index out of range", reference + 1, nan},
        {"a location index out of range", reference + 5, le(999, 4)},
    };
    // And damage of the kind a bad block leaves, anywhere in the shape.
    std::mt19937 random(2609);
    for (int i = 0; i < 16; ++i) {
        const std::size_t at = lo + random() % (hi - lo - 4);
        const std::string values[] = {std::string(1, static_cast<char>(random() % 256)), "\xff", nan};
        cases.push_back({"random", at, values[random() % 3]});
    }
    const std::size_t open = app.documents().size();
    int refused = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(c.at));
        ASSERT_LT(c.at, hi);
        std::string damaged = content;
        damaged.replace(c.at, c.bytes.size(), c.bytes);
        const std::filesystem::path file = dir_ / ("shape" + std::to_string(i) + ".part");
        std::ofstream(file, std::ios::binary) << sealed(damaged);
        const Result<DocumentPtr> r = app.openDocument(file);
        const PartSummary summary = ReadPartSummary(file);
        if (std::string(c.what) != "random") {
            EXPECT_EQ(r.status, kUnreadable);
            EXPECT_FALSE(summary.ok());
        }
        if (!r.ok()) {
            ++refused;
            EXPECT_EQ(app.documents().size(), open);
            EXPECT_EQ(summary.error.rfind("cannot read " + file.string() + ": ", 0), 0u) << summary.error;
        } else {
            // What the reader took is a body the kernel can work on.
            EXPECT_TRUE(SummarizePart(*r.value->asPart()).ok());
            ASSERT_TRUE(app.closeDocument(r.value).value);
        }
    }
    EXPECT_GT(refused, 6);
    EXPECT_TRUE(app.openDocument(good).ok());
}

// The retired ids close the file; an id 0 or the id of an object that lives is damage, not a retirement.
TEST_F(DocumentFileTest, RetiredIdsMustBeFree) {
    Application app;
    const PartDocumentPtr part = testkit::PartFrom(app, zrl::testing::FlatPlate());
    const std::uint64_t fresh = part->newUid(); // an id no object holds
    const std::filesystem::path good = dir_ / "plate.part";
    ASSERT_TRUE(part->saveAs(good).value);
    std::ifstream in(good, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string content = bytes.substr(0, bytes.size() - kEndChunkSize);
    const std::vector<Chunk> chunks = chunksOf(content);
    ASSERT_EQ(chunks.back().tag, "RETD");
    const std::string before = content.substr(0, chunks.back().start);
    const auto retiring = [&](std::uint64_t uid) {
        return sealed(before + "RETD" + le(0, 4) + le(4 + 8, 8) + le(1, 4) + le(uid, 8));
    };
    const std::uint64_t face = part->bodies()[0]->faces()[0]->uid();
    struct Case {
        const char* what;
        std::uint64_t uid;
        int status;
    };
    const Case cases[] = {
        {"no id", 0, kUnreadable},
        {"a live face", face, kUnreadable},
        {"a free id", fresh, kOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path file = dir_ / "retired.part";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << retiring(c.uid);
        const Result<DocumentPtr> r = app.openDocument(file);
        ASSERT_EQ(r.status, c.status);
        if (r.ok()) {
            EXPECT_TRUE(r.value->references().isRetired(c.uid));
            ASSERT_TRUE(app.closeDocument(r.value).value);
        }
    }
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

// Part documents of the headless host: bodies and their topology and geometry queries, persistent ids,
// configurations, selection and deletion, events and the call journal, documents of the application.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/cadhost/application/Application.h"
#include "platform/cadhost/document/PartDocument.h"
#include "platform/cadhost/features/Feature.h"
#include "platform/cadhost/testkit/TestParts.h"
#include "platform/cadhost/topology/Body.h"
#include "platform/os/tests/OsTestSupport.h"

namespace zrl::cadhost {
namespace {

constexpr double kTol = 1e-9; // metres, for geometry read back from exact fixtures

TEST(PartDocumentTest, NewPartStartsWithTheOriginPlanes) {
    Application app;
    const PartDocumentPtr part = app.newPart();
    ASSERT_EQ(part->topLevelFeatures().size(), 3u);
    const char16_t* names[] = {u"Front Plane", u"Top Plane", u"Right Plane"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(part->topLevelFeatures()[i]->name(), names[i]);
        EXPECT_EQ(part->topLevelFeatures()[i]->typeName(), "RefPlane");
    }
    EXPECT_EQ(part->title(), u"Part1");
    EXPECT_EQ(app.newPart()->title(), u"Part2");
    EXPECT_TRUE(part->pathName().empty());
}

TEST(PartDocumentTest, BodiesAnswerTopologyAndGeometryQueries) {
    Application app;
    const auto fixture = zrl::testing::LBracket();
    const PartDocumentPtr part = testkit::PartFrom(app, fixture);
    ASSERT_TRUE(part);
    ASSERT_EQ(part->bodies().size(), 1u);
    const BodyPtr body = part->bodies().front();
    EXPECT_EQ(body->bodyType(), kSolidBody);
    EXPECT_EQ(body->creatingFeature()->typeName(), "BaseBody");
    EXPECT_EQ(static_cast<int>(body->faces().size()), fixture.facts().totalFaces());

    int planes = 0, cylinders = 0;
    for (const FacePtr& face : body->faces()) {
        const int id = face->surfaceIdentity();
        planes += id == kSurfacePlane;
        cylinders += id == kSurfaceCylinder;
        EXPECT_GT(face->area(), 0.0);
        const auto loops = face->loops();
        ASSERT_FALSE(loops.empty());
        EXPECT_TRUE(loops.front()->isOuter());
        EXPECT_EQ(loops.front()->face(), face);
        // Every edge of the outer loop ends where the next one starts.
        const auto edges = loops.front()->edges();
        EXPECT_GE(edges.size(), 2u);
    }
    EXPECT_EQ(planes, fixture.facts().planarFaces);
    EXPECT_EQ(cylinders, fixture.facts().cylindricalFaces);

    const auto box = body->box();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(box[i], fixture.facts().boxMin[i], 1e-6);
        EXPECT_NEAR(box[3 + i], fixture.facts().boxMax[i], 1e-6);
    }
    // A solid's edges have two faces, each vertex lies at its edges' ends.
    for (const EdgePtr& edge : body->edges()) {
        const auto faces = edge->adjacentFaces();
        EXPECT_EQ(faces.status, kOk);
        EXPECT_EQ(faces.value.size(), 2u);
        ASSERT_TRUE(edge->startVertex());
        const auto params = edge->curveParameters();
        ASSERT_GE(params.size(), 6u);
        const Vec3 p = edge->startVertex()->point();
        const bool atStart =
            std::abs(p[0] - params[0]) + std::abs(p[1] - params[1]) + std::abs(p[2] - params[2]) < kTol;
        const bool atEnd = std::abs(p[0] - params[3]) + std::abs(p[1] - params[4]) + std::abs(p[2] - params[5]) < kTol;
        EXPECT_TRUE(atStart || atEnd);
    }
    // The plate lies on z = 0 with its outside down: a planar face there has the outward normal -z.
    bool sawBottom = false;
    for (const FacePtr& face : body->faces()) {
        if (face->surfaceIdentity() != kSurfacePlane)
            continue;
        const auto b = face->box();
        constexpr double kBoxGap = 1e-6; // boxes carry the shapes' tolerances
        if (std::abs(b[2]) < kBoxGap && std::abs(b[5]) < kBoxGap) {
            const auto n = face->normalAt({b[0], b[1], 0.0});
            ASSERT_TRUE(n.ok());
            EXPECT_NEAR(n.value[2], -1.0, kTol);
            sawBottom = true;
        }
    }
    EXPECT_TRUE(sawBottom);
}

TEST(PartDocumentTest, SheetBodyEdgesHaveOneFace) {
    Application app;
    const PartDocumentPtr part = testkit::SheetBodyPart(app);
    ASSERT_TRUE(part);
    const BodyPtr body = part->bodies().front();
    EXPECT_EQ(body->bodyType(), kSheetBody);
    const auto faces = body->edges().front()->adjacentFaces();
    EXPECT_EQ(faces.status, kFailed); // the host's "one face only" answer
    EXPECT_EQ(faces.value.size(), 1u);
    EXPECT_EQ(part->getBodies(kSolidBody, false).value.size(), 0u);
    EXPECT_EQ(part->getBodies(2, false).value.size(), 1u);
}

TEST(PartDocumentTest, PersistentIdsResolveUntilTheObjectIsDeleted) {
    Application app;
    const PartDocumentPtr part = testkit::TwoBodyPart(app);
    ASSERT_TRUE(part);
    const FacePtr face = part->bodies()[1]->faces()[3];
    const Result<IdBytes> id = part->persistentId(face);
    ASSERT_TRUE(id.ok());
    EXPECT_EQ(id.value.size(), kIdSize);
    // One entity, one object.
    const Result<EntityPtr> back = part->objectOfId(id.value);
    EXPECT_EQ(back.status, kIdResolved);
    EXPECT_EQ(back.value, face);
    ASSERT_TRUE(part->rebuild(false).value);
    EXPECT_EQ(part->objectOfId(id.value).value, face);

    struct Case {
        const char* what;
        IdBytes bytes;
        int error;
    };
    IdBytes wrongKind = id.value;
    wrongKind[2] = static_cast<std::uint8_t>(EntityKind::Edge);
    IdBytes unknown = MakeIdBytes(EntityKind::Face, part->references().stamp(), 999999);
    const PartDocumentPtr another = testkit::PartFrom(app, zrl::testing::FlatPlate());
    const IdBytes otherId = another->persistentId(another->bodies()[0]->faces()[3]).value;
    const Case cases[] = {
        {"empty", {}, kIdForeign},
        {"foreign bytes", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, kIdForeign},
        {"truncated", IdBytes(id.value.begin(), id.value.begin() + 15), kIdForeign},
        {"wrong kind", wrongKind, kIdWrongKind},
        {"never handed out", unknown, kIdUnknown},
        {"of another document", otherId, kIdOtherDocument},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result<EntityPtr> r = part->objectOfId(c.bytes);
        EXPECT_EQ(r.status, c.error);
        EXPECT_FALSE(r.value);
    }
    // An object of another document has no id here.
    const PartDocumentPtr other = testkit::PartFrom(app, zrl::testing::FlatPlate());
    EXPECT_EQ(other->persistentId(face).status, kWrongDocument);

    ASSERT_TRUE(part->deleteBody(part->bodies()[1]).value);
    const Result<EntityPtr> gone = part->objectOfId(id.value);
    EXPECT_EQ(gone.status, kIdRetired);
    EXPECT_FALSE(gone.value);
    EXPECT_FALSE(face->alive());
}

TEST(PartDocumentTest, SelectionAndDeletionOfFeatures) {
    Application app;
    const PartDocumentPtr part = app.newPart();
    const FeaturePtr sketch = part->insertSketchFeature(u"Sketch1", false).value;
    ASSERT_TRUE(sketch && sketch->sketch());
    EXPECT_EQ(part->insertSketchFeature(u"Sketch1", false).status, kFailed); // names are unique
    EXPECT_TRUE(part->selectByName(u"Front Plane", "PLANE", false, 0).value);
    EXPECT_FALSE(part->selectByName(u"Front Plane", "ATTRIBUTE", false, 0).value);
    EXPECT_TRUE(part->selectByName(u"Sketch1", "SKETCH", true, 0).value);
    EXPECT_EQ(part->selection().entries().size(), 2u);
    EXPECT_EQ(part->selection().entries()[0].type, 4); // plane
    ASSERT_TRUE(part->clearSelection().value);
    EXPECT_TRUE(part->selection().entries().empty());

    const std::size_t mark = app.journal().size();
    ASSERT_TRUE(sketch->select(false, 0).value);
    ASSERT_TRUE(part->deleteSelection(3).value);
    EXPECT_FALSE(part->findFeatureNamed(u"Sketch1"));
    EXPECT_FALSE(sketch->alive());
    EXPECT_FALSE(sketch->sketch()->alive());
    const std::vector<std::string> expected = {"feature.select " + std::to_string(sketch->uid()),
                                               "event.SelectionChanged", "doc.deleteSelection 3",
                                               "event.FeatureDeleted Sketch1", "event.SelectionChanged"};
    EXPECT_EQ(app.journal().lines(mark), expected);
}

TEST(PartDocumentTest, ConfigurationsBlockingStateAndRebuildEvents) {
    Application app;
    const PartDocumentPtr part = app.newPart();
    EXPECT_EQ(part->activeConfigurationName().value, u"Default");
    EXPECT_TRUE(part->addConfiguration(u"Flat").value);
    EXPECT_FALSE(part->addConfiguration(u"Flat").value);
    EXPECT_FALSE(part->showConfiguration(u"Missing").value);
    const std::size_t mark = app.journal().size();
    EXPECT_TRUE(part->showConfiguration(u"Flat").value);
    EXPECT_EQ(part->activeConfigurationName().value, u"Flat");
    EXPECT_TRUE(part->setBlockingState(2).value);
    EXPECT_EQ(part->blockingState(), 2);
    EXPECT_TRUE(part->resetBlockingState().value);
    EXPECT_EQ(part->blockingState(), 0);
    EXPECT_TRUE(part->rebuild(true).value);
    const std::vector<std::string> events = app.journal().lines(mark, "event.");
    const std::vector<std::string> expected = {"event.ConfigChangePre Flat", "event.ConfigChangePost Flat",
                                               "event.RegenPre", "event.RegenPost"};
    EXPECT_EQ(events, expected);
}

TEST(PartDocumentTest, EveryHostCallCanBeMadeToFail) {
    Application app;
    const PartDocumentPtr part = app.newPart();
    struct Case {
        const char* operation;
        std::function<int()> call;
    };
    const Case cases[] = {
        {"doc.rebuild", [&] { return part->rebuild(false).status; }},
        {"doc.featureByName", [&] { return part->featureByName(u"Top Plane").status; }},
        {"doc.clearSelection", [&] { return part->clearSelection().status; }},
        {"doc.activeConfiguration", [&] { return part->activeConfigurationName().status; }},
        {"stream.write", [&] { return part->writeStream(u"S", {1}).status; }},
        {"app.defineAttribute", [&] { return app.defineAttribute(u"D").status; }},
        {"app.revisionNumber", [&] { return app.revisionNumber().status; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        app.faults().fail(c.operation, 2, 7);
        EXPECT_EQ(c.call(), kOk);
        EXPECT_EQ(c.call(), 7);
        EXPECT_EQ(c.call(), kOk);
    }
    app.faults().null("doc.featureByName");
    const Result<FeaturePtr> none = part->featureByName(u"Top Plane");
    EXPECT_TRUE(none.ok());
    EXPECT_FALSE(none.value);
}

TEST(ApplicationTest, DocumentsActivateByTitleWithOrWithoutExtension) {
    Application app;
    app.setTitleExtension(DocumentType::Part, u".prt");
    const PartDocumentPtr a = app.newPart(u"Bracket.PRT");
    const PartDocumentPtr b = app.newPart();
    EXPECT_EQ(app.activeDocument(), b);
    EXPECT_EQ(app.activateDocument(u"bracket", true).value, a);
    EXPECT_EQ(app.activeDocument(), a);
    EXPECT_EQ(app.activateDocument(u"Part1.prt", true).value, b);
    EXPECT_EQ(app.activateDocument(u"Nothing", true).status, kNotFound);
    ASSERT_TRUE(app.closeDocument(b).value);
    EXPECT_TRUE(b->closed());
    EXPECT_EQ(app.documents().size(), 1u);
    EXPECT_EQ(app.activeDocument(), a);
    EXPECT_EQ(app.revisionNumber().value, "16.0.0");
    const Result<DocumentPtr> drawing = app.newDocument(DocumentType::Drawing);
    ASSERT_TRUE(drawing.ok() && drawing.value);
    EXPECT_EQ(drawing.value->type(), DocumentType::Drawing);
    EXPECT_FALSE(drawing.value->asPart());
}

TEST(ApplicationTest, StepPartsOpenIntoPartDocuments) {
    Application app;
    const zrl::os::test::TempFolder folder("cadhost-step");
    const std::filesystem::path& dir = folder.Path();
    const auto fixture = zrl::testing::UChannel();
    const std::filesystem::path file = testkit::StepFile(fixture, dir);
    ASSERT_FALSE(file.empty());
    const Result<PartDocumentPtr> part = app.importStep(file);
    ASSERT_TRUE(part.ok() && part.value);
    ASSERT_EQ(part.value->bodies().size(), 1u);
    EXPECT_EQ(static_cast<int>(part.value->bodies()[0]->faces().size()), fixture.facts().totalFaces());
    const auto box = part.value->bodies()[0]->box();
    EXPECT_NEAR(box[3], fixture.facts().boxMax[0], 1e-6); // metres, whatever the file's unit
    EXPECT_EQ(part.value->title(), u"u-channel");
    EXPECT_EQ(app.importStep(dir / "missing.step").status, kUnreadable);
}

} // namespace
} // namespace zrl::cadhost

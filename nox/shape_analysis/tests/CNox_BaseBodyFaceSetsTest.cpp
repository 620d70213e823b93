#include "nox/shape_analysis/run/CNox_BaseBody.h"

#include "nox/common/tests/ModelTestSupport.h"
#include "nox/shape_analysis/entities/CNox_InstanceLoop.h"
#include "nox/shape_analysis/entities/CNox_InstanceShell.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "nox/shape_analysis/services/CNox_DuplicateBody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

using qel::testing::ImportFixture;

// A base body set up over a flat plate: top and bottom, and four sides that join them.
class CNox_BaseBodyFaceSetsTest : public nox::testing::SeededModelTest {
protected:
    void SetUp() override {
        SeededModelTest::SetUp();
        plate = ImportFixture(zrl::testing::FlatPlate());
        model = std::make_unique<CNoxAnalyzeShapeModel>(CurrentModel());
        model->SetBaseFace(Face(kTop), u"SPCC1.0");
        base = std::make_unique<CNox_BaseBody>(model.get());
        ASSERT_TRUE(base->Initialize(true, false));
    }
    void TearDown() override {
        base.reset();
        model.reset();
        SeededModelTest::TearDown();
    }

    enum Side { kTop, kBottom, kRight, kLeft, kBack, kFront };
    QelFace Face(Side side) const {
        static const QelVector directions[] = {QelVector(0, 0, 1),  QelVector(0, 0, -1), QelVector(1, 0, 0),
                                               QelVector(-1, 0, 0), QelVector(0, 1, 0),  QelVector(0, -1, 0)};
        return FaceFacing(plate, directions[side]);
    }
    CNox_Loop* Record(Side side) const { return base->FindEntityRecord(Face(side)); }
    std::vector<CNox_Loop*> Records(const std::vector<Side>& sides) const {
        std::vector<CNox_Loop*> records;
        for (Side side : sides) {
            records.push_back(Record(side));
        }
        return records;
    }
    static std::vector<CNox_Loop*> LoopsOf(const CNox_Shell& shell) {
        std::vector<CNox_Loop*> loops;
        EXPECT_TRUE(shell.GetLoops(loops));
        return loops;
    }
    static void Type(const QelFace& face, std::int32_t type, std::int32_t group, std::int32_t sequence,
                     const char* name = "") {
        zsf_shape_type record;
        record.kind = type;
        record.group = group;
        record.seqnum = sequence;
        std::strncpy(record.name, name, sizeof record.name - 1);
        nox::WriteShapeTypeAttribute(face, record);
    }
    std::size_t BodyGroupCount() const {
        QelList<QelBodyGroup> groups;
        EXPECT_TRUE(CurrentModel().GetAllBodyGroups(groups).Ok());
        return groups.size();
    }

    QelBody plate;
    std::unique_ptr<CNoxAnalyzeShapeModel> model;
    std::unique_ptr<CNox_BaseBody> base;
};

TEST_F(CNox_BaseBodyFaceSetsTest, FaceRecordsFallIntoOneShellPerConnectedSet) {
    struct Case {
        const char* what;
        std::vector<Side> faces;
        bool answer;
        std::vector<std::vector<Side>> shells;
    };
    const Case cases[] = {
        {"touching faces", {kTop, kRight}, true, {{kTop, kRight}}},
        {"faces apart", {kTop, kBottom}, true, {{kTop}, {kBottom}}},
        {"a ring", {kRight, kBack, kLeft, kFront}, true, {{kRight, kBack, kLeft, kFront}}},
        {"nothing", {}, false, {}},
    };
    const std::size_t groups = BodyGroupCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CNox_Shell*> shells;
        EXPECT_EQ(base->SeparateFaceSets(Records(c.faces), shells), c.answer);
        // One shell per set, in the order of the copy's bodies, which the modeller chooses.
        std::vector<std::vector<CNox_Loop*>> got;
        for (CNox_Shell* shell : shells) {
            got.push_back(LoopsOf(*shell));
            std::sort(got.back().begin(), got.back().end());
            for (CNox_Loop* loop : got.back()) {
                EXPECT_EQ(loop->GetShell(), shell);
            }
        }
        std::vector<std::vector<CNox_Loop*>> wanted;
        for (const std::vector<Side>& sides : c.shells) {
            wanted.push_back(Records(sides));
            std::sort(wanted.back().begin(), wanted.back().end());
        }
        std::sort(got.begin(), got.end());
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(got, wanted);
        for (CNox_Shell* shell : shells) {
            delete shell;
        }
        EXPECT_EQ(BodyGroupCount(), groups) << "the copy is gone";
    }
}

TEST_F(CNox_BaseBodyFaceSetsTest, ACopyMapsBackToItsRecordsBodiesAndFaces) {
    const QelBodyGroup copy = base->CreateDBBodyOfFaceRecords(Records({kTop, kBottom}));
    ASSERT_TRUE(copy.IsValid());
    EXPECT_EQ(base->FindBodyGroupById(copy.GetId()), copy);
    EXPECT_FALSE(base->FindBodyGroupById(-1).IsValid());
    std::vector<CNox_Loop*> records;
    EXPECT_TRUE(base->GetFaceRecordsOfGroup(copy, records));
    std::sort(records.begin(), records.end());
    std::vector<CNox_Loop*> wanted = Records({kTop, kBottom});
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(records, wanted);

    CNox_Shell top({Record(kTop)});
    QelList<QelBody> bodies;
    ASSERT_TRUE(base->GetBodiesOfRecord(copy, top, bodies));
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(base->GetOrgEntity(Faces(bodies[0]).front()), Face(kTop));
    EXPECT_EQ(base->FindRecordOfOriginal(Faces(bodies[0]).front()), Record(kTop));
    const QelFace copied = base->FindFaceByOrgEntity(copy, Face(kBottom));
    ASSERT_TRUE(copied.IsValid());
    EXPECT_EQ(base->GetOrgEntity(copied), Face(kBottom));
    EXPECT_FALSE(base->FindFaceByOrgEntity(copy, Face(kRight)).IsValid());

    // The walk stops at the first face without an original, even when a later face matches.
    QelList<QelFace> faces;
    ASSERT_TRUE(copy.GetAllFaces(faces).Ok());
    ASSERT_TRUE(faces.front().DeleteAttribute(nox::kAttrOriginalId).Ok());
    EXPECT_FALSE(base->FindFaceByOrgEntity(copy, base->GetOrgEntity(faces.back())).IsValid());

    // A body of no supported type spoils the whole answer.
    QelBody empty;
    ASSERT_TRUE(modeler->CopyFaceSet({faces.back()}, empty).Ok());
    ASSERT_TRUE(empty.DeleteFaceFromSheetBody(Faces(empty).front()).Ok());
    ASSERT_TRUE(copy.AddBody(empty).Ok());
    bodies.clear();
    EXPECT_FALSE(base->GetBodiesOfRecord(copy, top, bodies));
    EXPECT_TRUE(bodies.empty());
    EXPECT_FALSE(base->CreateDBBodyOfRecord(CNox_Shell()).IsValid());
    ASSERT_TRUE(CurrentModel().DeleteBodyGroup(copy).Ok());
}

TEST_F(CNox_BaseBodyFaceSetsTest, ShellsOfACopyAreInstancesWhereTheFacesCarryAKind) {
    // The top already stands in a shell of its own; the copy's top body carries kind 5, the bottom nothing.
    auto* owner = new CNox_Shell({Record(kTop)});
    CNox_SheetMetalEntity* front = base->CreateSheetMetalEntity(0, {owner});
    const QelBodyGroup copy = base->CreateDBBodyOfFaceRecords(Records({kTop, kBottom}));
    ASSERT_TRUE(copy.IsValid());
    const std::int32_t kind = 5;
    ASSERT_TRUE(base->SetEntityAttribute(base->FindFaceByOrgEntity(copy, Face(kTop)), sizeof kind, &kind));

    std::vector<CNox_Shell*> shells;
    ASSERT_TRUE(base->CreateShellsOfGroup(copy, shells));
    ASSERT_TRUE(CurrentModel().DeleteBodyGroup(copy).Ok());
    ASSERT_EQ(shells.size(), 2u);
    const auto instance =
        std::find_if(shells.begin(), shells.end(), [](CNox_Shell* s) { return s->IsInstanceShell(); });
    const auto plain = std::find_if(shells.begin(), shells.end(), [](CNox_Shell* s) { return !s->IsInstanceShell(); });
    ASSERT_NE(instance, shells.end());
    ASSERT_NE(plain, shells.end());
    auto* made = static_cast<CNox_InstanceShell*>(*instance);
    EXPECT_EQ(made->GetKind(), kind);
    CNox_Shell* source = nullptr;
    ASSERT_TRUE(made->GetSourceShell(source));
    EXPECT_EQ(source, owner);
    EXPECT_TRUE(owner->HasInstances());
    const std::vector<CNox_Loop*> instanceLoops = LoopsOf(*made);
    ASSERT_EQ(instanceLoops.size(), 1u);
    ASSERT_TRUE(instanceLoops[0]->IsInstance());
    EXPECT_EQ(static_cast<CNox_InstanceLoop*>(instanceLoops[0])->GetSource(), Record(kTop));
    EXPECT_EQ(Record(kTop)->GetShell(), owner) << "the source record stays in its shell";
    EXPECT_EQ(LoopsOf(**plain), Records({kBottom}));

    // An instance shell owned by an entity goes with the shell it copies.
    CNox_FormingEntity* forming = base->CreateFormingEntity(5, {made});
    ASSERT_NE(forming, nullptr);
    delete *plain;
    EXPECT_TRUE(front->RemoveShell(owner));
    EXPECT_TRUE(forming->IsEmpty());
    EXPECT_FALSE(Record(kTop)->HasInstances());
}

TEST_F(CNox_BaseBodyFaceSetsTest, FormingsAreNumberedByTheirGroupsOrTheCounter) {
    Type(Face(kRight), 4, 7, 1);
    Type(Face(kLeft), 4, 7, 2);
    Type(Face(kBack), 4, 9, 1);
    const std::int32_t last = base->GetLastFormingNumber();

    CNox_FormingEntity* seven = base->CreateFormingEntity(4, {new CNox_Shell({Record(kRight)})});
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->GetNumber(), 7);
    CNox_FormingEntity* taken = base->CreateFormingEntity(4, {new CNox_Shell({Record(kLeft)})});
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->GetNumber(), last + 1) << "7 is taken: the counter's next";
    EXPECT_EQ(base->GetLastFormingNumber(), last + 1);
    auto* shell = new CNox_Shell({Record(kBack)});
    EXPECT_EQ(base->CreateFormingEntity(2, {shell}), nullptr);
    delete shell;
    std::vector<CNox_FormingEntity*> formings;
    ASSERT_TRUE(base->GetFormingEntities(formings));
    EXPECT_EQ(formings.size(), 2u) << "kind 2 registers nothing";

    EXPECT_TRUE(base->DeleteFormingEntity(*seven));
    formings.clear();
    ASSERT_TRUE(base->GetFormingEntities(formings));
    EXPECT_EQ(formings, std::vector<CNox_FormingEntity*>{taken});
}

TEST_F(CNox_BaseBodyFaceSetsTest, FormingsOfFaceRecordsAreGroupedByTheirRecords) {
    // Two formings of three faces each, one member number per face; the top face has no record.
    Type(Face(kRight), 4, 3, 1, "A");
    Type(Face(kBack), 4, 3, 2, "A");
    Type(Face(kBottom), 4, 3, 3, "A");
    Type(Face(kLeft), 4, 4, 1, "A");
    Type(Face(kFront), 4, 4, 2, "A");
    Type(Face(kTop), 4, 4, 3, "A");
    const std::vector<Side> six = {kRight, kLeft, kBack, kFront, kBottom, kTop};

    struct Case {
        const char* what;
        bool byShapeType;
        std::vector<Side> faces;
        std::vector<std::size_t> shells; // per forming made
    };
    const Case cases[] = {
        {"grouped", true, six, {3, 3}},
        {"not grouped", false, six, {1}},
        {"one face without a record", true, {kRight}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CNox_BaseBody body(model.get());
        ASSERT_TRUE(body.Initialize(true, false));
        std::vector<CNox_Loop*> records;
        for (Side side : c.faces) {
            records.push_back(body.FindEntityRecord(Face(side)));
        }
        std::vector<CNox_FormingEntity*> out;
        ASSERT_TRUE(body.CreateFormingEntities(4, records, c.byShapeType, out));
        ASSERT_EQ(out.size(), c.shells.size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            ASSERT_NE(out[i], nullptr);
            EXPECT_EQ(out[i]->GetShells().size(), c.shells[i]);
        }
    }
    // Faces without records make no shell when grouped.
    nox::WriteShapeTypeAttribute(Face(kRight), zsf_shape_type{});
    ASSERT_TRUE(Face(kRight).DeleteAttribute(nox::kAttrShapeType).Ok());
    std::vector<CNox_FormingEntity*> out;
    ASSERT_TRUE(base->CreateFormingEntities(4, Records({kRight}), true, out));
    EXPECT_TRUE(out.empty());
}

TEST_F(CNox_BaseBodyFaceSetsTest, ProjectionHolesAndEntitiesOfFaceRecords) {
    const int used = modeler->GenTempAttributeId();
    const int unused = modeler->GenTempAttributeId();
    const std::int32_t one = 1;
    ASSERT_TRUE(Face(kRight).SetTempAttribute(used, 4, &one).Ok());
    ASSERT_TRUE(Face(kBack).SetTempAttribute(used, 4, &one).Ok());
    base->CreateProjectionHoles({{unused, QelUnitVector(0, 0, 1)}, {used, QelUnitVector(0, 1, 0)}});
    std::vector<CNox_SheetMetalEntity*> holes;
    ASSERT_TRUE(base->GetProjectionHoleEntities(holes));
    ASSERT_EQ(holes.size(), 1u) << "a request marking no face makes nothing";
    auto* hole = static_cast<CNox_ProjectionHoleEntity*>(holes[0]);
    EXPECT_EQ(hole->GetShells().size(), 1u) << "two touching faces";
    EXPECT_EQ(QelVector(hole->GetHoleData()->direction), QelVector(0, 1, 0));

    EXPECT_FALSE(base->CreateEntityOfFaceRecords(0, {}));
    ASSERT_TRUE(base->CreateEntityOfFaceRecords(0, Records({kTop, kBottom})));
    CNox_SheetMetalEntity* front = nullptr;
    ASSERT_TRUE(base->FindEntityByKind(0, front));
    EXPECT_EQ(front->GetShells().size(), 2u);
    CNox_SheetMetalEntity* found = nullptr;
    ASSERT_TRUE(base->FindEntityContaining(*front->GetShells()[1], found));
    EXPECT_EQ(found, front);
    EXPECT_EQ(base->GetBaseFaceRecord(), Record(kTop));

    // Written out: shape type 12 on the hole faces, the direction on the first face of its shell.
    base->WriteEntityAttributes();
    EXPECT_EQ(ShapeTypeOn(Face(kRight)).kind, 12);
    EXPECT_EQ(ShapeTypeOn(Face(kBack)).kind, 12);
    EXPECT_EQ(ShapeTypeOn(Face(kTop)).kind, 1);
}

TEST_F(CNox_BaseBodyFaceSetsTest, TheBodyGroupOfAnEntityHoldsItsFacesMarkedWithTheirShellNumbers) {
    auto* top = new CNox_Shell({Record(kTop)});
    auto* sides = new CNox_Shell(Records({kBottom}));
    CNox_SheetMetalEntity* back = base->CreateSheetMetalEntity(3, {top, sides});
    EXPECT_FALSE(base->GetBodyGroupOfKind(99).IsValid());
    const QelBodyGroup copy = base->GetBodyGroupOfKind(3);
    ASSERT_TRUE(copy.IsValid());
    EXPECT_EQ(base->GetBodyGroupOf(*back) == copy, false) << "a new copy each time";
    QelList<QelBody> bodies;
    ASSERT_TRUE(copy.GetAllBodies(bodies).Ok());
    EXPECT_EQ(bodies.size(), 2u) << "top and bottom apart";
    QelList<QelFace> faces;
    ASSERT_TRUE(copy.GetAllFaces(faces).Ok());
    ASSERT_EQ(faces.size(), 2u);
    for (const QelFace& face : faces) {
        const CNox_Loop* original = base->FindRecordOfOriginal(face);
        ASSERT_NE(original, nullptr);
        EXPECT_EQ(base->GetEntityAttributeInt(face), original->GetShell()->GetNumber());
        EXPECT_FALSE(base->HasEntityAttribute(original->GetEntity()));
    }
    EXPECT_EQ(base->GetEntityAttributeInt(Face(kBottom)), sides->GetNumber()) << "the shells' marks stay";
}

TEST_F(CNox_BaseBodyFaceSetsTest, TheCopyOfAFormingOfInstanceShellsGivesInstanceShellsAgainPieceByPiece) {
    auto* source = new CNox_Shell(Records({kTop, kBottom}));
    (void)base->CreateSheetMetalEntity(0, {source});
    auto* instance = new CNox_InstanceShell(Records({kTop, kBottom}), 5);
    ASSERT_TRUE(instance->SetSourceShell(source));
    CNox_FormingEntity* forming = base->CreateFormingEntity(5, {instance});
    ASSERT_NE(forming, nullptr);

    // Top and bottom fall apart into two pieces; each keeps the marks of its faces.
    QelBodyGroup copy;
    forming->BuildBodyGroup(copy);
    ASSERT_TRUE(copy.IsValid());
    EXPECT_FALSE(base->HasEntityAttribute(Face(kTop))) << "the originals lose the data again";
    std::vector<CNox_Shell*> shells;
    ASSERT_TRUE(base->CreateShellsOfGroup(copy, shells));
    ASSERT_TRUE(CurrentModel().DeleteBodyGroup(copy).Ok());
    ASSERT_EQ(shells.size(), 2u);
    for (CNox_Shell* shell : shells) {
        ASSERT_TRUE(shell->IsInstanceShell());
        EXPECT_EQ(static_cast<CNox_InstanceShell*>(shell)->GetKind(), 4);
        CNox_Shell* linked = nullptr;
        ASSERT_TRUE(static_cast<CNox_InstanceShell*>(shell)->GetSourceShell(linked));
        EXPECT_EQ(linked, source);
        delete shell;
    }
}

TEST_F(CNox_BaseBodyFaceSetsTest, AChamferKeepsItsFaceRecordsBesideItsShells) {
    QelList<QelEdge> edges;
    ASSERT_TRUE(Face(kTop).GetAllEdges(edges).Ok());
    CNox_Chamfer* chamfer = base->CreateChamfer(edges.front(), Records({kRight}), Records({kRight, kLeft}));
    ASSERT_NE(chamfer, nullptr);
    EXPECT_EQ(chamfer->GetShells().size(), 2u) << "two sides apart";
    std::vector<CNox_Loop*> faces;
    chamfer->GetFaces(faces);
    EXPECT_EQ(faces, Records({kRight}));
    QelEdge edge;
    chamfer->GetEdge(edge);
    EXPECT_EQ(edge, edges.front());
    std::vector<CNox_Chamfer*> chamfers;
    ASSERT_TRUE(base->GetChamfers(chamfers));
    EXPECT_EQ(chamfers, std::vector<CNox_Chamfer*>{chamfer});
}

TEST_F(CNox_BaseBodyFaceSetsTest, SeparatedPiecesJoinTheShellOfAMarkedNeighbourOrTheEntityOfTheType) {
    struct Case {
        const char* what;
        std::int32_t type;
        bool ownedNeighbour;
        bool answer;
    };
    const Case cases[] = {
        {"a neighbour with side mark B in a shell", 0, true, true},
        {"no marked neighbour: the entity of the type", 0, false, true},
        {"a type of no side", 4, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CNox_BaseBody body(model.get());
        ASSERT_TRUE(body.Initialize(true, false));
        CNox_Loop* top = body.FindEntityRecord(Face(kTop));
        CNox_Loop* right = body.FindEntityRecord(Face(kRight));
        CNox_Loop* left = body.FindEntityRecord(Face(kLeft));
        auto* topShell = new CNox_Shell({top});
        CNox_SheetMetalEntity* front = body.CreateSheetMetalEntity(0, {topShell});
        if (c.ownedNeighbour) {
            top->SetSideMarkB();
        }
        EXPECT_EQ(body.AssignSeparatedPieces({right, left}, {}, c.type), c.answer);
        if (!c.answer) {
            EXPECT_EQ(front->GetShells().size(), 1u);
            continue;
        }
        if (c.ownedNeighbour) {
            ASSERT_EQ(front->GetShells().size(), 1u) << "both pieces merged into the top's shell";
            std::vector<CNox_Loop*> loops = LoopsOf(*topShell);
            EXPECT_EQ(loops.size(), 3u);
            EXPECT_EQ(right->GetShell(), topShell);
            EXPECT_EQ(left->GetShell(), topShell);
        } else {
            EXPECT_EQ(front->GetShells().size(), 3u) << "each piece a shell of the front";
        }
    }
}

} // namespace

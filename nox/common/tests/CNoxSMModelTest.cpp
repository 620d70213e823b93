#include "nox/common/model/CNoxSMModel.h"

#include "nox/common/model/CNoxPoint.h"
#include "nox/common/model/CNoxSMForming.h"
#include "nox/common/tests/ModelTestSupport.h"
#include "platform/text/Utf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using nox::testing::ModelTest;
using qel::testing::ImportFixture;
using zrl::WStr;

// Opens the protected operations of the model to the tests.
class OpenModel : public CNoxSMModel {
public:
    using CNoxSMModel::CNoxSMModel;
    using CNoxSMModel::GenerateSMEntity;
    using CNoxSMModel::GetSMEntity;
};

class CNoxSMModelTest : public ModelTest {};

TEST_F(CNoxSMModelTest, ModelOfASolidPutsEveryBodyInAGroupOfItsOwnAndBecomesCurrent) {
    const QelBody bracket = ImportFixture(zrl::testing::LBracket());
    const QelBody channel = ImportFixture(zrl::testing::UChannel());
    const QelBody plate = ImportFixture(zrl::testing::PlateWithHoles());

    CNoxSMModel model(CurrentModel());
    EXPECT_EQ(CNoxSMModel::Instance(), &model);
    EXPECT_EQ(model.GetModel(), CurrentModel());
    EXPECT_FALSE(model.GetBaseFace().IsValid());
    EXPECT_EQ(model.GetThickness(), 0.0);

    QelList<QelBodyGroup> groups;
    ASSERT_TRUE(CurrentModel().GetAllBodyGroups(groups).Ok());
    ASSERT_EQ(groups.size(), 3u);
    for (const QelBody& body : {bracket, channel, plate}) {
        QelBodyGroup group;
        ASSERT_TRUE(model.FindBodyGroup(body, group));
        QelList<QelBody> members;
        ASSERT_TRUE(group.GetAllBodies(members).Ok());
        EXPECT_EQ(members, QelList<QelBody>{body});
    }
}

TEST_F(CNoxSMModelTest, EntitiesAndPointsShareOneNumberingThatIsNeverReused) {
    const QelBody bracket = ImportFixture(zrl::testing::LBracket());
    const QelList<QelFace> faces = Faces(bracket);
    CNoxSMModel model(CurrentModel());

    CNoxSMFront* front = nullptr;
    ASSERT_TRUE(model.GenerateFront({faces[0], faces[1]}, front));
    EXPECT_EQ(front->GetSeqnum(), 1);
    EXPECT_EQ(model.SetPoint(QelPosition(0, 0, 0))->GetSeqNum(), 2);
    EXPECT_EQ(model.GetSMEntySqnum(), 3);

    for (const QelFace& face : {faces[0], faces[1]}) {
        EXPECT_EQ(SeqnumOn(face), 1);
        const zsf_shape_type record = ShapeTypeOn(face);
        EXPECT_EQ(record.kind, 1);
        EXPECT_EQ(record.group, 1);
        EXPECT_EQ(record.seqnum, 1);
        EXPECT_STREQ(record.name, "");
    }

    ASSERT_TRUE(model.DeleteSMEntity(front));
    CNoxSMBack* back = nullptr;
    model.GenerateBack({faces[2]}, back);
    EXPECT_EQ(back->GetSeqnum(), 4);
}

TEST_F(CNoxSMModelTest, EachGeneratorRegistersItsKindWithItsShapeType) {
    const QelList<QelFace> faces = Faces(ImportFixture(zrl::testing::UChannel()));
    CNoxSMModel model(CurrentModel());
    struct Case {
        const char* label;
        CNoxSMEntity* entity;
        emSMEntyType type;
        std::int32_t kind;
        std::int32_t group;
    };
    CNoxSMFront* front = nullptr;
    CNoxSMBack* back = nullptr;
    CNoxSMThick* thick = nullptr;
    CNoxSMChamfer* chamfer = nullptr;
    CNoxSMProjectionHole* hole = nullptr;
    CNoxSMDelFillet* fillet = nullptr;
    model.GenerateFront({faces[0]}, front);
    model.GenerateBack({faces[1]}, back);
    model.GenerateThick({faces[2], faces[3]}, thick);
    model.GenerateChamfer({faces[4]}, chamfer);
    model.GenerateProjectionHole({faces[5]}, hole);
    model.GenerateDeleteFillet({faces[6]}, fillet);
    const Case cases[] = {
        {"front", front, 1, 1, 1},           {"back", back, 2, 2, 2},
        {"thick", thick, 3, 3, 3},           {"chamfer", chamfer, 5, 9, 4},
        {"projection hole", hole, 6, 12, 5}, {"deleted fillet", fillet, 7, 13, 6},
    };
    std::int32_t number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ++number;
        EXPECT_EQ(c.entity->GetType(), c.type);
        EXPECT_EQ(c.entity->GetSeqnum(), number);
        EXPECT_TRUE(c.entity->IsRenwed());
        QelList<QelFace> own;
        c.entity->GetFaces(own);
        for (const QelFace& face : own) {
            const zsf_shape_type record = ShapeTypeOn(face);
            EXPECT_EQ(record.kind, c.kind);
            EXPECT_EQ(record.subKind, 0);
            EXPECT_EQ(record.group, c.group);
            EXPECT_EQ(record.seqnum, number);
            EXPECT_EQ(SeqnumOn(face), number);
            EXPECT_EQ(model.GetSMEntity(face), c.entity);
        }
    }
    EXPECT_EQ(model.GetSMEntity(faces[7]), nullptr);
}

TEST_F(CNoxSMModelTest, FormingRecordFollowsFormAndRecognitionType) {
    const QelList<QelFace> faces = Faces(ImportFixture(zrl::testing::CountersinkBoss()));
    CNoxSMModel model(CurrentModel());
    struct Case {
        const char* label;
        emFormType formType;
        emFormRecogType recogType;
        const char16_t* name;
        std::int32_t kind;
        std::int32_t subKind;
        bool negative;
        const char* recordName;
    };
    const Case cases[] = {
        {"plain forming", 0, 0, u"Boss", 4, 0, false, "Boss"},
        {"named, recognition 2", 8, 2, u"Louver", 6, 0, true, "Louver"},
        {"press kind renames", 2, 0, u"Anything", 5, 2, false, "PRESS"},
        {"fifth press kind", 6, 0, u"", 14, 2, false, "PRESS5"},
        {"form type 1 over recognition 1", 1, 1, u"Burr", 4, 3, false, "Burr"},
        {"recognition 1", 0, 1, u"Dimple", 4, 4, false, "Dimple"},
        {"form type 7", 7, 0, u"Rib", 4, 2, false, "Rib"},
    };
    std::int32_t groupNumber = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ++groupNumber;
        WStr name = c.name;
        CNoxSMForming* forming = nullptr;
        ASSERT_TRUE(model.GenerateForming({faces[static_cast<size_t>(groupNumber)]}, forming, groupNumber, c.recogType,
                                          c.formType, name));
        EXPECT_EQ(forming->GetType(), 4);
        EXPECT_EQ(forming->GetFormType(), c.formType);
        EXPECT_EQ(forming->GetFormGroupNumber(), groupNumber);
        EXPECT_EQ(forming->GetRecogType(), c.recogType);
        const zsf_shape_type record = ShapeTypeOn(faces[static_cast<size_t>(groupNumber)]);
        EXPECT_EQ(record.kind, c.kind);
        EXPECT_EQ(record.subKind, c.subKind);
        EXPECT_EQ(record.group, groupNumber + 7);
        EXPECT_EQ(record.seqnum, c.negative ? -forming->GetSeqnum() : forming->GetSeqnum());
        EXPECT_STREQ(record.name, c.recordName);
        EXPECT_EQ(zrl::text::ToUtf8(name), c.recordName);
    }
}

TEST_F(CNoxSMModelTest, LongFormingNamesAreCutToTheRecordField) {
    const QelList<QelFace> faces = Faces(ImportFixture(zrl::testing::FlatPlate()));
    CNoxSMModel model(CurrentModel());
    WStr name(300, u'x');
    CNoxSMForming* forming = nullptr;
    model.GenerateForming({faces[0]}, forming, 1, 0, 8, name);
    const zsf_shape_type record = ShapeTypeOn(faces[0]);
    EXPECT_EQ(std::strlen(record.name), 255u);
}

TEST_F(CNoxSMModelTest, GenerateSMEntityRebuildsTheKindsItKnows) {
    const zrl::testing::FixtureSolid bracket = zrl::testing::LBracket();
    const QelList<QelFace> faces = Faces(ImportFixture(bracket));
    const QelBody tap = ImportWireOf(bracket);
    ASSERT_EQ(tap.GetBodyType(), qel::kBodyWire);
    OpenModel model(CurrentModel());
    struct Case {
        std::int32_t kind;
        emSMEntyType type; // -1: nothing made
    };
    const Case cases[] = {{1, 1}, {2, 2}, {3, 3}, {9, 5}, {12, 6}, {4, 4}, {6, 4}, {13, -1}, {5, -1}, {0, -1}};
    size_t next = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        zsf_shape_type record;
        record.kind = c.kind;
        record.group = 3;
        std::strcpy(record.name, "Louver");
        const QelFace face = faces[next++ % faces.size()];
        CNoxSMEntity* entity = model.GenerateSMEntity({face.GetEntity(), tap.GetEntity()}, record);
        if (c.type < 0) {
            EXPECT_EQ(entity, nullptr);
            continue;
        }
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->GetType(), c.type);
        QelList<QelFace> own;
        entity->GetFaces(own);
        EXPECT_EQ(own, QelList<QelFace>{face});
        if (c.type == 4) {
            auto* forming = static_cast<CNoxSMForming*>(entity);
            EXPECT_EQ(forming->GetFormGroupNumber(), 3);
            EXPECT_EQ(forming->GetAttachedTapEntity(), tap);
            EXPECT_EQ(SeqnumOn(tap), forming->GetSeqnum());
            EXPECT_EQ(ShapeTypeOn(face).kind, c.kind);
            EXPECT_STREQ(ShapeTypeOn(face).name, c.kind == 6 ? "Louver" : " ");
        }
    }
}

TEST_F(CNoxSMModelTest, KindGettersAppendInRegistryOrder) {
    const QelList<QelFace> faces = Faces(ImportFixture(zrl::testing::FlatPlate()));
    CNoxSMModel model(CurrentModel());
    CNoxSMFront* first = nullptr;
    CNoxSMFront* second = nullptr;
    CNoxSMBack* back = nullptr;
    model.GenerateFront({faces[0]}, first);
    model.GenerateBack({faces[1]}, back);
    model.GenerateFront({faces[2]}, second);

    std::vector<CNoxSMFront*> fronts;
    model.GetFront(fronts);
    model.GetFront(fronts);
    EXPECT_EQ(fronts, (std::vector<CNoxSMFront*>{first, second, first, second}));
    std::vector<CNoxSMForming*> formings;
    model.GetForming(formings);
    EXPECT_TRUE(formings.empty());
}

TEST_F(CNoxSMModelTest, DeleteSMEntityGoesByNumberAndLeavesTheAttributes) {
    const QelList<QelFace> faces = Faces(ImportFixture(zrl::testing::FlatPlate()));
    CNoxSMModel model(CurrentModel());
    CNoxSMFront* front = nullptr;
    CNoxSMBack* back = nullptr;
    model.GenerateFront({faces[0]}, front);
    model.GenerateBack({faces[1]}, back);

    // An unregistered copy that carries a registered number deletes the registered entity.
    const CNoxSMEntity stranger(*front);
    EXPECT_TRUE(model.DeleteSMEntity(&stranger));
    EXPECT_EQ(model.GetSMEntity(faces[0]), nullptr);
    EXPECT_EQ(SeqnumOn(faces[0]), 1);
    EXPECT_EQ(ShapeTypeOn(faces[0]).kind, 1);

    EXPECT_FALSE(model.DeleteSMEntity(&stranger));
    EXPECT_EQ(model.GetSMEntity(faces[1]), back);
}

TEST_F(CNoxSMModelTest, ProtectedLookupsByNumberAndRecord) {
    const QelList<QelFace> faces = Faces(ImportFixture(zrl::testing::FlatPlate()));
    OpenModel model(CurrentModel());
    CNoxSMFront* front = nullptr;
    CNoxSMForming* forming = nullptr;
    WStr name = u"Emboss";
    model.GenerateFront({faces[0]}, front);
    model.GenerateForming({faces[1]}, forming, 2, 0, 0, name);

    EXPECT_EQ(model.GetSMEntity(std::int32_t{2}), forming);
    EXPECT_EQ(model.GetSMEntity(std::int32_t{9}), nullptr);
    zsf_shape_type record;
    forming->GetZSF_SHAPE_TYPE(record);
    EXPECT_EQ(model.GetSMEntity(record), forming);
    std::strcpy(record.name, "emboss");
    EXPECT_EQ(model.GetSMEntity(record), nullptr);
}

TEST_F(CNoxSMModelTest, CopyOfAModelRenumbersEntitiesAndKeepsTheirRecords) {
    const QelBody plate = ImportFixture(zrl::testing::PlateWithHoles());
    const QelList<QelFace> faces = Faces(plate);
    auto source = std::make_unique<CNoxSMModel>(CurrentModel());
    source->SetPoint(QelPosition(1, 2, 3));
    CNoxSMFront* front = nullptr;
    CNoxSMChamfer* chamfer = nullptr;
    CNoxSMProjectionHole* hole = nullptr;
    CNoxSMForming* forming = nullptr;
    WStr name = u"Boss";
    source->GenerateFront({faces[0], faces[1]}, front);
    source->GenerateChamfer({faces[2]}, chamfer);
    zsf_chamfer_data values{0.001, 0.002, 45.0, 1, 2};
    ASSERT_TRUE(chamfer->SetChamferData(faces[2], values));
    source->GenerateProjectionHole({faces[3]}, hole);
    hole->SetProjectDirection(QelUnitVector(0, 0, -1));
    source->GenerateForming({faces[4]}, forming, 1, 0, 0, name);
    const QelCurve line = qel::testing::Made(modeler->CreateLineSegment({0, 0, 0}, {0.01, 0, 0}));
    forming->SetFormInfo(u"Boss", {0.05, 0.025, 0.002}, QelUnitVector(1, 0, 0), QelUnitVector(0, 1, 0), {}, {{line}},
                         {}, 3, 1, 1, 2, 0, true);
    (void)line.Delete(); // clean-up

    CNoxSMModel copy(source.get());
    EXPECT_EQ(CNoxSMModel::Instance(), &copy);
    EXPECT_EQ(copy.GetModel(), CurrentModel());

    std::vector<CNoxPoint*> points;
    copy.GetPoints(points);
    EXPECT_TRUE(points.empty());

    std::vector<CNoxSMFront*> fronts;
    copy.GetFront(fronts);
    ASSERT_EQ(fronts.size(), 1u);
    EXPECT_EQ(fronts[0]->GetSeqnum(), 1);
    zsf_shape_type record;
    fronts[0]->GetZSF_SHAPE_TYPE(record);
    EXPECT_EQ(record.seqnum, front->GetSeqnum());
    EXPECT_EQ(SeqnumOn(faces[1]), 1);

    std::vector<CNoxSMChamfer*> chamfers;
    copy.GetChamfer(chamfers);
    ASSERT_EQ(chamfers.size(), 1u);
    zsf_chamfer_data read;
    ASSERT_TRUE(chamfers[0]->GetChamferData(faces[2], read));
    EXPECT_EQ(read.distance2, 0.002);
    EXPECT_EQ(read.direction, 2);

    std::vector<CNoxSMProjectionHole*> holes;
    copy.GetProjectionHole(holes);
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_EQ(holes[0]->GetProjectDirection().z, -1.0);

    std::vector<CNoxSMForming*> formings;
    copy.GetForming(formings);
    ASSERT_EQ(formings.size(), 1u);
    CNoxSMFormInfo* info = formings[0]->GetFormInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetSMForming(), formings[0]);
    EXPECT_EQ(info->GetFormingName(), u"Boss");
    ASSERT_EQ(info->GetCvsqtab_f().size(), 1u);
    const QelCurve copied = info->GetCvsqtab_f()[0][0];
    EXPECT_NE(copied, forming->GetFormInfo()->GetCvsqtab_f()[0][0]);
    EXPECT_TRUE(copied.IsValid());

    // The source goes first: the copy's curves are its own.
    source.reset();
    EXPECT_EQ(CNoxSMModel::Instance(), nullptr);
    EXPECT_TRUE(copied.IsValid());
}

TEST_F(CNoxSMModelTest, DestroyingAnyModelClearsTheCurrentModel) {
    CNoxSMModel first;
    EXPECT_EQ(CNoxSMModel::Instance(), &first);
    {
        CNoxSMModel second;
        EXPECT_EQ(CNoxSMModel::Instance(), &second);
    }
    EXPECT_EQ(CNoxSMModel::Instance(), nullptr);
}

TEST_F(CNoxSMModelTest, PointRegistry) {
    CNoxSMModel model;
    CNoxPoint* plain = model.SetPoint(QelPosition(0.01, 0, 0));
    CNoxPoint3DSkt* sketch = model.Set3DSketchPoint(QelPosition(0.02, 0, 0), 7);
    auto* handed = new CNoxPoint(QelPosition(0.03, 0, 0), &model);
    model.SetPoint(handed);
    EXPECT_EQ(sketch->GetData(), 7);
    EXPECT_EQ(handed->GetSeqNum(), 3);

    std::vector<CNoxPoint*> all{plain};
    model.GetPoints(all);
    EXPECT_EQ(all, (std::vector<CNoxPoint*>{plain, sketch, handed}));
    std::vector<CNoxPoint3DSkt*> sketches;
    model.Get3DSketchPoints(sketches);
    model.Get3DSketchPoints(sketches);
    EXPECT_EQ(sketches, (std::vector<CNoxPoint3DSkt*>{sketch, sketch}));
    EXPECT_EQ(model.GetPoint(2), sketch);
    EXPECT_EQ(model.GetPoint(4), nullptr);

    // Deletion goes by number: a copy of a registered point deletes the registered one.
    const CNoxPoint copy(*plain);
    EXPECT_FALSE(model.DeletePoint(nullptr));
    EXPECT_TRUE(model.DeletePoint(&copy));
    EXPECT_FALSE(model.DeletePoint(&copy));
    EXPECT_EQ(model.GetPoint(1), nullptr);
    model.GetPoints(all);
    EXPECT_EQ(all.size(), 2u);
}

} // namespace

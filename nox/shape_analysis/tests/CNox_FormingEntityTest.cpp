#include "nox/shape_analysis/entities/CNox_FormingEntity.h"

#include "nox/common/tests/ModelTestSupport.h"
#include "nox/shape_analysis/entities/CNox_InstanceLoop.h"
#include "nox/shape_analysis/entities/CNox_InstanceShell.h"
#include "nox/shape_analysis/routines/ZjxConversionAttr.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "nox/shape_analysis/services/ZjxFormFrameKeys.h"
#include "platform/qel/QelFrame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using qel::testing::ImportFixture;

class CNox_FormingEntityTest : public nox::testing::SeededModelTest {
protected:
    void SetUp() override {
        SeededModelTest::SetUp();
        plate = ImportFixture(zrl::testing::FlatPlate());
        faces = Faces(plate);
        model = std::make_unique<CNoxAnalyzeShapeModel>(CurrentModel());
        model->SetBaseFace(FaceFacing(plate, QelVector(0, 0, 1)), u"SPCC1.0");
        base = std::make_unique<CNox_BaseBody>(model.get());
        ASSERT_TRUE(base->Initialize(true, false));
    }
    void TearDown() override {
        base.reset();
        model.reset();
        SeededModelTest::TearDown();
    }

    CNox_Loop* Record(std::size_t face) const { return base->FindEntityRecord(faces[face]); }
    CNox_Shell* ShellOf(std::size_t face) const { return new CNox_Shell({Record(face)}); }
    void Type(std::size_t face, std::int32_t type, std::int32_t detect, std::int32_t group, std::int32_t sequence,
              const char* name) const {
        zsf_shape_type record;
        record.kind = type;
        record.subKind = detect;
        record.group = group;
        record.seqnum = sequence;
        std::strncpy(record.name, name, sizeof record.name - 1);
        nox::WriteShapeTypeAttribute(faces[face], record);
    }
    static std::string NarrowName(const CNox_FormingEntity& forming) {
        char name[256] = {};
        return forming.GetFormNameA(name) ? std::string(name) : std::string("<none>");
    }

    QelBody plate;
    QelList<QelFace> faces;
    std::unique_ptr<CNoxAnalyzeShapeModel> model;
    std::unique_ptr<CNox_BaseBody> base;
};

TEST_F(CNox_FormingEntityTest, NamesRecordsAndPressFlagsByKind) {
    struct Case {
        const char* what;
        std::int32_t faceType;
        const char* faceName;
        std::int32_t kind;
        const char* name;
        std::int32_t writtenType, writtenDetect;
        unsigned char press;
    };
    const Case cases[] = {
        {"a press form of kind 5", 10, "", 5, "PRESS3", 4, 2, 1},
        {"shape type 14", 14, "", 4, "PRESS5", 4, 3, 1},
        {"a named forming", 4, "LOUVER", 4, "LOUVER", 4, 3, 0},
        {"kind 1 keeps an empty name", 4, "LOUVER", 1, "<none>", 4, 0, 0},
        {"a face without a record", 0, "", 7, "<none>", 4, 0, 0},
    };
    std::size_t face = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.faceType != 0) {
            Type(face, c.faceType, 2, 1, 1, c.faceName);
        }
        CNox_FormingEntity* forming = base->CreateFormingEntity(c.kind, {ShellOf(face)});
        ASSERT_NE(forming, nullptr);
        EXPECT_EQ(forming->GetFormingKind(), c.kind);
        EXPECT_EQ(NarrowName(*forming), c.name);
        EXPECT_TRUE(forming->IsFormingEntity());
        EXPECT_EQ(forming->IsPress(), c.press);
        EXPECT_EQ(forming->IsUnregisteredForm(), 0) << "no study data in a run without a driver";
        EXPECT_EQ(forming->GetTapping(), 0);
        EXPECT_EQ(forming->IsTappingChecked(), 0);
        forming->SetTapping(1);
        EXPECT_EQ(forming->GetTapping(), 1);

        forming->WriteShapeType(forming->GetNumber());
        const zsf_shape_type written = ShapeTypeOn(faces[face]);
        EXPECT_EQ(written.kind, c.writtenType);
        if (c.faceType == 0 || c.kind == 1 || c.kind == 7) {
            EXPECT_EQ(written.subKind, c.writtenDetect);
        }
        EXPECT_EQ(written.group, forming->GetNumber());
        EXPECT_EQ(written.seqnum, 1);
        ++face;
    }
}

TEST_F(CNox_FormingEntityTest, ConvertedFormingsWriteOnlyTheirChangedFrames) {
    // Two members of converted forming group 3, each with its frame; only the second frame was changed.
    Type(0, 6, 0, 3, 1, "EMB");
    Type(1, 6, 0, 3, 2, "EMB");
    QelBodyGroup group;
    ASSERT_TRUE(model->GetBaseBodyGroup(group));
    QelFrame frames[2];
    for (int i = 0; i < 2; ++i) {
        const QelReturn<QelFrame> made =
            CurrentModel().CreateFrame(QelPosition(0, 0, 0.01 * i), QelVector(1, 0, 0), QelVector(0, 1, 0));
        ASSERT_TRUE(made.Ok());
        frames[i] = made.Value();
        ASSERT_TRUE(frames[i].MakeDependent(group).Ok());
        const std::int32_t conversion[2] = {3, i + 1};
        (void)zjx_atSet_ZCNVCL(frames[i], conversion); // always 0
    }
    CNox_FormingEntity* forming = base->CreateFormingEntity(6, {ShellOf(0), ShellOf(1)});
    ASSERT_NE(forming, nullptr);
    EXPECT_EQ(forming->GetNumber(), 3);
    EXPECT_EQ(NarrowName(*forming), "EMB");
    std::vector<CNox_AnalyzedForming::FramePair> pairs;
    ASSERT_TRUE(forming->GetFrames(pairs));
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].first, frames[0]);
    EXPECT_EQ(pairs[1].first, frames[1]);

    ASSERT_TRUE(base->BuildGroupSequenceMap());
    forming->WriteShapeType(forming->GetNumber());
    EXPECT_EQ(ShapeTypeOn(faces[1]).seqnum, 2) << "no changed frame: nothing written";

    const std::int32_t one = 1;
    ASSERT_TRUE(frames[1].SetAttribute(nox::kAttrChangedFrame, 4, &one).Ok());
    forming->WriteShapeType(forming->GetNumber());
    EXPECT_EQ(ShapeTypeOn(faces[0]).seqnum, 1) << "an unchanged frame keeps its member";
    const zsf_shape_type changed = ShapeTypeOn(faces[1]);
    EXPECT_EQ(changed.kind, 6);
    EXPECT_EQ(changed.group, 3);
    EXPECT_EQ(changed.seqnum, 3) << "the next member of group 3";
    EXPECT_STREQ(changed.name, "EMB");
    std::uint8_t found = 0;
    std::int32_t conversion[2] = {0, 0};
    ASSERT_EQ(zjx_atGet_ZCNVCL(frames[1], found, conversion), 0);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(conversion[1], 3);
    EXPECT_FALSE(nox::IsChangedFrame(frames[1]));

    // Removing a shell takes its frame out of the model.
    EXPECT_TRUE(forming->RemoveShell(forming->GetShells()[0]));
    EXPECT_FALSE(frames[0].IsValid());
    EXPECT_EQ(forming->GetShells().size(), 1u);
}

TEST_F(CNox_FormingEntityTest, MergingFormings) {
    CNox_FormingEntity* a = base->CreateFormingEntity(4, {ShellOf(0)});
    CNox_FormingEntity* b = base->CreateFormingEntity(4, {ShellOf(1), ShellOf(2)});
    CNox_FormingEntity* c = base->CreateFormingEntity(5, {ShellOf(3)});
    ASSERT_TRUE(a != nullptr && b != nullptr && c != nullptr);
    EXPECT_FALSE(a->MergeFrom(c)) << "kinds differ";
    EXPECT_EQ(c->GetShells().size(), 1u);
    ASSERT_TRUE(a->MergeFrom(b));
    EXPECT_EQ(a->GetShells().size(), 3u);
    EXPECT_TRUE(b->IsEmpty());
    EXPECT_EQ(Record(1)->GetShell(), a->GetShells()[1]);

    // Converted formings of one name become one; a name in other letters stays apart; empty ones go.
    Type(4, 6, 0, 20, 1, "Boss");
    Type(5, 6, 0, 21, 1, "BOSS");
    CNox_FormingEntity* d = base->CreateFormingEntity(6, {ShellOf(4)});
    CNox_FormingEntity* e = base->CreateFormingEntity(6, {ShellOf(5)});
    ASSERT_TRUE(d != nullptr && e != nullptr);
    EXPECT_TRUE(base->MergeFormingsByName());
    std::vector<CNox_FormingEntity*> formings;
    ASSERT_TRUE(base->GetFormingEntities(formings));
    EXPECT_EQ(formings.size(), 4u) << "the emptied one went, the two names stayed apart";
    EXPECT_EQ(std::count(formings.begin(), formings.end(), b), 0);

    // Written out under their numbers; a kind other than 1 and 6 is written as kind 1.
    base->WriteEntityAttributes();
    EXPECT_EQ(c->GetFormingKind(), 1);
    const zsf_shape_type written = ShapeTypeOn(faces[3]);
    EXPECT_EQ(written.kind, 4);
    EXPECT_EQ(written.subKind, 0);
    EXPECT_EQ(written.group, c->GetNumber());
    EXPECT_EQ(ShapeTypeOn(faces[2]).seqnum, 3) << "third shell of the merged forming";
}

TEST_F(CNox_FormingEntityTest, InstanceShellsCopyAndTakeOverSourceRecords) {
    auto* source = new CNox_Shell({Record(0), Record(1)});
    CNox_SheetMetalEntity* front = base->CreateSheetMetalEntity(0, {source});
    auto* instance = new CNox_InstanceShell({Record(0), Record(1)}, 5);
    ASSERT_TRUE(instance->SetSourceShell(source));
    std::vector<CNox_Loop*> loops;
    ASSERT_TRUE(instance->GetLoops(loops));
    ASSERT_EQ(loops.size(), 2u);
    // Built again from instance records: the new ones point at the sources, never at other instances.
    CNox_InstanceShell again(loops);
    std::vector<CNox_Loop*> second;
    ASSERT_TRUE(again.GetLoops(second));
    EXPECT_EQ(static_cast<CNox_InstanceLoop*>(second[0])->GetSource(), Record(0));
    EXPECT_EQ(static_cast<CNox_InstanceLoop*>(second[1])->GetSource(), Record(1));

    // Record 1 moved to another shell before the instance is materialised: it stays there.
    CNox_Shell other({Record(1)});
    CNox_FormingEntity* forming = base->CreateFormingEntity(5, {instance});
    ASSERT_NE(forming, nullptr);
    std::vector<CNox_Shell*> made;
    ASSERT_TRUE(forming->MaterializeInstanceShells(made));
    EXPECT_TRUE(made.empty()) << "instances hang on their source shells, not on the forming's";
    ASSERT_TRUE(front->MaterializeInstanceShells(made));
    ASSERT_EQ(made, std::vector<CNox_Shell*>{instance});
    EXPECT_FALSE(instance->IsInstanceShell());
    ASSERT_TRUE(instance->GetLoops(loops));
    EXPECT_EQ(loops, (std::vector<CNox_Loop*>{Record(0), Record(1)}));
    EXPECT_EQ(Record(0)->GetShell(), instance) << "taken over from the source shell";
    EXPECT_EQ(Record(1)->GetShell(), &other) << "owned by a shell of another number";

    // Removing the last record leaves the shell empty with its name.
    const QelEntity name = other.GetEntity();
    EXPECT_TRUE(other.RemoveLoop(Record(1)));
    EXPECT_TRUE(other.IsEmpty());
    EXPECT_EQ(other.GetEntity(), name);
    EXPECT_EQ(Record(1)->GetShell(), nullptr);
}

} // namespace

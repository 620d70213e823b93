#include "nox/shape_analysis/run/CNox_BaseBody.h"

#include "nox/common/tests/ModelTestSupport.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "platform/qel/QelEdge.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using qel::testing::ImportFixture;

class CNox_BaseBodyTest : public nox::testing::SeededModelTest {
protected:
    static zsf_shape_type Record(std::int32_t type, std::int32_t detect) {
        zsf_shape_type record;
        record.kind = type;
        record.subKind = detect;
        return record;
    }
};

TEST_F(CNox_BaseBodyTest, SetUpKeepsOrDropsTheRecordsItFindsOnFaces) {
    struct Case {
        const char* name;
        std::int32_t type, detect;
        bool firstTime;
        bool kept, saved;
    };
    const Case cases[] = {
        {"automatic back", 2, 0, false, false, false},
        {"hand-typed back", 2, 1, false, true, false},
        {"taken-over front", 1, 4, true, true, false},
        {"automatic projection hole", 12, 0, false, false, false},
        {"automatic forming, later run", 4, 0, false, true, true},
        {"automatic forming, first run", 4, 0, true, false, true},
        {"named forming", 6, 0, true, true, true},
        {"chamfer", 9, 0, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody body = ImportFixture(zrl::testing::FlatPlate());
        CNoxAnalyzeShapeModel model(CurrentModel());
        model.SetBaseFace(FaceFacing(body, QelVector(0, 0, 1)), u"SPCC1.0");
        const QelFace face = FaceFacing(body, QelVector(0, 1, 0));
        nox::WriteShapeTypeAttribute(face, Record(c.type, c.detect));

        CNox_BaseBody base(&model);
        ASSERT_TRUE(base.Initialize(true, c.firstTime));
        EXPECT_EQ(base.GetEntityRecordCount(), 6u);
        ASSERT_NE(base.FindEntityRecord(face), nullptr);
        zsf_shape_type record;
        EXPECT_EQ(nox::ReadShapeTypeAttribute(face, record), c.kept);
        EXPECT_EQ(face.GetAttributeLength(nox::kAttrSavedShapeType) == nox::kShapeTypeBlockSize, c.saved);
        ASSERT_TRUE(body.DeleteBody().Ok());
    }
}

TEST_F(CNox_BaseBodyTest, GroupNumbersInUseAndAMeasuredThicknessStays) {
    const QelBody body = ImportFixture(zrl::testing::FlatPlate());
    CNoxAnalyzeShapeModel model(CurrentModel());
    model.SetBaseFace(FaceFacing(body, QelVector(0, 0, 1)), u"SPCC1.0");
    const std::pair<zsf_shape_type, QelVector> records[] = {
        {Record(4, 0), QelVector(0, 1, 0)}, {Record(6, 0), QelVector(0, -1, 0)}, {Record(9, 0), QelVector(1, 0, 0)}};
    std::int32_t group = 7;
    for (auto [record, direction] : records) {
        record.group = group;
        group += 4;
        nox::WriteShapeTypeAttribute(FaceFacing(body, direction), record);
    }
    CNox_BaseBody base(&model);
    ASSERT_TRUE(base.Initialize(true, false));
    EXPECT_EQ(base.GetLastFormingNumber(), 11);
    EXPECT_EQ(base.GetLastType9Number(), 15);
    EXPECT_TRUE(base.IsThicknessMeasured());
    base.SetThickness(0.005);
    EXPECT_NEAR(base.GetThickness(), 0.002, 1e-9);
    EXPECT_FALSE(base.HasExtraBodies());
}

TEST_F(CNox_BaseBodyTest, MarksOnABodyGoOnItsFaces) {
    const QelBody body = ImportFixture(zrl::testing::FlatPlate());
    CNoxAnalyzeShapeModel model(CurrentModel());
    model.SetBaseFace(FaceFacing(body, QelVector(0, 0, 1)), u"SPCC1.0");
    CNox_BaseBody base(&model);
    const QelList<QelFace> faces = Faces(body);
    ASSERT_EQ(faces.size(), 6u);

    EXPECT_EQ(base.GetEntityAttributeInt(body), -1);
    ASSERT_TRUE(base.SetEntityAttributeInt(body, 42));
    EXPECT_FALSE(body.IsTempAttributeExist(base.markAttributeId));
    for (const QelFace& face : faces) {
        EXPECT_EQ(base.GetEntityAttributeInt(face), 42);
    }
    // The body answers while any face is marked.
    for (std::size_t i = 0; i + 1 < faces.size(); ++i) {
        ASSERT_TRUE(base.DeleteEntityAttributeInt(faces[i]));
        EXPECT_TRUE(base.HasTempAttribute(body, base.markAttributeId));
    }
    EXPECT_EQ(base.GetEntityAttributeInt(body), 42);
    ASSERT_TRUE(base.DeleteEntityAttributeInt(body));
    EXPECT_FALSE(base.HasTempAttribute(body, base.markAttributeId));

    // Sequence numbers follow each other; data under the other id stays apart.
    const std::int32_t first = base.NextSequenceNumber() + 1;
    ASSERT_TRUE(base.SetEntitySequenceNumber(faces[0]));
    ASSERT_TRUE(base.SetEntitySequenceNumber(faces[1]));
    EXPECT_EQ(base.GetEntityAttributeInt(faces[0]), first);
    EXPECT_EQ(base.GetEntityAttributeInt(faces[1]), first + 1);
    const double value = 2.5;
    ASSERT_TRUE(base.SetEntityAttribute(faces[2], sizeof value, &value));
    double read = 0.0;
    EXPECT_TRUE(base.GetEntityAttribute(faces[2], sizeof read, &read));
    EXPECT_EQ(read, value);
    EXPECT_FALSE(base.HasEntityAttribute(faces[3]));
    EXPECT_EQ(base.GetEntityAttributeInt(faces[2]), -1);

    // The forming-analysis type: 8 without one, a new value replaces the old.
    EXPECT_FALSE(base.HasFormAnalysisType(faces[4]));
    EXPECT_EQ(base.GetFormAnalysisType(faces[4]), 8);
    base.SetFormAnalysisType(faces[4], 2);
    base.SetFormAnalysisType(faces[4], 5);
    EXPECT_EQ(base.GetFormAnalysisType(faces[4]), 5);
    base.DeleteFormAnalysisType(faces[4]);
    EXPECT_FALSE(base.HasFormAnalysisType(faces[4]));

    // A deleted body is refused.
    ASSERT_TRUE(body.DeleteBody().Ok());
    EXPECT_FALSE(base.SetEntityAttributeInt(body, 1));
    EXPECT_FALSE(base.DeleteEntityAttributeInt(body));
    EXPECT_FALSE(base.HasEntityAttribute(body));
}

TEST_F(CNox_BaseBodyTest, EntitiesAreNumberedAndWrittenOut) {
    const QelBody body = ImportFixture(zrl::testing::FlatPlate());
    CNoxAnalyzeShapeModel model(CurrentModel());
    model.SetBaseFace(FaceFacing(body, QelVector(0, 0, 1)), u"SPCC1.0");
    // A forming member already recorded on a face: group 5, member 3.
    zsf_shape_type forming = Record(4, 1);
    forming.group = 5;
    forming.seqnum = 3;
    nox::WriteShapeTypeAttribute(FaceFacing(body, QelVector(0, 1, 0)), forming);
    CNox_BaseBody base(&model);
    ASSERT_TRUE(base.Initialize(true, false));
    EXPECT_EQ(base.NextSequenceInGroup(5), 4);
    EXPECT_EQ(base.NextSequenceInGroup(40), 1);
    EXPECT_EQ(base.NextSequenceInGroup(40), 2);

    const auto shellOf = [&](const QelVector& direction) {
        return new CNox_Shell({base.FindEntityRecord(FaceFacing(body, direction))});
    };
    // Numbers 1, 2 and 4 taken: the next is 3.
    CNox_SheetMetalEntity* first = base.CreateSheetMetalEntity(0, {shellOf(QelVector(0, 0, 1))});
    CNox_SheetMetalEntity* second = base.CreateSheetMetalEntity(3, {shellOf(QelVector(0, 0, -1))});
    EXPECT_EQ(first->GetNumber(), 1);
    EXPECT_EQ(second->GetNumber(), 2);
    CNox_SheetMetalEntity* third = base.CreateSheetMetalEntity(12, {});
    CNox_SheetMetalEntity* fourth = base.CreateSheetMetalEntity(6, {shellOf(QelVector(-1, 0, 0))});
    EXPECT_EQ(fourth->GetNumber(), 4);
    (void)third;
    CNox_SheetMetalEntity* found = nullptr;
    ASSERT_TRUE(base.FindEntityByKind(12, found));
    EXPECT_EQ(found->GetNumber(), 3);
    EXPECT_FALSE(base.FindEntityByKind(99, found));

    std::vector<CNox_Chamfer*> chamfers{nullptr};
    EXPECT_TRUE(base.GetChamfers(chamfers));
    EXPECT_EQ(chamfers.size(), 1u) << "no chamfer: the caller's list stays";
    CNox_Loop* chamferFace = base.FindEntityRecord(FaceFacing(body, QelVector(1, 0, 0)));
    CNox_Chamfer* chamfer = base.CreateChamfer({new CNox_Shell({chamferFace})}, {chamferFace}, QelEdge());
    zsf_chamfer_data data;
    data.distance1 = 0.001;
    chamfer->SetChamferData({data});
    ASSERT_TRUE(base.GetChamfers(chamfers));
    EXPECT_EQ(chamfers, std::vector<CNox_Chamfer*>{chamfer});

    base.WriteEntityAttributes();
    const zsf_shape_type top = ShapeTypeOn(FaceFacing(body, QelVector(0, 0, 1)));
    const zsf_shape_type end = ShapeTypeOn(FaceFacing(body, QelVector(-1, 0, 0)));
    const zsf_shape_type bevel = ShapeTypeOn(FaceFacing(body, QelVector(1, 0, 0)));
    EXPECT_EQ(top.kind, 1);
    EXPECT_EQ(end.kind, 3);
    EXPECT_EQ(top.seqnum, 1);
    EXPECT_GT(end.group, top.group) << "group numbers drawn one after the other";
    EXPECT_GT(top.group, 5) << "above the forming numbers in use";
    EXPECT_EQ(bevel.kind, 9);
    EXPECT_EQ(bevel.group, 1) << "chamfer groups counted from the last one in use";
    zsf_chamfer_data written;
    ASSERT_TRUE(FaceFacing(body, QelVector(1, 0, 0)).GetAttribute(nox::kAttrChamferData, 32, &written).Ok());
    EXPECT_EQ(written.distance1, 0.001);
}

} // namespace

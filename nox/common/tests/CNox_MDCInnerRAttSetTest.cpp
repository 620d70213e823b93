#include "nox/common/model/CNox_MDCInnerRAttSet.h"

#include "datastore/tables/optn/unfold/SJxUnfCon.h"
#include "nox/common/tests/ModelTestSupport.h"
#include "platform/qel/QelVertex.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using qel::testing::ImportFixture;

zf_battribute SampleRecord() {
    zf_battribute record;
    record.bendType = 3;
    record.loop1 = 11;
    record.loop2 = -12;
    record.thickness = 0.002;
    record.deduction = 3.5;
    record.innerRadius = 0.001;
    record.bendAngle = 1.25;
    record.vWidth = 0.012;
    record.position = QelPosition(1.0, -2.0, 3.0);
    record.bendKind = 4;
    record.bendCount = 5;
    record.bendDirection = -1;
    record.bendGroupId = 7;
    std::strcpy(record.entityName, "Bend1");
    std::strcpy(record.comment, "hem");
    return record;
}

class CNox_MDCInnerRAttSetTest : public nox::testing::ModelTest {
protected:
    void SetUp() override {
        nox::testing::ModelTest::SetUp();
        const QelBody bracket = ImportFixture(zrl::testing::LBracket());
        for (const QelFace& face : Faces(bracket)) {
            if (face.IsCylinder()) {
                cylinder_ = face;
                break;
            }
        }
        QelList<QelEdge> edges;
        ASSERT_TRUE(bracket.GetAllEdges(edges).Ok());
        edge_ = edges.front();
        QelList<QelVertex> vertices;
        ASSERT_TRUE(bracket.GetAllVertices(vertices).Ok());
        vertex_ = vertices.front();
        ASSERT_TRUE(cylinder_.IsValid());
    }

    CNox_MDCInnerRAttSet marks_;
    QelFace cylinder_;
    QelEdge edge_;
    QelVertex vertex_;
};

TEST_F(CNox_MDCInnerRAttSetTest, TheBendRecordReadsBackFieldByFieldIn488Bytes) {
    const zf_battribute written = SampleRecord();
    ASSERT_TRUE(marks_.SetLoop_AttInnerR(cylinder_, written));
    ASSERT_TRUE(marks_.SetEdge_AttInnerR(edge_, written));
    EXPECT_EQ(cylinder_.GetAttributeLength("EBNDR"), 488);
    for (const QelEntity& entity : {QelEntity(cylinder_), QelEntity(edge_)}) {
        SCOPED_TRACE(entity.GetEntityType());
        zf_battribute read;
        ASSERT_EQ(marks_.GetID_AttInnerR(entity, read), 1);
        EXPECT_EQ(read.bendType, 3);
        EXPECT_EQ(read.loop2, -12);
        EXPECT_EQ(read.deduction, 3.5);
        EXPECT_EQ(read.vWidth, 0.012);
        EXPECT_EQ(read.position.y, -2.0);
        EXPECT_EQ(read.bendDirection, -1);
        EXPECT_EQ(read.bendGroupId, 7);
        EXPECT_STREQ(read.entityName, "Bend1");
        EXPECT_STREQ(read.comment, "hem");
        EXPECT_EQ(marks_.CheckID_AttInnerR(entity), 1);
    }
    // Field offsets as the other readers of the block expect them.
    unsigned char block[488];
    ASSERT_TRUE(cylinder_.GetAttribute("EBNDR", 488, block).Ok());
    double thickness = 0.0;
    double innerRadius = 0.0;
    std::memcpy(&thickness, block + 16, 8);
    std::memcpy(&innerRadius, block + 32, 8);
    EXPECT_EQ(thickness, 0.002);
    EXPECT_EQ(innerRadius, 0.001);
    zf_battribute viaFace;
    EXPECT_EQ(marks_.GetCyl_AttInnerR(cylinder_, viaFace), 1);
    EXPECT_EQ(marks_.GetEdge_AttInnerR(edge_, viaFace), 1);
}

TEST_F(CNox_MDCInnerRAttSetTest, ALevelIsReadOnlyAsALevelAndARecordOnlyAsARecord) {
    EXPECT_EQ(marks_.SetLoop_AttCheckLevel(cylinder_, 2), 1);
    EXPECT_EQ(marks_.SetEdge_AttCheckLevel(edge_, 1), 1);
    NoxModelChk_Level level = 0;
    EXPECT_EQ(marks_.GetAttData_CheckLevel_Cyl(cylinder_, level), 1);
    EXPECT_EQ(level, 2);
    EXPECT_EQ(marks_.GetAttData_CheckLevel_Edge(edge_, level), 1);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(marks_.GetAttData_CheckLevel(cylinder_, level), 1);
    EXPECT_EQ(level, 2);

    zf_battribute record = SampleRecord();
    EXPECT_EQ(marks_.GetCyl_AttInnerR(cylinder_, record), 0) << "a level is no record";
    EXPECT_EQ(record.bendType, 3);
    EXPECT_EQ(marks_.GetID_AttInnerR(cylinder_, record), 1) << "marked, whatever the form";

    ASSERT_TRUE(marks_.SetLoop_AttInnerR(cylinder_, SampleRecord()));
    level = 9;
    EXPECT_EQ(marks_.GetAttData_CheckLevel_Cyl(cylinder_, level), 0) << "a record is no level";
    EXPECT_EQ(level, 9);
}

TEST_F(CNox_MDCInnerRAttSetTest, UnmarkedAndOtherEntitiesAnswerNothing) {
    zf_battribute record;
    NoxModelChk_Level level = 5;
    struct Case {
        const char* what;
        QelEntity entity;
    };
    const Case cases[] = {{"an unmarked face", cylinder_}, {"an unmarked edge", edge_}, {"a vertex", vertex_}};
    ASSERT_TRUE(vertex_.SetAttribute("EBNDR", 4, &level).Ok());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(marks_.CheckID_AttInnerR(c.entity), 0);
        EXPECT_EQ(marks_.GetID_AttInnerR(c.entity, record), 0);
        EXPECT_EQ(marks_.GetAttData_CheckLevel(c.entity, level), 1);
        EXPECT_EQ(level, 5);
    }
    EXPECT_EQ(CNox_MDCInnerRAttSet::CheckCyl_AttInnerR(cylinder_), 0);
    EXPECT_EQ(marks_.CheckEdge_AttInnerR(edge_), 0);
    EXPECT_EQ(marks_.SetLoop_AttCheckLevel(QelFace(), 1), 0);
    EXPECT_FALSE(marks_.SetEdge_AttInnerR(QelEdge(), record));
}

TEST(CNox_RoundOffTest, RoundsHalfAwayFromZero) {
    struct Case {
        double value;
        int digits;
        double expected;
    };
    const Case cases[] = {{2.345, 2, 2.35}, {-2.345, 2, -2.35}, {2.344, 2, 2.34},    {0.0, 3, 0.0},
                          {1.5, 0, 2.0},    {-1.5, 0, -2.0},    {12.3456, 3, 12.346}};
    const CNox_RoundOff round{};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_DOUBLE_EQ(round.RoundOff(c.value, c.digits), c.expected);
    }
}

TEST(CNox_MDCInnerRParamTest, ARecordGivesThePrescribedRadiusAndTheAllBendOption) {
    struct Case {
        const char* what;
        int specify;
        int allBending;
        std::int16_t count;
        double radius;
        int flagAfterSet;
    };
    const Case cases[] = {
        {"prescribed for all bends", 1, 1, 1, 1.5, 1},
        {"prescribed, not for all bends", 1, 0, 1, 1.5, 0},
        {"not prescribed", 0, 1, 0, 0.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tagSJxUnfCon record{};
        record.SpecifyBendIR = c.specify;
        record.BendIR = 1.5;
        record.SpecifyForAllBending = c.allBending;
        CNox_MDCInnerRParam param(record);
        EXPECT_EQ(param.GetCheckCnt(), c.count);
        EXPECT_EQ(param.GetInnerRValue(), c.radius);
        EXPECT_EQ(param.GetAllBendSetFlg(), 0);
        param.SetAllBendSetFlg(1);
        EXPECT_EQ(param.GetAllBendSetFlg(), c.flagAfterSet);
    }
}

class CNox_MDCInnerRParamTableTest : public nox::testing::SeededModelTest {};

TEST_F(CNox_MDCInnerRParamTableTest, TheTableGivesTheRadiusInMetres) {
    {
        SJxUnfCon table;
        ASSERT_EQ(table.Open(), 1);
        tagSJxUnfCon row{};
        ASSERT_EQ(table.GetRecord(row), 1);
        row.SpecifyBendIR = 1;
        row.BendIR = 2.5;
        row.SpecifyForAllBending = 1;
        ASSERT_EQ(table.EditRecord(row), 1);
        ASSERT_EQ(table.Commit(), 1);
        table.Close();
    }
    CNox_MDCInnerRParam param;
    EXPECT_EQ(param.GetCheckCnt(), 1);
    EXPECT_DOUBLE_EQ(param.GetInnerRValue(), 0.0025);
    param.SetAllBendSetFlg(1);
    EXPECT_EQ(param.GetAllBendSetFlg(), 1);
}

} // namespace

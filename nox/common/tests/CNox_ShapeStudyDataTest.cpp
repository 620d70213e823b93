#include "nox/common/param/CNox_ShapeStudyData.h"

#include "datastore/core/RecordText.h"
#include "nox/common/param/CNox_Parameter.h"
#include "nox/common/tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class CNox_ShapeStudyDataTest : public nox::testing::SeededModelTest {
protected:
    void SetUp() override {
        nox::testing::SeededModelTest::SetUp();
        parameter_ = std::make_unique<CNox_Parameter>(Nox_COMMOND_ShapeAnalysis, u"SPCC1.0");
        study_ = parameter_->GetShapeStudyData();
    }
    std::unique_ptr<CNox_Parameter> parameter_;
    CNox_ShapeStudyData* study_ = nullptr;
};

TEST_F(CNox_ShapeStudyDataTest, TheStudiedFormingsOfAMaterialAnswerByName) {
    ASSERT_EQ(study_->GetShapeStudyData(u"SPCC1.0"), 1);
    ASSERT_EQ(study_->EntryCount(), 4u);

    struct Case {
        const char* name;
        int isNormal;
        bool crossSection;
    };
    const Case cases[] = {
        {"Emboss-D10", 1, false}, {"Burring-M4", 0, false}, {"Bead-W8", 1, true}, {"Louver-L30", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int isNormal = -1;
        bool crossSection = !c.crossSection;
        EXPECT_EQ(study_->IsFormingType(c.name, isNormal), 1);
        EXPECT_EQ(isNormal, c.isNormal);
        EXPECT_TRUE(study_->IsCrossSectionPress(c.name, crossSection));
        EXPECT_EQ(crossSection, c.crossSection);
        stShapeStudyData data;
        ASSERT_TRUE(study_->GetShapeStudyData_FormName(c.name, data));
        EXPECT_EQ(data.allMaterials, 1);
        EXPECT_EQ(data.studyFileSet, 0) << "nothing learned yet";
        if (c.isNormal == 0) {
            EXPECT_EQ(data.record.Special, 1) << "form type 2 is special";
        }
    }

    // A name the map does not hold answers nothing from any by-name operation.
    const char* unknown = "Nothing-1";
    int learnPos = 5;
    char folder[256] = "x";
    int isNormal = 7;
    bool flag = true;
    stShapeStudyData data;
    zrl::WStr shape;
    zrl::WStr symbol;
    std::int16_t direction = 0;
    std::int16_t position = 0;
    double a = 0.0;
    double x = 0.0;
    double y = 0.0;
    EXPECT_EQ(study_->IsStudiedForming(unknown, learnPos, folder), 0);
    EXPECT_EQ(learnPos, 0);
    EXPECT_EQ(study_->GetRegisterPath(unknown, folder), 0);
    EXPECT_FALSE(study_->GetShapeStudyData_FormName(unknown, data));
    EXPECT_FALSE(study_->EditShapeStudyData_FormName(unknown, data));
    EXPECT_FALSE(study_->GetSymbolDxfFile(unknown, shape, flag, symbol));
    EXPECT_FALSE(study_->IsSuppressedFormingOfRecode(unknown));
    EXPECT_EQ(study_->GetFormPosInfo(unknown, direction, a, position, x, y), 0);
    EXPECT_FALSE(study_->CommitShapeStudyData_FormName(unknown, 1, 1, 1, 1));
    EXPECT_EQ(study_->IsFormingType(unknown, isNormal), 0);
    EXPECT_EQ(isNormal, 7);
    EXPECT_FALSE(study_->IsCrossSectionPress(unknown, flag));
}

TEST_F(CNox_ShapeStudyDataTest, WithoutEntriesTheTableAnswersAndOneRowIsLoadedByName) {
    int isNormal = -1;
    ASSERT_EQ(study_->IsFormingType("Burring-M4", isNormal), 1);
    EXPECT_EQ(isNormal, 0);
    bool crossSection = false;
    ASSERT_TRUE(study_->IsCrossSectionPress("Bead-W8", crossSection));
    EXPECT_TRUE(crossSection);
    EXPECT_EQ(study_->EntryCount(), 0u);

    zjx_frmstu_s data;
    zrl::WStr path;
    bool special = true;
    ASSERT_TRUE(study_->GetShapeStudyData_FormName(zrl::WStr(u"Louver-L30"), data, path, special));
    EXPECT_EQ(study_->EntryCount(), 1u);
    EXPECT_STREQ(data.formName, "Louver-L30");
    EXPECT_EQ(data.materialScope, 2);
    EXPECT_FALSE(special);
    EXPECT_FALSE(study_->GetShapeStudyData_FormName(zrl::WStr(u"Emboss-D10"), data, path, special))
        << "no second single-row load while an entry is held";
}

TEST_F(CNox_ShapeStudyDataTest, LearnedDataGoesBackToTheTable) {
    ASSERT_EQ(study_->GetShapeStudyData(u"SPCC1.0"), 1);
    stShapeStudyData data;
    ASSERT_TRUE(study_->GetShapeStudyData_FormName("Emboss-D10", data));
    zrl::db::CopyText(data.record.StudyFile, u"Emboss-D10.study");
    data.record.EdgeNum = 12;
    data.record.LoopNum = 3;
    data.record.Area = 42.5;
    data.record.Hight = 1.5;
    data.record.LearnPos = 1;
    data.changed = 1;
    ASSERT_TRUE(study_->EditShapeStudyData_FormName("Emboss-D10", data));
    ASSERT_EQ(study_->SetShapeStudyData(), 1);

    CNox_ShapeStudyData again(parameter_.get());
    ASSERT_EQ(again.GetShapeStudyData(u"SPCC1.0"), 1);
    stShapeStudyData read;
    ASSERT_TRUE(again.GetShapeStudyData_FormName("Emboss-D10", read));
    EXPECT_EQ(read.record.EdgeNum, 12);
    EXPECT_EQ(read.record.LoopNum, 3);
    EXPECT_DOUBLE_EQ(read.record.Area, 42.5);
    EXPECT_EQ(read.record.LearnPos, 1);
    EXPECT_EQ(read.studyFileSet, 1);
    int learnPos = 0;
    char folder[256] = {};
    EXPECT_EQ(again.IsStudiedForming("Emboss-D10", learnPos, folder), 1);
    EXPECT_EQ(learnPos, 1);

    ASSERT_TRUE(again.CommitShapeStudyData_FormName("Emboss-D10", 20.7, 4.2, 50.0, 2.0));
    CNox_ShapeStudyData third(parameter_.get());
    ASSERT_EQ(third.GetShapeStudyData(u"SPCC1.0"), 1);
    ASSERT_TRUE(third.GetShapeStudyData_FormName("Emboss-D10", read));
    EXPECT_EQ(read.record.EdgeNum, 20) << "truncated";
    EXPECT_EQ(read.record.LoopNum, 4);
    EXPECT_DOUBLE_EQ(read.record.Hight, 2.0);

    std::vector<zjx_frmstu_s> list;
    char common[256] = {};
    char material[256] = {};
    ASSERT_EQ(third.GetZJX_FRMSTU_S(list, common, material), 1);
    ASSERT_EQ(list.size(), 4u);
    int special = 0;
    int crossSection = 0;
    for (const zjx_frmstu_s& item : list) {
        special += item.special ? 1 : 0;
        crossSection += item.crossSectionPress ? 1 : 0;
        EXPECT_EQ(item.materialScope, 2);
        if (std::strcmp(item.formName, "Emboss-D10") == 0) {
            EXPECT_EQ(item.learnPos, 1);
            EXPECT_EQ(item.edgeNum, 20);
        }
    }
    EXPECT_EQ(special, 2) << "special and cross-section formings";
    EXPECT_EQ(crossSection, 1);
}

TEST_F(CNox_ShapeStudyDataTest, FormingsAreAddedOnceAndLearnedDataStoredThroughTheFlatInterface) {
    EXPECT_EQ(study_->GetGroupName(), u"Zizade");
    ASSERT_EQ(study_->GetShapeStudyData(u"SPCC1.0"), 1);
    stShapeStudyData emboss;
    ASSERT_TRUE(study_->GetShapeStudyData_FormName("Emboss-D10", emboss));
    tagSJxFrmStd dimple = emboss.record;
    zrl::db::CopyText(dimple.FormName, u"Dimple-D5");
    zrl::db::CopyText(dimple.CallName, u"Dimple D5");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(study_->AddFormingRecord({emboss.record, dimple}, u"SPCC1.0"));
        CNox_ShapeStudyData read(parameter_.get());
        ASSERT_EQ(read.GetShapeStudyData(u"SPCC1.0"), 1);
        EXPECT_EQ(read.EntryCount(), 5u) << "the new forming once, the known one not again";
    }

    ASSERT_EQ(zjx_setFrmStuTblElmInf("SPCC1.0", "Dimple-D5", 1, 8, 2, 10.0, 1.2), 0);
    CNox_ShapeStudyData read(parameter_.get());
    ASSERT_EQ(read.GetShapeStudyData(u"SPCC1.0"), 1);
    stShapeStudyData learned;
    ASSERT_TRUE(read.GetShapeStudyData_FormName("Dimple-D5", learned));
    EXPECT_EQ(learned.record.EdgeNum, 8);
    EXPECT_EQ(learned.record.LoopNum, 2);
    EXPECT_DOUBLE_EQ(learned.record.Area, 10.0);
    EXPECT_EQ(learned.record.LearnPos, 1);
    EXPECT_EQ(learned.studyFileSet, 1);
    char path[256] = {};
    ASSERT_EQ(read.GetRegisterPath("Dimple-D5", path), 1);
    EXPECT_NE(std::strstr(path, "Dimple-D5.study"), nullptr);
    EXPECT_EQ(zjx_setFrmStuTblElmInf("SPCC1.0", "Nothing-1", 1, 8, 2, 10.0, 1.2), -1);
}

} // namespace

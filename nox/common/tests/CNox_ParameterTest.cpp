#include "nox/common/param/CNox_Parameter.h"

#include "datastore/core/RecordText.h"
#include "nox/common/param/CNox_GetRecord.h"
#include "nox/common/tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CNox_ParameterTest : public nox::testing::SeededModelTest {};

TEST_F(CNox_ParameterTest, TheShapeAnalysisKindHasEveryPartOtherKindsTheRawMaterialOnly) {
    const CNox_Parameter analysis(Nox_COMMOND_ShapeAnalysis, zrl::WStr(u"SPCC1.0"));
    EXPECT_EQ(analysis.GetParameterData(4), analysis.GetRawMstData());
    EXPECT_EQ(analysis.GetParameterData(10), analysis.GetShapeAnalOpt());
    EXPECT_EQ(analysis.GetParameterData(12), analysis.GetShapeStudyData());
    EXPECT_NE(analysis.GetShapeAnalOpt(), nullptr);
    EXPECT_NE(analysis.GetShapeStudyData(), nullptr);
    EXPECT_EQ(analysis.GetParameterData(5), nullptr);
    EXPECT_DOUBLE_EQ(analysis.GetThickness(), 0.001);

    const CNox_Parameter other(static_cast<Nox_COMMOND>(1), u"SPCC1.0");
    EXPECT_NE(other.GetParameterData(4), nullptr);
    EXPECT_EQ(other.GetParameterData(10), nullptr);
    EXPECT_EQ(other.GetParameterData(12), nullptr);

    const CNox_Parameter unknown(static_cast<Nox_COMMOND>(1), u"NOSUCH9.9");
    EXPECT_EQ(unknown.GetThickness(), 0.0);
}

TEST_F(CNox_ParameterTest, TheFlatInterfaceMakesAndFreesASet) {
    void* made = nullptr;
    ASSERT_EQ(ver6_createparamdata(Nox_COMMOND_ShapeAnalysis, "SPCC1.0", &made), 0);
    ASSERT_NE(made, nullptr);
    EXPECT_DOUBLE_EQ(static_cast<CNox_Parameter*>(made)->GetThickness(), 0.001);
    EXPECT_EQ(ver6_deleteparamdata(made), 0);
}

TEST_F(CNox_ParameterTest, TheShapeAnalysisOptionsFollowTheirRow) {
    {
        SJxShpAnl table;
        ASSERT_EQ(table.Open(), 1);
        tagSJxShpAnl row{};
        ASSERT_EQ(table.GetRecord(row), 1);
        row.Permit = 1;
        row.PermitVal = 0.05;
        row.PressFormDepth = 12.0;
        row.PressFormDiameter = 40.0;
        row.SameSurfaceForm = 1;
        row.ProcessSuppress = 0;
        row.AnlDecimalPlaces = 3;
        ASSERT_EQ(table.EditRecord(row), 1);
        ASSERT_EQ(table.Commit(), 1);
        table.Close();
    }
    const CNox_ShpAnlOpt options;
    EXPECT_DOUBLE_EQ(options.GetPermitVal(), 0.05);
    EXPECT_DOUBLE_EQ(options.GetDepthOfExtendToFaces(), 0.012);
    EXPECT_DOUBLE_EQ(options.GetSizeOfExtendToFaces(), 0.04);
    EXPECT_DOUBLE_EQ(options.GetShapeAnalyzeSeparateMaxSize(), 40.0) << "in the table's unit";
    EXPECT_TRUE(options.DoesSamePlaneFormAnalyze());
    EXPECT_FALSE(options.IsSuppressedForming());
    EXPECT_EQ(options.GetDecimalPlaceRecAutoForm(), 3);
    tagSJxShpAnl copy{};
    ASSERT_TRUE(options.GetOptionInfo(copy));
    EXPECT_EQ(copy.PressFormDepth, 12.0);
    tagSJxFrmAnl forming{};
    EXPECT_TRUE(options.GetRecogAutoOptionInfo(forming));

    // Through the studied formings of a parameter set.
    const CNox_Parameter parameter(Nox_COMMOND_ShapeAnalysis, u"SPCC1.0");
    const CNox_ShapeStudyData& study = *parameter.GetShapeStudyData();
    double depth = 0.0;
    double size = 0.0;
    ASSERT_TRUE(study.GetFormConditionToRecogForming(depth, size));
    EXPECT_DOUBLE_EQ(depth, 0.012);
    EXPECT_DOUBLE_EQ(size, 0.04);
    EXPECT_DOUBLE_EQ(study.GetShapeAnalyzeSepareteMaxSize(), 40.0);
    EXPECT_TRUE(study.DoesSameSurfaceFormRecognize());
    EXPECT_EQ(study.IsAnalyzingNonPointSymmetry(), 1);
    EXPECT_EQ(study.GetShpAnlOpt(), parameter.GetShapeAnalOpt());
}

// A reader that counts the rows handed to it.
class FormingCounter : public CNox_GetRecord<SJxFrmStd> {
public:
    void SetRecord(SJxFrmStd& table) override {
        zrl::WStr name;
        (void)table.GetFormName(name);
        names.push_back(name);
    }
    std::vector<zrl::WStr> names;
};

class SizeRuleCounter : public CNox_GetRecord<SJxSizeIR> {
public:
    void SetRecord(SJxSizeIR&) override { ++rows; }
    int rows = 0;
};

TEST_F(CNox_ParameterTest, TheRecordReaderHandsEveryRowOfTheMaterialToItsHook) {
    FormingCounter formings;
    ASSERT_TRUE(formings.GetRecord(u"SPCC1.0"));
    EXPECT_EQ(formings.GetRecordNum(), 4);
    EXPECT_EQ(formings.names.size(), 4u);
    EXPECT_NE(std::find(formings.names.begin(), formings.names.end(), u"Emboss-D10"), formings.names.end());

    // Whatever rules the check group holds, the hook sees each row once, and no row is still a success.
    SizeRuleCounter sizes;
    ASSERT_TRUE(sizes.GetRecord(u"NOSUCH9.9"));
    EXPECT_EQ(sizes.rows, sizes.GetRecordNum());

    FormingCounter own;
    EXPECT_EQ(own.Open(u"SPCC1.0"), 1);
    own.Close();
    own.Close();
}

} // namespace

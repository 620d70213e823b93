#include "nox/common/param/CNox_UnfoldCondition.h"

#include "datastore/capi/JxdlInterface.h"
#include "datastore/tables/matr/SJxItrRng.h"
#include "nox/common/tests/ModelTestSupport.h"

#include <gtest/gtest.h>

namespace {

class CNox_UnfoldConditionTest : public nox::testing::SeededModelTest {
protected:
    static tagSJxUnfCon StoredConditions() {
        SJxUnfCon table;
        tagSJxUnfCon row{};
        EXPECT_EQ(table.Open(), 1);
        EXPECT_EQ(table.GetRecord(row), 1);
        table.Close();
        return row;
    }
    static tagSJxFhlAnl StoredHoleAnalysis() {
        SJxFhlAnl table;
        tagSJxFhlAnl row{};
        EXPECT_EQ(table.Open(), 1);
        EXPECT_EQ(table.GetRecord(row), 1);
        table.Close();
        return row;
    }
    static void StoreConditions(const tagSJxUnfCon& row) {
        SJxUnfCon table;
        ASSERT_EQ(table.Open(), 1);
        ASSERT_EQ(table.EditRecord(row), 1);
        ASSERT_EQ(table.Commit(), 1);
        table.Close();
    }
};

TEST_F(CNox_UnfoldConditionTest, LoadsOnceAndAnswersOnlyAfterALoad) {
    CNox_UnfoldCondition conditions;
    tagSJxUnfCon unfold{};
    tagSJxApInfo app{};
    double thickness = 0.0;
    EXPECT_FALSE(conditions.GetUnfoldCondition(unfold));
    EXPECT_FALSE(conditions.GetAppInfo(app));
    EXPECT_FALSE(conditions.GetThickness(thickness));

    ASSERT_TRUE(conditions.LoadUnfoldCondition(u"SPCC1.0"));
    ASSERT_TRUE(conditions.GetThickness(thickness));
    EXPECT_DOUBLE_EQ(thickness, 0.001);
    tagSJxRawMst raw{};
    ASSERT_TRUE(conditions.GetRawMst(raw));
    EXPECT_EQ(zrl::db::TextOf(raw.RawName), u"SPCC1.0");
    tagSJxFhlAnl holes{};
    tagSJxUnfDat factors{};
    tagSJxUnfSlt slit{};
    EXPECT_TRUE(conditions.GetFhlAnl(holes));
    EXPECT_TRUE(conditions.GetUnfDat(factors));
    EXPECT_TRUE(conditions.GetUnfSlt(slit));
    ASSERT_TRUE(conditions.GetAppInfo(app));
    EXPECT_EQ(zrl::db::TextOf(app.AppName), u"Zorlent");
    ASSERT_TRUE(conditions.GetUnfoldCondition(unfold));
    const std::int16_t before = unfold.RevShape;

    tagSJxUnfCon changed = StoredConditions();
    changed.RevShape = static_cast<std::int16_t>(before + 3);
    StoreConditions(changed);
    ASSERT_TRUE(conditions.LoadUnfoldCondition(u"SPCC1.0"));
    ASSERT_TRUE(conditions.GetUnfoldCondition(unfold));
    EXPECT_EQ(unfold.RevShape, before) << "not read again";
}

TEST_F(CNox_UnfoldConditionTest, WithoutTheApplicationInformationNothingLoads) {
    {
        SJxApInfo table;
        ASSERT_EQ(table.Open(), 1);
        ASSERT_EQ(table.DeleteRecord(), 1);
        table.Close();
    }
    CNox_UnfoldCondition conditions;
    EXPECT_FALSE(conditions.LoadUnfoldCondition(u"SPCC1.0"));
    tagSJxUnfCon unfold{};
    EXPECT_FALSE(conditions.GetUnfoldCondition(unfold)) << "the flag stays clear";
}

TEST_F(CNox_UnfoldConditionTest, AMaterialWithoutRowsLoadsWithoutThickness) {
    // Only a failing open or read stops the load; a raw name without rows reads as zeros.
    CNox_UnfoldCondition conditions;
    ASSERT_TRUE(conditions.LoadUnfoldCondition(u"NOSUCH9.9"));
    double thickness = 1.0;
    ASSERT_TRUE(conditions.GetThickness(thickness));
    EXPECT_EQ(thickness, 0.0);
}

TEST_F(CNox_UnfoldConditionTest, TubeModeSwitchesOptionsOffForItsLifetime) {
    tagSJxUnfCon row = StoredConditions();
    row.Kegaki = 1;
    row.SlitDepth = 2.5;
    row.DecideZBend = 1;
    row.SpecifyBendIR = 1;
    StoreConditions(row);
    {
        SJxFhlAnl table;
        ASSERT_EQ(table.Open(), 1);
        tagSJxFhlAnl holes{};
        ASSERT_EQ(table.GetRecord(holes), 1);
        holes.RevHoleOverSurface = 1;
        ASSERT_EQ(table.EditRecord(holes), 1);
        ASSERT_EQ(table.Commit(), 1);
        table.Close();
    }
    {
        const CTubeModeParam tube;
        EXPECT_TRUE(tube.IsSwitched());
        const tagSJxUnfCon during = StoredConditions();
        EXPECT_EQ(during.Kegaki, 0);
        EXPECT_EQ(during.SlitDepth, 0.0);
        EXPECT_EQ(during.DecideZBend, 0);
        EXPECT_EQ(during.SpecifyBendIR, 0);
        EXPECT_EQ(during.BendIR, row.BendIR) << "only the listed columns";
        EXPECT_EQ(StoredHoleAnalysis().RevHoleOverSurface, 0);
    }
    const tagSJxUnfCon after = StoredConditions();
    EXPECT_EQ(after.Kegaki, 1);
    EXPECT_EQ(after.SlitDepth, 2.5);
    EXPECT_EQ(after.DecideZBend, 1);
    EXPECT_EQ(StoredHoleAnalysis().RevHoleOverSurface, 1);
    zsf_am_tube_mode_END();
    EXPECT_FALSE(zsf_am_tube_mode_CHK());
}

TEST_F(CNox_UnfoldConditionTest, SingleValuesOfTheOptions) {
    tagSJxUnfCon row = StoredConditions();
    for (const int project : {1, 0}) {
        SCOPED_TRACE(project);
        row.ProjectBendlineHole = project;
        StoreConditions(row);
        EXPECT_EQ(zjx_GetCheckStateOfPrjholeConvert(), project == 1);
    }

    int commonEdge = -1;
    double tolerance = 0.0;
    ASSERT_EQ(zjx_getECOdefaultflag(&commonEdge, &tolerance), 0);
    EXPECT_EQ(tolerance, 0.0001);
    EXPECT_GE(commonEdge, 0);

    const CNoxFhlAnl holes;
    tagSJxFhlAnl record{};
    EXPECT_TRUE(holes.GetRecord(record));
}

TEST_F(CNox_UnfoldConditionTest, NominalRadiiComeFromTheRangeTableOrStayAsGiven) {
    {
        SJxItrRng table;
        table.SetCurrentRawName(u"SPCC1.0");
        ASSERT_NE(table.Open(1), 0);
        tagSJxItrRng range{};
        range.IR = 2.0;
        range.PlusRange = 0.2;
        range.MinusRange = 0.2;
        ASSERT_EQ(table.AddRecord(range, u"SPCC1.0"), 1);
        ASSERT_EQ(table.Commit(), 1);
        table.Close();
    }
    double nominal = 0.0;
    ASSERT_EQ(zjx_getNominalIR(u"SPCC1.0", 2.1, nominal), 0);
    EXPECT_DOUBLE_EQ(nominal, 2.0);
    ASSERT_EQ(zjx_getNominalIR(u"SPCC1.0", 1000.3, nominal), 0);
    EXPECT_DOUBLE_EQ(nominal, 1000.3) << "no range holds it";
}

TEST(CNox_UnfoldConditionCommandTest, TheCommandCallTypeTwoIsTheTubeCall) {
    const LONG32 before = EnvProbe::CmdCallType();
    EnvProbe::CmdCallType(2);
    EXPECT_TRUE(zsf_am_CmdCallType());
    EnvProbe::CmdCallType(1);
    EXPECT_FALSE(zsf_am_CmdCallType());
    EnvProbe::CmdCallType(before);
}

} // namespace

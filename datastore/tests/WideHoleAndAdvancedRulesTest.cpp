// The wide-hole position rules and the advanced checks of the check-rule database: their orders, the
// searches of their limits, lengths in the unit mode and the group in force for a raw material.
#include "datastore/core/RecordText.h"
#include "datastore/tables/mchk/SJxAdvChk.h"
#include "datastore/tables/mchk/SJxPosRct.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

using zrl::WStr;
using zrl::db::CopyText;
using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

class WideHoleAndAdvancedRulesTest : public SeededHomeTest {
protected:
    void SetUp() override {
        SeededHomeTest::SetUp();
        Sql(DbFile::Mchk,
            "INSERT INTO TB_POSHOL (PHLgroup_name) VALUES ('SPCC'), ('SUS');"
            "INSERT INTO TB_POSRCT (PRTgroup_name, PRTerr_war, PRTwar1, PRTerr1, PRTwar2) VALUES "
            "('SPCC', 1, 2.0, 3.0, 4), ('SPCC', 0, 1.999, 5.0, 8), ('SPCC', 0, 2.002, 1.0, 0), ('Zizade', 0, 0, 0, 0),"
            "('Orphan', 0, 0, 0, 0);"
            "INSERT INTO TB_ADVCHK (ACKgroup_name, ACKcheck_no, ACKcalc_type, ACKwar1, ACKerr1, ACKwar2) VALUES "
            "('SPCC', 3, 2, 10, 20, 5), ('SPCC', 1, 1, 10, 20, 5), ('SPCC', 2, NULL, 3.0005, 0, 0), "
            "('Zizade', 1, 0, 1, 1, 1);");
        Sql(DbFile::Matr, "INSERT INTO TB_RAWMST (RAWname, RAWmaterial_name, RAWmaterial, RAWthickness) VALUES "
                          "('ORPH1.0', 'Orphan', 0, 1.0)");
    }
};

TEST_F(WideHoleAndAdvancedRulesTest, WideHoleRulesComeByErrorFlagThenErrorFactor) {
    SJxPosRct rules;
    rules.SetCurrentRawName(u"SPCC1.0");
    ASSERT_EQ(rules.Open(1), 1);
    std::vector<std::string> rows;
    for (; !rules.IsEOF(); rules.MoveNext()) {
        std::int16_t errWar = 0;
        double err1 = 0;
        rules.GetErrWar(errWar);
        rules.GetErr1(err1);
        rows.push_back(std::to_string(errWar) + "/" + std::to_string(err1));
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"0/1.000000", "0/5.000000", "1/3.000000"}));

    SqlLog log;
    tagSJxPosRct criteria{};
    criteria.War1 = 2.0;
    criteria.SearchWar1 = 1;
    criteria.SearchContainIR = 1; // not a condition
    ASSERT_EQ(rules.Open(criteria), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_POSRCT WHERE PRTwar1 BETWEEN 1.999000 AND 2.001000 ORDER BY PRTerr_war "
                          u"ASC, PRTerr1 ASC");
    EXPECT_EQ(rules.GetRecordCount(), 2) << "1.999 and 2.0 inclusive, not 2.002";

    // Lengths: read in metres in unit mode 1; a filter compares the value as stored.
    rules.SetUnit(1);
    criteria = {};
    criteria.War2 = 8.0;
    criteria.SearchWar2 = 1;
    ASSERT_EQ(rules.Open(criteria), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_POSRCT WHERE PRTwar2 BETWEEN 7.999000 AND 8.001000 ORDER BY PRTerr_war "
                          u"ASC, PRTerr1 ASC");
    tagSJxPosRct row{};
    ASSERT_EQ(rules.GetRecord(row), 1);
    EXPECT_DOUBLE_EQ(row.War2, 0.008);
    EXPECT_DOUBLE_EQ(row.War1, 1.999) << "a factor is never converted";
}

TEST_F(WideHoleAndAdvancedRulesTest, AGroupWithoutAHolePositionRowDoesNotCount) {
    SJxPosRct rules;
    rules.SetCurrentRawName(u"ORPH1.0");
    ASSERT_EQ(rules.Open(1), 1);
    WStr group;
    rules.GetGroupName(group);
    EXPECT_EQ(group, u"Zizade") << "'Orphan' has rules here but no row in TB_POSHOL";
    EXPECT_EQ(rules.IsExistGroupName(u"Orphan"), 0);

    // A listed group without rules of this table: Open(1) finds none, SerchRecord(1) falls back.
    SJxAdvChk checks;
    checks.SetCurrentRawName(u"SUS1.0");
    EXPECT_EQ(checks.Open(1), -1);
    EXPECT_EQ(checks.SerchRecord(1), 1);
    checks.GetGroupName(group);
    EXPECT_EQ(group, u"Zizade");
}

TEST_F(WideHoleAndAdvancedRulesTest, AdvancedChecksReadTheirFirstLimitsByTheCalculationKind) {
    SJxAdvChk checks;
    checks.SetCurrentRawName(u"SPCC1.0");
    checks.SetUnit(1);
    ASSERT_EQ(checks.Open(1), 1);
    struct Row {
        LONG32 checkNo;
        double war1Record, war1Getter, war2;
    };
    const Row expected[] = {
        {1, 10.0, 10.0, 0.005}, // kind 1: a factor
        {2, 3.0005, 0.0, 0.0},  // kind NULL: the record counts it as 0, the getter gives 0
        {3, 0.01, 0.01, 0.005}, // kind 2: a length in metres
    };
    for (const Row& e : expected) {
        SCOPED_TRACE(e.checkNo);
        ASSERT_EQ(checks.IsEOF(), 0);
        tagSJxAdvChk row{};
        ASSERT_EQ(checks.GetRecord(row), 1);
        EXPECT_EQ(row.CheckNo, e.checkNo) << "ordered by check number";
        EXPECT_DOUBLE_EQ(row.War1, e.war1Record);
        double war1 = 7;
        EXPECT_EQ(checks.GetWar1(war1), 1);
        EXPECT_DOUBLE_EQ(war1, e.war1Getter);
        EXPECT_DOUBLE_EQ(row.War2, e.war2);
        checks.MoveNext();
    }

    // Read and written back whole in unit mode 1: the stored millimetres stay.
    checks.MoveLast();
    tagSJxAdvChk row{};
    ASSERT_EQ(checks.GetRecord(row), 1);
    ASSERT_EQ(checks.EditRecord(row), 1);
    ASSERT_EQ(checks.Commit(), 1);
    EXPECT_EQ(QueryRows(FileOf(DbFile::Mchk), "SELECT ACKwar1, ACKerr1, ACKwar2 FROM TB_ADVCHK WHERE ACKcheck_no = 3"),
              "10.0|20.0|5.0\n");

    SqlLog log;
    tagSJxAdvChk criteria{};
    criteria.War1 = 3.0;
    criteria.CalcType = 1;
    criteria.SearchWar1 = 1;
    ASSERT_EQ(checks.Open(criteria), 1);
    EXPECT_EQ(log.Last(),
              u"SELECT * FROM TB_ADVCHK WHERE ACKwar1 BETWEEN 2.999000 AND 3.001000 ORDER BY ACKcheck_no ASC");
    EXPECT_EQ(checks.GetRecordCount(), 1);
}

} // namespace

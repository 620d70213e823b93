// The hole-position rules of the check-rule database: the group in force for a raw material, the three guide
// pictures, lengths in the unit mode, Yes/No values.
#include "datastore/core/RecordText.h"
#include "datastore/tables/mchk/SJxPosHol.h"
#include "datastore/tables/optn/system/SJxParam.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

using zrl::WStr;
using zrl::db::CopyText;
using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

class HolePositionRulesTest : public SeededHomeTest {
protected:
    void SetUp() override {
        SeededHomeTest::SetUp();
        ASSERT_TRUE(SJxDbBase::SetGuideBmpFolder(home_.path("guide/")));
        Sql(DbFile::Mchk, "INSERT INTO TB_POSHOL (PHLgroup_name, PHLb2e_cir_war1, PHLb2e_cir_war2, PHLe2e_guide_file) "
                          "VALUES ('SPCC', 2.5, 5, 'e2e.bmp'), ('O''Neil', 3, 0, NULL);");
    }
    static WStr GroupOf(SJxPosHol& rules) {
        WStr group;
        rules.GetGroupName(group);
        return group;
    }
};

TEST_F(HolePositionRulesTest, TheRulesOfTheMaterialsGroupElseOfTheCurrentGroup) {
    struct Case {
        const char* what;
        WStr rawName;
        LONG32 opened;
        WStr group;
    };
    const Case cases[] = {
        {"a material with a group of its name", u"SPCC1.0", 1, u"SPCC"},
        {"a material without one: the current group", u"SUS1.0", 1, u"Zizade"},
        {"a raw name the master does not hold: the current group", u"XYZ", 1, u"Zizade"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SJxPosHol rules;
        rules.SetCurrentRawName(c.rawName);
        EXPECT_EQ(rules.Open(1), c.opened);
        EXPECT_EQ(GroupOf(rules), c.group);
    }
    SJxPosHol all;
    ASSERT_EQ(all.Open(0), 1);
    EXPECT_EQ(all.GetRecordCount(), 3);
    EXPECT_EQ(all.IsExistGroupName(u"O'Neil"), 1);
    EXPECT_EQ(all.IsExistGroupName(u"SUS"), 0);
    tagSJxPosHol criteria{};
    CopyText(criteria.GroupName, u"O'Neil");
    criteria.SearchGroupName = 1;
    criteria.SearchB2ECirWar1 = 1; // carried, not a condition
    SqlLog log;
    ASSERT_EQ(all.Open(criteria), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_POSHOL WHERE PHLgroup_name = 'O''Neil'");
}

TEST_F(HolePositionRulesTest, LengthsFollowTheUnitModeAndGuidePicturesLieInTheGuideFolder) {
    SJxPosHol rules;
    rules.SetCurrentRawName(u"SPCC1.0");
    rules.SetUnit(1);
    ASSERT_EQ(rules.Open(1), 1);
    tagSJxPosHol row{};
    ASSERT_EQ(rules.GetRecord(row), 1);
    EXPECT_EQ(row.B2ECirWar1, 2.5) << "a factor is never converted";
    EXPECT_DOUBLE_EQ(row.B2ECirWar2, 0.005) << "5 mm in metres";
    EXPECT_EQ(WStr(row.E2EGuideFile), home_.path("guide/e2e.bmp"));
    EXPECT_EQ(WStr(row.B2EGuideFile), home_.path("guide/")) << "no file: the folder alone";

    ASSERT_EQ(rules.EditX2EGuideFile(u"C:\\pictures\\x2e.bmp"), 1);
    ASSERT_EQ(rules.Commit(), 1);
    WStr guide;
    EXPECT_EQ(rules.GetX2EGuideFile(guide), 1);
    EXPECT_EQ(guide, home_.path("guide/x2e.bmp"));
    row.BendToEdgeLen = 7;
    rules.SetUnit(0);
    row.B2ECirWar2 = 6.0;
    CopyText(row.GroupName, u"Copy");
    ASSERT_EQ(rules.AddRecord(row), 1);
    ASSERT_EQ(rules.Commit(), 1);
    EXPECT_EQ(QueryRows(FileOf(DbFile::Mchk), "SELECT PHLgroup_name, PHLbend_to_edge_len, PHLb2e_cir_war2, "
                                              "PHLb2e_guide_file, PHLx2e_guide_file, PHLe2e_guide_file FROM TB_POSHOL "
                                              "WHERE PHLgroup_name IN ('SPCC', 'Copy') ORDER BY rowid"),
              "SPCC|NULL|5.0|NULL|x2e.bmp|e2e.bmp\nCopy|-1|6.0|||e2e.bmp\n")
        << "the record was read before the edit";
    int on = 0;
    rules.GetBendToEdgeLen(on);
    EXPECT_EQ(on, 1) << "stored -1, read 1";
}

} // namespace

// The in-place upgrade of an options database made by an older build: columns appended and given their
// first values, tables created with their default rows, one transaction per step.
#include "datastore/tables/optn/system/UpdateDatabase.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

using zrl::WStr;
using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

class UpdateDatabaseTest : public SeededHomeTest {
protected:
    // The options database as an older build left it: no disposition check of the relief holes, no
    // configuration behaviour, no forming-colour settings, bend-edit or post-dimension tables; tables of
    // older pages that still lack their last columns.
    void MakeOld() {
        Sql(DbFile::Optn, "ALTER TABLE TB_RELHOL DROP COLUMN RHLcheck_disposition;"
                          "ALTER TABLE TB_DEFATT DROP COLUMN DFAchange_config_behavior;"
                          "DROP TABLE TB_FMCSET; DROP TABLE TB_BNDEDT; DROP TABLE TB_PSTATD; DROP TABLE TB_FMCDAT;"
                          "INSERT INTO TB_RELHOL (RHLtype) VALUES (2); INSERT INTO TB_RELHOL (RHLtype) VALUES (NULL);"
                          "UPDATE TB_PARAM SET RelHolHeader = 'old';"
                          "ALTER TABLE TB_BATOPT DROP COLUMN BTOoutput_comment_str;"
                          "ALTER TABLE TB_BATOPT DROP COLUMN BTOoutput_comment_vbx;"
                          "UPDATE TB_BATOPT SET MakeUnfold = 7; INSERT INTO TB_BATOPT (MakeUnfold) VALUES (8);"
                          "ALTER TABLE TB_REFLIN DROP COLUMN RFLgap_value; DELETE FROM TB_REFLIN;"
                          "INSERT INTO TB_REFLIN DEFAULT VALUES;");
    }
    std::string Optn(const std::string& sql) const { return QueryRows(FileOf(DbFile::Optn), sql); }
};

TEST_F(UpdateDatabaseTest, AnOldOptionsDatabaseGetsItsColumnsTablesAndFirstValues) {
    MakeOld();
    UpdateDatabase update;
    ASSERT_EQ(update.Update(), 1);
    EXPECT_EQ(update.Changes(),
              (std::vector<WStr>{u"column TB_BATOPT.BTOoutput_comment_vbx", u"column TB_BATOPT.BTOoutput_comment_str",
                                 u"table TB_FMCSET", u"row TB_FMCSET", u"table TB_FMCDAT", u"table TB_BNDEDT",
                                 u"row TB_BNDEDT", u"table TB_PSTATD", u"row TB_PSTATD",
                                 u"column TB_RELHOL.RHLcheck_disposition", u"value TB_PARAM.RelHolHeader",
                                 u"column TB_REFLIN.RFLgap_value", u"column TB_DEFATT.DFAchange_config_behavior"}));
    // Relief holes: checked where the type is 0 or empty.
    EXPECT_EQ(Optn("SELECT RHLtype, RHLcheck_disposition FROM TB_RELHOL ORDER BY rowid"), "0|-1\n2|0\nNULL|-1\n");
    EXPECT_EQ(Optn("SELECT RelHolHeader FROM TB_PARAM"), "100,100,100,100,100,100,100,100,100,100\n");
    EXPECT_EQ(Optn("SELECT DFAchange_config_behavior FROM TB_DEFATT"), "1\n");
    // Only the first row of a table gets the first values; later rows keep the default of the column.
    EXPECT_EQ(Optn("SELECT MakeUnfold, BTOoutput_comment_vbx, BTOoutput_comment_str FROM TB_BATOPT ORDER BY rowid"),
              "7|0|\n8|0|NULL\n");
    EXPECT_EQ(Optn("SELECT RFLgap_value FROM TB_REFLIN"), "0.0\n");
    EXPECT_EQ(Optn("SELECT * FROM TB_FMCSET"), "146,60,157,50,76|Zizade\n");
    EXPECT_EQ(Optn("SELECT * FROM TB_BNDEDT"), "751|20,50,58,40,40,89,60,70,40,52,52\n");
    EXPECT_EQ(Optn("SELECT * FROM TB_PSTATD"), "0|0\n");
    EXPECT_EQ(Optn("SELECT count(*) FROM TB_FMCDAT"), "0\n");
    EXPECT_EQ(Boxes(), 0u);

    // Run again: nothing to do, nothing written.
    const std::string stamp = FileStamp(FileOf(DbFile::Optn));
    UpdateDatabase again;
    EXPECT_EQ(again.Update(), 1);
    EXPECT_TRUE(again.Changes().empty());
    EXPECT_EQ(again.Create(), 1);
    EXPECT_EQ(FileStamp(FileOf(DbFile::Optn)), stamp);
}

TEST_F(UpdateDatabaseTest, AStepThatFailsLeavesNoColumnOfItsOwnAndIsReported) {
    MakeOld();
    // Writing the first value of the appended column fails (a table of another kind, without row ids).
    Sql(DbFile::Optn, "DROP TABLE TB_DEFATT; CREATE TABLE TB_DEFATT (DFAfirst INTEGER PRIMARY KEY) WITHOUT ROWID;"
                      "INSERT INTO TB_DEFATT VALUES (1);");
    UpdateDatabase update;
    EXPECT_EQ(update.Update(), 0);
    EXPECT_EQ(Optn("SELECT count(*) FROM pragma_table_info('TB_DEFATT') WHERE name = 'DFAchange_config_behavior'"),
              "0\n");
    EXPECT_EQ(Optn("SELECT count(*) FROM TB_FMCSET"), "1\n") << "the other steps are done";
    ASSERT_EQ(Boxes(), 1u);
    const WStr text = boxes_.Shown().back().request.text;
    EXPECT_EQ(text.rfind(u"Database Update Error Message\nMessage Details\n\tCode = ", 0), 0u);
    EXPECT_NE(text.find(u"\tSource = DataStore [SJxDbBase]\n"), WStr::npos);
    EXPECT_NE(text.find(u"rowid"), WStr::npos);

    // Once the cause is gone, the next run appends it.
    Sql(DbFile::Optn,
        "DROP TABLE TB_DEFATT; CREATE TABLE TB_DEFATT (DFAfirst INTEGER); INSERT INTO TB_DEFATT VALUES (1);");
    UpdateDatabase again;
    EXPECT_EQ(again.Update(), 1);
    EXPECT_EQ(again.Changes(), std::vector<WStr>{u"column TB_DEFATT.DFAchange_config_behavior"});
}

TEST_F(UpdateDatabaseTest, ZorlentSetupRunsTheUpgradeOnAnOldOptionsDatabase) {
    MakeOld();
    WStr report;
    ASSERT_TRUE(DataStoreSetup(&report));
    EXPECT_NE(report.find(u"Upgraded " + FileOf(DbFile::Optn).u16string() + u": added column TB_BATOPT."), WStr::npos)
        << Narrow(report);
    EXPECT_EQ(Optn("SELECT RHLtype, RHLcheck_disposition FROM TB_RELHOL ORDER BY rowid"), "0|-1\n2|0\nNULL|-1\n");
    WStr again;
    ASSERT_TRUE(DataStoreSetup(&again));
    EXPECT_NE(again.find(u"Kept " + FileOf(DbFile::Optn).u16string() + u": up to date"), WStr::npos);
}

} // namespace

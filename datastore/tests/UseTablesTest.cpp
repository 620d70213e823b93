// The group-usage tables of the forming-tool database: reference groups kept per user (in TB_PARAM) or in
// the table itself, searches by name and flag, and the existence tests.
#include "datastore/core/RecordText.h"
#include "datastore/tables/form/SJxUseDsn.h"
#include "datastore/tables/form/SJxUseLrn.h"
#include "datastore/tables/form/SJxUseMnf.h"
#include "datastore/tables/form/SJxUseStf.h"
#include "datastore/tables/optn/system/SJxParam.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

using zrl::WStr;
using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

class UseTablesTest : public SeededHomeTest {
protected:
    void SetUp() override {
        SeededHomeTest::SetUp();
        Sql(DbFile::Form, "INSERT INTO TB_USEDSN VALUES ('zizade', 0); INSERT INTO TB_USEDSN VALUES ('O''Neil', -1);"
                          "INSERT INTO TB_USELRN VALUES ('Other', 0); INSERT INTO TB_USEMNF VALUES (NULL, 0);");
    }
};

TEST_F(UseTablesTest, TheReferenceMarkComesFromTheUsersParameterRowWithLetterCase) {
    SqlLog log;
    SJxUseDsn design;
    ASSERT_EQ(design.Open(), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_USEDSN ORDER BY USDdsn_name ASC");
    std::vector<std::string> rows;
    for (; !design.IsEOF(); design.MoveNext()) {
        tagSJxUseDsn r{};
        ASSERT_EQ(design.GetRecord(r), 1);
        int mark = -1;
        design.GetRefDesign(mark);
        EXPECT_EQ(mark, r.RefDesign);
        rows.push_back(Narrow(zrl::db::TextOf(r.DsnName)) + " " + std::to_string(r.RefDesign));
    }
    // The flag column (-1 for O'Neil) plays no part.
    EXPECT_EQ(rows, (std::vector<std::string>{"O'Neil 0", "Zizade 1", "zizade 0"}));
}

TEST_F(UseTablesTest, ANewReferenceIsWrittenToTheParameterRowAndSeenAfterTheNextOpen) {
    SJxUseLrn learning;
    ASSERT_EQ(learning.Open(), 1);
    learning.MoveFirst(); // "Other"
    EXPECT_EQ(learning.EditRefAnalyze(0), 1) << "nothing to do";
    ASSERT_EQ(learning.EditRefAnalyze(1), 1);
    int mark = -1;
    learning.GetRefAnalyze(mark);
    EXPECT_EQ(mark, 0) << "the loaded reference is a snapshot";
    WStr name;
    ASSERT_EQ(learning.GetRefAnalyzeName(name), 1);
    EXPECT_EQ(name, u"Other");
    ASSERT_EQ(learning.Open(), 1);
    learning.GetRefAnalyze(mark);
    EXPECT_EQ(mark, 1);

    SJxParam param;
    ASSERT_EQ(param.Open(), 1);
    param.GetLrnGroupName(name);
    EXPECT_EQ(name, u"Other");
}

TEST_F(UseTablesTest, ANullNameBecomesABlankReference) {
    SJxUseMnf manufacturing;
    ASSERT_EQ(manufacturing.Open(), 1); // NULL sorts first
    WStr name = u"x";
    manufacturing.GetMnfName(name);
    EXPECT_EQ(name, u"");
    ASSERT_EQ(manufacturing.EditRefMnft(1), 1);
    ASSERT_EQ(manufacturing.GetRefMnfName(name), 1);
    EXPECT_EQ(name, u" ");
}

TEST_F(UseTablesTest, WithoutAParameterRowTheReferenceTablesDoNotOpen) {
    Sql(DbFile::Optn, "DELETE FROM TB_PARAM");
    SqlLog log;
    SJxUseLrn learning;
    EXPECT_EQ(learning.Open(), -1);
    EXPECT_EQ(log.Texts(), std::vector<WStr>{u"SELECT * FROM TB_PARAM"}) << "TB_USELRN is not touched";
    WStr name = u"kept";
    EXPECT_EQ(learning.GetRefAnalyzeName(name), 0);
    EXPECT_EQ(name, u"kept");

    SJxUseDsn design;
    EXPECT_EQ(design.SerchRecordByName(u"Zizade"), 0) << "never opened";
    // With no row to write into, a new reference is refused.
    EXPECT_EQ(design.EditRefDesign(1), 0);
    // The standard features keep their reference in their own table.
    SJxUseStf features;
    EXPECT_EQ(features.Open(), 1);
}

TEST_F(UseTablesTest, WithoutACurrentRowNoReferenceIsWritten) {
    const auto groups = [] {
        SJxParam param;
        EXPECT_EQ(param.Open(), 1);
        WStr dsn, lrn, mnf;
        param.GetDsnGroupName(dsn);
        param.GetLrnGroupName(lrn);
        param.GetMnfGroupName(mnf);
        return Narrow(dsn) + "|" + Narrow(lrn) + "|" + Narrow(mnf);
    };
    const std::string before = groups();
    {
        SCOPED_TRACE("an empty table");
        Sql(DbFile::Form, "DELETE FROM TB_USEMNF");
        SJxUseMnf manufacturing;
        ASSERT_EQ(manufacturing.Open(), -1);
        EXPECT_EQ(manufacturing.EditRefMnft(1), 0);
    }
    {
        SCOPED_TRACE("after a search that found nothing, on the previous row's object");
        SJxUseDsn design;
        ASSERT_EQ(design.Open(), 1);
        ASSERT_EQ(design.SerchRecordByName(u"No such group"), -1);
        EXPECT_EQ(design.EditRefDesign(1), 0);
    }
    {
        SCOPED_TRACE("after the last row");
        SJxUseLrn learning;
        ASSERT_EQ(learning.Open(), 1);
        learning.MoveLast();
        learning.MoveNext();
        EXPECT_EQ(learning.EditRefAnalyze(1), 0);
    }
    EXPECT_EQ(groups(), before);
}

TEST_F(UseTablesTest, NewRowsOfTheParameterKeptReferencesStoreZero) {
    SJxUseDsn design;
    ASSERT_EQ(design.Open(), 1);
    tagSJxUseDsn r{};
    zrl::db::CopyText(r.DsnName, u"New");
    r.RefDesign = 1;
    ASSERT_EQ(design.AddRecord(r), 1);
    ASSERT_EQ(design.Commit(), 1);

    SqlLog log;
    ASSERT_EQ(design.SerchRecord(1), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_USEDSN WHERE USDref_design = -1");
    EXPECT_EQ(design.GetRecordCount(), 1) << "only O'Neil's stored flag";
    ASSERT_EQ(design.SerchRecord(0), 1);
    EXPECT_EQ(design.GetRecordCount(), 3);
}

TEST_F(UseTablesTest, TheStandardFeatureReferenceIsItsOwnFlag) {
    SJxUseStf features;
    ASSERT_EQ(features.Open(0), -1) << "the delivered group is flagged";
    tagSJxUseStf r{};
    zrl::db::CopyText(r.GrpName, u"Aaa");
    r.RefGroup = 3;
    ASSERT_EQ(features.AddRecord(r), 1);
    ASSERT_EQ(features.Commit(), 1);

    SqlLog log;
    SJxUseStf flagged;
    ASSERT_EQ(flagged.Open(1), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_USESTF WHERE USFref_group = -1");
    EXPECT_EQ(flagged.GetRecordCount(), 2);
    WStr name;
    ASSERT_EQ(features.GetRefGroupName(name), 1);
    EXPECT_EQ(name, u"Zizade") << "the first flagged row the database delivers";

    // Clearing the old reference is the caller's task.
    ASSERT_EQ(features.Open(), 1);
    ASSERT_EQ(features.MoveLast(), 1); // Zizade
    ASSERT_EQ(features.EditRefGroup(0), 1);
    ASSERT_EQ(features.Commit(), 1);
    ASSERT_EQ(features.GetRefGroupName(name), 1);
    EXPECT_EQ(name, u"Aaa");
    int ref = 7;
    features.MoveFirst();
    features.GetRefGroup(ref);
    EXPECT_EQ(ref, 1);
}

TEST_F(UseTablesTest, NamesAreFoundWithTheirQuotesByTheSearchAndTheExistenceTests) {
    SqlLog log;
    SJxUseDsn design;
    ASSERT_EQ(design.Open(), 1);
    ASSERT_EQ(design.SerchRecordByName(u"O'Neil"), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_USEDSN WHERE USDdsn_name = 'O''Neil'");
    EXPECT_EQ(design.GetRecordCount(), 1);

    struct Case {
        const char16_t* name;
        LONG32 dsn, lrn, stf;
    };
    const Case cases[] = {
        {u"O'Neil", 1, 0, 0}, {u"Zizade", 1, 1, 1},       {u"ZIZADE", 1, 1, 1},
        {u"Other", 0, 1, 0},  {u"x' OR '1'='1", 0, 0, 0},
    };
    SJxUseLrn learning;
    SJxUseStf features;
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.name));
        EXPECT_EQ(design.IsExistDsnName(c.name), c.dsn);
        EXPECT_EQ(learning.IsExistDsnName(c.name), c.lrn);
        EXPECT_EQ(features.IsExistGrpName(c.name), c.stf);
    }
    WStr current;
    design.GetDsnName(current);
    EXPECT_EQ(current, u"O'Neil") << "the asking object is not touched";
}

TEST_F(UseTablesTest, AMissingFileAnswersNoForEveryTest) {
    SJxUseMnf manufacturing;
    manufacturing.SetChangeDB(1);
    manufacturing.SetFormDbName(home_.path("none.mdb"));
    manufacturing.SetOptnDbName(FileOf(DbFile::Optn).u16string());
    EXPECT_EQ(manufacturing.IsExistMnfName(u"Zizade"), 0);
    EXPECT_EQ(manufacturing.Open(), 0);
    EXPECT_FALSE(std::filesystem::exists(home_.root() / "none.mdb"));
}

} // namespace

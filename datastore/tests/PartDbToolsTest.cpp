// The special tools and stamp tools of the maker's part database: searches, lengths in millimetres, the
// snapshot's moves and counts, and the refusal to write.
#include "datastore/core/RecordText.h"
#include "datastore/tables/form/SJxIdxSt.h"
#include "datastore/tables/form/SJxSpTol.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

using zrl::WStr;
using zrl::db::CopyText;
using namespace zrl::db::testing;

namespace {

class PartDbToolsTest : public SeededHomeTest {
protected:
    void SetUp() override {
        SeededHomeTest::SetUp();
        RunSql(partDb_, "CREATE TABLE TB_SPTOL (SPTtnmk TEXT, SPTshapex INTEGER, SPTguideszx INTEGER, SPTxsgx REAL, "
                        "SPTysgx REAL, SPTprojhtx REAL, SPTmatholdx INTEGER, SPTseflgx INTEGER, SPTkeyflgx INTEGER, "
                        "SPTnewdatemx TEXT, SPTrenewdatemx TEXT, SPTcommentx TEXT, SPT2dfilenmx TEXT, "
                        "SPT3dfilenmx TEXT, SPT2dbtfilenmx TEXT, SPT3dbtfilenmx TEXT);"
                        "INSERT INTO TB_SPTOL VALUES ('LOUVER  ', 1, 2, 1.0, 0.5, 0.25, 0, 1, 0, '2020', '2021', "
                        "'it''s', 'l.dxf', 'l.step', 'l.bmp', 'l3.bmp'), ('BEAD', 2, 0, 20, 3, 1, 0, -1, 0, '', '', "
                        "'', '', '', '', ''), ('CUT', 3, 0, 25, 3, 1, 0, 0, 0, '', '', '', '', '', '', ''),"
                        "('DIMPLE', 1, 0, 20.0004, 2, 1, 0, 0, 0, '', '', '', '', '', '', ''),"
                        "('EMBOSS', 1, 0, 30, 2, 1, 0, 0, 0, '', '', '', '', '', '', '');"
                        "CREATE TABLE TB_IDXST (IDSinmk TEXT, IDStypx INTEGER, IDSrszx INTEGER, IDSchax TEXT, "
                        "IDScmtx TEXT); INSERT INTO TB_IDXST VALUES ('STAMP-B', 1, 5, 'ABC ', 'b'), "
                        "('STAMP-A', 2, 3, 'XYZ', 'a ');");
        SetPartDbUnit(u"INCH");
    }
    std::filesystem::path partDb_ = home_.root() / "partdb.sqlite";
    PartDbScope scope_{std::make_shared<SqlitePartDb>(partDb_)};
};

TEST_F(PartDbToolsTest, SpecialToolsAreSearchedAsStoredAndReadInMillimetres) {
    struct Case {
        const char* what;
        double width, widthTo;
        const char16_t* condition;
        int rows;
    };
    const Case cases[] = {
        {"an end within 0.001 is one value", 20.0, 20.0005, u"SPTxsgx = 20.000000", 1},
        {"a range", 20.0, 25.0, u"SPTxsgx BETWEEN 20.000000 AND 25.000000", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SqlLog log;
        tagSJxSpTol criteria{};
        criteria.Width = c.width;
        criteria.WidthTo = c.widthTo;
        criteria.SearchWidth = 1;
        SJxSpTol tools;
        ASSERT_EQ(tools.Open(criteria), 1);
        EXPECT_EQ(log.Texts().back(), u"SELECT * FROM TB_SPTOL WHERE " + WStr(c.condition) + u" ORDER BY SPTtnmk ASC");
        EXPECT_EQ(tools.GetRecordCount(), c.rows);
    }

    SJxSpTol tools;
    tagSJxSpTol criteria{};
    CopyText(criteria.ManageName, u"LOUVER");
    criteria.SearchManageName = 1;
    EXPECT_EQ(tools.Open(criteria), -2) << "stored with trailing blanks: another name";
    ASSERT_EQ(tools.Open(), 1);
    EXPECT_EQ(tools.GetRecordCount(), 5);
    tools.MoveLast(); // LOUVER
    tagSJxSpTol row{};
    ASSERT_EQ(tools.GetRecord(row), 1);
    EXPECT_EQ(WStr(row.ManageName), u"LOUVER") << "trailing blanks removed";
    EXPECT_DOUBLE_EQ(row.Width, 25.4) << "inches in millimetres";
    EXPECT_DOUBLE_EQ(row.ProjectionHeight, 6.35);
    EXPECT_EQ(WStr(row.Comment), u"it's");
    double width = 0;
    tools.GetWidth(width);
    EXPECT_EQ(width, 1.0) << "the getter gives the stored value";
    EXPECT_EQ(tools.GetRecordCount(), 5);
    WStr name;
    tools.GetManageName(name);
    EXPECT_EQ(name, u"BEAD") << "counting leaves the first row current";

    EXPECT_EQ(tools.AddRecord(row), 0);
    EXPECT_EQ(tools.EditRecord(row), 0);
    EXPECT_EQ(QueryRows(partDb_, "SELECT count(*) FROM TB_SPTOL"), "5\n");
    EXPECT_EQ(tools.Close(), 1);
}

TEST_F(PartDbToolsTest, StampToolsAndAPartDatabaseThatCannotBeRead) {
    SqlLog log;
    SJxIdxSt stamps;
    tagSJxIdxSt criteria{};
    criteria.LocationNum = 3;
    criteria.SearchLocationNum = 1;
    ASSERT_EQ(stamps.Open(criteria), 1);
    EXPECT_EQ(log.Texts().back(), u"SELECT * FROM TB_IDXST ORDER BY IDSinmk ASC")
        << "the location flag selects nothing";
    std::vector<WStr> names;
    for (; !stamps.IsEOF(); stamps.MoveNext()) {
        tagSJxIdxSt row{};
        row.LocationNum = 9;
        row.RSize = 9;
        ASSERT_EQ(stamps.GetRecord(row), 1);
        EXPECT_EQ(row.LocationNum, 0);
        EXPECT_EQ(row.RSize, 0.0);
        names.push_back(WStr(row.ManageName) + u"/" + WStr(row.StampString) + u"/" + WStr(row.Comment));
    }
    EXPECT_EQ(names, (std::vector<WStr>{u"STAMP-A/XYZ/a", u"STAMP-B/ABC/b"}));

    zrl::db::SetPartDbSource(nullptr);
    const std::size_t before = Boxes();
    EXPECT_EQ(stamps.SerchRecord(), 0) << "no part database: a failure, reported";
    EXPECT_GT(Boxes(), before);
    EXPECT_EQ(stamps.IsEOF(), 1);
}

} // namespace

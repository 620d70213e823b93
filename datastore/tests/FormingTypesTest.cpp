// The forming-type table of the forming-tool database: orders, the normal-angle search, guide files under
// the guide folder, the lookups by type name.
#include "datastore/core/RecordText.h"
#include "datastore/tables/form/SJxFrmTyp.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

using zrl::WStr;
using zrl::db::CopyText;
using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

class FormingTypesTest : public SeededHomeTest {
protected:
    void SetUp() override {
        SeededHomeTest::SetUp();
        ASSERT_TRUE(SJxDbBase::SetGuideBmpFolder(home_.path("guide/")));
        Sql(DbFile::Form, "INSERT INTO TB_FRMTYP VALUES ('Press', 'A press', 'P1', 'press.bmp', 3, 45.0, 1, 2, "
                          "'http://example.com/it''s', -1)");
    }
    static std::vector<std::string> Names(SJxFrmTyp& t) {
        std::vector<std::string> names;
        for (; !t.IsEOF(); t.MoveNext()) {
            WStr name;
            t.GetFormName(name);
            names.push_back(Narrow(name));
        }
        return names;
    }
};

TEST_F(FormingTypesTest, TypesAreListedByCommentUntilTheSortOrderSaysByName) {
    Sql(DbFile::Form, "UPDATE TB_FRMTYP SET FMTcomment = 'Z last' WHERE FMTname = 'Bead'");
    SqlLog log;
    SJxFrmTyp types;
    ASSERT_EQ(types.Open(), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_FRMTYP ORDER BY FMTcomment ASC");
    EXPECT_EQ(Names(types), (std::vector<std::string>{"Press", "Burring", "Emboss", "Louver", "Bead"}));
    types.SetSortOrder(0);
    ASSERT_EQ(types.Open(), 1);
    EXPECT_EQ(log.Last(), u"SELECT * FROM TB_FRMTYP ORDER BY FMTname ASC");
    EXPECT_EQ(Names(types), (std::vector<std::string>{"Bead", "Burring", "Emboss", "Louver", "Press"}));
}

TEST_F(FormingTypesTest, SearchesByNormalAngleAndRoundness) {
    struct Case {
        const char* what;
        double angle, angleTo;
        int circular; // -1: no condition
        const char16_t* sql;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"an angle given twice is an equality",
         90.0,
         90.0,
         -1,
         u"SELECT * FROM TB_FRMTYP WHERE FMTnormal_angle = 90.000000 ORDER BY FMTcomment ASC",
         {"Burring", "Emboss", "Louver"}},
        {"an unset end makes a range from 0",
         45.0,
         0.0,
         -1,
         u"SELECT * FROM TB_FRMTYP WHERE FMTnormal_angle BETWEEN 45.000000 AND 0.000000 ORDER BY FMTcomment ASC",
         {"Press", "Bead"}},
        {"round objects are found by yes",
         90.0,
         90.0,
         1,
         u"SELECT * FROM TB_FRMTYP WHERE FMTnormal_angle = 90.000000 AND FMTcircular = -1 ORDER BY FMTcomment ASC",
         {"Burring", "Emboss"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SqlLog log;
        tagSJxFrmTyp criteria{};
        criteria.NormalAngle = c.angle;
        criteria.NormalAngleTo = c.angleTo;
        criteria.SearchNormalAngle = 1;
        if (c.circular >= 0) {
            criteria.Circular = c.circular;
            criteria.SearchCircular = 1;
        }
        SJxFrmTyp types;
        ASSERT_EQ(types.Open(criteria), 1);
        EXPECT_EQ(log.Last(), c.sql);
        EXPECT_EQ(Names(types), c.names);
    }
}

TEST_F(FormingTypesTest, GuideFilesAreHandedOutUnderTheGuideFolderAndStoredBare) {
    tagSJxFrmTyp criteria{};
    CopyText(criteria.FormName, u"Press");
    criteria.SearchFormName = 1;
    SJxFrmTyp types;
    ASSERT_EQ(types.Open(criteria), 1);
    tagSJxFrmTyp row{};
    ASSERT_EQ(types.GetRecord(row), 1);
    EXPECT_EQ(WStr(row.GuideFile), home_.path("guide/press.bmp"));
    EXPECT_EQ(row.Circular, 1);
    EXPECT_EQ(WStr(row.StandardInfo), u"http://example.com/it's");
    WStr guide;
    types.GetGuideFile(guide);
    EXPECT_EQ(guide, WStr(row.GuideFile));
    EXPECT_EQ(types.GetGuideFolderName(), home_.path("guide/"));

    // Written back whole, the guide file stays the bare name.
    CopyText(row.FormCmnt, u"Another press");
    ASSERT_EQ(types.EditRecord(row), 1);
    ASSERT_EQ(types.Commit(), 1);
    ASSERT_EQ(types.AddRecord(row), 1);
    EXPECT_EQ(
        QueryRows(FileOf(DbFile::Form), "SELECT FMTguide_file, FMTcomment FROM TB_FRMTYP WHERE FMTname = 'Press'"),
        "press.bmp|Another press\npress.bmp|Another press\n");
}

TEST_F(FormingTypesTest, LookupsByTypeName) {
    SJxFrmTyp types;
    struct Case {
        WStr name;
        LONG32 exists;
        std::int16_t formType;
    };
    const Case cases[] = {{u"Burring", 1, 2}, {u"Press", 1, 3}, {u"bead", 1, 4}, {u"Nothing", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.name));
        EXPECT_EQ(types.IsExistFormName(c.name), c.exists);
        EXPECT_EQ(types.GetFormType(c.name), c.formType);
    }
}

} // namespace

// Queries: the statement and its bound values, and the literal text shown for the same query.
#include "datastore/core/Query.h"
#include "datastore/core/SJxDbBase.h"

#include <gtest/gtest.h>

#include <clocale>

using zrl::WStr;
using zrl::db::Query;
using zrl::db::SqlValue;

namespace {

TEST(QueryTest, ValuesAreBoundWhileTheTextShowsThemAsLiterals) {
    struct Case {
        const char* what;
        Query query;
        const char* sql;
        const char16_t* text;
        std::vector<SqlValue> params;
    };
    const Case cases[] = {
        {"plain",
         Query::SelectAll("TB_RAWTRN"),
         "SELECT rowid, * FROM TB_RAWTRN ORDER BY rowid",
         u"SELECT * FROM TB_RAWTRN",
         {}},
        {"two texts and the order clause",
         Query::SelectAll("TB_RAWTRN")
             .orderBy(" ORDER BY RATname_src ASC")
             .equals("RATname_src", WStr(u"a"))
             .equals("RATname_dst", WStr(u"it's")),
         "SELECT rowid, * FROM TB_RAWTRN WHERE RATname_src = ? AND RATname_dst = ? ORDER BY RATname_src ASC, rowid",
         u"SELECT * FROM TB_RAWTRN WHERE RATname_src = 'a' AND RATname_dst = 'it''s' ORDER BY RATname_src ASC",
         {WStr(u"a"), WStr(u"it's")}},
        {"integer and real",
         Query::SelectAll("TB_X").equals("XXn", 42).equals("XXr", 1.0 / 3.0),
         "SELECT rowid, * FROM TB_X WHERE XXn = ? AND XXr = ? ORDER BY rowid",
         u"SELECT * FROM TB_X WHERE XXn = 42 AND XXr = 0.333333",
         {std::int64_t{42}, 0.333333}},
        {"a range upside down is bound the right way up",
         Query::SelectAll("TB_X").between("XXr", 2.5, 0.0),
         "SELECT rowid, * FROM TB_X WHERE XXr BETWEEN ? AND ? ORDER BY rowid",
         u"SELECT * FROM TB_X WHERE XXr BETWEEN 2.500000 AND 0.000000",
         {0.0, 2.5}},
        {"integer range",
         Query::SelectAll("TB_X").between("XXn", std::int64_t{9}, std::int64_t{3}),
         "SELECT rowid, * FROM TB_X WHERE XXn BETWEEN ? AND ? ORDER BY rowid",
         u"SELECT * FROM TB_X WHERE XXn BETWEEN 9 AND 3",
         {std::int64_t{3}, std::int64_t{9}}},
        {"a value shown otherwise than bound",
         Query::SelectAll("TB_X").where().sql("(XXe Is Null OR XXe = ").valueShownAs(u"", "\"\"").sql(")"),
         "SELECT rowid, * FROM TB_X WHERE (XXe Is Null OR XXe = ?) ORDER BY rowid",
         u"SELECT * FROM TB_X WHERE (XXe Is Null OR XXe = \"\")",
         {WStr()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.query.sql(), c.sql);
        EXPECT_EQ(c.query.text(), c.text);
        EXPECT_EQ(c.query.params(), c.params);
    }
}

TEST(QueryTest, EditSqlStrStartsWithWhereThenJoinsWithAnd) {
    Query q = Query::SelectAll("TB_X");
    EXPECT_FALSE(q.hasCondition());
    SJxDbBase::EditSqlStr(q);
    q.sql("A = ").value(1);
    EXPECT_TRUE(q.hasCondition());
    SJxDbBase::EditSqlStr(q);
    q.sql("B = ").value(2);
    EXPECT_EQ(q.text(), u"SELECT * FROM TB_X WHERE A = 1 AND B = 2");
    EXPECT_EQ(SJxDbBase::ConvEscapeStr(u"it's 'x'"), u"it''s ''x''");
}

TEST(QueryTest, RealsAreWrittenWithSixDecimalsWhateverTheLocale) {
    // A comma-decimal locale, when the machine has one, must not change the text or the bound value.
    const char* set = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if ((set = std::setlocale(LC_NUMERIC, name)) != nullptr)
            break;
    if (set == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma is installed (scripts/install-deps generates de_DE.UTF-8)";
    ASSERT_EQ(std::localeconv()->decimal_point[0], ',') << set;
    struct Case {
        double value;
        const char16_t* text;
        double bound;
    };
    const Case cases[] = {
        {2.0, u"2.000000", 2.0},
        {1.6 - 0.001, u"1.599000", 1.599},
        {0.0000004, u"0.000000", 0.0},
        {-1.0000005, u"-1.000001", -1.000001},
        {12345678.123456789, u"12345678.123457", 12345678.123457},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const Query q = Query::SelectAll("TB_X").equals("XXr", c.value);
        EXPECT_EQ(q.text(), u"SELECT * FROM TB_X WHERE XXr = " + WStr(c.text));
        EXPECT_EQ(std::get<double>(q.params().at(0)), c.bound) << "bound as the text shows it";
    }
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace

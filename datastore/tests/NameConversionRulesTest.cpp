// The part-name conversion rules as the name-conversion page keeps them: read in ascending order, found by
// a key holding a single quote, edited and deleted through a filter, NULL columns read as 0 and empty.
#include "datastore/core/RecordText.h"
#include "datastore/tables/optn/system/SJxPrtNam.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

using zrl::WStr;
using zrl::db::DbFile;
using namespace zrl::db::testing;

namespace {

using NameConversionRulesTest = SeededHomeTest;

std::vector<std::pair<std::int16_t, WStr>> Rules() {
    std::vector<std::pair<std::int16_t, WStr>> out;
    SJxPrtNam rules;
    if (rules.Open() != 1)
        return out;
    for (; rules.IsEOF() == 0; rules.MoveNext()) {
        tagSJxPrtNam r{};
        rules.GetRecord(r);
        out.emplace_back(r.Order, WStr(r.BeforeConversion) + u">" + WStr(r.AfterConversion));
    }
    return out;
}

TEST_F(NameConversionRulesTest, RulesComeInOrderAndAreFoundEditedAndDeletedByTheirKeys) {
    EXPECT_EQ(SJxPrtNam().Open(), -1) << "a fresh database holds no rule";
    Sql(DbFile::Optn, "INSERT INTO TB_PRTNAM VALUES (3, 1, 'it''s', 'its'), (1, 2, '-', 'kept'), "
                      "(NULL, NULL, NULL, 'x');");
    EXPECT_EQ(Rules(), (std::vector<std::pair<std::int16_t, WStr>>{{0, u">x"}, {1, u"->kept"}, {3, u"it's>its"}}));

    SqlLog log;
    tagSJxPrtNam key{};
    ASSERT_TRUE(zrl::db::CopyText(key.BeforeConversion, u"it's"));
    key.SearchBeforeConversion = 1;
    key.Rule = 1;
    key.SearchRule = 1;
    {
        LONG32 result = 0;
        SJxPrtNam rule(result, &key);
        ASSERT_EQ(result, 1);
        EXPECT_EQ(log.Last(), u"SELECT * FROM TB_PRTNAM WHERE PNCrule = 1 AND PNCbefore_conversion = 'it''s' "
                              u"ORDER BY PNCorder ASC");
        tagSJxPrtNam changed{};
        rule.GetRecord(changed);
        changed.Order = 0;
        ASSERT_TRUE(zrl::db::CopyText(changed.AfterConversion, u"it is"));
        EXPECT_EQ(rule.EditRecord(changed), 1);
        ASSERT_EQ(rule.Commit(), 1);
    }
    {
        // The rule without order or rule number, found by the text it keeps.
        tagSJxPrtNam unordered{};
        ASSERT_TRUE(zrl::db::CopyText(unordered.AfterConversion, u"x"));
        unordered.SearchAfterConversion = 1;
        SJxPrtNam rule;
        ASSERT_EQ(rule.Open(unordered), 1);
        ASSERT_EQ(rule.DeleteRecord(), 1);
    }
    EXPECT_EQ(Rules(), (std::vector<std::pair<std::int16_t, WStr>>{{0, u"it's>it is"}, {1, u"->kept"}}));
}

} // namespace

// The product-wide information row: new part names built from its prefix, suffix and conversions and the
// rules of TB_PRTNAM, comments cut to 40 characters, and the two options kept in the registry of the
// production network system.
#include "datastore/core/RecordText.h"
#include "datastore/tables/optn/system/SJxPrtNam.h"
#include "datastore/tables/optn/system/SJxZqInfo.h"
#include "datastore/tests/TableTestSupport.h"

#include <gtest/gtest.h>

using zrl::WStr;
using zrl::db::DbFile;
using namespace zrl::db::testing;
using namespace zrl::os;

namespace {

class ZqInfoTest : public SeededHomeTest {
protected:
    // The options row: prefix, suffix and the three conversion switches.
    void Options(const std::string& prefix, const std::string& suffix, int halfWidth, int upper, int partChars) {
        Sql(DbFile::Optn, "UPDATE TB_ZQINFO SET PartPrefix = '" + prefix + "', PartSuffix = '" + suffix +
                              "', ConvHarfCorner = " + std::to_string(-halfWidth) + ", ConvUpper = " +
                              std::to_string(-upper) + ", ConvZqString = " + std::to_string(-partChars));
    }
    // The rules: "order, rule, before, after" rows.
    void Rules(const std::string& values) {
        Sql(DbFile::Optn, "DELETE FROM TB_PRTNAM;" + (values.empty() ? "" : "INSERT INTO TB_PRTNAM VALUES " + values));
    }
    // Writes a value of the per-machine settings (writable for that moment only).
    static void MachineValue(const WStr& key, const WStr& name, const WStr* text, const DWORD* number) {
        ScopedEnv writable("ZRL_REGISTRY_MACHINE_READONLY", nullptr);
        RegKey k;
        ASSERT_EQ(k.Create(HKEY_LOCAL_MACHINE, key), ERROR_SUCCESS);
        if (text) {
            ASSERT_EQ(k.SetString(name, *text), ERROR_SUCCESS);
        }
        if (number) {
            ASSERT_EQ(k.SetDword(name, *number), ERROR_SUCCESS);
        }
    }
    static void NetworkVersion(const WStr& version) {
        MachineValue(u"SOFTWARE\\TervoNetwork\\COMMON\\SystemInformation", u"CurrentVersion", &version, nullptr);
    }
};

TEST_F(ZqInfoTest, ANewPartNameIsPrefixNameSuffixThenTheRulesThenTheConversions) {
    struct Case {
        const char* name;
        std::string prefix, suffix;
        int halfWidth, upper, partChars;
        std::string rules; // rows of TB_PRTNAM
        const char16_t* given;
        const char16_t* expected;
    };
    const Case cases[] = {
        {"prefix and suffix", "P-", "-S", 0, 0, 0, "", u"abc", u"P-abc-S"},
        {"upper case and part-name characters", "", "", 0, 1, 1, "", u"a_1 b", u"A1B"},
        {"part-name characters drop lower case", "", "", 0, 0, 1, "", u"a_1", u"1"},
        {"upper case keeps what it does not know", "", "", 0, 1, 0, "", u"a_1 \u00e9+", u"A_1 \u00e9+"},
        {"full width to half width before the other conversions", "", "", 1, 1, 1, "", u"\uff41\uff42\uff11\uff0d",
         u"AB1-"},
        {"rule 1 replaces every occurrence", "", "", 0, 0, 0, "(1, 1, '_', '-')", u"A_B_C", u"A-B-C"},
        {"rule 2 deletes every occurrence", "", "", 0, 0, 0, "(1, 2, '_', 'unused')", u"A_B_C", u"ABC"},
        {"rules apply in ascending order", "", "", 0, 0, 0, "(2, 1, '-', '+'), (1, 1, '_', '-')", u"A_B", u"A+B"},
        {"the replacement is not searched again", "", "", 0, 0, 0, "(1, 1, 'a', 'aa')", u"aba", u"aabaa"},
        {"rules see prefix and suffix", "P_", "_S", 0, 0, 0, "(1, 2, '_', '')", u"x", u"PxS"},
        {"an empty before-text and other rule numbers change nothing", "", "", 0, 0, 0,
         "(1, 1, '', 'X'), (2, 3, 'a', 'b'), (3, NULL, 'a', 'b')", u"abc", u"abc"},
        {"rules before conversions", "", "", 0, 1, 1, "(1, 1, 'a', 'b_')", u"a", u"B"},
        {"a quote in a rule", "", "", 0, 0, 0, "(1, 1, '''', '')", u"O'Neil", u"ONeil"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options(c.prefix, c.suffix, c.halfWidth, c.upper, c.partChars);
        Rules(c.rules);
        SJxZqInfo info;
        EXPECT_EQ(info.GetNewPartName(c.given), c.expected);
        std::vector<WStr> names{c.given, c.given};
        EXPECT_EQ(info.GetNewPartName(names), 1);
        EXPECT_EQ(names, (std::vector<WStr>{c.expected, c.expected}));
    }
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(ZqInfoTest, WithoutTheOptionsRowTheNameStaysAndWithoutRulesOnlyPrefixAndSuffixApply) {
    Options("P-", "", 0, 1, 0);
    Sql(DbFile::Optn, "DROP TABLE TB_PRTNAM");
    SJxZqInfo info;
    EXPECT_EQ(info.GetNewPartName(u"abc"), u"P-abc") << "no rule table: no rules and no conversions";
    std::vector<WStr> names{u"abc"};
    EXPECT_EQ(info.GetNewPartName(names), 0);
    EXPECT_EQ(names, std::vector<WStr>{u"P-abc"});

    Sql(DbFile::Optn, "DELETE FROM TB_ZQINFO");
    EXPECT_EQ(info.GetNewPartName(u"abc"), u"abc");
    names = {u"abc"};
    EXPECT_EQ(info.GetNewPartName(names), 0);
    EXPECT_EQ(names, std::vector<WStr>{u"abc"});
}

TEST_F(ZqInfoTest, CommentsAreCutToFortyCharacters) {
    const WStr forty(40, u'c');
    EXPECT_EQ(SJxZqInfo::GetNewComment(forty), forty);
    EXPECT_EQ(SJxZqInfo::GetNewComment(forty + u"d"), forty);
    EXPECT_EQ(SJxZqInfo::GetNewComment(u""), u"");
    // A character outside the basic plane is not split.
    const WStr pair = WStr(39, u'c') + u"\U0001F600";
    EXPECT_EQ(SJxZqInfo::GetNewComment(pair), WStr(39, u'c'));
}

TEST_F(ZqInfoTest, TheRegistryOptionsLiveWhereTheNetworkSystemsVersionSays) {
    struct Case {
        const char16_t* version; // null: not set
        int currentUser;
    };
    const Case cases[] = {{nullptr, 1}, {u"4.2", 1}, {u"9", 1}, {u"3.0", 0}, {u"V4", 0}, {u"", 1}};
    SJxZqInfo info;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version ? Narrow(c.version) : std::string("unset"));
        if (c.version)
            NetworkVersion(c.version);
        EXPECT_EQ(info.IsKBFRegKeyCurUser(), c.currentUser);
    }
}

TEST_F(ZqInfoTest, TheHoleLimitIsReadFromTheMachineAndCopiedToTheUser) {
    SJxZqInfo info;
    LONG32 value = -1;
    EXPECT_EQ(info.GetKbfHoleMax(value), 0);
    EXPECT_EQ(value, 200) << "the default when nothing is stored";
    value = -1;
    EXPECT_EQ(info.GetOutputOneFace(value), 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(info.EditKbfHoleMax(1500), 0) << "the user's key is not created by an edit";

    NetworkVersion(u"3.1");
    const DWORD machineLimit = 500;
    MachineValue(u"SOFTWARE\\TervoNetwork\\COMMON", u"MAXHOLES_VIEW", nullptr, &machineLimit);
    EXPECT_EQ(info.GetKbfHoleMax(value), 1);
    EXPECT_EQ(value, 500);
    RegKey user;
    ASSERT_EQ(user.Open(HKEY_CURRENT_USER, u"SOFTWARE\\TervoNetwork\\COMMON"), ERROR_SUCCESS);
    DWORD copied = 0;
    ASSERT_EQ(user.QueryDword(u"MAXHOLES_VIEW", copied), ERROR_SUCCESS);
    EXPECT_EQ(copied, 500u);

    NetworkVersion(u"4.0"); // now the user's settings count
    EXPECT_EQ(info.EditKbfHoleMax(1500), 1);
    EXPECT_EQ(info.GetKbfHoleMax(value), 1);
    EXPECT_EQ(value, 1500);
}

TEST_F(ZqInfoTest, TheRecordCarriesTheRegistryOptionsAndTheVersionDefault) {
    {
        RegKey user;
        ASSERT_EQ(user.Create(HKEY_CURRENT_USER, u"SOFTWARE\\TervoNetwork\\CAD"), ERROR_SUCCESS);
        ASSERT_EQ(user.SetDword(u"Kbf_OneSurface", 1), ERROR_SUCCESS);
        RegKey common;
        ASSERT_EQ(common.Create(HKEY_CURRENT_USER, u"SOFTWARE\\TervoNetwork\\COMMON"), ERROR_SUCCESS);
        ASSERT_EQ(common.SetDword(u"MAXHOLES_VIEW", 300), ERROR_SUCCESS);
    }
    Sql(DbFile::Optn, "UPDATE TB_ZQINFO SET ZqVersionToOst = NULL, SuffixType = NULL, Reserved16 = 77");
    SJxZqInfo info;
    ASSERT_EQ(info.Open(), 1);
    tagSJxZqInfo record{};
    record.KbfBackColor = 9;
    record.SuffixType = 9;
    EXPECT_EQ(info.GetRecord(record), 1);
    EXPECT_EQ(record.ZqVersionToOst, 2);
    EXPECT_EQ(record.SuffixType, 0);
    EXPECT_EQ(record.KbfBackColor, 0);
    EXPECT_EQ(record.KbfHoleMax, 300);
    EXPECT_EQ(record.OutputOneFace, 1);
    EXPECT_EQ(record.ClosePartWindow, 1);
    int comment = 5;
    EXPECT_EQ(info.GetOutputComment(comment), 0);
    EXPECT_EQ(comment, 0);

    record.KbfHoleMax = 2500;
    record.OutputOneFace = 0;
    zrl::db::CopyText(record.PartPrefix, u"NEW-");
    EXPECT_EQ(info.EditRecord(record), 1);
    ASSERT_EQ(info.Commit(), 1);
    SJxZqInfo again;
    ASSERT_EQ(again.Open(), 1);
    tagSJxZqInfo read{};
    again.GetRecord(read);
    EXPECT_EQ(zrl::db::TextOf(read.PartPrefix), u"NEW-");
    EXPECT_EQ(read.KbfHoleMax, 2500);
    EXPECT_EQ(read.OutputOneFace, 0);
    EXPECT_EQ(read.ZqVersionToOst, 2) << "a NULL read as 2 is written as 2";
}

} // namespace

#include "platform/text/Str.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace zrl::text {
namespace {

std::string Narrow(const WStr& s) {
    return std::string(s.begin(), s.end());
}

TEST(StrTest, ExtractionClampsOutOfRangeArguments) {
    const WStr s = u"abcdef";
    struct Case {
        const char* name;
        WStr actual;
        WStr expected;
    };
    const Case cases[] = {
        {"Left within", Left(s, 3), u"abc"},
        {"Left beyond the end", Left(s, 99), u"abcdef"},
        {"Left negative", Left(s, -1), u""},
        {"Left of empty", Left(u"", 5), u""},
        {"Mid to end", Mid(s, 2), u"cdef"},
        {"Mid start beyond end", Mid(s, 10), u""},
        {"Mid negative start", Mid(s, -3), u"abcdef"},
        {"Mid with count", Mid(s, 1, 2), u"bc"},
        {"Mid count past the end", Mid(s, 4, 10), u"ef"},
        {"Mid negative start with count", Mid(s, -2, 3), u"abc"},
        {"Mid negative count", Mid(s, 1, -1), u""},
        {"Mid huge start and count", Mid(s, INT_MAX, INT_MAX), u""},
        {"Mid start at end", Mid(s, 6, 1), u""},
        {"Right within", Right(s, 2), u"ef"},
        {"Right beyond", Right(s, 7), u"abcdef"},
        {"Right negative", Right(s, -5), u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(StrTest, SearchesAnswerIndexOrMinusOne) {
    const WStr s = u"a\\b\\c.txt";
    struct Case {
        const char* name;
        int actual;
        int expected;
    };
    const Case cases[] = {
        {"char first", Find(s, u'\\'), 1},
        {"char from start", Find(s, u'\\', 2), 3},
        {"char absent", Find(s, u'/'), -1},
        {"char start negative", Find(s, u'a', -1), -1},
        {"char start at length", Find(s, u'a', static_cast<int>(s.size())), -1},
        {"text", Find(s, u"c.t"), 4},
        {"text from start", Find(s, u"\\", 2), 3},
        {"text absent", Find(s, u"txtx"), -1},
        {"text start beyond", Find(s, u"a", 50), -1},
        {"empty text at start", Find(s, u"", 0), 0},
        {"empty text at length", Find(s, u"", static_cast<int>(s.size())), static_cast<int>(s.size())},
        {"reverse", ReverseFind(s, u'\\'), 3},
        {"reverse absent", ReverseFind(s, u'/'), -1},
        {"reverse in empty", ReverseFind(u"", u'a'), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(StrTest, ReplaceAndRemoveCountTheirEdits) {
    struct Case {
        const char* name;
        WStr text;
        WStr from;
        WStr to;
        int count;
        WStr result;
    };
    const Case cases[] = {
        {"every occurrence", u"a-b-c", u"-", u"--", 2, u"a--b--c"},
        {"no overlap, left to right", u"aaaa", u"aa", u"b", 2, u"bb"},
        {"replacement holds the pattern", u"ab", u"a", u"aa", 1, u"aab"},
        {"removal", u"x.y.z", u".", u"", 2, u"xyz"},
        {"empty pattern changes nothing", u"abc", u"", u"x", 0, u"abc"},
        {"absent", u"abc", u"d", u"x", 0, u"abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WStr s = c.text;
        EXPECT_EQ(Replace(s, c.from, c.to), c.count);
        EXPECT_EQ(s, c.result);
    }

    WStr path = u"a/b/c";
    EXPECT_EQ(Replace(path, u'/', u'\\'), 2);
    EXPECT_EQ(path, u"a\\b\\c");
    EXPECT_EQ(Replace(path, u'a', u'a'), 0);

    WStr spaced = u" a b ";
    EXPECT_EQ(Remove(spaced, u' '), 3);
    EXPECT_EQ(spaced, u"ab");
}

TEST(StrTest, TrimsWhitespaceCharactersAndSets) {
    struct Case {
        const char* name;
        WStr text;
        WStr left;
        WStr right;
        WStr both;
    };
    const Case whitespace[] = {
        {"blanks, tabs and line ends", u" \t\r\nab c\r\n ", u"ab c\r\n ", u" \t\r\nab c", u"ab c"},
        {"ideographic space", u"\u3000name\u3000", u"name\u3000", u"\u3000name", u"name"},
        {"only blanks", u"   ", u"", u"", u""},
        {"nothing to trim", u"abc", u"abc", u"abc", u"abc"},
    };
    for (const auto& c : whitespace) {
        SCOPED_TRACE(c.name);
        WStr l = c.text, r = c.text, b = c.text;
        EXPECT_EQ(TrimLeft(l), c.left);
        EXPECT_EQ(TrimRight(r), c.right);
        EXPECT_EQ(Trim(b), c.both);
    }

    WStr zeros = u"007000";
    EXPECT_EQ(Trim(zeros, u'0'), u"7");
    WStr set = u"-+x+-";
    EXPECT_EQ(TrimLeft(set, u"+-"), u"x+-");
    EXPECT_EQ(TrimRight(set, u"+-"), u"x");
    WStr keep = u" a ";
    EXPECT_EQ(Trim(keep, std::u16string_view()), u" a ") << "an empty set removes nothing";
}

TEST(StrTest, SpansTakeTheLeadingRun) {
    EXPECT_EQ(SpanIncluding(u"123abc", u"0123456789"), u"123");
    EXPECT_EQ(SpanIncluding(u"abc", u"0123456789"), u"");
    EXPECT_EQ(SpanIncluding(u"abc", u""), u"");
    EXPECT_EQ(SpanExcluding(u"key=value;x", u"=;"), u"key");
    EXPECT_EQ(SpanExcluding(u"plain", u"=;"), u"plain");
    EXPECT_EQ(SpanExcluding(u"plain", u""), u"plain");
}

TEST(StrTest, CaseMappingKeepsTheLength) {
    WStr upper = u"abc\u00e9\u00df\u65e5z";
    EXPECT_EQ(MakeUpper(upper), u"ABC\u00c9\u00df\u65e5Z") << "sharp s has no one-unit upper case";
    WStr lower = u"\u0391BC\U00010400";
    EXPECT_EQ(MakeLower(lower), u"\u03b1bc\U00010428") << "a letter outside the first plane maps as a pair";
}

std::vector<WStr> AllTokens(std::u16string_view s, std::u16string_view delims) {
    std::vector<WStr> tokens;
    int pos = 0;
    for (int guard = 0; guard < 100; ++guard) {
        WStr token = Tokenize(s, delims, pos);
        if (pos == -1) {
            EXPECT_TRUE(token.empty());
            break;
        }
        tokens.push_back(token);
    }
    return tokens;
}

TEST(StrTest, TokenizeSkipsDelimiterRunsAndEndsWithMinusOne) {
    struct Case {
        const char* name;
        WStr text;
        WStr delims;
        std::vector<WStr> tokens;
    };
    const Case cases[] = {
        {"plain", u"a,b,c", u",", {u"a", u"b", u"c"}},
        {"leading, repeated and trailing delimiters", u",,a,,b,,", u",", {u"a", u"b"}},
        {"several delimiters", u"x = 1; y", u" =;", {u"x", u"1", u"y"}},
        {"only delimiters", u",,,", u",", {}},
        {"empty text", u"", u",", {}},
        {"no delimiters gives the rest once", u"a,b", u"", {u"a,b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AllTokens(c.text, c.delims), c.tokens);
    }

    int pos = 1;
    EXPECT_EQ(Tokenize(u"ab cd", u" ", pos), u"b");
    EXPECT_EQ(pos, 3) << "moves past the delimiter that ended the token";
    EXPECT_EQ(Tokenize(u"ab cd", u" ", pos), u"cd");
    EXPECT_EQ(pos, 6);
    pos = -1;
    EXPECT_EQ(Tokenize(u"ab", u" ", pos), u"");
    EXPECT_EQ(pos, -1);
    pos = 40;
    EXPECT_EQ(Tokenize(u"ab", u" ", pos), u"");
    EXPECT_EQ(pos, -1);
}

TEST(StrTest, NoCaseComparisonFoldsCase) {
    struct Case {
        WStr a;
        WStr b;
        bool equal;
    };
    const Case cases[] = {
        {u"Part.STEP", u"part.step", true},
        {u"\u00c9t\u00e9", u"\u00e9T\u00c9", true},
        {u"Stra\u00dfe", u"STRASSE", true},
        {u"\uFF21", u"\uFF41", true}, // full-width A and a
        {u"abc", u"abd", false},
        {u"abc", u"ab", false},
        {u"", u"", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(c.a) + " / " + Narrow(c.b));
        EXPECT_EQ(EqualNoCase(c.a, c.b), c.equal);
        EXPECT_EQ(CompareNoCase(c.a, c.b) == 0, c.equal);
    }
    EXPECT_LT(CompareNoCase(u"apple", u"BANANA"), 0);
    EXPECT_GT(CompareNoCase(u"b", u"A"), 0);
}

TEST(StrTest, CharacterClassesCoverEveryScript) {
    struct Case {
        char32_t c;
        bool alpha, alnum, upper, lower, digit, space;
    };
    const Case cases[] = {
        {U'A', true, true, true, false, false, false},        {U'z', true, true, false, true, false, false},
        {U'7', false, true, false, false, true, false},       {U'-', false, false, false, false, false, false},
        {U'\u00c4', true, true, true, false, false, false},  // Latin capital A with diaeresis
        {U'\u0436', true, true, false, true, false, false},  // Cyrillic small zhe
        {U'\u65e5', true, true, false, false, false, false}, // ideograph: a letter without case
        {U'\u30a2', true, true, false, false, false, false}, // katakana
        {U'\uFF21', true, true, true, false, false, false},  // full-width A
        {U'\uFF11', false, true, false, false, true, false}, // full-width 1
        {U'\u3000', false, false, false, false, false, true}, {U'\t', false, false, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.c));
        EXPECT_EQ(IsAlpha(c.c), c.alpha);
        EXPECT_EQ(IsAlnum(c.c), c.alnum);
        EXPECT_EQ(IsUpper(c.c), c.upper);
        EXPECT_EQ(IsLower(c.c), c.lower);
        EXPECT_EQ(IsDigit(c.c), c.digit);
        EXPECT_EQ(IsSpace(c.c), c.space);
    }
}

TEST(StrTest, HalfWidthMapsFullWidthForms) {
    EXPECT_EQ(ToHalfWidth(u"\uFF21\uFF22\uFF23\u3000\uFF11\uFF12\uFF0D\uFF0B"), u"ABC 12-+");
    EXPECT_EQ(ToHalfWidth(u"\u30a2\u30ac"), u"\uff71\uff76\uff9e") << "a voiced katakana takes two units";
    EXPECT_EQ(ToHalfWidth(u"abc\u65e5"), u"abc\u65e5");
}

} // namespace
} // namespace zrl::text

namespace {

// A cut into a field keeps whole characters: it never ends on the first half of a surrogate pair.
TEST(StrTest, CutAtCharacterNeverSplitsASurrogatePair) {
    const std::u16string text = u"ab\U0001F600c"; // a, b, two units of one character, c
    struct Case {
        std::size_t max;
        std::u16string_view expected;
    };
    const Case cases[] = {{0, u""}, {2, u"ab"}, {3, u"ab"}, {4, u"ab\U0001F600"}, {5, text}, {99, text}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        EXPECT_EQ(zrl::text::CutAtCharacter(text, c.max), c.expected);
    }
}

} // namespace

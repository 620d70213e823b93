#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

namespace zrl::text {
namespace {

// Run twice by the tests: once as it is (932) and once with ZRL_ANSI_CODEPAGE=1252 in the environment.
TEST(CodePageSettingTest, StartsFromTheEnvironmentOr932) {
    const char* chosen = std::getenv("ZRL_ANSI_CODEPAGE");
    EXPECT_EQ(AnsiCodePage(), chosen ? std::atoi(chosen) : 932);
}

class CodePageTest : public ::testing::Test {
protected:
    ScopedAnsiCodePage japanese_{932};
};

TEST_F(CodePageTest, ConvertsWithThePlatformMappingOf932) {
    struct Case {
        const char* name;
        WStr text;
        std::string bytes;
    };
    const Case cases[] = {
        {"backslash stays a backslash", u"C:\\data\\a.txt", "C:\\data\\a.txt"},
        {"wave dash", u"\uFF5E", "\x81\x60"},
        {"full-width reverse solidus", u"\uFF3C", "\x81\x5F"},
        {"trail byte 0x5C inside a character", u"\u30BD", "\x83\x5C"},
        {"ideographic space", u"\u3000", "\x81\x40"},
        {"kanji and kana", u"\u90E8\u54C1\u30A2", "\x95\x94\x95\x69\x83\x41"},
        {"half-width katakana", u"\uFF71", "\xB1"},
        {"empty", u"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToAnsi(c.text), c.bytes);
        EXPECT_EQ(FromAnsi(c.bytes), c.text);
        EXPECT_EQ(AnsiLength(c.text), c.bytes.size());
    }
}

TEST_F(CodePageTest, UnmappableCharactersBecomeQuestionMarks) {
    EXPECT_EQ(ToAnsi(u"a\u00E9b"), "a?b");
    EXPECT_EQ(ToAnsi(u"x\U0001F600y"), "x?y") << "a surrogate pair is one character";
    EXPECT_EQ(ToAnsi(WStr{u'a', char16_t(0xD800), u'b'}), "a?b") << "a lone surrogate";
    EXPECT_EQ(ToAnsi(u"\u00A5"), "?") << "the yen sign has no best-fit backslash";
}

TEST_F(CodePageTest, InvisibleCharactersBecomeQuestionMarksToo) {
    // Default-ignorable characters are unmappable like any other: dropping them would give two different
    // names one narrow name.
    const char16_t invisible[] = {0x00AD, 0x200B, 0x2060, 0xFEFF, 0xFFF0, 0xFFF4, 0xFFF8};
    for (const char16_t c : invisible) {
        SCOPED_TRACE(static_cast<int>(c));
        EXPECT_EQ(ToAnsi(WStr{u'a', c, u'b'}), "a?b");
        EXPECT_NE(ToAnsi(WStr{u'a', c, u'b'}), ToAnsi(u"ab"));
    }
}

TEST_F(CodePageTest, InvalidBytesBecomeReplacementCharacters) {
    struct Case {
        const char* name;
        std::string bytes;
        WStr text;
    };
    const Case cases[] = {
        {"lead byte at the end", std::string("ab\x82"), u"ab\uFFFD"},
        {"unassigned byte", std::string("a\xA0z"), u"a\uFFFDz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FromAnsi(c.bytes), c.text);
    }
}

TEST_F(CodePageTest, LeadBytesOf932) {
    struct Case {
        unsigned char byte;
        bool lead;
    };
    const Case cases[] = {{0x41, false}, {0x5C, false}, {0x80, false}, {0x81, true}, {0x9F, true}, {0xA0, false},
                          {0xB1, false}, {0xDF, false}, {0xE0, true},  {0xFC, true}, {0xFD, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        EXPECT_EQ(IsDbcsLeadByte(c.byte), c.lead);
    }
}

TEST_F(CodePageTest, FixedFieldCutNeverSplitsADoubleByteCharacter) {
    // "a" is one byte, each katakana two: a | 83 41 | 83 43.
    const WStr text = u"a\u30A2\u30A4";
    struct Case {
        size_t size;
        std::string expected; // the whole field
        size_t written;
    };
    const Case cases[] = {
        {1, std::string("a", 1), 1},
        {2, std::string("a\0", 2), 1},
        {3, std::string("a\x83\x41", 3), 3},
        {4, std::string("a\x83\x41\0", 4), 3},
        {5, std::string("a\x83\x41\x83\x43", 5), 5},
        {8, std::string("a\x83\x41\x83\x43\0\0\0", 8), 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        std::array<char, 10> buffer;
        buffer.fill('#');
        EXPECT_EQ(CopyToFixedField(text, buffer.data(), c.size), c.written);
        EXPECT_EQ(std::string(buffer.data(), c.size), c.expected);
        EXPECT_EQ(buffer[c.size], '#') << "nothing written past the field";
    }
}

TEST_F(CodePageTest, FixedFieldCutNeverSplitsASurrogatePair) {
    // U+1F600 is a surrogate pair: one '?' in 932, four bytes in UTF-8; a cut inside it writes none of it.
    const WStr text = u"x\U0001F600y";
    struct Case {
        int codePage;
        size_t size;
        std::string expected; // the written bytes
    };
    const Case cases[] = {
        {932, 2, "x?"},
        {932, 3, "x?y"},
        {65001, 2, "x"},
        {65001, 4, "x"},
        {65001, 5, "x\xF0\x9F\x98\x80"},
        {65001, 6, "x\xF0\x9F\x98\x80y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.codePage << " size " << c.size);
        ScopedAnsiCodePage page(c.codePage);
        std::array<char, 10> buffer;
        buffer.fill('#');
        const size_t written = CopyToFixedField(text, buffer.data(), c.size);
        EXPECT_EQ(std::string(buffer.data(), written), c.expected);
        EXPECT_EQ(buffer[c.size], '#');
    }
}

TEST_F(CodePageTest, FixedFieldReadsToTheFirstZeroOrTheWholeField) {
    char field[6] = {'\x83', '\x41', 'b', '\0', 'x', 'y'};
    EXPECT_EQ(FromFixedField(field, sizeof field), u"\u30A2b");
    char full[3] = {'a', '\x83', '\x41'};
    EXPECT_EQ(FromFixedField(full, sizeof full), u"a\u30A2");

    char name[25];
    CopyToFixedField(u"Body\u90E8\u54C1", name, sizeof name);
    EXPECT_EQ(FromFixedField(name, sizeof name), u"Body\u90E8\u54C1");
}

TEST_F(CodePageTest, OtherCodePagesAndTheSetting) {
    EXPECT_EQ(AnsiCodePage(), 932);
    {
        const ScopedAnsiCodePage western(1252);
        EXPECT_EQ(AnsiCodePage(), 1252);
        EXPECT_EQ(ToAnsi(u"caf\u00E9 \u20AC"), "caf\xE9 \x80");
        EXPECT_EQ(FromAnsi("caf\xE9 \x80"), u"caf\u00E9 \u20AC");
        EXPECT_EQ(ToAnsi(u"\u30A2"), "?");
        EXPECT_FALSE(IsDbcsLeadByte(0x83));
        char field[3];
        EXPECT_EQ(CopyToFixedField(u"\u00E9t\u00E9s", field, sizeof field), 3u);
        EXPECT_EQ(std::string(field, 3), "\xE9t\xE9");
    }
    EXPECT_EQ(AnsiCodePage(), 932);
    EXPECT_FALSE(SetAnsiCodePage(12345));
    EXPECT_EQ(AnsiCodePage(), 932);
}

} // namespace
} // namespace zrl::text

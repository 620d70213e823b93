#include "nox/common/param/ZjxTextConvert.h"

#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(ZjxTextConvertTest, TextsConvertWholeBothWays) {
    const zrl::text::ScopedAnsiCodePage japanese(932);
    const std::u16string wide = u"SPCC\u3042\u30bf1.0";
    char narrow[64];
    ASSERT_EQ(zjx_cnvTCHARtoCHAR(wide.c_str(), 0, narrow), 0);
    EXPECT_EQ(std::strlen(narrow), 11u) << "two double-byte characters";
    char16_t back[64];
    ASSERT_EQ(zjx_cnvCHARtoTCHAR(narrow, 0, back), 0);
    EXPECT_EQ(std::u16string(back), wide);
    EXPECT_EQ(zjx_cnvCHARtoTCHAR(nullptr, 0, back), -1);
    EXPECT_EQ(zjx_cnvTCHARtoCHAR(wide.c_str(), 0, nullptr), -1);
}

// A text longer than the destination is cut to the given size at a whole character and terminated; nothing
// past the destination is written.
TEST(ZjxTextConvertTest, LongTextsAreCutToTheDestination) {
    constexpr int kSize = 256;
    constexpr char kGuard = 0x5A;
    struct Case {
        const char* label;
        int codePage;
        std::u16string text;
        std::size_t narrowBytes; // bytes before the terminator
        std::size_t wideUnits;   // units before the terminator
    };
    const Case cases[] = {
        {"single-byte", 1252, std::u16string(300, u'a'), 255, 255},
        // 2 bytes each: 127 whole characters fit in 255 bytes; one wide unit each.
        {"double-byte", 932, std::u16string(300, u'\u3042'), 254, 255},
        // Outside the BMP: 4 bytes and a surrogate pair each; 255 units would end inside a pair.
        {"surrogate pairs", 65001,
         [] {
             std::u16string pairs;
             for (int i = 0; i < 150; ++i)
                 pairs += u"\U0001F600";
             return pairs;
         }(),
         252, 254},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const zrl::text::ScopedAnsiCodePage codePage(c.codePage);
        std::string narrow(kSize + 16, kGuard);
        ASSERT_EQ(zjx_cnvTCHARtoCHAR(c.text.c_str(), kSize, narrow.data()), 0);
        EXPECT_EQ(std::strlen(narrow.c_str()), c.narrowBytes);
        EXPECT_EQ(narrow.substr(kSize), std::string(16, kGuard));

        const zrl::AStr whole = zrl::text::ToAnsi(c.text);
        std::u16string wide(kSize + 16, u'\u5A5A');
        ASSERT_EQ(zjx_cnvCHARtoTCHAR(whole.c_str(), kSize, wide.data()), 0);
        const std::size_t units = std::char_traits<char16_t>::length(wide.c_str());
        EXPECT_EQ(wide.substr(kSize), std::u16string(16, u'\u5A5A'));
        EXPECT_EQ(units, c.wideUnits);
        EXPECT_EQ(wide.substr(0, units), c.text.substr(0, units));
    }
}

TEST(ZjxTextConvertTest, PathsGetDoubledBackslashesAndStudyFoldersLoseTheirFile) {
    char path[64] = "C:\\Study\\SPCC\\Emboss.study";
    ASSERT_EQ(zjx_cnvPath(path, sizeof path), 0);
    EXPECT_STREQ(path, "C:\\\\Study\\\\SPCC\\\\Emboss.study");
    char tight[11] = "C:\\a\\b\\c";
    ASSERT_EQ(zjx_cnvPath(tight, sizeof tight), 0);
    EXPECT_STREQ(tight, "C:\\\\a\\\\b\\\\") << "cut to the buffer";

    struct Case {
        const char* path;
        const char* folder;
    };
    const Case cases[] = {
        {"C:\\Study\\SPCC\\Emboss.study", "C:\\Study\\SPCC"},
        {"C:Emboss.study", ""},
        {"\\Study\\Emboss.study", "\\Study\\Emboss.study"},
        {"C:\\Study\\Emboss.txt", "C:\\Study\\Emboss.txt"},
        {"C:", "C:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        char buffer[64];
        std::strcpy(buffer, c.path);
        int flag = 7;
        ASSERT_EQ(zjx_delfnameformpath(buffer, flag), 0);
        EXPECT_EQ(flag, 0);
        EXPECT_STREQ(buffer, c.folder);
    }
}

TEST(ZjxTextConvertTest, ABackslashInsideADoubleByteCharacterIsNoSeparator) {
    const zrl::text::ScopedAnsiCodePage japanese(932);
    // U+30BD is 0x83 0x5C in the double-byte code page: its second byte looks like a backslash.
    char path[64];
    ASSERT_EQ(zjx_cnvTCHARtoCHAR(u"C:\\\u30bd\\\u30bd.study", 0, path), 0);
    int flag = 0;
    ASSERT_EQ(zjx_delfnameformpath(path, flag), 0);
    char16_t wide[64];
    ASSERT_EQ(zjx_cnvCHARtoTCHAR(path, 0, wide), 0);
    EXPECT_EQ(std::u16string(wide), u"C:\\\u30bd");
    ASSERT_EQ(zjx_cnvPath(path, sizeof path), 0);
    ASSERT_EQ(zjx_cnvCHARtoTCHAR(path, 0, wide), 0);
    EXPECT_EQ(std::u16string(wide), u"C:\\\\\u30bd");
}

} // namespace

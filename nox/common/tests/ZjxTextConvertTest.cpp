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

TEST(ZjxTextConvertTest, AGivenLengthBoundsTheConversion) {
    const std::u16string name(300, u'\u30bd'); // 600 bytes in the narrow code page
    struct Case {
        int length;
        size_t narrowBytes;
    };
    const Case cases[] = {{256, 254}, {122, 120}, {2, 0}, {1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::string narrow(static_cast<size_t>(c.length) + 8, '#');
        ASSERT_EQ(zjx_cnvTCHARtoCHAR(name.c_str(), c.length, narrow.data()), 0);
        EXPECT_EQ(std::strlen(narrow.c_str()), c.narrowBytes) << "no double-byte character split";
        EXPECT_EQ(narrow[static_cast<size_t>(c.length)], '#') << "nothing written past the length";
    }
    std::string longNarrow(400, 'x');
    char16_t wide[10];
    wide[9] = u'#';
    ASSERT_EQ(zjx_cnvCHARtoTCHAR(longNarrow.c_str(), 9, wide), 0);
    EXPECT_EQ(std::u16string(wide), std::u16string(8, u'x'));
    EXPECT_EQ(wide[9], u'#');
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

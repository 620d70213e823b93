#include "platform/os/SharedLibrary.h"

#include "platform/os/Path.h"
#include "platform/text/Utf.h"

#include <gtest/gtest.h>

namespace zrl::os {
namespace {

// The test module's path written as the other platform names it: "<dir>/zrl_os_test_module.dll".
WStr ModuleNameWithDll() {
    const WStr built = text::FromUtf8(ZRL_OS_TEST_MODULE);
    WStr stem = Stem(built);
    if (stem.rfind(u"lib", 0) == 0)
        stem.erase(0, 3);
    return JoinPath(FolderOf(built), stem + u".dll");
}

TEST(SharedLibraryTest, MapsPlatformNamesToTheLibraryInTheSameFolder) {
    struct Case {
        WStr name;
        WStr expected;
    };
    const Case cases[] = {
        {u"/opt/zorlent/NoxSA.dll", u"/opt/zorlent/libNoxSA.so"},
        {u"/opt/zorlent/NoxSA.DLL", u"/opt/zorlent/libNoxSA.so"},
        {u"plugins/Pattern", u"plugins/libPattern.so"},
        {u"Lha32.dll", u"libLha32.so"},
        {u"/usr/lib/libm.so.6", u"/usr/lib/libm.so.6"},
        {u"/opt/zorlent/libNoxSA.so", u"/opt/zorlent/libNoxSA.so"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text::ToUtf8(c.name));
        EXPECT_EQ(SharedLibrary::MapName(c.name), c.expected);
    }
}

TEST(SharedLibraryTest, LoadsByPlatformNameAndFindsExportedEntriesOnly) {
    SharedLibrary library;
    ASSERT_TRUE(library.Load(ModuleNameWithDll())) << text::ToUtf8(library.LastError());
    EXPECT_TRUE(library.LastError().empty());

    using Answer = int(int);
    Answer* answer = library.Entry<Answer>("ZrlOsTestModuleAnswer");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(20), 41);

    // Built with hidden visibility, an entry without the export mark is not found.
    EXPECT_EQ(library.Symbol("ZrlOsTestModuleHidden"), nullptr);
    EXPECT_FALSE(library.LastError().empty());
    EXPECT_EQ(library.Symbol("NoSuchEntry"), nullptr);

    SharedLibrary moved = std::move(library);
    EXPECT_FALSE(library.IsLoaded());
    EXPECT_TRUE(moved.IsLoaded());
    EXPECT_NE(moved.Symbol("ZrlOsTestModuleAnswer"), nullptr);
    moved.Unload();
    EXPECT_EQ(moved.Symbol("ZrlOsTestModuleAnswer"), nullptr);
}

TEST(SharedLibraryTest, MissingLibraryFailsWithTheLoaderText) {
    SharedLibrary library(u"/nonexistent/folder/Missing.dll");
    EXPECT_FALSE(library.IsLoaded());
    EXPECT_NE(text::ToUtf8(library.LastError()).find("libMissing.so"), std::string::npos)
        << text::ToUtf8(library.LastError());
}

} // namespace
} // namespace zrl::os

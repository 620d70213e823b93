#include "platform/os/Path.h"

#include "platform/text/Utf.h"

#include <gtest/gtest.h>

namespace zrl::os {
namespace {

TEST(PathTest, SplitsOnEitherSeparator) {
    struct Case {
        WStr path;
        WStr fileName;
        WStr folder;
        WStr extension;
        WStr stem;
    };
    const Case cases[] = {
        {u"/opt/zorlent/db/Zorlent_optn.mdb", u"Zorlent_optn.mdb", u"/opt/zorlent/db", u"mdb", u"Zorlent_optn"},
        {u"C:\\Zorlent\\Database\\shape.igs", u"shape.igs", u"C:\\Zorlent\\Database", u"igs", u"shape"},
        {u"/data\\old/mixed\\part.v1.ost", u"part.v1.ost", u"/data\\old/mixed", u"ost", u"part.v1"},
        {u"/folder.d/noext", u"noext", u"/folder.d", u"", u"noext"},
        {u"/opt/zorlent/", u"", u"/opt/zorlent", u"", u""},
        {u"bare.txt", u"bare.txt", u"", u"txt", u"bare"},
        {u"trailing.", u"trailing.", u"", u"", u"trailing"},
        {u"", u"", u"", u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text::ToUtf8(c.path));
        EXPECT_EQ(FileName(c.path), c.fileName);
        EXPECT_EQ(FolderOf(c.path), c.folder);
        EXPECT_EQ(Extension(c.path), c.extension);
        EXPECT_EQ(Stem(c.path), c.stem);
    }
}

TEST(PathTest, JoinsWithOneSlash) {
    struct Case {
        WStr folder;
        WStr name;
        WStr joined;
    };
    const Case cases[] = {
        {u"/opt/zorlent", u"bendview", u"/opt/zorlent/bendview"},
        {u"/opt/zorlent/", u"bendview", u"/opt/zorlent/bendview"},
        {u"C:\\Zorlent\\", u"uzq", u"C:\\Zorlent\\uzq"},
        {u"/opt/zorlent", u"/icons/menu.bmp", u"/opt/zorlent/icons/menu.bmp"},
        {u"", u"relative.txt", u"relative.txt"},
        {u"/opt", u"", u"/opt/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text::ToUtf8(c.folder + u" + " + c.name));
        EXPECT_EQ(JoinPath(c.folder, c.name), c.joined);
    }
}

TEST(PathTest, TrailingSeparatorIsAddedOnlyWhenMissing) {
    EXPECT_EQ(WithTrailingSeparator(u"/srv/db"), u"/srv/db/");
    EXPECT_EQ(WithTrailingSeparator(u"/srv/db/"), u"/srv/db/");
    EXPECT_EQ(WithTrailingSeparator(u"D:\\Data\\"), u"D:\\Data\\");
    EXPECT_EQ(WithTrailingSeparator(u""), u"/");
}

TEST(PathTest, ExtensionTestIgnoresLetterCase) {
    struct Case {
        WStr path;
        WStr extension;
        bool expected;
    };
    const Case cases[] = {
        {u"/in/PART.IGES", u"iges", true},    {u"/in/part.Igs", u".igs", true},
        {u"/in/part.iges", u"igs", false},    {u"/in/igs", u"igs", false},
        {u"/in.igs/part", u"igs", false},     {u"C:\\Tools\\SetupRunner.EXE", u"exe", true},
        {u"/in/part.igs.bak", u"igs", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text::ToUtf8(c.path + u" ~ " + c.extension));
        EXPECT_EQ(HasExtension(c.path, c.extension), c.expected);
    }
}

TEST(PathTest, FilesystemPathsCarryUtf8) {
    const WStr wide = u"/tmp/\u90e8\u54c1/\u677f\u91d1 1.mdb";
    const std::filesystem::path native = ToFsPath(wide);
    EXPECT_EQ(native.native(), "/tmp/\xe9\x83\xa8\xe5\x93\x81/\xe6\x9d\xbf\xe9\x87\x91 1.mdb");
    EXPECT_EQ(FromFsPath(native), wide);
}

} // namespace
} // namespace zrl::os

#include "shared/resource/ZrlResource.h"

#include "platform/os/tests/OsTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const zrl::resource::OwnStrings kOwnStrings{{1, u"own one"}, {2, u"own two"}};

class ZrlResourceTest : public ::testing::Test {
protected:
    void WriteBundle(const std::string& name, const std::string& body) {
        std::ofstream(dir_ / name) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<strings>" << body << "</strings>\n";
    }
    std::string Folder() const { return dir_.Path().string(); }

    const zrl::os::test::TempFolder dir_{"zrl_resource"};
};

TEST_F(ZrlResourceTest, OwnTextsServeWithoutABundle) {
    EXPECT_EQ(zrl::resource::LibraryModule(), zrl::resource::OwnModule());
    {
        CTemporaryResourceOverride guard;
        EXPECT_EQ(zrl::resource::LoadString(1), u"own one");
    }
    EXPECT_EQ(zrl::resource::LoadString(99), u"");
}

TEST_F(ZrlResourceTest, ReloadJoinsFolderAndNameAndUsesTheBundleInsideTheGuard) {
    WriteBundle("ja.xml", "<s id=\"1\">\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF</s><s id=\"7\">seven</s>");
    ZrlResource res;
    EXPECT_TRUE(res.Reload(Folder(), "ja.xml", 1));
    EXPECT_EQ(res.GetMode(), 1);
    ASSERT_NE(res.GetModule(), nullptr);
    EXPECT_EQ(zrl::resource::LibraryModule(), res.GetModule());

    // Outside a guard the library's own texts are used.
    EXPECT_EQ(zrl::resource::LoadString(1), u"own one");
    {
        CTemporaryResourceOverride guard;
        EXPECT_EQ(zrl::resource::LoadString(1), u"\u30C7\u30FC\u30BF");
        EXPECT_EQ(zrl::resource::LoadString(7), u"seven");
        EXPECT_EQ(zrl::resource::LoadString(2), u"own two") << "a text the bundle lacks comes from the library";
    }

    // A folder that ends with a separator keeps it: the join doubles it.
    res.Reload(Folder() + "/", "ja.xml", 0);
    EXPECT_EQ(res.GetPath(), zrl::WStr(dir_.Path().u16string()) + u"//ja.xml");
    EXPECT_NE(res.GetModule(), nullptr);
}

TEST_F(ZrlResourceTest, FailedReloadFallsBackToOwnTextsAndRelease) {
    WriteBundle("en.xml", "<s id=\"1\">bundle one</s>");
    ZrlResource res;
    res.Reload(Folder(), "en.xml", 0);
    ASSERT_NE(res.GetModule(), nullptr);

    // The second reload frees the first bundle before it tries the missing file: nothing may keep pointing
    // at the freed texts.
    EXPECT_TRUE(res.Reload(Folder(), "missing.xml", 0));
    EXPECT_EQ(res.GetModule(), nullptr);
    EXPECT_EQ(zrl::resource::LibraryModule(), zrl::resource::OwnModule());
    {
        CTemporaryResourceOverride guard;
        EXPECT_EQ(zrl::resource::LoadString(1), u"own one");
    }

    WriteBundle("bad.xml", "<s id=\"x\">");
    res.Reload(Folder(), "bad.xml", 0);
    EXPECT_EQ(res.GetModule(), nullptr);

    res.Reload(Folder(), "en.xml", 0);
    res.Release();
    EXPECT_EQ(res.GetModule(), nullptr);
    EXPECT_EQ(zrl::resource::LibraryModule(), zrl::resource::OwnModule());
}

TEST_F(ZrlResourceTest, AGuardKeepsItsBundleThroughAReleaseOrReload) {
    WriteBundle("en.xml", "<s id=\"1\">bundle one</s>");
    WriteBundle("de.xml", "<s id=\"1\">Paket eins</s>");
    struct Case {
        const char* label;
        void (*change)(ZrlResource&, const std::string&);
    };
    const Case cases[] = {
        {"release", [](ZrlResource& res, const std::string&) { res.Release(); }},
        {"reload", [](ZrlResource& res, const std::string& folder) { res.Reload(folder, "de.xml", 0); }},
        {"holder gone", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto res = std::make_unique<ZrlResource>();
        res->Reload(Folder(), "en.xml", 0);
        {
            CTemporaryResourceOverride guard;
            if (c.change != nullptr)
                c.change(*res, Folder());
            else
                res.reset();
            // The guard reads the texts it made current, never freed memory.
            EXPECT_EQ(zrl::resource::LoadString(1), u"bundle one");
        }
        if (res)
            res->Release();
        CTemporaryResourceOverride after;
        EXPECT_EQ(zrl::resource::LoadString(1), u"own one");
    }
}

TEST_F(ZrlResourceTest, GuardsRestoreWhatTheySawIncludingNone) {
    EXPECT_EQ(zrl::resource::CurrentResourceHandle(), nullptr);
    {
        CTemporaryResourceOverride outer;
        EXPECT_EQ(zrl::resource::CurrentResourceHandle(), zrl::resource::OwnModule());
        WriteBundle("en.xml", "<s id=\"1\">bundle one</s>");
        ZrlResource res;
        res.Reload(Folder(), "en.xml", 0);
        {
            CTemporaryResourceOverride inner;
            EXPECT_EQ(zrl::resource::CurrentResourceHandle(), res.GetModule());
        }
        EXPECT_EQ(zrl::resource::CurrentResourceHandle(), zrl::resource::OwnModule());
    }
    EXPECT_EQ(zrl::resource::CurrentResourceHandle(), nullptr);
}

} // namespace

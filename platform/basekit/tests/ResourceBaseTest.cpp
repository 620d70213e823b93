#include "platform/basekit/ResourceBase.h"

#include "platform/os/tests/OsTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

const std::filesystem::path kData = std::filesystem::path(ZRL_SOURCE_DIR) / "platform/basekit/tests/data";

// The resource folders and the environment are process-wide: every test leaves them as it found them.
class ResourceBaseTest : public ::testing::Test {
protected:
    void SetUp() override { basekit::SetResourceFolders({kData / "lang/english", kData / "resource"}); }
    void TearDown() override { basekit::SetResourceFolders({}); }

    static ResourceBase Loaded(const zrl::WStr& file) {
        ResourceBase resource;
        resource.SetXMLfile(file);
        resource.SetWrnKey(u"IDS_ZJX_DLGTN001");
        resource.SetWrnKey(u"IDS_ZJX_DLGTN002");
        EXPECT_TRUE(resource.Init());
        return resource;
    }
};

TEST_F(ResourceBaseTest, AnswersTheTextsOfTheFirstFolderHoldingTheFile) {
    const ResourceBase resource = Loaded(u"Sample.xml");
    struct Case {
        const char16_t* key;
        const char16_t* text;
    };
    const Case cases[] = {
        {u"IDS_SAMPLE_001", u"Language text"}, // the language folder wins; its first entry counts
        {u"IDS_SAMPLE_002", u"The file \"%1\" could not be opened."}, // inserts stay for the caller
        {u"IDS_SAMPLE_003", u"Radius < thickness & angle > 90\u00b0"},
        {u"IDS_SAMPLE_004", u"First line\nSecond line"},
        {u"IDS_SAMPLE_005", u"\u677f\u91d1\u306e\u5c55\u958b\u306b\u5931\u6557\u3057\u307e\u3057\u305f\u3002"},
        {u"IDS_SAMPLE_900", u"IDS_SAMPLE_900"}, // files are not merged: the installation's text is not seen
        {u"ids_sample_001", u"ids_sample_001"}, // keys are case-sensitive
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key, c.key + std::char_traits<char16_t>::length(c.key)));
        EXPECT_EQ(resource.GetMessage(c.key), c.text);
        EXPECT_EQ(resource.GetMessageW(c.key), c.text);
    }
    EXPECT_EQ(resource.GetWrnKeys(), (std::vector<zrl::WStr>{u"IDS_ZJX_DLGTN001", u"IDS_ZJX_DLGTN002"}));
}

TEST_F(ResourceBaseTest, TwoFilesKeepTheirOwnTexts) {
    const ResourceBase sample = Loaded(u"Sample.xml");
    const ResourceBase other = Loaded(u"Other.xml");
    EXPECT_EQ(sample.GetMessage(u"IDS_SAMPLE_001"), u"Language text");
    EXPECT_EQ(other.GetMessage(u"IDS_SAMPLE_001"), u"Text of the other file");
    EXPECT_EQ(other.GetMessage(u"IDS_OTHER_001"), u"Only in the other file");
    EXPECT_EQ(sample.GetMessage(u"IDS_OTHER_001"), u"IDS_OTHER_001");

    // Without the language folder the installation's copy of the same file answers.
    basekit::SetResourceFolders({kData / "resource"});
    const ResourceBase installation = Loaded(u"Sample.xml");
    EXPECT_EQ(installation.GetMessage(u"IDS_SAMPLE_001"), u"Installation text");
    EXPECT_EQ(installation.GetMessage(u"IDS_SAMPLE_900"), u"Only in the installation's file");
}

TEST_F(ResourceBaseTest, AFileThatCannotBeUsedLeavesEveryKeyAnsweringItself) {
    const char16_t* const files[] = {
        u"Missing.xml", u"Broken.xml",        u"NotMessages.xml",    u"",
        u"..",          u"../data/Other.xml", u"resource/Other.xml", u"resource\\Other.xml",
    };
    for (const char16_t* file : files) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(file)));
        ResourceBase resource;
        resource.SetXMLfile(file);
        EXPECT_FALSE(resource.Init());
        EXPECT_EQ(resource.GetMessage(u"IDS_SAMPLE_001"), u"IDS_SAMPLE_001");
    }
    ResourceBase notInitialised;
    notInitialised.SetXMLfile(u"Sample.xml");
    EXPECT_EQ(notInitialised.GetMessage(u"IDS_SAMPLE_001"), u"IDS_SAMPLE_001");
}

TEST_F(ResourceBaseTest, AMissingKeyIsReportedOnlyWhenDebugOutputIsAskedFor) {
    const ResourceBase resource = Loaded(u"Sample.xml");

    testing::internal::CaptureStderr();
    EXPECT_EQ(resource.GetMessage(u"IDS_NOT_THERE"), u"IDS_NOT_THERE");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    const zrl::os::test::ScopedEnvVar debugOutput("ZRL_DEBUG_OUTPUT", "stderr");
    testing::internal::CaptureStderr();
    EXPECT_EQ(resource.GetMessage(u"IDS_NOT_THERE"), u"IDS_NOT_THERE");
    EXPECT_EQ(resource.GetMessage(u"IDS_SAMPLE_001"), u"Language text");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ResourceBase: no message \"IDS_NOT_THERE\" in Sample.xml\n");
}

TEST_F(ResourceBaseTest, WithoutFoldersTheDataFolderOfTheEnvironmentIsSearched) {
    basekit::SetResourceFolders({});
    const zrl::os::test::ScopedEnvVar dataDir("ZRL_DATA_DIR", kData.string());
    EXPECT_EQ(basekit::GetResourceFolders(), std::vector<std::filesystem::path>{kData / "resource"});
    const ResourceBase resource = Loaded(u"Other.xml");
    EXPECT_EQ(resource.GetMessage(u"IDS_OTHER_001"), u"Only in the other file");

    dataDir.Set(std::nullopt);
    EXPECT_EQ(basekit::GetResourceFolders(),
              std::vector<std::filesystem::path>{std::filesystem::path(ZRL_DATA_DIR) / "resource"});
}

} // namespace

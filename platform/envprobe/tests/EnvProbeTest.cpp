#include "platform/envprobe/EnvProbe.h"

#include "platform/os/RegistryStore.h"
#include "platform/os/tests/OsTestSupport.h"
#include "platform/text/Utf.h"

#include <gtest/gtest.h>

namespace {

using zrl::WStr;
using zrl::os::test::TempRegistry;

// Runs each test on an empty registry and without modes left over from other tests.
class EnvProbeTest : public ::testing::Test {
protected:
    void SetUp() override { zrl::envprobe::ResetProcessState(); }
    void TearDown() override { zrl::envprobe::ResetProcessState(); }
    TempRegistry registry_;
};

std::string SetupKey(const char* root, const std::string& path) {
    return std::string("[") + root + "\\SOFTWARE\\Zorlent\\V16\\Setup]\n\"Path\"=\"" + path + "\"\n";
}

std::string FoldersKey(const char* root, const std::string& folder) {
    return std::string("[") + root + "\\SOFTWARE\\Zorlent\\V16\\Folders]\n\"UserDatabaseFolder\"=\"" + folder + "\"\n";
}

TEST_F(EnvProbeTest, FoldersComeFromTheStoreWithinTheBuffer) {
    const std::string long260(260, 'x');
    const std::string long259 = "/" + std::string(258, 'y');
    struct Case {
        const char* label;
        std::string user;
        std::string machine;
        bool machineWritable;
        EnvType_e type;
        bool result;
        WStr folder;
    };
    const Case cases[] = {
        {"nothing set", "", "", false, ENV_TYPE_SETUP, false, u""},
        {"per-machine install", "", SetupKey("HKEY_LOCAL_MACHINE", "/opt/zorlent"), false, ENV_TYPE_SETUP, true,
         u"/opt/zorlent"},
        {"per-user install wins", SetupKey("HKEY_CURRENT_USER", "/home/u/zorlent"),
         SetupKey("HKEY_LOCAL_MACHINE", "/opt/zorlent"), true, ENV_TYPE_SETUP, true, u"/home/u/zorlent"},
        {"259 units fit", "", SetupKey("HKEY_LOCAL_MACHINE", long259), false, ENV_TYPE_SETUP, true,
         zrl::text::FromUtf8(long259)},
        {"260 units do not", SetupKey("HKEY_CURRENT_USER", long260), "", false, ENV_TYPE_SETUP, false, u""},
        {"too long per user: per machine", SetupKey("HKEY_CURRENT_USER", long260),
         SetupKey("HKEY_LOCAL_MACHINE", "/opt/zorlent"), false, ENV_TYPE_SETUP, true, u"/opt/zorlent"},
        {"user database folder, not administrator", FoldersKey("HKEY_CURRENT_USER", "/u/db/"),
         FoldersKey("HKEY_LOCAL_MACHINE", "/m/db/"), false, ENV_TYPE_FOLDERS, true, u"/u/db/"},
        {"user database folder, administrator", FoldersKey("HKEY_CURRENT_USER", "/u/db/"),
         FoldersKey("HKEY_LOCAL_MACHINE", "/m/db/"), true, ENV_TYPE_FOLDERS, true, u"/m/db/"},
        {"no folder of type 2", "", SetupKey("HKEY_LOCAL_MACHINE", "/opt/zorlent"), false, ENV_TYPE_PRODUCT, false,
         u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        registry_.WriteUser(c.user);
        registry_.WriteMachine(c.machine);
        registry_.MachineReadOnly(!c.machineWritable);
        char16_t buffer[260];
        std::fill(std::begin(buffer), std::end(buffer), u'#');
        EXPECT_EQ(EnvProbe().DirEnvProbe(c.type, buffer), c.result);
        EXPECT_EQ(WStr(buffer), c.folder);
    }
}

TEST_F(EnvProbeTest, KeyPathsByType) {
    struct Case {
        EnvType_e type;
        bool result;
        WStr path;
    };
    const Case cases[] = {
        {ENV_TYPE_SETUP, true, u"SOFTWARE\\Zorlent\\V16\\Setup"},
        {ENV_TYPE_FOLDERS, true, u"SOFTWARE\\Zorlent\\V16\\Folders"},
        {ENV_TYPE_PRODUCT, true, u"SOFTWARE\\Zorlent\\V16"},
        {static_cast<EnvType_e>(7), false, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        char16_t buffer[260] = u"left over";
        EXPECT_EQ(EnvProbe().RegEnvProbe(c.type, buffer), c.result);
        EXPECT_EQ(WStr(buffer), c.path);
    }
}

TEST_F(EnvProbeTest, ProductFactsDefaultAndComeFromTheMachineSetup) {
    const char16_t* name = nullptr;
    EnvProbe::GetProductName(&name);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(WStr(name), u"Zorlent");
    EXPECT_EQ(EnvProbe::RunningMode(), 1);
    EXPECT_EQ(EnvProbe::ProductType(), 1);
    EXPECT_EQ(EnvProbe::CmdCallType(), 0);

    registry_.WriteMachine("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Zorlent\\Common\\Setup]\n"
                           "\"ProductName\"=\"Zorlent Tube\"\n"
                           "\"RunningMode\"=dword:00000003\n"
                           "\"ProductType\"=hex(3):02,00,00,00\n");
    const char16_t* stored = nullptr;
    EnvProbe::GetProductName(&stored);
    EXPECT_EQ(WStr(stored), u"Zorlent Tube");
    EXPECT_EQ(WStr(name), u"Zorlent"); // a name handed out earlier stays valid
    EXPECT_EQ(EnvProbe::RunningMode(), 3);
    EXPECT_EQ(EnvProbe::ProductType(), 2); // four bytes of any type

    // Modes set for the process win over the stored ones until reset.
    EnvProbe::SetRunningMode(2);
    EnvProbe::CmdCallType(2);
    EXPECT_EQ(EnvProbe().RunningMode(), 2);
    EXPECT_EQ(EnvProbe::CmdCallType(), 2);
    zrl::envprobe::ResetProcessState();
    EXPECT_EQ(EnvProbe::RunningMode(), 3);
    EXPECT_EQ(EnvProbe::CmdCallType(), 0);
}

TEST_F(EnvProbeTest, UserSetupGivesTheInstallFolderAndIsSafeToRepeat) {
    EXPECT_FALSE(zrl::envprobe::WriteUserSetup(u""));
    EXPECT_FALSE(std::filesystem::exists(registry_.UserFile()));

    ASSERT_TRUE(zrl::envprobe::WriteUserSetup(u"/opt/zorlent-16/"));
    const std::string first = registry_.ReadUser();
    EXPECT_EQ(first, "; zorlent registry store v1\n\n"
                     "[HKEY_CURRENT_USER\\SOFTWARE\\Zorlent\\V16\\Setup]\n"
                     "\"Path\"=\"/opt/zorlent-16\"\n\n"
                     "[HKEY_CURRENT_USER\\SOFTWARE\\Zorlent\\V16\\Folders]\n");
    ASSERT_TRUE(zrl::envprobe::WriteUserSetup(u"/opt/zorlent-16"));
    EXPECT_EQ(registry_.ReadUser(), first);

    char16_t buffer[260] = {};
    ASSERT_TRUE(EnvProbe().DirEnvProbe(ENV_TYPE_SETUP, buffer));
    EXPECT_EQ(WStr(buffer), u"/opt/zorlent-16");

    // The per-user product key now exists, so a writer that does not create keys finds it.
    zrl::os::RegKey product;
    ASSERT_EQ(product.Open(zrl::os::HKEY_CURRENT_USER, zrl::envprobe::kSetupKey, zrl::os::KEY_ALL_ACCESS),
              zrl::os::ERROR_SUCCESS);
    EXPECT_EQ(product.SetString(u"MDBVersion", u"16.0.0.1"), zrl::os::ERROR_SUCCESS);
}

} // namespace

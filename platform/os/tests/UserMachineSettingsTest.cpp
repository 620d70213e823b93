#include "platform/os/UserMachineSettings.h"

#include "platform/os/tests/OsTestSupport.h"
#include "platform/text/Utf.h"

#include <gtest/gtest.h>

namespace zrl::os {
namespace {

using test::TempRegistry;

constexpr const char16_t* kFolderKey = u"SOFTWARE\\Zorlent\\V16\\Folders";

std::string ValueLine(const std::string& text) {
    return "\"SharedDatabaseFolder\"=\"" + text + "\"\n";
}

// A hive file holding the folder key with `lines`, or no key when there are no lines to hold.
std::string Hive(const char* root, const std::optional<std::string>& lines) {
    if (!lines)
        return "";
    return std::string("[") + root + "\\SOFTWARE\\Zorlent\\V16\\Folders]\n" + *lines;
}

TEST(UserMachineSettingsTest, PrecedenceAdministratorAndWriteRules) {
    const std::string long259(259, 'm');
    const std::string long260(260, 'u');
    struct Case {
        const char* label;
        std::optional<std::string> user;    // lines of the per-user folder key; nothing: no key
        std::optional<std::string> machine; // lines of the per-machine folder key; nothing: no key
        bool machineWritable;
        int admin;
        WStr read;
        WStr write;
        HKEY target;
        WStr stored;
    };
    const Case cases[] = {
        {"per-user only", ValueLine("/u/db/"), std::nullopt, true, 0, u"/u/db/", u"/srv/u", HKEY_CURRENT_USER,
         u"/srv/u/"},
        {"per-machine only, not administrator", std::nullopt, ValueLine("/m/db/"), false, 0, u"/m/db/", u"/srv/u",
         HKEY_CURRENT_USER, u"/srv/u/"},
        {"both, not administrator: per-user first", ValueLine("/u/db/"), ValueLine("/m/db/"), false, 0, u"/u/db/",
         u"/srv/u/", HKEY_CURRENT_USER, u"/srv/u/"},
        {"both, administrator: per-machine even with a per-user value", ValueLine("/u/db/"), ValueLine("/m/db/"), true,
         1, u"/m/db/", u"/srv/m", HKEY_LOCAL_MACHINE, u"/srv/m/"},
        {"administrator without a per-machine value reads nothing", ValueLine("/u/db/"), "", true, 1, u"",
         u"D:\\Data\\", HKEY_LOCAL_MACHINE, u"D:\\Data\\"},
        {"per-user key without the value falls back", "", ValueLine("/m/db/"), false, 0, u"/m/db/", u"",
         HKEY_CURRENT_USER, u"/"},
        {"writable machine hive without the key is no administrator", std::nullopt, std::nullopt, true, 0, u"",
         u"/first/run", HKEY_CURRENT_USER, u"/first/run/"},
        {"nothing anywhere, read-only machine hive", std::nullopt, std::nullopt, false, 0, u"", u"C:\\Db",
         HKEY_CURRENT_USER, u"C:\\Db/"},
        {"260 units do not fit: per-machine instead", ValueLine(long260), ValueLine(long259), false, 0,
         text::FromUtf8(long259), u"/short", HKEY_CURRENT_USER, u"/short/"},
        {"260 units do not fit anywhere", ValueLine(long260), ValueLine(long260), false, 0, u"", u"/s",
         HKEY_CURRENT_USER, u"/s/"},
        {"a number is not a folder", "\"SharedDatabaseFolder\"=dword:00000001\n", ValueLine("/m/db/"), false, 0,
         u"/m/db/", u"/s/", HKEY_CURRENT_USER, u"/s/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const TempRegistry registry;
        registry.WriteUser(Hive("HKEY_CURRENT_USER", c.user));
        registry.WriteMachine(Hive("HKEY_LOCAL_MACHINE", c.machine));
        registry.MachineReadOnly(!c.machineWritable);
        const UserMachineSettings settings(kFolderKey);

        EXPECT_EQ(settings.IsAdminUser(), c.admin);
        EXPECT_EQ(settings.GetString(u"SharedDatabaseFolder"), c.read);

        const std::string untouched = c.target == HKEY_LOCAL_MACHINE ? registry.ReadUser() : registry.ReadMachine();
        ASSERT_EQ(settings.SetFolder(u"SharedDatabaseFolder", c.write), 1);
        RegKey key;
        ASSERT_EQ(key.Open(c.target, kFolderKey), ERROR_SUCCESS);
        WStr stored;
        DWORD type = REG_NONE;
        ASSERT_EQ(key.QueryString(u"shareddatabasefolder", 1024, stored, &type), ERROR_SUCCESS);
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(type, REG_SZ);
        EXPECT_EQ(c.target == HKEY_LOCAL_MACHINE ? registry.ReadUser() : registry.ReadMachine(), untouched);
        EXPECT_EQ(settings.GetString(u"SharedDatabaseFolder"), c.stored);
    }
}

TEST(UserMachineSettingsTest, WritesFailWithoutAPlaceToWrite) {
    const TempRegistry registry;
    registry.WriteUser("");
    // The per-user hive sits below a plain file, so no folder for it can be made.
    const test::ScopedEnvVar dir("ZRL_REGISTRY_DIR", (registry.UserFile() / "sub").string());
    const UserMachineSettings settings(kFolderKey);
    EXPECT_EQ(settings.SetString(u"DatabaseFolder", u"/x/"), 0);
    EXPECT_EQ(settings.GetString(u"DatabaseFolder"), u"");
}

} // namespace
} // namespace zrl::os

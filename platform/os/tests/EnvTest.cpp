#include "platform/os/Env.h"

#include "platform/os/tests/OsTestSupport.h"
#include "platform/text/Utf.h"

#include <gtest/gtest.h>

namespace zrl::os {
namespace {

using test::ScopedEnvVar;

TEST(EnvTest, VariablesRoundTripAsWideText) {
    const ScopedEnvVar guard("ZRL_ENV_TEST", std::nullopt);
    EXPECT_FALSE(GetEnv(u"ZRL_ENV_TEST").has_value());

    const WStr value = u"\u677f\u91d1 C:\\data \"quoted\"";
    ASSERT_TRUE(SetEnv(u"ZRL_ENV_TEST", value));
    EXPECT_EQ(GetEnv(u"ZRL_ENV_TEST"), value);
    EXPECT_STREQ(std::getenv("ZRL_ENV_TEST"), text::ToUtf8(value).c_str());

    ASSERT_TRUE(SetEnv(u"ZRL_ENV_TEST", u""));
    EXPECT_EQ(GetEnv(u"ZRL_ENV_TEST"), WStr());

    ASSERT_TRUE(UnsetEnv(u"ZRL_ENV_TEST"));
    EXPECT_FALSE(GetEnv(u"ZRL_ENV_TEST").has_value());
}

TEST(EnvTest, RejectsNamesTheEnvironmentCannotHold) {
    for (const WStr& name : {WStr(), WStr(u"A=B"), WStr(u"A\0B", 3)}) {
        SCOPED_TRACE(text::ToUtf8(name));
        EXPECT_FALSE(SetEnv(name, u"x"));
        EXPECT_FALSE(GetEnv(name).has_value());
        EXPECT_FALSE(UnsetEnv(name));
    }
    EXPECT_FALSE(SetEnv(u"ZRL_ENV_TEST", WStr(u"a\0b", 3)));
}

TEST(EnvTest, PerUserFoldersFollowTheBaseDirectoryVariables) {
    struct Case {
        const char* label;
        std::optional<std::string> xdgData;
        std::optional<std::string> xdgConfig;
        WStr dataFolder;
        WStr configFolder;
    };
    const Case cases[] = {
        {"unset", std::nullopt, std::nullopt, u"/home/tester/.local/share/zorlent", u"/home/tester/.config/zorlent"},
        {"set", "/srv/data", "/srv/conf/", u"/srv/data/zorlent", u"/srv/conf/zorlent"},
        {"empty", "", "", u"/home/tester/.local/share/zorlent", u"/home/tester/.config/zorlent"},
        {"relative is ignored", "rel/data", "rel/conf", u"/home/tester/.local/share/zorlent",
         u"/home/tester/.config/zorlent"},
    };
    const ScopedEnvVar home("HOME", "/home/tester");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ScopedEnvVar data("XDG_DATA_HOME", c.xdgData);
        const ScopedEnvVar config("XDG_CONFIG_HOME", c.xdgConfig);
        EXPECT_EQ(UserDataFolder(), c.dataFolder);
        EXPECT_EQ(UserConfigFolder(), c.configFolder);
    }
}

TEST(EnvTest, UserAndHostNamesAreKnown) {
    EXPECT_FALSE(UserName().empty());
    EXPECT_FALSE(HostName().empty());
    const ScopedEnvVar home("HOME", std::nullopt);
    EXPECT_FALSE(HomeFolder().empty()); // from the password database
}

} // namespace
} // namespace zrl::os

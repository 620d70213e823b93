#include "nox/common/runtime/CNox_EnvProbe.h"

#include "nox/common/tests/InstallTestSupport.h"
#include "platform/envprobe/ExpandEnvProbe.h"
#include "platform/text/CodePage.h"

#include <array>
#include <cstring>
#include <string>

namespace {

using zrl::WStr;
using zrl::os::test::ScopedEnvVar;

using CNox_EnvProbeTest = nox::testing::InstallTest;

WStr Probe(const WStr& name) {
    std::array<char16_t, CNox_EnvProbe::kFolderBufferSize> buffer;
    buffer.fill(u'#');
    EXPECT_TRUE(CNox_EnvProbe().DirEnvProbe(name, buffer.data()));
    return WStr(buffer.data());
}

TEST_F(CNox_EnvProbeTest, FolderNamesGiveTheInstallationsDataFolders) {
    const ScopedEnvVar debug("ZJX_DEBUG_WRITEMODEL", "1");
    struct Case {
        WStr name;
        WStr expected;
    };
    const Case cases[] = {
        {u"PARA", Install() + u"/uzq/para/"},
        {u"WRK", Install() + u"/uzq/wrk/"},
        {u"BND", Install() + u"/szq/bnd/"},
        {u"DB_DATA", Install() + u"/db_data"},
        {u"ZJX_DEBUG_WRITEMODEL", u"1"},
        {u"para", u""},
        {u"PARA ", u""},
        {u"HOME", u""},
        {u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(zrl::text::ToUtf8(c.name));
        EXPECT_EQ(Probe(c.name), c.expected);
    }
}

TEST_F(CNox_EnvProbeTest, DebugSwitchFollowsTheProcessEnvironment) {
    const ScopedEnvVar debug("ZJX_DEBUG_WRITEMODEL", std::nullopt);
    EXPECT_EQ(Probe(u"ZJX_DEBUG_WRITEMODEL"), u"");
    debug.Set("2");
    EXPECT_EQ(Probe(u"ZJX_DEBUG_WRITEMODEL"), u"2");
}

TEST_F(CNox_EnvProbeTest, FoldersThatCannotBeNamedAreEmpty) {
    // Without an installation folder the sub-paths would name folders at the root of the file system.
    registry_.WriteUser("");
    EXPECT_EQ(Probe(u"WRK"), u"");
    // A folder that does not fit the 260-unit buffer is not cut into another folder's name.
    const std::string deep = "/" + std::string(252, 'd');
    ASSERT_TRUE(zrl::envprobe::WriteUserSetup(zrl::text::FromUtf8(deep)));
    EXPECT_EQ(Probe(u"DB_DATA"), u"");
    EXPECT_EQ(Probe(u"PARA"), u"");
    const ScopedEnvVar debug("ZJX_DEBUG_WRITEMODEL", std::string(300, '1'));
    EXPECT_EQ(Probe(u"ZJX_DEBUG_WRITEMODEL"), u"");
}

TEST_F(CNox_EnvProbeTest, NoxGetenvAnswersInTheAnsiCodePage) {
    const zrl::text::ScopedAnsiCodePage codePage(932);
    std::array<char, CNox_EnvProbe::kNarrowBufferSize> destination;
    destination.fill('#');
    EXPECT_EQ(nox_getenv("BND", destination.data()), 0);
    EXPECT_EQ(std::string(destination.data()), InstallPath().string() + "/szq/bnd/");
    EXPECT_EQ(nox_getenv("unknown", destination.data()), 0);
    EXPECT_EQ(std::string(destination.data()), "");
    EXPECT_EQ(nox_getenv(nullptr, destination.data()), -1);
    EXPECT_EQ(nox_getenv("BND", nullptr), -1);

    // A folder of 2 x 120 double-byte characters is 240 bytes, under "/uzq/para/" 250 bytes; more does not fit.
    const WStr japanese(120, u'\u90e8');
    ASSERT_TRUE(zrl::envprobe::WriteUserSetup(u"/" + japanese));
    destination.fill('#');
    EXPECT_EQ(nox_getenv("PARA", destination.data()), 0);
    EXPECT_EQ(zrl::text::FromAnsi(destination.data()), u"/" + japanese + u"/uzq/para/");
    ASSERT_TRUE(zrl::envprobe::WriteUserSetup(WStr(1, u'/').append(125, u'\u90e8')));
    destination.fill('#');
    EXPECT_EQ(nox_getenv("PARA", destination.data()), -1);
    EXPECT_EQ(destination[0], '#');
}

TEST_F(CNox_EnvProbeTest, BanteninTextsFitTheNarrowBuffer) {
    struct Case {
        const char* label;
        WStr name;
        bool fits;
    };
    const Case cases[] = {
        {"short", u"B-100", true},
        {"254 bytes", WStr(254, u'n'), true},
        {"255 bytes need 256 with the terminator", WStr(255, u'n'), false},
        {"127 double-byte characters", WStr(127, u'\u90e8'), true},
        {"128 double-byte characters", WStr(128, u'\u90e8'), false},
    };
    const zrl::text::ScopedAnsiCodePage codePage(932);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ExpandEnvProbe::SetBanteninName(c.name);
        std::array<char, CNox_EnvProbe::kNarrowBufferSize> destination;
        destination.fill('#');
        EXPECT_EQ(CNox_EnvProbe().GetBanteninFileName(destination.data()), c.fits);
        EXPECT_EQ(GetBanteninFileName(destination.data()), c.fits ? 0 : -1);
        if (c.fits) {
            EXPECT_EQ(zrl::text::FromAnsi(destination.data()), c.name);
        } else {
            EXPECT_EQ(destination[0], '#');
        }
    }
}

TEST_F(CNox_EnvProbeTest, BanteninOutputPathEndsWithOneSeparator) {
    struct Case {
        WStr stored;
        int result;
        std::string expected;
    };
    const Case cases[] = {
        {u"/srv/bantenin", 0, "/srv/bantenin/"},
        {u"/srv/bantenin/", 0, "/srv/bantenin/"},
        {u"C:\\bantenin\\", 0, "C:\\bantenin\\"},
        {u"", -1, ""},
        {WStr(1, u'/').append(252, u'p'), 0, std::string(1, '/').append(252, 'p').append(1, '/')},
        {WStr(1, u'/').append(253, u'p'), -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(zrl::text::ToUtf8(c.stored));
        ExpandEnvProbe::SetBanteninPath(c.stored);
        std::array<char, CNox_EnvProbe::kNarrowBufferSize> destination;
        destination.fill('#');
        EXPECT_EQ(GetBantOutPutPath(destination.data()), c.result);
        if (c.result == 0) {
            EXPECT_EQ(std::string(destination.data()), c.expected);
        } else {
            EXPECT_EQ(destination[0], '#');
        }
    }
}

TEST_F(CNox_EnvProbeTest, ModesAndMaterialComeFromTheEnvironmentLibrary) {
    EXPECT_EQ(IsSUSType(), 0);
    EXPECT_EQ(IsQuenElvMode(), 0);
    EXPECT_EQ(IsQuenSGMode(), 0);
    EXPECT_EQ(GetMaterialClass(), 0);
    std::array<char, CNox_EnvProbe::kNarrowBufferSize> destination{};
    EXPECT_EQ(GetMaterialTypeName(destination.data()), 0);
    EXPECT_EQ(std::string(destination.data()), "");

    registry_.WriteMachine("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Zorlent\\Common\\Environment]\n"
                           "\"SusType\"=dword:00000001\n"
                           "\"MaterialClass\"=dword:00000002\n"
                           "\"Material\"=\"SUS304\"\n");
    ExpandEnvProbe::SetQnbSgMode();
    EXPECT_EQ(IsSUSType(), 1);
    EXPECT_EQ(IsQuenElvMode(), 0);
    EXPECT_EQ(IsQuenSGMode(), 1);
    EXPECT_EQ(GetMaterialClass(), 2);
    EXPECT_EQ(GetMaterialTypeName(destination.data()), 0);
    EXPECT_EQ(std::string(destination.data()), "SUS304");
    EXPECT_EQ(IsProjectionHoleSupportedForTube(), 1);
}

} // namespace

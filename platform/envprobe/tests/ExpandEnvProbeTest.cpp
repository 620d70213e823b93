#include "platform/envprobe/ExpandEnvProbe.h"

#include "platform/envprobe/EnvProbe.h"
#include "platform/os/tests/OsTestSupport.h"
#include "platform/text/Utf.h"

#include <gtest/gtest.h>

namespace {

using zrl::WStr;
using zrl::os::test::TempFolder;
using zrl::os::test::TempRegistry;

class ExpandEnvProbeTest : public ::testing::Test {
protected:
    void SetUp() override { zrl::envprobe::ResetProcessState(); }
    void TearDown() override { zrl::envprobe::ResetProcessState(); }
    TempRegistry registry_;
};

// The texts as a caller sees them through 256-unit buffers.
struct Texts {
    WStr name;
    WStr path;
    WStr material;
};

Texts ReadTexts() {
    const ExpandEnvProbe probe;
    char16_t name[256] = {};
    char16_t path[256] = {};
    char16_t material[256] = {};
    ExpandEnvProbe::RefBanteninName(name);
    ExpandEnvProbe::RefBanteninPath(path);
    ExpandEnvProbe::RefMaterial(material);
    return {name, path, material};
}

// One line of an IGES file: 72 columns of data, the section letter, a sequence number.
std::string IgesLine(const std::string& data, char section, int number) {
    std::string line = data;
    line.resize(72, ' ');
    const std::string sequence = std::to_string(number);
    return line + section + std::string(7 - sequence.size(), '0') + sequence + "\r\n";
}

TEST_F(ExpandEnvProbeTest, ModesStartAsStoredAndChangeOnlyInTheProcess) {
    EXPECT_FALSE(ExpandEnvProbe::IsQnbElvMode());
    EXPECT_FALSE(ExpandEnvProbe::IsQnbSgMode());
    EXPECT_FALSE(ExpandEnvProbe::IsSusType());
    EXPECT_EQ(ExpandEnvProbe::RefMaterialClass(), 0);
    const Texts empty = ReadTexts();
    EXPECT_EQ(empty.name, u"");
    EXPECT_EQ(empty.path, u"");
    EXPECT_EQ(empty.material, u"");

    registry_.WriteMachine("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Zorlent\\Common\\Environment]\n"
                           "\"QnbElvMode\"=dword:00000001\n"
                           "\"SusType\"=dword:00000001\n"
                           "\"MaterialClass\"=dword:00000004\n"
                           "\"BanteninName\"=\"B-100\"\n"
                           "\"BanteninPath\"=\"/srv/bantenin/\"\n"
                           "\"Material\"=\"SUS304\"\n");
    const std::string stored = registry_.ReadMachine();
    EXPECT_TRUE(ExpandEnvProbe::IsQnbElvMode());
    EXPECT_FALSE(ExpandEnvProbe::IsQnbSgMode());
    EXPECT_TRUE(ExpandEnvProbe::IsSusType());
    EXPECT_EQ(ExpandEnvProbe::RefMaterialClass(), 4);
    Texts texts = ReadTexts();
    EXPECT_EQ(texts.name, u"B-100");
    EXPECT_EQ(texts.path, u"/srv/bantenin/");
    EXPECT_EQ(texts.material, u"SUS304");

    ExpandEnvProbe::SetQnbElvMode(false);
    ExpandEnvProbe::SetQnbSgMode();
    ExpandEnvProbe::SetBanteninName(u"\u90e8\u54c1-7");
    ExpandEnvProbe::SetBanteninPath(u"/work/in");
    EXPECT_FALSE(ExpandEnvProbe::IsQnbElvMode());
    EXPECT_TRUE(ExpandEnvProbe::IsQnbSgMode());
    texts = ReadTexts();
    EXPECT_EQ(texts.name, u"\u90e8\u54c1-7");
    EXPECT_EQ(texts.path, u"/work/in");
    EXPECT_EQ(texts.material, u"SUS304");
    EXPECT_EQ(registry_.ReadMachine(), stored); // nothing was written

    zrl::envprobe::ResetProcessState();
    EXPECT_TRUE(ExpandEnvProbe::IsQnbElvMode());
    EXPECT_EQ(ReadTexts().name, u"B-100");
}

TEST_F(ExpandEnvProbeTest, TextsLongerThanTheBufferAreNotHandedOut) {
    struct Case {
        std::size_t length;
        std::size_t size;
        bool result;
    };
    const Case cases[] = {{255, 256, true}, {256, 256, false}, {259, 260, true}, {0, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + " in " + std::to_string(c.size));
        const WStr name(c.length, u'n');
        ExpandEnvProbe::SetBanteninName(name);
        std::vector<char16_t> buffer(c.size, u'#');
        EXPECT_EQ(ExpandEnvProbe::RefBanteninName(buffer.data(), buffer.size()), c.result);
        EXPECT_EQ(WStr(buffer.data()), c.result ? name : WStr());
    }
    EXPECT_FALSE(ExpandEnvProbe::RefBanteninName(nullptr, 256));
}

TEST_F(ExpandEnvProbeTest, MaterialComesFromTheIgesStartSection) {
    const TempFolder folder;
    struct Case {
        const char* label;
        std::string content;
        bool result;
        WStr material;
        bool stainless;
    };
    const Case cases[] = {
        {"stainless",
         IgesLine("Sheet part", 'S', 1) + IgesLine("MATERIAL=sus304 THICKNESS=1.5", 'S', 2) +
             IgesLine("1H,,1H;", 'G', 1),
         true, u"sus304", true},
        {"steel", IgesLine("MATERIAL=SPCC", 'S', 1) + IgesLine("THICKNESS=1.0", 'S', 2), true, u"SPCC", false},
        {"only the start section counts", IgesLine("MATERIAL=AL5052", 'G', 1), false, u"", false},
        {"no material", IgesLine("THICKNESS=2.0", 'S', 1), false, u"", false},
        {"empty material", IgesLine("MATERIAL= SUS", 'S', 1), false, u"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        zrl::envprobe::ResetProcessState();
        const std::filesystem::path file = folder.Path() / "part.igs";
        zrl::os::test::WriteTextFile(file, c.content);
        EXPECT_EQ(ExpandEnvProbe::SetMatInfoFromQnbElvIGES(zrl::text::FromUtf8(file.string())), c.result);
        EXPECT_EQ(ReadTexts().material, c.material);
        EXPECT_EQ(ExpandEnvProbe::IsSusType(), c.stainless);
    }
    EXPECT_FALSE(ExpandEnvProbe::SetMatInfoFromQnbElvIGES(u"/nonexistent/part.igs"));
}

} // namespace

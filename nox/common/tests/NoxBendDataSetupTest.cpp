#include "nox/common/bend/NoxBendDataSetup.h"

#include "nox/common/tests/InstallTestSupport.h"
#include "platform/os/tests/OsTestSupport.h"
#include "platform/text/Utf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using zrl::os::test::ReadTextFile;

const zrl::WStr kData = zrl::text::FromUtf8(ZRL_DATA_DIR);

class NoxBendDataSetupTest : public nox::testing::InstallTest {
protected:
    struct Installed {
        fs::path target;
        fs::path source;
    };
    std::vector<Installed> Files() const {
        const fs::path data = ZRL_DATA_DIR;
        const fs::path bnd = InstallPath() / "szq" / "bnd";
        const fs::path para = InstallPath() / "uzq" / "para";
        return {{bnd / "k_nobi.par", data / "szq/bnd/k_nobi.par"},
                {bnd / "vtable_.dat", data / "szq/bnd/vtable_.dat"},
                {para / "vtable0.dat", data / "uzq/para/vtable0.dat"},
                {para / "vtable1.dat", data / "uzq/para/vtable1.dat"},
                {para / "vtable2.dat", data / "uzq/para/vtable2.dat"}};
    }
};

TEST_F(NoxBendDataSetupTest, InstallsTheShippedFilesOnceAndKeepsChangedOnes) {
    zrl::WStr report;
    ASSERT_TRUE(NoxBendDataSetup(kData, &report)) << zrl::text::ToUtf8(report);
    for (const Installed& f : Files()) {
        SCOPED_TRACE(f.target.string());
        ASSERT_TRUE(fs::exists(f.target));
        EXPECT_EQ(ReadTextFile(f.target), ReadTextFile(f.source));
    }
    EXPECT_EQ(ReadTextFile(Files()[0].target).size(), 1440u);
    EXPECT_TRUE(fs::is_directory(InstallPath() / "uzq" / "wrk"));
    EXPECT_NE(report.find(u"Installed "), zrl::WStr::npos);

    zrl::os::test::WriteTextFile(Files()[2].target, "the shop's own widths\n");
    ASSERT_TRUE(NoxBendDataSetup(kData, &report));
    EXPECT_EQ(ReadTextFile(Files()[2].target), "the shop's own widths\n");
    EXPECT_EQ(report.find(u"Installed "), zrl::WStr::npos);
}

TEST_F(NoxBendDataSetupTest, FailsWithoutAnInstallationOrASource) {
    zrl::WStr report;
    EXPECT_FALSE(NoxBendDataSetup(zrl::text::FromUtf8((InstallPath() / "no-data").string()), &report));
    EXPECT_NE(report.find(u"Cannot copy "), zrl::WStr::npos);

    zrl::os::test::TempRegistry empty;
    EXPECT_FALSE(NoxBendDataSetup(kData, &report));
    EXPECT_NE(report.find(u"installation folder is not set"), zrl::WStr::npos);
}

} // namespace

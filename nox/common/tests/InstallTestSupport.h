// For tests of the engine core's environment access: a temporary registry (both hives in a temporary folder)
// with a temporary installation folder set as the product's install folder, and the environment library's
// process modes reset before and after.
#pragma once

#include "platform/envprobe/EnvProbe.h"
#include "platform/os/tests/OsTestSupport.h"
#include "platform/text/Utf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace nox::testing {

class InstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        zrl::envprobe::ResetProcessState();
        ASSERT_TRUE(zrl::envprobe::WriteUserSetup(Install()));
    }
    void TearDown() override { zrl::envprobe::ResetProcessState(); }

    // The installation folder, as wide text and as a path.
    zrl::WStr Install() const { return zrl::text::FromUtf8(install_.Path().string()); }
    const std::filesystem::path& InstallPath() const { return install_.Path(); }

    zrl::os::test::TempRegistry registry_;
    zrl::os::test::TempFolder install_;
};

} // namespace nox::testing

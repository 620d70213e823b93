#include "platform/os/DebugOutput.h"

#include "platform/os/tests/OsTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace zrl::os {
namespace {

using test::ReadTextFile;
using test::ScopedEnvVar;
using test::TempFolder;

TEST(DebugOutputTest, GoesToTheFileNamedByTheVariableOrNowhere) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "trace.log";

    const ScopedEnvVar target("ZRL_DEBUG_OUTPUT", std::nullopt);
    DebugOutput(u"dropped\n");
    target.Set(file.string());
    DebugOutput(u"ADO: SELECT * FROM TB_RAWMST\n");
    DebugOutput(u"\u677f\u91d1");
    target.Set("");
    DebugOutput(u"dropped too\n");

    EXPECT_EQ(ReadTextFile(file), "ADO: SELECT * FROM TB_RAWMST\n\xe6\x9d\xbf\xe9\x87\x91");
}

TEST(DebugOutputTest, SinkReceivesTextsUntilItsScopeEnds) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "trace.log";
    const ScopedEnvVar target("ZRL_DEBUG_OUTPUT", file.string());

    std::vector<WStr> outer;
    std::vector<WStr> inner;
    {
        const ScopedDebugSink outerSink([&](const WStr& text) { outer.push_back(text); });
        DebugOutput(u"one");
        {
            const ScopedDebugSink innerSink([&](const WStr& text) { inner.push_back(text); });
            DebugOutput(u"two");
        }
        DebugOutput(u"three");
    }
    DebugOutput(u"four");

    EXPECT_EQ(outer, (std::vector<WStr>{u"one", u"three"}));
    EXPECT_EQ(inner, (std::vector<WStr>{u"two"}));
    EXPECT_EQ(ReadTextFile(file), "four");
}

} // namespace
} // namespace zrl::os

#include "platform/os/ProcessLauncher.h"

#include "platform/os/RecordingProcessLauncher.h"
#include "platform/os/RegistryStore.h"
#include "platform/os/tests/OsTestSupport.h"
#include "platform/text/Utf.h"

#include <gtest/gtest.h>

namespace zrl::os {
namespace {

using test::ReadTextFile;
using test::TempFolder;
using test::TempRegistry;
using Words = std::vector<WStr>;
using Script = RecordingProcessLauncher::Script;

Script Scripted(DWORD exitCode, int busyWaits = 0, bool startFails = false) {
    Script script;
    script.exitCode = exitCode;
    script.busyWaits = busyWaits;
    script.startFails = startFails;
    return script;
}

LaunchOptions Options(bool hidden, const WStr& workingDir = {}) {
    LaunchOptions options;
    options.hidden = hidden;
    options.workingDir = workingDir;
    return options;
}

TEST(ProcessLauncherTest, SplitsCommandLinesWithThePlatformQuotingRules) {
    struct Case {
        WStr line;
        Words words;
    };
    const Case cases[] = {
        {u"xcopy \"C:\\src dir\" \"D:\\dst\" /q /e /s /i /y",
         {u"xcopy", u"C:\\src dir", u"D:\\dst", u"/q", u"/e", u"/s", u"/i", u"/y"}},
        {u"\"C:\\Program Files\\Trevok\\trevok.exe\" -in \"a b.txt\"",
         {u"C:\\Program Files\\Trevok\\trevok.exe", u"-in", u"a b.txt"}},
        {u"prog a\\\\b c\\d", {u"prog", u"a\\\\b", u"c\\d"}},   // backslashes alone are literal
        {u"prog \"a\\\\\" b", {u"prog", u"a\\", u"b"}},         // 2n before a quote: n, quote groups
        {u"prog a\\\"b", {u"prog", u"a\"b"}},                   // 2n+1: n and a literal quote
        {u"prog a\\\\\\\"b", {u"prog", u"a\\\"b"}},             // three backslashes and a quote
        {u"prog \"\" x", {u"prog", u"", u"x"}},                 // an empty quoted word
        {u"prog \"say \"\"hi\"\"\"", {u"prog", u"say \"hi\""}}, // "" inside quotes
        {u"prog ab\"c d\"ef", {u"prog", u"abc def"}},           // quotes group inside a word
        {u"  \t prog   a\t\tb  ", {u"prog", u"a", u"b"}},       // runs of blanks
        {u"\"C:\\dir\\\" next", {u"C:\\dir\\", u"next"}},       // the program takes no escapes
        {u"prog \"unterminated arg", {u"prog", u"unterminated arg"}},
        {u"", {}},
        {u"   ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text::ToUtf8(c.line));
        EXPECT_EQ(SplitCommandLine(c.line), c.words);
    }
}

TEST(ProcessLauncherTest, RecordingLauncherRecordsAndFollowsItsScripts) {
    const TempFolder folder;
    const std::filesystem::path output = folder.Path() / "result.txt";
    RecordingProcessLauncher recorder;
    Script writer = Scripted(3);
    writer.action = [&](const RecordingProcessLauncher::Call& call) {
        test::WriteTextFile(output, text::ToUtf8(call.arguments.at(1)));
    };
    recorder.AddScript(writer);
    recorder.AddScript(Scripted(0, 0, true));
    recorder.AddScript(Scripted(0, 2));
    recorder.SetDefaultScript(Scripted(9));

    const ScopedProcessLauncher installed(recorder);
    ProcessLauncher& launcher = CurrentProcessLauncher();
    ASSERT_EQ(&launcher, &recorder);

    // The program runs its action at start and ends with its scripted code.
    std::unique_ptr<Process> first = launcher.StartCommandLine(
        u"/opt/zorlent/HxNcMake.exe", u"\"HxNcMake.exe\" /in \"C:\\work dir\\part.nc\"", Options(true));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Wait(kWaitForever), WaitResult::Signalled);
    EXPECT_EQ(first->ExitCode(), 3u);
    EXPECT_EQ(ReadTextFile(output), "C:\\work dir\\part.nc");

    // A refused start.
    EXPECT_EQ(launcher.Start(u"Dimwash.exe", {u"-x"}), nullptr);

    // A long run cancelled by the caller.
    std::unique_ptr<Process> third = launcher.Start(u"Trevok.exe", {}, Options(false, u"/work"));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->ExitCode(), STILL_ACTIVE);
    EXPECT_EQ(third->Wait(1000), WaitResult::Timeout);
    EXPECT_TRUE(third->Terminate(0xFFFFFFFF));
    EXPECT_EQ(third->Wait(1000), WaitResult::Signalled);
    EXPECT_EQ(third->ExitCode(), 0xFFFFFFFFu);
    EXPECT_FALSE(third->Terminate(0));

    // Scripts used up: the default answers.
    std::unique_ptr<Process> fourth = launcher.StartCommandLine(u"", u"SolidAuto100 -run");
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->ExitCode(), 9u);
    EXPECT_FALSE(fourth->Terminate(0));

    const std::vector<RecordingProcessLauncher::Call> calls = recorder.Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].program, u"/opt/zorlent/HxNcMake.exe");
    EXPECT_EQ(calls[0].arguments, (Words{u"/in", u"C:\\work dir\\part.nc"}));
    EXPECT_TRUE(calls[0].options.hidden);
    EXPECT_TRUE(calls[0].started);
    EXPECT_EQ(calls[1].program, u"Dimwash.exe");
    EXPECT_FALSE(calls[1].started);
    EXPECT_EQ(calls[2].options.workingDir, u"/work");
    EXPECT_EQ(calls[2].terminatedWith, 0xFFFFFFFFu);
    EXPECT_EQ(calls[3].program, u"SolidAuto100");
    EXPECT_EQ(calls[3].arguments, (Words{u"-run"}));
    EXPECT_FALSE(calls[3].terminatedWith.has_value());
}

TEST(ProcessLauncherTest, RealProcessesGetTheirArgumentVector) {
    const TempRegistry registry; // no program mapping: paths run as they are
    PosixProcessLauncher launcher;

    std::unique_ptr<Process> ok = launcher.Start(u"/bin/true", {});
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->Wait(kWaitForever), WaitResult::Signalled);
    EXPECT_EQ(ok->ExitCode(), 0u);

    std::unique_ptr<Process> three = launcher.Start(u"/bin/sh", {u"-c", u"exit 3"});
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->Wait(10000), WaitResult::Signalled);
    EXPECT_EQ(three->ExitCode(), 3u);

    // Words reach the program unchanged: no shell splits or expands them.
    const TempFolder folder;
    std::unique_ptr<Process> echo = launcher.Start(
        u"/bin/sh",
        {u"-c", u"printf '%s|' \"$@\" > out.txt; pwd >> out.txt", u"sh", u"a b", u"c\"d", u"$HOME", u"\u677f"},
        Options(true, text::FromUtf8(folder.Path().string())));
    ASSERT_NE(echo, nullptr);
    EXPECT_EQ(echo->Wait(10000), WaitResult::Signalled);
    EXPECT_EQ(echo->ExitCode(), 0u);
    EXPECT_EQ(ReadTextFile(folder.Path() / "out.txt"), "a b|c\"d|$HOME|\xe6\x9d\xbf|" + folder.Path().string() + "\n");
}

TEST(ProcessLauncherTest, RealProcessTimesOutAndIsTerminated) {
    const TempRegistry registry;
    PosixProcessLauncher launcher;
    std::unique_ptr<Process> sleeper = launcher.Start(u"/bin/sleep", {u"30"});
    ASSERT_NE(sleeper, nullptr);
    EXPECT_EQ(sleeper->Wait(50), WaitResult::Timeout);
    EXPECT_EQ(sleeper->ExitCode(), STILL_ACTIVE);
    EXPECT_TRUE(sleeper->Terminate(0xFFFFFFFF));
    EXPECT_EQ(sleeper->Wait(0), WaitResult::Signalled);
    EXPECT_EQ(sleeper->ExitCode(), 0xFFFFFFFFu);
    EXPECT_FALSE(sleeper->Terminate(1));
}

TEST(ProcessLauncherTest, ProgramNamesMapThroughTheRegistry) {
    const TempRegistry registry;
    registry.WriteMachine("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Zorlent\\Common\\Programs]\n"
                          "\"HxNcMake\"=\"/bin/sh\"\n"
                          "\"Missing\"=\"/nonexistent/missing\"\n"
                          "\"Shell\"=\"sh\"\n");
    struct Case {
        WStr program;
        std::optional<WStr> resolved;
    };
    const Case cases[] = {
        {u"/opt/zorlent/HxNcMake.exe", u"/bin/sh"},
        {u"C:\\Zorlent\\hxncmake.EXE", u"/bin/sh"},
        {u"HxNcMake", u"/bin/sh"},
        {u"Shell.exe", u"sh"},
        {u"Missing.exe", u"/nonexistent/missing"},
        {u"/bin/true", u"/bin/true"},
        {u"true", std::nullopt}, // a bare name needs a mapping
        {u"/nonexistent/Trevok.exe", std::nullopt},
        {u"/etc/passwd", std::nullopt}, // not executable
        {u"/bin", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text::ToUtf8(c.program));
        EXPECT_EQ(ResolveProgram(c.program), c.resolved);
    }

    PosixProcessLauncher launcher;
    std::unique_ptr<Process> mapped = launcher.Start(u"/opt/zorlent/HxNcMake.exe", {u"-c", u"exit 5"});
    ASSERT_NE(mapped, nullptr);
    EXPECT_EQ(mapped->Wait(10000), WaitResult::Signalled);
    EXPECT_EQ(mapped->ExitCode(), 5u);

    std::unique_ptr<Process> searched = launcher.StartCommandLine(u"Shell.exe", u"Shell.exe -c \"exit 4\"");
    ASSERT_NE(searched, nullptr);
    EXPECT_EQ(searched->Wait(10000), WaitResult::Signalled);
    EXPECT_EQ(searched->ExitCode(), 4u);

    EXPECT_EQ(launcher.Start(u"Missing.exe", {}), nullptr);
    EXPECT_EQ(launcher.Start(u"Trevok.exe", {}), nullptr);
    EXPECT_EQ(launcher.Start(u"/bin/true", {}, Options(false, u"/nonexistent/dir")), nullptr);
}

} // namespace
} // namespace zrl::os

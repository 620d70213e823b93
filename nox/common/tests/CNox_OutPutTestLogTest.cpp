#include "nox/common/runtime/CNox_OutPutTestLog.h"

#include "platform/os/tests/OsTestSupport.h"
#include "platform/text/Utf.h"
#include "platform/ui/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using zrl::os::test::ReadTextFile;
using zrl::os::test::ScopedEnvVar;
using zrl::os::test::TempFolder;

// A timer whose start and end the test chooses.
class FixedTimer : public CNox_TestTimer {
public:
    FixedTimer(std::int64_t start, std::int64_t end, const zrl::WStr& label) {
        Start(label);
        m_start = start;
        m_end = end;
    }
    void Write() { OutPutTestLog(u"Timer.txt"); }
};

std::string Record(CNox_OutPutTestLog& log) {
    char16_t buffer[CNox_OutPutTestLog::kRecordBufferSize];
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    EXPECT_TRUE(log.CreateTestLogString(buffer));
    return zrl::text::ToUtf8(buffer);
}

TEST(CNox_TestTimerTest, TheRecordShowsStartEndAndTheSpanWithinADay) {
    struct Case {
        const char* label;
        std::int64_t span;
        const char* shown;
    };
    const Case cases[] = {
        {"seconds", 42, "00:00:42"},
        {"hours and minutes", 2 * 3600 + 5 * 60 + 9, "02:05:09"},
        {"25 hours drop the day", 25 * 3600, "01:00:00"},
    };
    const std::int64_t start = 1700000000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FixedTimer timer(start, start + c.span, u"Unfold");
        const std::string record = Record(timer);
        EXPECT_EQ(record.rfind("\r\n---Unfold---\r\nstart / ", 0), 0u) << record;
        EXPECT_NE(record.find(" 2023\r\nend / "), std::string::npos) << record;
        EXPECT_NE(record.find(std::string("\r\nTime Span / ") + c.shown + "\r\n\r\n"), std::string::npos) << record;
        EXPECT_EQ(record.substr(record.size() - 4), "\r\n\r\n");
    }
    // A label too long for the record is cut to the buffer.
    FixedTimer timer(start, start, zrl::WStr(400, u'x'));
    EXPECT_EQ(Record(timer).size(), CNox_OutPutTestLog::kRecordBufferSize - 1);

    CNox_OutPutTestLog base;
    EXPECT_EQ(Record(base), "");
}

TEST(CNox_TestTimerTest, RecordsAreAppendedToTimerTxtWhenSwitchedOn) {
    const TempFolder folder;
    const ScopedEnvVar data("DB_DATA", folder.Path().string() + "  \t");
    const ScopedEnvVar timerSwitch("NOXTIMER", "1");
    FixedTimer(1700000000, 1700000010, u"first").Write();
    FixedTimer(1700000000, 1700000020, u"second").Write();

    const std::string content = ReadTextFile(folder.Path() / "Timer.txt");
    const std::size_t firstEnd = content.find('\0');
    ASSERT_NE(firstEnd, std::string::npos);
    EXPECT_NE(content.substr(0, firstEnd).find("---first---"), std::string::npos);
    EXPECT_NE(content.substr(0, firstEnd).find("Time Span / 00:00:10"), std::string::npos);
    EXPECT_NE(content.find("---second---", firstEnd), std::string::npos);
    EXPECT_EQ(content.back(), '\0');
    EXPECT_EQ(std::count(content.begin(), content.end(), '\0'), 2);

    // A real step through Start and End lands in the same file.
    CNox_TestTimer timer;
    timer.Start(u"third");
    timer.End();
    EXPECT_NE(ReadTextFile(folder.Path() / "Timer.txt").find("---third---"), std::string::npos);
}

TEST(CNox_TestTimerTest, NothingIsWrittenUnlessTheSwitchIsOneAndTheFolderSet) {
    const TempFolder folder;
    struct Case {
        const char* label;
        std::optional<std::string> timer;
        bool folderSet;
    };
    const Case cases[] = {
        {"switch unset", std::nullopt, true},
        {"switch 2", "2", true},
        {"switch not a number", "on", true},
        {"no DB_DATA", "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ScopedEnvVar timerSwitch("NOXTIMER", c.timer);
        const ScopedEnvVar data("DB_DATA",
                                c.folderSet ? std::optional<std::string>(folder.Path().string()) : std::nullopt);
        FixedTimer(0, 1, u"step").Write();
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Timer.txt"));
    }
}

TEST(CNox_TestTimerTest, AFileThatCannotBeOpenedIsReportedInABox) {
    zrl::ui::ScriptedMessageBoxes boxes;
    boxes.OnProblem([](const std::string& problem) { ADD_FAILURE() << problem; });
    boxes.Expect({u"Error", std::nullopt, zrl::ui::MB_OK, 0});
    const zrl::ui::MessageBoxHandlerScope scope(boxes);
    const TempFolder folder;
    CNox_TestTimer timer;
    EXPECT_FALSE(timer.WriteTestLog(zrl::text::FromUtf8((folder.Path() / "missing" / "Timer.txt").string())));
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

} // namespace

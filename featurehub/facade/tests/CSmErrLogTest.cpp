#include "featurehub/facade/CSmErrLog.h"
#include "featurehub/facade/SmFeatureHubResourceInfo.h"

#include "platform/envprobe/EnvProbe.h"
#include "platform/os/tests/OsTestSupport.h"
#include "platform/ui/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using zrl::WStr;
using zrl::ui::MessageBoxExpectation;
using zrl::ui::ScriptedMessageBoxes;

errData Record(const WStr& message, std::int32_t level, std::int32_t showNow = 0, std::int32_t style = SmDlgStyleOk) {
    errData record;
    record.m_message = message;
    record.m_level = level;
    record.m_showNow = showNow;
    record.m_style = style;
    return record;
}

WStr ProductName() {
    const char16_t* name = nullptr;
    EnvProbe::GetProductName(&name);
    return name != nullptr ? WStr(name) : WStr();
}

TEST(CSmErrLogTest, SetStoresACopyOfEveryRecordWithAMessage) {
    CSmErrLog log(new CSmErrLogPrivate(), true);
    errData withoutMessage;
    EXPECT_EQ(log.Set(&withoutMessage), SmDlgValueOk);
    EXPECT_EQ(log.Get(0), nullptr);

    errData record = Record(u"first", SmErrLevelWarning);
    record.m_subText = u"title";
    record.m_x = 1.5;
    record.m_hasPos = 1;
    EXPECT_EQ(log.Set(&record), SmDlgValueOk);
    record.m_message = u"changed by the caller";
    errData empty = Record(u"", SmErrLevelInfo);
    EXPECT_EQ(log.Set(&empty), SmDlgValueOk);

    ASSERT_NE(log.Get(0), nullptr);
    EXPECT_NE(log.Get(0), &record);
    EXPECT_EQ(*log.Get(0)->m_message, u"first");
    EXPECT_EQ(*log.Get(0)->m_subText, u"title");
    EXPECT_EQ(log.Get(0)->m_x, 1.5);
    EXPECT_EQ(log.Get(0)->m_hasPos, 1);
    ASSERT_NE(log.Get(1), nullptr);
    EXPECT_EQ(*log.Get(1)->m_message, u"");
    EXPECT_EQ(log.Get(-1), nullptr);
    EXPECT_EQ(log.Get(2), nullptr);

    log.GetPrivateData()->Clear();
    EXPECT_EQ(log.Get(0), nullptr);
}

TEST(CSmErrLogTest, RecordDefaults) {
    const errData record;
    EXPECT_EQ(record.m_level, 6);
    EXPECT_FALSE(record.m_message);
    EXPECT_EQ(record.m_answerId, 0u);
    EXPECT_FALSE(record.m_subText);
    EXPECT_EQ(record.m_category, 3);
    EXPECT_EQ(record.m_showNow, 0);
    EXPECT_EQ(record.m_style, 0);
    EXPECT_EQ(record.m_hasPos, 0);
    EXPECT_EQ(record.m_useSubDoc, 0);
}

TEST(CSmErrLogTest, BoxesShowOnlyWhenAskedAndNotSuppressed) {
    struct Case {
        const char* label;
        bool batch;
        bool hidden;
        std::int32_t showNow;
        std::int32_t level;
        std::int32_t style;
        int userAnswer; // 0: no box expected
        std::uint32_t icon;
        std::uint32_t buttons;
        TagDialogValue answer;
    };
    using namespace zrl::ui;
    const Case cases[] = {
        {"information, OK", false, false, 1, SmErrLevelInfo, SmDlgStyleOk, IDOK, MB_ICONINFORMATION, MB_OK,
         SmDlgValueOk},
        {"fatal, OK", false, false, 1, SmErrLevelFatal, SmDlgStyleOk, IDOK, MB_ICONWARNING, MB_OK, SmDlgValueOk},
        {"default level warns", false, false, 1, SmErrLevelDefault, SmDlgStyleOk, IDOK, MB_ICONWARNING, MB_OK,
         SmDlgValueOk},
        {"question answered yes", false, false, 1, SmErrLevelWarning, SmDlgStyleYesNo, IDYES, MB_ICONWARNING, MB_YESNO,
         SmDlgValueYes},
        {"question answered no", false, false, 1, SmErrLevelInfo, SmDlgStyleYesNo, IDNO, MB_ICONINFORMATION, MB_YESNO,
         SmDlgValueNo},
        {"no box asked", false, false, 0, SmErrLevelFatal, SmDlgStyleYesNo, 0, 0, 0, SmDlgValueOk},
        {"dialogs hidden", false, true, 1, SmErrLevelFatal, SmDlgStyleYesNo, 0, 0, 0, SmDlgValueOk},
        {"batch, question without answer text", true, false, 1, SmErrLevelWarning, SmDlgStyleYesNo, 0, 0, 0,
         SmDlgValueOk},
        {"batch, plain message", true, false, 1, SmErrLevelWarning, SmDlgStyleOk, 0, 0, 0, SmDlgValueOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ScriptedMessageBoxes boxes;
        boxes.OnProblem([](const std::string& problem) { ADD_FAILURE() << problem; });
        if (c.userAnswer != 0)
            boxes.Expect({u"something happened", c.icon, c.buttons, c.userAnswer});
        const zrl::ui::MessageBoxHandlerScope scope(boxes);

        CSmErrLog log(new CSmErrLogPrivate(), true);
        if (c.batch)
            log.GetPrivateData()->SetBatchMode();
        log.SetHideDialog(c.hidden);
        const errData record = Record(u"something happened", c.level, c.showNow, c.style);
        EXPECT_EQ(log.Set(&record), c.answer);
        EXPECT_EQ(boxes.Shown().size(), c.userAnswer != 0 ? 1u : 0u);
        EXPECT_EQ(boxes.PendingExpectations(), 0u);
        ASSERT_NE(log.Get(0), nullptr);
        EXPECT_EQ(log.Get(0)->m_level, c.level);
        if (!boxes.Shown().empty()) {
            EXPECT_TRUE(boxes.Shown()[0].request.caption == ProductName());
        }
    }
}

TEST(CSmErrLogTest, BatchQuestionWithAnswerTextIsAnsweredNoAndStoredAsError) {
    ScriptedMessageBoxes boxes;
    boxes.OnProblem([](const std::string& problem) { ADD_FAILURE() << problem; });
    const zrl::ui::MessageBoxHandlerScope scope(boxes);
    // The hub's language bundle holds the answer text 12.
    const zrl::os::test::TempFolder folder{"hub_texts"};
    std::ofstream(folder.Path() / "hub.xml")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<strings><s id=\"12\">Not continued: batch runs answer "
           "\xE2\x80\x9CNo\xE2\x80\x9D.</s></strings>\n";
    SmFeatureHubResourceInfo info;
    info.ReloadZrlResource(folder.Path().string().c_str(), "hub.xml", 0);

    CSmErrLog log(new CSmErrLogPrivate(), true);
    log.GetPrivateData()->SetBatchMode();
    EXPECT_TRUE(log.GetBatchMode());
    struct Case {
        std::uint32_t answerId;
        const char16_t* stored; // the text of the stored record
    };
    const Case cases[] = {
        {12, u"Not continued: batch runs answer \u201CNo\u201D."},
        {13, u"Continue?"}, // no hub text: the question's text stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answerId);
        log.GetPrivateData()->Clear();
        errData record = Record(u"Continue?", SmErrLevelWarning, 1, SmDlgStyleYesNo);
        record.m_answerId = c.answerId;
        EXPECT_EQ(log.Set(&record), SmDlgValueNo);
        EXPECT_TRUE(boxes.Shown().empty());
        ASSERT_NE(log.Get(0), nullptr);
        EXPECT_EQ(log.Get(0)->m_level, SmErrLevelFatal);
        EXPECT_EQ(*log.Get(0)->m_message, WStr(c.stored));
        // The caller's record is its own.
        EXPECT_EQ(record.m_level, SmErrLevelWarning);
        EXPECT_EQ(*record.m_message, u"Continue?");
    }
    info.ReloadZrlResource(folder.Path().string().c_str(), "no-such-bundle.xml", 0);
    EXPECT_EQ(SmLoadHubString(12), u"");
}

TEST(CSmErrLogTest, TheNewestLogIsCurrentAndTheGlobalLogStandsInWhenNoneIs) {
    {
        CSmErrLog first(new CSmErrLogPrivate(), true);
        EXPECT_EQ(SmGetCurErrLogObject(), &first);
        {
            CSmErrLog second(new CSmErrLogPrivate(), true);
            EXPECT_EQ(SmGetCurErrLogObject(), &second);
            CSmErrLogPrivate::SetCurLogObject(&first);
            EXPECT_EQ(SmGetCurErrLogObject(), &first);
            CSmErrLogPrivate::SetCurLogObject(&second);

            // A handle that shares a log does not own it: the log survives the handle.
            {
                const CSmErrLog shared(second.GetPrivateData(), false);
                EXPECT_EQ(SmGetCurErrLogObject(), &second);
            }
            const errData record = Record(u"kept", SmErrLevelInfo);
            EXPECT_EQ(second.Set(&record), SmDlgValueOk);
            EXPECT_NE(second.Get(0), nullptr);
        }
        // Destroying any log leaves none current, even when another one is still alive.
        EXPECT_EQ(CSmErrLogPrivate::GetCurrent(), nullptr);
        EXPECT_NE(SmGetCurErrLogObject(), &first);
    }

    CSmErrLog* global = SmGetCurErrLogObject();
    ASSERT_NE(global, nullptr);
    const errData record = Record(u"noted on the global log", SmErrLevelInfo);
    global->Set(&record);
    // A new log takes over; when it goes, the global log comes back without the records it held.
    {
        const CSmErrLog log(new CSmErrLogPrivate(), true);
        EXPECT_EQ(SmGetCurErrLogObject(), &log);
    }
    EXPECT_EQ(SmGetCurErrLogObject(), global);
    EXPECT_EQ(global->Get(0), nullptr);
}

TEST(CSmErrLogTest, SuspendDialogHidesTheCurrentLogsBoxesForItsScope) {
    ScriptedMessageBoxes boxes;
    boxes.OnProblem([](const std::string& problem) { ADD_FAILURE() << problem; });
    boxes.Expect({u"after", std::nullopt, std::nullopt, 0});
    const zrl::ui::MessageBoxHandlerScope scope(boxes);

    CSmErrLog log(new CSmErrLogPrivate(), true);
    {
        const CSmErrLogSuspendDialog suspend;
        EXPECT_TRUE(log.GetPrivateData()->GetHideDialog());
        const errData record = Record(u"during", SmErrLevelFatal, 1);
        EXPECT_EQ(log.Set(&record), SmDlgValueOk);
    }
    EXPECT_FALSE(log.GetPrivateData()->GetHideDialog());
    const errData record = Record(u"after", SmErrLevelFatal, 1);
    log.Set(&record);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.PendingExpectations(), 0u);
}

} // namespace

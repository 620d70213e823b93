#include "platform/ui/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

namespace zrl::ui {
namespace {

TEST(ScriptedMessageBoxesTest, AnswersExpectedBoxesInOrderAndRecordsThem) {
    ScriptedMessageBoxes boxes;
    boxes.OnProblem([](const std::string& problem) { ADD_FAILURE() << problem; });
    boxes.Expect({u"overwrite", MB_ICONQUESTION, MB_YESNO, IDNO})
        .Expect({u"saved", MB_ICONINFORMATION, MB_OK, 0})
        .Expect({u"", std::nullopt, std::nullopt, IDCANCEL});
    MessageBoxHandlerScope scope(boxes);

    EXPECT_EQ(MessageBox(nullptr, u"File exists: overwrite it?", u"Zorlent", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(MessageBox(nullptr, u"The data was saved.", u"Zorlent", MB_OK | MB_ICONINFORMATION), IDOK);
    EXPECT_EQ(MessageBox(nullptr, u"anything", u"Error", MB_OKCANCEL | MB_ICONWARNING), IDCANCEL);

    EXPECT_EQ(boxes.PendingExpectations(), 0u);
    EXPECT_TRUE(boxes.Problems().empty());
    const auto shown = boxes.Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].request.text, u"File exists: overwrite it?");
    EXPECT_EQ(shown[0].answer, IDNO);
    EXPECT_TRUE(shown[0].expected);
    EXPECT_EQ(shown[1].answer, IDOK);
    EXPECT_EQ(shown[2].request.caption, u"Error");
}

TEST(ScriptedMessageBoxesTest, StrictModeReportsBoxesTheScriptDoesNotCover) {
    struct Case {
        const char* name;
        MessageBoxExpectation expectation;
        std::uint32_t flags;
        const char* problemStart;
    };
    const Case cases[] = {
        {"wrong text", {u"deleted", std::nullopt, std::nullopt, IDNO}, MB_YESNO, "message box [Zorlent]"},
        {"wrong icon", {u"", MB_ICONERROR, std::nullopt, IDNO}, MB_YESNO | MB_ICONWARNING, "message box"},
        {"wrong buttons", {u"", std::nullopt, MB_OKCANCEL, IDCANCEL}, MB_YESNO, "message box"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessageBoxes boxes;
        std::vector<std::string> reported;
        boxes.OnProblem([&](const std::string& problem) { reported.push_back(problem); });
        boxes.Expect(c.expectation);
        MessageBoxHandlerScope scope(boxes);
        // A box that does not match answers the first button and leaves the expectation waiting.
        EXPECT_EQ(MessageBox(nullptr, u"Continue?", u"Zorlent", c.flags), IDYES);
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0].rfind(c.problemStart, 0), 0u) << reported[0];
        EXPECT_NE(reported[0].find("was expected"), std::string::npos) << reported[0];
        EXPECT_EQ(boxes.Problems(), reported);
        EXPECT_EQ(boxes.PendingExpectations(), 1u);
        EXPECT_FALSE(boxes.Shown().at(0).expected);
    }

    ScriptedMessageBoxes none;
    MessageBoxHandlerScope scope(none);
    EXPECT_EQ(MessageBox(nullptr, u"Surprise", u"Zorlent", MB_OKCANCEL), IDOK);
    ASSERT_EQ(none.Problems().size(), 1u);
    EXPECT_EQ(none.Problems()[0], "unexpected message box [Zorlent] \"Surprise\" (icon 0x0, buttons 1)");
}

TEST(ScriptedMessageBoxesTest, LenientModeAnswersUncoveredBoxesWithTheFirstButton) {
    ScriptedMessageBoxes boxes(ScriptedMessageBoxes::Mode::Lenient);
    boxes.Expect({u"second", std::nullopt, std::nullopt, IDNO});
    MessageBoxHandlerScope scope(boxes);
    EXPECT_EQ(MessageBox(nullptr, u"first", u"Zorlent", MB_YESNO), IDYES);
    EXPECT_EQ(MessageBox(nullptr, u"second", u"Zorlent", MB_YESNO), IDNO);
    EXPECT_EQ(MessageBox(nullptr, u"third", u"Zorlent", MB_YESNOCANCEL), IDYES);
    EXPECT_TRUE(boxes.Problems().empty());
    const auto shown = boxes.Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_FALSE(shown[0].expected);
    EXPECT_TRUE(shown[1].expected);
    EXPECT_FALSE(shown[2].expected);
}

} // namespace
} // namespace zrl::ui

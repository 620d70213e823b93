#include "platform/ui/ConsoleMessageBoxes.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zrl::ui {
namespace {

TEST(ConsoleMessageBoxesTest, PrintsCaptionAndTextAsUtf8) {
    std::ostringstream out;
    ConsoleMessageBoxes boxes(out);
    MessageBoxHandlerScope scope(boxes);
    MessageBox(nullptr, u"Die Datei \u00abA\u00bb fehlt.\r\nZweite Zeile", u"Zorlent", MB_OK | MB_ICONERROR);
    MessageBox(nullptr, u"\u677f\u91d1", u"Error", MB_OK);
    EXPECT_EQ(out.str(), "[Zorlent] Die Datei \u00abA\u00bb fehlt.\nZweite Zeile\n"
                         "[Error] \u677f\u91d1\n");
}

TEST(ConsoleMessageBoxesTest, AnswersFromTheQueueThenFromThePolicy) {
    struct Case {
        const char* name;
        int policy;             // 0: first button
        std::vector<int> queue; // answers given beforehand
        std::uint32_t buttons;
        std::vector<int> answers; // of three boxes in a row
    };
    const Case cases[] = {
        {"first button by default", 0, {}, MB_YESNO, {IDYES, IDYES, IDYES}},
        {"first button of OK/Cancel", 0, {}, MB_OKCANCEL, {IDOK, IDOK, IDOK}},
        {"queue first, then policy", IDNO, {IDYES, IDCANCEL}, MB_YESNOCANCEL, {IDYES, IDCANCEL, IDNO}},
        {"no on OK/Cancel is Cancel", IDNO, {}, MB_OKCANCEL, {IDCANCEL, IDCANCEL, IDCANCEL}},
        {"cancel on Yes/No is No", IDCANCEL, {}, MB_YESNO, {IDNO, IDNO, IDNO}},
        {"yes on OK/Cancel is OK", IDYES, {}, MB_OKCANCEL, {IDOK, IDOK, IDOK}},
        {"any answer on OK is OK", IDNO, {IDCANCEL}, MB_OK, {IDOK, IDOK, IDOK}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream out;
        ConsoleMessageBoxes boxes(out);
        boxes.SetDefaultAnswer(c.policy);
        for (int answer : c.queue)
            boxes.QueueAnswer(answer);
        MessageBoxHandlerScope scope(boxes);
        std::vector<int> answers;
        for (int i = 0; i < 3; ++i)
            answers.push_back(MessageBox(nullptr, u"text", u"Zorlent", c.buttons | MB_ICONQUESTION));
        EXPECT_EQ(answers, c.answers);
    }
}

TEST(ConsoleMessageBoxesTest, ReadsAnswerNamesOfTheCommandLine) {
    EXPECT_EQ(ParseMessageBoxAnswer("ok"), IDOK);
    EXPECT_EQ(ParseMessageBoxAnswer("Yes"), IDYES);
    EXPECT_EQ(ParseMessageBoxAnswer("NO"), IDNO);
    EXPECT_EQ(ParseMessageBoxAnswer("cancel"), IDCANCEL);
    EXPECT_EQ(ParseMessageBoxAnswer("first"), 0);
    EXPECT_EQ(ParseMessageBoxAnswer("maybe"), std::nullopt);
    EXPECT_EQ(ParseMessageBoxAnswer(""), std::nullopt);
}

} // namespace
} // namespace zrl::ui

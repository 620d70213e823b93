#include "platform/text/Format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <string>

namespace zrl::text {
namespace {

std::string Narrow(const WStr& s) {
    return std::string(s.begin(), s.end());
}

enum class Side : int { up = 1, down = 2 };

TEST(FormatTest, WritesTheConversionsOfTheCRuntime) {
    const WStr name = u"\u90E8\u54C1";
    const char16_t* pointer = u"ptr";
    const char16_t* null = nullptr;
    struct Case {
        const char* name;
        WStr actual;
        WStr expected;
    };
    const Case cases[] = {
        {"plain text and percent", Format(u"100%% done"), u"100% done"},
        {"wide text", Format(u"[%s]", name), u"[\u90E8\u54C1]"},
        {"literal, view and pointer", Format(u"%s %s %s", u"lit", std::u16string_view(u"view"), pointer),
         u"lit view ptr"},
        {"null pointer", Format(u"%s", null), u"(null)"},
        {"width in UTF-16 units", Format(u"[%5s|%-4s]", name, u"ab"), u"[   \u90E8\u54C1|ab  ]"},
        {"precision cuts text", Format(u"[%.1s]", name), u"[\u90E8]"},
        {"character", Format(u"%c%c|%3c", u'\u65E5', u'x', u'y'), u"\u65E5x|  y"},
        {"integers", Format(u"%d %i %u %ld", -42, 7, 42u, std::int32_t{-1}), u"-42 7 42 -1"},
        {"flags and width", Format(u"[%+d|% d|%05d|%-4d|%04x]", 5, 5, -42, 3, 255), u"[+5| 5|-0042|3   |00ff]"},
        {"hex and octal", Format(u"%x %X %#x %o", 0xBEEFu, 0xBEEFu, 255, 8), u"beef BEEF 0xff 10"},
        {"negative hex at the argument's width", Format(u"%x %x", -1, std::int64_t{-1}), u"ffffffff ffffffffffffffff"},
        {"h cuts to 16 bits", Format(u"%hd %hx", 70000, -1), u"4464 ffff"},
        {"64-bit", Format(u"%lld %I64d", std::int64_t{1} << 40, std::int64_t{-5}), u"1099511627776 -5"},
        {"enum and bool", Format(u"%d %d", Side::down, true), u"2 1"},
        {"date", Format(u"%04d/%02d/%02d %02d:%02d:%02d", 2024, 3, 9, 7, 5, 0), u"2024/03/09 07:05:00"},
        {"fixed", Format(u"%.2lf|%8.3lf|%f", 3.14159, -2.5, 1.0), u"3.14|  -2.500|1.000000"},
        {"exponent", Format(u"%e|%.2E", 12345.678, 0.000123), u"1.234568e+04|1.23E-04"},
        {"general", Format(u"%g|%G|%g|%.3g", 0.0001, 1e-5, 100000.0, 3.14159), u"0.0001|1E-05|100000|3.14"},
        {"float argument", Format(u"%.1f", 2.25f), u"2.2"},
        {"star width and precision", Format(u"[%*.*f|%-*d]", 8, 2, 1.005, 4, 7), u"[    1.00|7   ]"},
        {"negative star width left-aligns", Format(u"[%*d]", -3, 1), u"[1  ]"},
        {"extra arguments are ignored", Format(u"%d", 1, 2), u"1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected) << Narrow(c.actual);
    }
}

TEST(FormatTest, TheMostNegativeStarWidthLeftAlignsAtTheLargestWidth) {
    // Its size does not fit a 64-bit signed number; the width is held at the largest one, left-aligned.
    const WStr out = Format(u"%*d|", std::numeric_limits<std::int64_t>::min(), 7);
    ASSERT_EQ(out.size(), static_cast<std::size_t>(zrl::text::detail::kMaxFormatNumber) + 1);
    EXPECT_EQ(out.front(), u'7');
    EXPECT_EQ(out.substr(out.size() - 2), u" |");
}

TEST(FormatTest, NumbersIgnoreTheProcessLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    const WStr text = Format(u"%.1f", 1.5);
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(text, u"1.5");
}

TEST(FormatTest, RuntimeFormatTextsAreCheckedWhileWritten) {
    EXPECT_EQ(Format(WStr(u"%s=%d"), u"x", 3), u"x=3");
    EXPECT_EQ(Format(std::u16string_view(u"%.3f"), 0.5), u"0.500");

    struct Case {
        const char* name;
        WStr fmt;
        WStr expected; // what a release build writes
    };
    const Case faults[] = {
        {"number for text", u"a%sb", u"a<?>b"},
        {"missing argument", u"%d and %d", u"1 and <?>"},
        {"unknown conversion", u"%y!", u"<?>!"},
        {"lone percent at the end", u"50%", u"50<?>"},
    };
    for (const auto& c : faults) {
        SCOPED_TRACE(c.name);
        WStr out;
        EXPECT_DEBUG_DEATH(out = Format(c.fmt, 1), "does not fit");
#ifdef NDEBUG
        EXPECT_EQ(out, c.expected);
#endif
    }
}

TEST(FormatTest, MessageInsertsByNumber) {
    struct Case {
        const char* name;
        WStr actual;
        WStr expected;
    };
    const std::vector<WStr> names = {u"Flange1", u"Cut2"};
    const Case cases[] = {
        {"in order", FormatMessageInserts(u"Joint [X:%1 Y:%2] added", {u"10", u"20"}), u"Joint [X:10 Y:20] added"},
        {"reordered and repeated", FormatMessageInserts(u"%2-%1-%2", {u"a", u"b"}), u"b-a-b"},
        {"from a vector", FormatMessageInserts(u"* Up %1\r\n* Down %2", names), u"* Up Flange1\r\n* Down Cut2"},
        {"missing insert stays", FormatMessageInserts(u"%1 %3", {u"a"}), u"a %3"},
        {"percent escape and others", FormatMessageInserts(u"100%% %d %", {u"a"}), u"100% %d %"},
        {"single digit", FormatMessageInserts(u"%10", {u"x"}), u"x0"},
        {"insert holding a percent sequence", FormatMessageInserts(u"%1 %2", {u"%2", u"b"}), u"%2 b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
}

} // namespace
} // namespace zrl::text

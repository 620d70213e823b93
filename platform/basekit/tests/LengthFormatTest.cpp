#include "platform/basekit/LengthFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using basekit::LengthFormat;

constexpr double kTolerance = 1e-9;

TEST(LengthFormatTest, ConvertsBetweenUnits) {
    struct Case {
        std::int32_t from, to;
        double value, expected;
    };
    const Case cases[] = {
        {0, 0, 12.5, 12.5}, {0, 1, 12.5, 1.25}, {0, 2, 12.5, 0.0125}, {0, 3, 25.4, 1.0},    {0, 4, 304.8, 1.0},
        {0, 5, 50.8, 2.0},  {3, 0, 1.0, 25.4},  {4, 3, 1.0, 12.0},    {2, 0, 0.002, 2.0},   {1, 2, 250.0, 2.5},
        {3, 5, 7.25, 7.25}, {0, 9, 3.0, 3.0},   {-1, 0, 3.0, 3.0},    {4, 0, -0.5, -152.4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " of " << c.value);
        EXPECT_NEAR(LengthFormat::Convert(c.from, c.to, c.value), c.expected, kTolerance);
    }
    // The same unit, or units of one size, leave the value exactly as it was.
    EXPECT_EQ(LengthFormat::Convert(3, 5, 0.1), 0.1);
    EXPECT_EQ(LengthFormat::Convert(3, 3, 0.1), 0.1);
}

TEST(LengthFormatTest, UnitTextsAndInchBasedUnits) {
    struct Case {
        std::int32_t unit;
        const char16_t* text;
        bool inchBased;
        std::int16_t decimals;
    };
    const Case cases[] = {
        {0, u"mm", false, 2}, {1, u"cm", false, 3}, {2, u"m", false, 5},  {3, u"in", true, 3},
        {4, u"ft", true, 4},  {5, u"in", true, 3},  {6, u"mm", false, 2}, {-1, u"mm", false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        EXPECT_EQ(LengthFormat::UnitText(c.unit), c.text);
        EXPECT_EQ(LengthFormat::IsInchBased(c.unit), c.inchBased);
        EXPECT_EQ(LengthFormat::DefaultDecimals(c.unit), c.decimals);
    }
}

TEST(LengthFormatTest, FormatsAsPrintfWithDecimals) {
    struct Case {
        double value;
        int decimals;
        const char16_t* text;
    };
    const Case cases[] = {
        {12.5, 2, u"12.50"},       {12.5, 0, u"12"},       {13.5, 0, u"14"},         {0.125, 2, u"0.12"},
        {2.675, 2, u"2.67"},       {-0.001, 2, u"-0.00"},  {-3.14159, 3, u"-3.142"}, {1e6, 1, u"1000000.0"},
        {1.0 / 3.0, 4, u"0.3333"}, {0.5, -1, u"0.500000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " with " << c.decimals);
        EXPECT_EQ(LengthFormat::Format(c.value, c.decimals), c.text);
    }
}

TEST(LengthFormatTest, ParsesTheLeadingNumberAsTheCRuntimeDoes) {
    struct Case {
        const char16_t* text;
        double value;
    };
    const Case cases[] = {
        {u"12.5", 12.5}, {u"  -3.25mm", -3.25}, {u"+4", 4.0},  {u"1e2 in", 100.0},
        {u".5", 0.5},    {u"7.", 7.0},          {u"abc", 0.0}, {u"", 0.0},
        {u"-", 0.0},     {u"12,5", 12.0},       {u"\t8", 8.0}, {u"3 4", 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(c.text)));
        EXPECT_DOUBLE_EQ(LengthFormat::Parse(c.text), c.value);
    }
}

TEST(LengthFormatTest, ShowsAndReadsMillimetresInItsUnit) {
    const LengthFormat inches(basekit::kUnitInch, 3);
    EXPECT_EQ(inches.Show(25.4), u"1.000");
    EXPECT_EQ(inches.Show(12.7), u"0.500");
    EXPECT_NEAR(inches.Read(u"2.5\""), 63.5, kTolerance);

    const LengthFormat metres(basekit::kUnitMetre, 4);
    EXPECT_EQ(metres.Show(1234.5), u"1.2345");
    EXPECT_NEAR(metres.Read(u"0.25 m"), 250.0, kTolerance);

    const LengthFormat fallback;
    EXPECT_EQ(fallback.Unit(), basekit::kUnitMillimetre);
    EXPECT_EQ(fallback.Show(3.0), u"3.00");
}

} // namespace

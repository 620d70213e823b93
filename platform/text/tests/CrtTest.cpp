#include "platform/text/Crt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace zrl::text {
namespace {

TEST(CrtTest, AtofReadsTheLeadingNumber) {
    struct Case {
        WStr text;
        double value;
    };
    const Case cases[] = {
        {u"1.6", 1.6}, {u"  \t-2.5mm", -2.5}, {u"+3e2x", 300.0}, {u".5", 0.5},
        {u"1,5", 1.0}, {u"12.0.3", 12.0},     {u"abc", 0.0},     {u"", 0.0},
        {u"- 1", 0.0}, {u"7\u3000", 7.0},     {u"\uFF11", 0.0}, // a full-width digit is no number
        {u"1e", 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_DOUBLE_EQ(Atof(c.text), c.value);
        if (c.text.find_first_of(u"\u3000\uFF11") == WStr::npos) {
            EXPECT_DOUBLE_EQ(Atof(std::string(c.text.begin(), c.text.end())), c.value);
        }
    }
}

TEST(CrtTest, AtoiReadsTheLeadingIntegerAndClamps) {
    struct Case {
        std::string text;
        std::int32_t value;
    };
    const Case cases[] = {
        {"42", 42},
        {"  -17 apples", -17},
        {"+8", 8},
        {"3.9", 3},
        {"0x1A", 0},
        {"x12", 0},
        {"", 0},
        {"2147483647", 2147483647},
        {"2147483648", std::numeric_limits<std::int32_t>::max()},
        {"-99999999999", std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Atoi(c.text), c.value);
        EXPECT_EQ(Atol(c.text), c.value);
        const WStr wide(c.text.begin(), c.text.end());
        EXPECT_EQ(Atoi(wide), c.value);
        EXPECT_EQ(Atol(wide), c.value);
    }
}

TEST(CrtTest, GcvtWritesTheGeneralForm) {
    struct Case {
        double value;
        int digits;
        std::string text;
    };
    const Case cases[] = {
        {1.6, 16, "1.6"},
        {1.6f, 8, "1.6"},
        {1.0, 8, "1."},
        {0.0, 16, "0."},
        {-3.25, 8, "-3.25"},
        {100.0, 16, "100."},
        {0.5, 8, "0.5"},
        {0.1, 16, "0.1"},
        {12345678.0, 8, "12345678."},
        {123456789.0, 8, "1.2345679e+008"},
        {1e20, 16, "1.e+020"},
        {0.05, 8, "5.e-002"},
        {-1.5e-5, 8, "-1.5e-005"},
        {2.0 / 3.0, 8, "0.66666667"},
        {9.99999999, 8, "10."},
        {1.0 / 3.0, 16, "0.3333333333333333"},
        {1e300, 16, "1.e+300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Gcvt(c.value, c.digits), c.text);
    }
}

TEST(CrtTest, GcvtReadsBackToTheSameValueWithSixteenDigits) {
    for (const double value : {1.6, 0.7, 123.456, 1e-7, 2.5e12, -0.001}) {
        SCOPED_TRACE(value);
        const double back = Atof(Gcvt(value, 16));
        EXPECT_NEAR(back, value, std::abs(value) * 1e-15);
    }
}

TEST(CrtTest, ItoaWritesInTheRadix) {
    struct Case {
        std::string actual;
        std::string expected;
    };
    const Case cases[] = {
        {Itoa(0), "0"},
        {Itoa(-123), "-123"},
        {Itoa(std::numeric_limits<std::int32_t>::min()), "-2147483648"},
        {Itoa(255, 16), "ff"},
        {Itoa(-1, 16), "ffffffff"},
        {Itoa(5, 2), "101"},
        {Itoa(35, 36), "z"},
        {Itoa(5, 1), ""},
        {Itoa(5, 37), ""},
        {Ultoa(4294967295u), "4294967295"},
        {Ultoa(8, 8), "10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.actual, c.expected);
    }
}

} // namespace
} // namespace zrl::text

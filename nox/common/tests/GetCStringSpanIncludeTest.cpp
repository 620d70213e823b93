#include "nox/common/runtime/GetCStringSpanInclude.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

TEST(GetCStringSpanInclude, CutsOnlyTheTrailingRun) {
    struct Case {
        const char* text;
        const char* set;
        const char* cut;
    };
    const Case cases[] = {
        {"FLANGE12", "0123456789", "FLANGE"}, {"F1LANGE", "0123456789", "F1LANGE"},
        {"12345", "0123456789", ""},          {"", "0123456789", ""},
        {"A-1-2", "-0123456789", "A"},        {"EDGE", "", "EDGE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char out[32] = "garbage";
        EXPECT_EQ(GetCStringSpanInclude(c.text, c.set, out), 0);
        EXPECT_STREQ(out, c.cut);
        char inPlace[32];
        std::snprintf(inPlace, sizeof inPlace, "%s", c.text);
        GetCStringSpanInclude(inPlace, c.set, inPlace);
        EXPECT_STREQ(inPlace, c.cut);
    }
}

} // namespace

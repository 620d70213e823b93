// The bend-tool calculations: the K-factor model of one bend, the forms and deductions of Z bends.
#include "platform/toolgate/ReadKFactor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zrl::toolgate {
namespace {

TEST(ReadKFactorTest, ABendLosesTheDeductionOfTheKFactorModel) {
    ReadKFactor calc;
    ASSERT_EQ(calc.InitAutoCalc(), 1);
    ASSERT_EQ(calc.SetMaterialThickness("SPCC", 1.0), 1);
    // 90 degrees, r 1.3, K 0.43: D = 2 (2.3) tan 45 - pi/2 (1.3 + 0.43) (the delivered bend data say 1.8825).
    EXPECT_NEAR(calc.BendDeduction(1.3, 90.0), 4.6 - std::acos(-1.0) / 2.0 * 1.73, 1e-12);
    EXPECT_NEAR(calc.BendDeduction(1.3, 90.0), 1.8825, 1e-4);
    double d1 = 0, d2 = 0;
    EXPECT_EQ(calc.GetZBendDeduction(1.3, 90.0, 10.0, 0.0, &d1, &d2), 1);
    EXPECT_DOUBLE_EQ(d1, d2);
    EXPECT_EQ(calc.GetZBendDeduction(1.3, 90.0, 1.0, 0.0, &d1, &d2), 0) << "the bends would meet";
    EXPECT_EQ(calc.SetMaterialThickness("SPCC", 0.0), 0);
}

// Before a thickness is set (or after a refused one) the calculations answer 0, never a value of r / 0.
TEST(ReadKFactorTest, WithoutAThicknessTheCalculationsAnswerZero) {
    ReadKFactor fresh;
    ReadKFactor refused;
    EXPECT_EQ(refused.SetMaterialThickness("SPCC", 0.0), 0);
    for (const ReadKFactor* calc : {&fresh, &refused}) {
        SCOPED_TRACE(calc == &fresh ? "fresh" : "refused thickness");
        for (const double r : {0.0, 1.3}) {
            SCOPED_TRACE(r);
            EXPECT_EQ(calc->BendDeduction(r, 90.0), 0.0);
            EXPECT_EQ(calc->SmallestHeight(r, 90.0), 0.0);
        }
    }
}

TEST(ReadKFactorTest, ZBendFormsRadiiAndConversions) {
    ReadKFactor calc;
    ASSERT_EQ(calc.SetMaterialThickness("SUS", 1.0), 1);
    double angle = 0, h1 = 0, h2 = 0;
    struct Case {
        int kind;
        double angle;
    };
    for (const Case& c : {Case{1, 90.0}, Case{2, 60.0}, Case{3, 45.0}}) {
        SCOPED_TRACE(c.kind);
        ASSERT_EQ(calc.GetZBendForm(c.kind, &angle, &h1, &h2), 1);
        EXPECT_EQ(angle, c.angle);
        EXPECT_DOUBLE_EQ(h1, calc.SmallestHeight(0.21 * 8.0, c.angle));
        EXPECT_EQ(h1, h2);
    }
    EXPECT_EQ(calc.GetZBendForm(4, &angle, &h1, &h2), 0);
    EXPECT_EQ(calc.GetSpecialZBendForm(1, 90.0, 180.0, &h1, &h2), 0);
    ASSERT_EQ(calc.GetSpecialZBendForm(2, 90.0, 45.0, &h1, &h2), 1);
    EXPECT_GT(h1, h2);

    double r1 = 0, r2 = 0;
    ASSERT_EQ(calc.GetZBendIR(10.0, 0.0, 0.0, &r1, &r2), 1);
    EXPECT_DOUBLE_EQ(r1, 2.1);
    EXPECT_DOUBLE_EQ(r2, 2.1);

    double whole = 0, each = 1.5;
    ASSERT_EQ(calc.ConvertZBendDeduction(0, &whole, &each, 0, 20.0, 20.0, 90.0, 2.0), 1);
    EXPECT_DOUBLE_EQ(whole, 3.0);
    whole = 5.0;
    ASSERT_EQ(calc.ConvertZBendDeduction(1, &whole, &each, 1, 20.0, 20.0, 90.0, 2.0), 1);
    EXPECT_DOUBLE_EQ(each, 2.5);
    EXPECT_EQ(calc.ConvertZBendDeduction(0, &whole, &each, 0, 1.0, 20.0, 90.0, 2.0), 0);
}

} // namespace
} // namespace zrl::toolgate

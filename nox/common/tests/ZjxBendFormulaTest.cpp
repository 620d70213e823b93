#include "nox/common/bend/ZjxBendFormula.h"

#include "nox/common/tests/BendTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace {

using nox::testing::BendTest;
using nox::testing::KNobiClass;

constexpr double kTol = 1e-9;
constexpr double kPi = std::numbers::pi;

double Rad(double degrees) {
    return degrees * kPi / 180.0;
}

// The half deduction of the K-factor model to the outside mould lines (included angle >= 30), or to the outer
// tangent lines below 30 degrees: (t + r) tan(b / 2) - (b / 2)(r + K t) for the bend angle b = 180 - angle.
double ClassicHalfDeduction(double t, double r, double k, double angle) {
    const double half = Rad(180.0 - angle) / 2.0;
    const double outside = angle < 30.0 ? t + r : (t + r) * std::tan(half);
    return outside - half * (r + k * t);
}

double Convert(double value, double angle, int srcType, int srcKind, int dstType, int dstKind, double t = 2.0,
               double r = 3.0) {
    bd_nobi_type c{t, angle, r, value, srcType, srcKind, dstType, dstKind};
    return zjx_bd_change_nobi2(&c);
}

TEST(BendConversion, KnownConversions) {
    const double t = 2.0;
    const double r = 3.0;
    const double g = t + r;
    struct Case {
        const char* label;
        double angle;
        int srcType, srcKind, dstType, dstKind;
        double result;
    };
    const double c60 = 1.0 / std::tan(Rad(30));
    const Case cases[] = {
        {"same convention at 0 degrees", 0, 1, 0, 1, 0, 1.7},
        {"whole bend to whole bend at 90", 90, 1, 1, 1, 1, 1.7},
        {"whole bend to one side at 90", 90, 1, 1, 1, 0, 0.85},
        {"flat at 180", 180, 1, 0, 11, 1, 0.0},
        {"outside to tangent lines at 60", 60, 1, 0, 2, 0, 1.7 - g * (c60 - 1)},
        {"tangent lines read as outside from 90 up", 120, 2, 0, 1, 0, 1.7},
        {"outside to inside at 90", 90, 1, 0, 11, 0, -(1.7 - t)},
        {"inside to outside at 90", 90, 11, 0, 1, 0, -1.7 + t},
        {"closed: outside to inside", 0, 1, 0, 11, 0, -(1.7 - t)},
        {"closed: outside to the inner mould lines", 0, 1, 0, 13, 0, -(1.7 - (t + r))},
        {"closed: no shift between these two", 0, 1, 0, 12, 0, 1.7},
        {"unknown target kind", 90, 1, 0, 11, 2, 1.7},
        {"unknown source kind", 90, 1, 3, 11, 0, 1.7},
        {"angles are taken modulo 180", 240, 1, 0, 2, 0, 1.7 - g * (c60 - 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_NEAR(Convert(1.7, c.angle, c.srcType, c.srcKind, c.dstType, c.dstKind, t, r), c.result, kTol);
    }

    bd_nobi_type record{t, 200.0, r, 1.0, 1, 0, 1, 0};
    zjx_bd_change_nobi2(&record);
    EXPECT_NEAR(record.angle, Rad(20), kTol);
}

TEST(BendConversion, ConversionsRoundTrip) {
    // Type 12 is left out: a target of type 12 is negated before and after the conversion, a source of type 12
    // never, so a conversion to 12 and back changes the sign.
    const int types[] = {1, 2, 11, 13};
    const double angles[] = {0, 10, 45, 60, 90, 120, 150};
    for (const double angle : angles) {
        for (const int from : types) {
            for (const int to : types) {
                for (const int kind : {0, 1}) {
                    SCOPED_TRACE(testing::Message()
                                 << angle << " degrees, " << from << " -> " << to << ", kind " << kind);
                    const double there = Convert(1.25, angle, from, kind, to, 1 - kind);
                    EXPECT_NEAR(Convert(there, angle, to, 1 - kind, from, kind), 1.25, 1e-9);
                }
            }
        }
    }
}

// The formulas read the material state; these tests load a raw material that is not in the database, so that
// the request's class and thickness hold, with parameter files written for the test.
class BendFormulaTest : public BendTest {
protected:
    void LoadWith(double thickness, double kFactor, double k = 6.0, int material = 0) {
        const KNobiClass classes[3] = {KNobiClass(0.0, kFactor, k), KNobiClass(0.0, kFactor, k),
                                       KNobiClass(0.0, kFactor, k)};
        WriteKNobi(classes);
        ASSERT_EQ(Load("NO-SUCH-MATERIAL", material, thickness), 0);
    }
};

TEST_F(BendFormulaTest, FormulaDeductionIsTheClassicBendDeductionAtARightAngle) {
    struct Case {
        double t, r, k;
        double expected;
    };
    const Case cases[] = {
        {2.0, 2.0, 0.4, 1.80089}, // 4 - (0.8 + 2) pi / 4
        {1.0, 1.0, 0.33, ClassicHalfDeduction(1.0, 1.0, 0.33, 90)},
        {3.0, 4.5, 0.5, ClassicHalfDeduction(3.0, 4.5, 0.5, 90)},
        {0.5, 0.0, 0.45, ClassicHalfDeduction(0.5, 0.0, 0.45, 90)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t " << c.t << ", r " << c.r << ", K " << c.k);
        LoadWith(c.t, c.k);
        EXPECT_NEAR(zjx_bd_formula_deduction(90, c.r), c.expected, 1e-5);
        EXPECT_NEAR(zjx_bd_formula_deduction(-90, c.r), c.expected, 1e-5);
    }
}

TEST_F(BendFormulaTest, ShippedFactorsReproduceTheKFactorModel) {
    // The shipped angle bands follow the model for an air bend on the 8t die: r = share * 8t.
    struct Material {
        int material;
        double k;
        double share;
    };
    // Between the band starts above 90 degrees a band is the chord of the model between its two starts: at 95,
    // 111, 128, 147 and 168 degrees, t = 1, the model's half deductions at the starts joined by straight lines
    // (steel at 111, r = 1.28: d(103) = 0.664556, d(119) = 0.432746, half-way 0.548651; worked out once by hand and
    // kept here as numbers).
    const double chords[3][5] = {{0.832195, 0.548651, 0.344596, 0.188549, 0.062949},
                                 {0.825719, 0.552299, 0.352179, 0.195476, 0.065862},
                                 {0.889182, 0.572649, 0.350597, 0.187070, 0.061426}};
    const Material materials[] = {{0, 0.43, 0.16}, {1, 0.40, 0.14}, {2, 0.45, 0.21}};
    for (const Material& m : materials) {
        const double t = 1.0;
        const double r = m.share * 8.0 * t;
        ASSERT_EQ(Load("NO-SUCH-MATERIAL", m.material, t), 0);
        EXPECT_NEAR(zjx_bd_current().k, 1.0 / m.share, 1e-12);
        // Exact up to 90 degrees, where the model is a straight line in the angle, and at the band starts.
        for (const double angle : {0.0, 10.0, 30.0, 45.0, 60.0, 89.0, 90.0, 103.0, 119.0, 137.0, 157.0, 180.0}) {
            SCOPED_TRACE(testing::Message() << "class " << m.material << ", " << angle << " degrees");
            EXPECT_NEAR(zjx_bd_formula_deduction(angle, r), ClassicHalfDeduction(t, r, m.k, angle), 1e-9);
        }
        // Between the band starts above 90 degrees the bands are straight lines through the model.
        const double between[5] = {95.0, 111.0, 128.0, 147.0, 168.0};
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(testing::Message() << "class " << m.material << ", " << between[i] << " degrees");
            EXPECT_NEAR(zjx_bd_formula_deduction(between[i], r), chords[m.material][i], 1e-6);
        }
    }
}

TEST_F(BendFormulaTest, KindDeductions) {
    // Column order: RFactor, RrFrFactor, RrRange1, RrRange2, RrPunch1, RrPunch2, RrNeutFact1..3, FrRange1,
    // FrRange2, FrPunch1, FrPunch2, FrNeutFact1, FrNeutFact2.
    const double factors[15] = {0.5, 5.0, 1.0, 3.0, 30, 35, 0.30, 0.35, 0.42, 10.0, 50.0, 40, 60, 0.45, 0.50};
    SetUnfoldFactors(factors);
    const double t = 2.0;
    LoadWith(t, 0.4);
    const double vRadius = 16.0 / 6.0;
    struct Case {
        const char* label;
        double r, angle;
        int kind, steps;
        double expected;
    };
    const Case cases[] = {
        {"ordinary bend: the formula with the radius of the die", 1.0, 90, 0, 0, zjx_bd_formula_deduction(90, vRadius)},
        {"closed bend: the formula whatever the kind", 1.0, 0.005, 2, 0, zjx_bd_formula_deduction(0.005, vRadius)},
        {"radius bend, r / t below RrRange1", 1.0, 90, 2, 0, ClassicHalfDeduction(t, 1.0, 0.30, 90)},
        {"radius bend, r / t within the ranges", 4.0, 120, 2, 0, ClassicHalfDeduction(t, 4.0, 0.35, 120)},
        {"radius bend, r / t from RrRange2", 6.0, 30, 2, 0, ClassicHalfDeduction(t, 6.0, 0.42, 30)},
        {"radius bend below 30 degrees", 6.0, 20, 2, 0, ClassicHalfDeduction(t, 6.0, 0.42, 20)},
        {"stepped bend from FrRange1", 20.0, 90, 1, 5, ClassicHalfDeduction(t, 20.0, 0.45, 90)},
        {"stepped bend from FrRange2", 60.0, 90, 1, 5, ClassicHalfDeduction(t, 60.0, 0.50, 90)},
        {"stepped bend of no hits", 5.0, 90, 1, 0, (t + 5.0) - 5.0 * kPi / 4.0},
        {"stepped bend of three hits", 5.0, 90, 1, 3,
         3 * zjx_bd_formula_deduction(150, vRadius) + (t + 5.0) - 5.0 * kPi / 4.0},
        {"stepped bend of two hits at 20 degrees", 5.0, 20, 1, 2,
         2 * zjx_bd_formula_deduction(100, vRadius) + (t + 5.0) - 5.0 * kPi * 80.0 / 180.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_NEAR(zjx_bd_kind_deduction(c.r, c.angle, c.kind, 16.0, c.steps), c.expected, 1e-9);
    }

    struct KindCase {
        double r, angle;
        int kind;
    };
    const KindCase kinds[] = {{0.5, 90, 0},  {0.99, 90, 0},    {1.0, 90, 2},    {10.0, 90, 2},
                              {10.5, 90, 1}, {40.0, 0.005, 3}, {0.0, -0.009, 3}};
    for (const KindCase& c : kinds) {
        SCOPED_TRACE(testing::Message() << "r " << c.r << ", " << c.angle << " degrees");
        EXPECT_EQ(zjx_cal_mage(c.r, c.angle), c.kind);
    }
}

TEST_F(BendFormulaTest, VWidthsRoundToTheList) {
    const double factors[15] = {0.5, 5.0, 1.0, 3.0, 30, 35, 0.30, 0.35, 0.42, 10.0, 50.0, 40, 60, 0.45, 0.50};
    SetUnfoldFactors(factors);
    struct Case {
        const char* label;
        const char* widths;
        double r, angle;
        int kind;
        double expected;
    };
    const double t = 2.0;
    // The radius bend of r = 4 at 90 degrees, by hand: e = 0.92 (r / t)^0.854 = 0.92 * 1.807505 = 1.662905;
    // V = t r (180 - angle) / (180 - angle + e) * 2.2 (e not above 5) = 8 * 90 / 91.662905 * 2.2 = 17.280709.
    constexpr double kRadiusBendV = 17.280709;
    const Case cases[] = {
        {"r k = 12 nearest to 13", "2.0 10 13 16\n", 2.0, 90, 0, 13},
        {"a tie goes to the earlier width", "2.0 10 14\n", 2.0, 90, 0, 10},
        {"negative widths count by their size", "2.0 -10 -14\n", 2.2, 90, 0, 14},
        {"no list: the value itself", nullptr, 2.0, 90, 0, 12},
        {"no list: at most 999", nullptr, 200.0, 90, 0, 999},
        {"stepped bend below FrRange1: the first width", "2.0 16 10 13\n", 5.0, 90, 1, 16},
        {"stepped bend from FrRange1: FrPunch1", "2.0 16 10 38 45\n", 10.0, 90, 1, 38},
        {"stepped bend from FrRange2: FrPunch2", "2.0 16 10 38 45\n", 50.0, 90, 1, 45},
        {"radius bend", nullptr, 4.0, 90, 2, kRadiusBendV},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A width file without a width fails the load; an empty list is set here directly.
        WriteVTables(c.widths != nullptr ? c.widths : "2.0 8\n");
        LoadWith(t, 0.4, 6.0);
        if (c.widths == nullptr) {
            PC_BD_CURRENT_S& current = const_cast<PC_BD_CURRENT_S&>(zjx_bd_current()); // a static, not const
            std::fill(std::begin(current.vList), std::end(current.vList), 0);
        }
        EXPECT_NEAR(zjx_cal_v(c.r, c.angle, c.kind), c.expected, 1e-6);
    }
}

TEST_F(BendFormulaTest, StepCountsAndRadiiFromTheDie) {
    LoadWith(2.0, 0.4);
    struct StepCase {
        double r, angle;
        int steps, stepsOfAngle;
    };
    const StepCase steps[] = {
        {20, 90, 19, 20},                        // r <= 30: 20 steps per 90 degrees
        {40, 90, 22, 23},                        // 30 < r <= 50: (0.3 r + 11) per 90 degrees
        {100, 90, 53, 53},                       // r > 50: the arc in steps of 1.5 t, plus one
        {200, 90, 79, 79},                       // r > 150: steps of 2 t
        {1e6, 90, 999, 999}, {20, 270, 999, 60}, // a negative count
    };
    for (const StepCase& c : steps) {
        SCOPED_TRACE(testing::Message() << "r " << c.r << ", " << c.angle << " degrees");
        EXPECT_EQ(zjx_bd_step_count(c.r, c.angle), c.steps);
        EXPECT_EQ(zjx_irtoangle_rn2(c.r, c.angle), c.stepsOfAngle);
    }
    LoadWith(0.0, 0.4);
    EXPECT_EQ(zjx_bd_step_count(100, 90), 999); // no thickness: no step width

    struct RadiusCase {
        double v, t;
        int material;
        double r;
    };
    const RadiusCase radii[] = {
        {8, 0.5, 0, 0.1353 * 8},
        {8, 0.8, 0, 0.2611 * 8 - 0.0755 * 8 / 0.8},
        {8, 1.0, 0, 0.0356 * 8 + 0.15 * 8},
        {24, 3.0, 0, 0.2011 * 24 - 0.0819 * 24 / 3.0},
        {8, 0.9, 1, 0.1011 * 8},
        {8, 1.0, 1, 0.158 * 8 - 0.0569 * 8},
        {8, 0.5, 2, 0.1593 * 8},
        {8, 0.6, 2, 0.2352 * 8 - 0.0456 * 8 / 0.6},
        {8, 1.0, 3, 0.0},
    };
    for (const RadiusCase& c : radii) {
        SCOPED_TRACE(testing::Message() << "V " << c.v << ", t " << c.t << ", class " << c.material);
        EXPECT_NEAR(zjx_bd_ir_from_v(c.v, c.t, c.material), c.r, kTol);
    }
}

} // namespace

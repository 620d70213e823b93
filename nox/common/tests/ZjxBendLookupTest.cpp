#include "nox/common/bend/ZjxBendLookup.h"

#include "nox/common/bend/ZjxBendFormula.h"
#include "nox/common/tests/BendTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

namespace {

using nox::testing::BendRowValues;
using nox::testing::BendTest;

constexpr double kTol = 1e-9;

double Rad(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

bd_nobi_cond Query(int mode, double angle, double ir, int kind, double vSize, int steps, const char* entity = "") {
    bd_nobi_cond q;
    q.mode = mode;
    q.angle = angle;
    q.ir = ir;
    q.kind = kind;
    q.vSize = vSize;
    q.steps = steps;
    std::strncpy(q.entity, entity, sizeof q.entity - 1);
    return q;
}

// A steel sheet of 2 mm with measured values per side (stretch side 1) to the outside mould lines (in/out 0).
class BendLookupTest : public BendTest {
protected:
    void SetUp() override {
        BendTest::SetUp();
        AddMaterial(u"TEST-LOOKUP", 2.0,
                    {
                        {2.0, 60, 2.5},
                        {2.0, 90, 1.8},
                        {2.0, 120, 0.9},
                        {2.0, 90, 3.3, u"F"},
                        {2.0, 90, 4.4, u"LEFT FLANGE"},
                        // A whole-bend value dimensioned to the inside (in/out 1) and one to the tangent lines (2).
                        {3.0, 90, 1.0, u"", 0, 16.0, 1, 0},
                        {4.0, 60, 1.0, u"", 0, 16.0, 2, 0},
                        // A bend of three hits (type 2 in the table) measured at 90 degrees.
                        {1.0, 90, 2.0, u"", 0, 16.0, 0, 1, 2, 3},
                    });
        ASSERT_EQ(Load("TEST-LOOKUP"), 0);
    }
};

TEST_F(BendLookupTest, MeasuredValuesOnARowBetweenRowsAndBeyondBothEnds) {
    const double k = zjx_bd_current().k;
    struct Case {
        double angle;
        double vSize;
        double deduction;
    };
    const Case cases[] = {
        {90, 16, 1.8},                                    // on a row
        {120, 16, 0.9},                                   // on the last row
        {75, 16, 2.5 + (1.8 - 2.5) / 30 * 15},            // first segment
        {105, 16, 1.8 + (0.9 - 1.8) / 30 * 15},           // second segment
        {45, 16, zjx_bd_formula_deduction(45, 16 / k)},   // below the smallest angle: calculated
        {150, 16, zjx_bd_formula_deduction(150, 16 / k)}, // above the largest angle: calculated
        {90, 12, zjx_bd_formula_deduction(90, 12 / k)},   // another die: calculated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " degrees, V " << c.vSize);
        bd_nobi_cond q = Query(4, c.angle, 2.0, 0, c.vSize, 0);
        EXPECT_EQ(zjx_bd_get_nobi(&q), 0);
        EXPECT_NEAR(q.deduction, c.deduction, kTol);
        EXPECT_EQ(q.kind, 0);
        EXPECT_EQ(q.vSize, c.vSize);
    }
}

TEST_F(BendLookupTest, ModesFillWhatTheyLeaveOpen) {
    struct Case {
        const char* label;
        bd_nobi_cond query;
        int kind;
        double vSize;
        int steps;
        double deduction;
    };
    const double k = zjx_bd_current().k;
    const Case cases[] = {
        {"mode 1 takes kind, V and steps of the record", Query(1, 105, 2.0, 2, 0, 9), 0, 16, 0, 1.35},
        {"mode 2 takes V and steps", Query(2, 90, 2.0, 0, 0, 9), 0, 16, 0, 1.8},
        {"mode 3 with another die calculates", Query(3, 90, 2.0, 0, 12, 9), 0, 12, 0,
         zjx_bd_formula_deduction(90, 12 / k)},
        {"a flat bend gives 0 and changes nothing", Query(1, 180, 2.0, 2, 99, 7), 2, 99, 7, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        bd_nobi_cond q = c.query;
        zjx_bd_get_nobi(&q);
        EXPECT_EQ(q.kind, c.kind);
        EXPECT_EQ(q.vSize, c.vSize);
        EXPECT_EQ(q.steps, c.steps);
        EXPECT_NEAR(q.deduction, c.deduction, kTol);
    }
}

TEST_F(BendLookupTest, EntityNamesSelectTheirRecords) {
    struct Case {
        const char* entity;
        double deduction;
        const char* entityAfter;
    };
    const Case cases[] = {
        {"F12", 3.3, "F"},                                      // the step number is cut off the name
        {"F", 3.3, "F"},   {"LEFT FLANGE", 4.4, "LEFT FLANGE"}, // a name with a blank
        {"G7", 1.8, ""},                                        // no record of its own: the unnamed one
        {"", 1.8, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entity);
        bd_nobi_cond q = Query(4, 90, 2.0, 0, 16, 0, c.entity);
        zjx_bd_get_nobi(&q);
        EXPECT_NEAR(q.deduction, c.deduction, kTol);
        EXPECT_STREQ(q.entity, c.entityAfter);
    }
}

TEST_F(BendLookupTest, RecordValuesAreConvertedToOutsideDimensionsPerSide) {
    const double t = 2.0;
    struct Case {
        double ir;
        double angle;
        double deduction;
    };
    const Case cases[] = {
        // Inside dimensions of the whole bend: half of it, plus the thickness at a right angle.
        {3.0, 90, t - 0.5},
        // Tangent-line dimensions of the whole bend at 60 degrees: half of it, plus (t + r)(cot 30 - 1).
        {4.0, 60, 0.5 + (t + 4.0) * (1.0 / std::tan(Rad(30)) - 1.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ir);
        bd_nobi_cond q = Query(4, c.angle, c.ir, 0, 16, 0);
        zjx_bd_get_nobi(&q);
        EXPECT_NEAR(q.deduction, c.deduction, kTol);
    }
}

TEST_F(BendLookupTest, SteppedBendsCountTheirHits) {
    const double t = 2.0;
    const double r = 1.0;
    const double s = 2.0;
    // Three hits make the measured 90 degrees: 30 degrees a hit.
    const auto stepped = [&](double angle, int hits) {
        const double x = (180.0 - angle) / 2.0;
        return std::tan(Rad(x)) * (t + r) - r * std::numbers::pi * x / 180.0 +
               (s - std::tan(Rad(45)) * (t + r) + r * std::numbers::pi * 45 / 180.0) / 3.0 * hits;
    };
    struct Case {
        double angle;
        int steps;
    };
    const Case cases[] = {{90, 3}, {120, 2}, {150, 1}, {60, 4}, {100, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        bd_nobi_cond q = Query(1, c.angle, r, 0, 0, 0);
        zjx_bd_get_nobi(&q);
        EXPECT_EQ(q.kind, 1);
        EXPECT_EQ(q.vSize, 16.0);
        EXPECT_EQ(q.steps, c.steps);
        EXPECT_NEAR(q.deduction, stepped(c.angle, c.steps), kTol);
    }
    bd_nobi_cond q = Query(1, 90, r, 0, 0, 0);
    zjx_bd_get_nobi(&q);
    EXPECT_NEAR(q.deduction, s, kTol);
}

TEST_F(BendTest, RadiusFromTheTableGivesACalculatedDeduction) {
    // The seeded steel of 1 mm has no record at radius 0 (its hem sits in the record of the 8 mm die's radius
    // 1.3): mode 0 answers the radius of the first die of the V list, 0.0356 V / t + 0.15 V = 1.4848 mm, never 0.
    ASSERT_EQ(Load("SPCC1.0"), 0);
    const double vRadius = 8.0 / zjx_bd_current().k;
    struct Case {
        double angle;
        double ir;
        int kind;
    };
    const Case cases[] = {{90, 1.4848, 0}, {45, 1.4848, 0}, {0, 0.0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        bd_nobi_cond q = Query(0, c.angle, 5.0, 2, 0, 4);
        zjx_bd_get_nobi(&q);
        EXPECT_NEAR(q.ir, c.ir, kTol);
        EXPECT_EQ(q.kind, c.kind);
        EXPECT_EQ(q.vSize, 8.0);
        EXPECT_NEAR(q.deduction, zjx_bd_formula_deduction(c.angle, vRadius), kTol);
    }

    // At the record's radius the hem's value is read: half of the whole-bend value 2 t - pi K t with K 0.38.
    bd_nobi_cond hem = Query(4, 0, 1.3, 3, 8, 0);
    zjx_bd_get_nobi(&hem);
    EXPECT_NEAR(hem.deduction, (2.0 - std::numbers::pi * 0.38) / 2.0, 1e-6);
}

TEST_F(BendTest, WithoutAWorkFileEverythingIsCalculated) {
    ASSERT_EQ(Load("NO-SUCH-MATERIAL", 0, 1.0), 0);
    ASSERT_FALSE(std::filesystem::exists(WorkFile()));
    const double vRadius = 8.0 / zjx_bd_current().k;

    bd_nobi_cond q = Query(1, 90, 2.0, 0, 0, 0, "F1");
    zjx_bd_get_nobi(&q);
    EXPECT_EQ(q.kind, zjx_cal_mage(2.0, 90));
    EXPECT_EQ(q.vSize, zjx_cal_v(2.0, 90, q.kind));
    EXPECT_EQ(q.steps, q.kind == 1 ? zjx_bd_step_count(2.0, 90) : 0);
    EXPECT_NEAR(q.deduction, zjx_bd_kind_deduction(2.0, 90, q.kind, q.vSize, q.steps), kTol);
    EXPECT_STREQ(q.entity, "");

    struct Case {
        double angle;
        double ir;
        int kind;
        double deduction;
    };
    const Case cases[] = {
        {90, 0.0356 * 8 / 1.0 + 0.15 * 8, 0, zjx_bd_formula_deduction(90, vRadius)}, // radius from the die
        {0, 0.0, 3, zjx_bd_formula_deduction(0, vRadius)},
        {180, 5.0, 2, 0.0}, // flat: radius and kind stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        bd_nobi_cond m0 = Query(0, c.angle, 5.0, 2, 0, 4);
        zjx_bd_get_nobi(&m0);
        EXPECT_NEAR(m0.ir, c.ir, kTol);
        EXPECT_EQ(m0.kind, c.kind);
        EXPECT_EQ(m0.vSize, 8.0);
        EXPECT_EQ(m0.steps, 0);
        EXPECT_NEAR(m0.deduction, c.deduction, kTol);
    }
}

TEST_F(BendTest, AWorkFileOfAnotherLoadIsNotRead) {
    // The work file left by a load of another process points into tables this process never loaded.
    ASSERT_EQ(Load("NO-SUCH-MATERIAL", 0, 1.0), 0);
    zrl::os::test::WriteTextFile(WorkFile(), " 16  2.000 NULL 0\n 16  2.000 NULL 150\n");
    bd_nobi_cond q = Query(4, 90, 2.0, 0, 16, 0);
    zjx_bd_get_nobi(&q);
    EXPECT_NEAR(q.deduction, zjx_bd_formula_deduction(90, 16 / zjx_bd_current().k), kTol);
}

} // namespace

// The bend-data calculator: conversions between the deduction conventions, table lookups and the factor formula
// where the table has no row, the request words, rounding and the decimals of the unfold conditions.
#include "nox/unfold/bendcalc/CCalculateBendData.h"

#include "nox/common/model/CNoxSMModel.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include "nox/common/bend/ZjxBendFormula.h"

#include <cmath>
#include <cstring>
#include <filesystem>

namespace {

using namespace nox::testing;

constexpr double kTol = 1e-9;

class CCalculateBendDataTest : public UnfoldTest {};

TEST_F(CCalculateBendDataTest, ConvertsBetweenConventionsAndBack) {
    struct Case {
        double angle;
        int size, side;
        double expected; // from the bend allowance (size 13, the whole bend)
    };
    const Case cases[] = {
        {90, 1, 0, 3.601770285},   {90, 11, 0, 0.398229715},
        {90, 12, 0, 0.398229715},  {90, 13, 0, 4.398229715},
        {90, 1, 1, 1.8008851425},  {135, 1, 0, 1.114593641},
        {135, 11, 0, 0.542260608}, {135, 13, 0, 2.199114858},
        {135, 2, 0, 1.114593641},  {60, 2, 0, 8.0 - BendAllowance(60)},
    };
    const CCalculateBendData calculator;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.angle) + " to " + std::to_string(c.size) + "/" + std::to_string(c.side));
        const double ba = BendAllowance(c.angle);
        const double converted = calculator.ConvertDeduction(13, 0, c.size, c.side, kThickness, c.angle, kRadius, ba);
        EXPECT_NEAR(converted, c.expected, kTol);
        EXPECT_NEAR(calculator.ConvertDeduction(c.size, c.side, 13, 0, kThickness, c.angle, kRadius, converted), ba,
                    kTol);
    }
    EXPECT_EQ(CCalculateBendData::GetNobiKind(0), 1);
    EXPECT_EQ(CCalculateBendData::GetNobiKind(5), 0);
    EXPECT_EQ(CCalculateBendData::GetNobiDim(12), 11);
    EXPECT_EQ(CCalculateBendData::GetNobiDim(7), 0);
}

TEST_F(CCalculateBendDataTest, RequestWordsChooseTheLookupOrTheConversion) {
    AddKFactorMaterial();
    ASSERT_EQ(Load("TESTK04-2.0"), 0);
    struct Case {
        const char* name;
        int word;
        double radius;
        int bendType;
        double deduction; // in
        double expected;  // out, size 13 for the whole bend
    };
    const Case cases[] = {
        {"no word leaves the record", -1, kRadius, 1, 7.0, 7.0},
        {"a typed deduction converted to itself", 2, kRadius, 1, 3.25, 3.25},
        {"the table's row at the radius", 1, kRadius, 1, 0.0, BendAllowance(90)},
        // No row at 3 mm: the factor formula of the material decides (checked below).
        {"the factor formula off the table", 1, 3.0, 1, 0.0, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tagNoxBendData data{};
        data.angle = 90.0;
        data.innerRadius = c.radius;
        data.bendType = c.bendType;
        data.deduction = c.deduction;
        if (c.word >= 0) {
            data.requests[c.word] = 1;
        }
        const int in = c.word == 2 ? 13 : 1;
        CCalculateBendData calculator(u"TESTK04-2.0", true);
        EXPECT_TRUE(calculator.CalculateBendData(in, 0, 13, 0, kThickness, data));
        if (c.expected >= 0.0) {
            EXPECT_NEAR(data.deduction, c.expected, 1e-6);
        } else {
            // The formula over the V-die width the lookup chose, per side to the outer mould lines.
            EXPECT_GT(data.vWidth, 0.0);
            const double perSide = zjx_bd_kind_deduction(c.radius, 90.0, 0, data.vWidth, data.bendCount);
            EXPECT_NEAR(data.deduction, calculator.ConvertDeduction(1, 1, 13, 0, kThickness, 90, c.radius, perSide),
                        1e-9);
            EXPECT_GT(std::fabs(data.deduction - BendAllowance(90, c.radius)), 1e-3) << "not a row of the table";
        }
        EXPECT_DOUBLE_EQ(data.angle, 90.0);
        EXPECT_DOUBLE_EQ(data.innerRadius, c.radius);
    }
}

TEST_F(CCalculateBendDataTest, AStepBendAsksOnlyForItsStrokes) {
    tagNoxBendData data{};
    data.angle = 90.0;
    data.innerRadius = 20.0;
    data.bendType = 5;
    data.deduction = 1.5;
    data.requests[10] = 1;
    std::memcpy(data.comment, u"kept", sizeof u"kept");
    CCalculateBendData calculator;
    EXPECT_TRUE(calculator.CalculateBendData(1, 0, 1, 0, kThickness, data));
    EXPECT_GT(data.bendCount, 0);
    EXPECT_DOUBLE_EQ(data.deduction, 1.5);
}

TEST_F(CCalculateBendDataTest, RoundsToTheDecimalsOfTheConditions) {
    struct Case {
        int decimals;
        double value, expected;
    };
    const Case cases[] = {
        {4, 1.23456, 1.2346}, {4, -1.23455, -1.2346}, {4, 3.601770285, 3.6018}, {0, 2.5, 3.0}, {2, 1.114593641, 1.11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decimals);
        EditConditions([&](tagSJxUnfCon& row) { row.DeductionDecimalPlaces = static_cast<std::int16_t>(c.decimals); });
        CCalculateBendData calculator;
        EXPECT_EQ(calculator.GetDeductionDecimal(), c.decimals);
        EXPECT_DOUBLE_EQ(calculator.RoundOffDeduction(c.value), c.expected);
        // Read once for the calculator's life.
        EditConditions([](tagSJxUnfCon& row) { row.DeductionDecimalPlaces = 7; });
        EXPECT_EQ(calculator.GetDeductionDecimal(), c.decimals);
        EditConditions([](tagSJxUnfCon& row) { row.DeductionDecimalPlaces = 4; });
    }
}

TEST_F(CCalculateBendDataTest, AnUnreadableConditionTableKeepsFourDecimalsAndSaysSo) {
    bool removed = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home_.Path())) {
        if (entry.path().filename() == "Zorlent_optn.mdb") {
            std::filesystem::remove(entry.path());
            removed = true;
            break;
        }
    }
    ASSERT_TRUE(removed);
    CNoxSMModel model;
    CCalculateBendData calculator;
    EXPECT_EQ(calculator.GetDeductionDecimal(), nox::kDefaultDeductionDecimals);
    EXPECT_DOUBLE_EQ(calculator.RoundOffDeduction(3.601770285), 3.6018);
    ASSERT_FALSE(Records().empty());
    EXPECT_EQ(Records().front()->m_level, NoxLevelWarning);
}

TEST_F(CCalculateBendDataTest, LoadsTheBendTablesOfAMaterial) {
    AddKFactorMaterial();
    CCalculateBendData calculator;
    EXPECT_TRUE(calculator.LoadBendExtDataList(u"TESTK04-2.0"));
    EXPECT_STREQ(zjx_bd_current().name, "TESTK04-2.0");
    EXPECT_FALSE(calculator.LoadBendExtDataList(std::u16string(200, u'X').c_str()));
}

} // namespace

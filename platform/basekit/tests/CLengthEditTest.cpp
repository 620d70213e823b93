#include "platform/basekit/CLengthEdit.h"

#include <gtest/gtest.h>

namespace {

constexpr double kTolerance = 1e-9;

// The active document's unit is process-wide: each test sets it and puts millimetres back.
class CLengthEditTest : public ::testing::Test {
protected:
    void TearDown() override { basekit::SetLengthUnitSource({}); }
    static void DocumentUnit(std::int32_t unit) {
        basekit::SetLengthUnitSource([unit] { return unit; });
    }
};

// A subclass as the system's converters write them, reaching the protected conversion.
class Convert : public CLengthEdit {
public:
    double ToDocument(double millimetres) const { return ConvertValue(0, GetLengthUnit(), millimetres); }
    double FromDocument(double value) const { return ConvertValue(GetLengthUnit(), 0, value); }
};

TEST_F(CLengthEditTest, AFreshEditShowsLengthsInTheDocumentUnit) {
    struct Case {
        std::int32_t documentUnit;
        double millimetres;
        const char16_t* text;
        const char16_t* withUnit;
    };
    const Case cases[] = {
        {0, 12.5, u"12.50", u"12.50 mm"}, {1, 12.5, u"1.250", u"1.250 cm"},    {2, 1234.5, u"1.23450", u"1.23450 m"},
        {3, 25.4, u"1.000", u"1.000 in"}, {4, 457.2, u"1.5000", u"1.5000 ft"}, {5, 12.7, u"0.500", u"0.500 in"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.documentUnit);
        DocumentUnit(c.documentUnit);
        const CLengthEdit edit;
        EXPECT_EQ(edit.GetLengthUnit(), c.documentUnit);
        EXPECT_EQ(edit.GetDispValue(c.millimetres), c.text);
        EXPECT_EQ(edit.GetDispValueWithUnit(c.millimetres), c.withUnit);
    }

    basekit::SetLengthUnitSource({});
    EXPECT_EQ(CLengthEdit().GetLengthUnit(), basekit::kUnitMillimetre);
}

TEST_F(CLengthEditTest, KeepsItsUnitUntilAskedToTakeTheDocumentsAgain) {
    DocumentUnit(basekit::kUnitInch);
    CLengthEdit edit;
    DocumentUnit(basekit::kUnitMetre);
    EXPECT_EQ(edit.GetLengthUnit(), basekit::kUnitInch);
    edit.SetUnitInfo();
    EXPECT_EQ(edit.GetLengthUnit(), basekit::kUnitMetre);

    edit.SetLengthUnit(basekit::kUnitMillimetre);
    edit.SetFractionVal(4);
    EXPECT_EQ(edit.GetDispValue(2.0), u"2.0000");
    EXPECT_EQ(edit.GetUnitStr(), u"mm");
    edit.SetFractionVal(0);
    EXPECT_EQ(edit.GetDispValue(2.5), u"2");
}

TEST_F(CLengthEditTest, StoresMillimetresWhateverUnitItShows) {
    DocumentUnit(basekit::kUnitInch);
    CLengthEdit edit;
    edit.SetFractionVal(2);
    edit.SetValue(50.8);
    EXPECT_DOUBLE_EQ(edit.GetValue(), 50.8);
    EXPECT_EQ(edit.GetText(), u"2.00");
    edit.showUnit = true;
    EXPECT_EQ(edit.GetText(), u"2.00 in");

    const Convert convert;
    EXPECT_NEAR(convert.ToDocument(63.5), 2.5, kTolerance);
    EXPECT_NEAR(convert.FromDocument(2.5), 63.5, kTolerance);
}

TEST_F(CLengthEditTest, APlainNumberIsShownAndKeptAsTypedWithItsUnitText) {
    DocumentUnit(basekit::kUnitInch);
    struct Case {
        const char* name;
        bool useHelper;
        const char16_t* unit;
    };
    const Case cases[] = {{"switches set by hand", false, u"Times"}, {"SetPlainNumber", true, u"%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CLengthEdit edit;
        if (c.useHelper) {
            edit.SetPlainNumber(c.unit);
        } else {
            edit.convertUnit = false;
            edit.lengthUnitText = false;
            edit.showUnit = true;
            edit.unitText = c.unit;
        }
        edit.SetFractionVal(2);
        edit.SetValue(1.5);
        EXPECT_DOUBLE_EQ(edit.GetValue(), 1.5);
        EXPECT_EQ(edit.GetDispValue(1.5), u"1.50");
        EXPECT_EQ(edit.GetUnitStr(), c.unit);
        EXPECT_EQ(edit.GetDispValueWithUnit(1.5), std::u16string(u"1.50 ") + c.unit);
        EXPECT_EQ(edit.GetText(), std::u16string(u"1.50 ") + c.unit);
    }
}

TEST_F(CLengthEditTest, SpinStepsInTheShownUnitStayInsideTheRange) {
    struct Case {
        const char* name;
        std::int32_t unit;
        bool plain;
        std::int32_t whole;
        double fraction;
        double start;
        std::int32_t steps;
        double expected;
    };
    const Case cases[] = {
        {"plain number by 0.1", 0, true, 0, 0.1, 0.5, 3, 0.8},
        {"plain number stops at the top", 0, true, 0, 0.1, 0.9, 5, 1.0},
        {"plain number stops at the bottom", 0, true, 0, 0.1, 0.1, -5, 0.0},
        {"millimetres by 1", 0, false, 1, 0.0, 0.5, 2, 2.5},
        {"inches by a tenth", 3, false, 0, 0.1, 0.0, 1, 2.54},
        {"inches stop at the top", 3, false, 0, 0.1, 0.0, 3, 5.08},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentUnit(c.unit);
        CLengthEdit edit;
        if (c.plain)
            edit.SetPlainNumber(u"");
        edit.SetDelta(c.whole, c.fraction);
        edit.SetRange(c.plain ? 1.0 : 0.0, c.plain ? 0.0 : 5.08); // the ends may come in either order
        edit.SetValue(c.start);
        edit.StepValue(c.steps);
        EXPECT_NEAR(edit.GetValue(), c.expected, kTolerance);
    }
    basekit::SetLengthUnitSource({});
    CLengthEdit unlimited;
    unlimited.SetValue(-4.0);
    unlimited.StepValue(-3);
    EXPECT_NEAR(unlimited.GetValue(), -7.0, kTolerance);
}

} // namespace

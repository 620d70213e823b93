// The deductions of a bend record from the material's tables, and the closed hems left unbent: the stored value is the
// bend allowance of the rows (the whole bend, measured to the tangent lines), the radius is looked up to four decimals,
// and a radius of nothing lets the tables choose it.
#include "nox/unfold/bendfaces/ZfBendFaceRecognition.h"
#include "nox/unfold/bends/ZfBendCalc.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/model/ZjxUnfoldConditionAccess.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include <numbers>

namespace {

using namespace nox::testing;

class ZfBendFaceRecognitionTest : public UnfoldTest {};

TEST_F(ZfBendFaceRecognitionTest, TheRecordStoresTheBendAllowanceOfTheRows) {
    AddKFactorMaterial();
    ASSERT_EQ(zf_bCreateBendExtDataList(kMaterial), 0);
    struct Case {
        const char* name;
        double included;     // degrees
        double radius;       // mm, as measured
        double storedRadius; // mm, in the record afterwards
    };
    const Case cases[] = {
        {"a right angle", 90.0, 2.0, 2.0},
        {"an obtuse angle", 135.0, 2.0, 2.0},
        {"a radius a little off, looked up to four decimals", 90.0, 2.00004, 2.00004},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zf_battribute record{};
        record.thickness = kThickness;
        record.innerRadius = c.radius;
        const double angle = c.included * std::numbers::pi / 180.0;
        ASSERT_EQ(zf_bSetBendDeduction(angle, c.radius, "", record), 0);
        EXPECT_NEAR(record.deduction, BendAllowance(c.included), 1e-6);
        EXPECT_NEAR(record.innerRadius, c.storedRadius, 1e-12);
    }

    // Without a radius the tables choose one, and the deduction is the one of that radius.
    zf_battribute chosen{};
    chosen.thickness = kThickness;
    ASSERT_EQ(zf_bSetBendDeduction(std::numbers::pi / 2, 0.0, "", chosen), 0);
    EXPECT_GT(chosen.innerRadius, 0.0);
    zf_battribute given{};
    given.thickness = kThickness;
    given.innerRadius = chosen.innerRadius;
    ASSERT_EQ(zf_bSetBendDeduction(std::numbers::pi / 2, chosen.innerRadius, "", given), 0);
    EXPECT_NEAR(chosen.deduction, given.deduction, 1e-9);
}

TEST_F(ZfBendFaceRecognitionTest, AClosedHemOfLargeRadiusIsNoBendToUnfold) {
    AddKFactorMaterial();
    CNoxUnfoldModel model(modeler->GetCurrentModel());
    CNoxUnfoldData* data = model.GetUnfoldData();
    data->SetMaterialName(kMaterial);
    ASSERT_TRUE(data->LoadUnfoldCondition());
    double factors[15] = {};
    ASSERT_EQ(zjx_getunfdat_factors(nullptr, 0, factors), 0);
    const double t = data->GetThickness();
    const double rFactor = factors[0]; // the largest inner radius to thickness of a closed hem
    ASSERT_GT(rFactor, 0.0);
    struct Case {
        const char* name;
        double included; // radians
        double radius;   // metres
        double deduction;
        bool excluded;
    };
    const Case cases[] = {
        {"an open bend", std::numbers::pi / 2, 10 * rFactor * t, 0.004, false},
        {"a closed hem of small radius", 0.0, 0.5 * rFactor * t, 0.004, false},
        {"a closed hem of large radius", 0.0, rFactor * t, 0.004, true},
        {"a closed hem without a deduction", 0.0, 0.5 * rFactor * t, 1e7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zf_battribute record{};
        record.bendAngle = c.included;
        record.innerRadius = c.radius;
        record.deduction = c.deduction;
        bool excluded = !c.excluded;
        ASSERT_EQ(data->IsExcludedHemBend(record, excluded), 0);
        EXPECT_EQ(excluded, c.excluded);
    }
}

} // namespace

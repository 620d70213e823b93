// The readers of the unfold settings: values of the current unfold conditions, lengths in metres, the options
// that hold their values back while switched off, and the answers without an unfold model.
#include "nox/unfold/model/ZjxUnfoldConditionAccess.h"

#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include <memory>

namespace {

using namespace nox::testing;

class ZjxUnfoldConditionAccessTest : public UnfoldTest {
protected:
    // An unfold model whose data has loaded the conditions as edited.
    std::unique_ptr<CNoxUnfoldModel> Loaded(const std::function<void(tagSJxUnfCon&)>& edit) {
        EditConditions(edit);
        auto model = std::make_unique<CNoxUnfoldModel>(modeler->GetCurrentModel());
        model->GetUnfoldData()->SetMaterialName(u"SPCC1.0");
        EXPECT_TRUE(model->GetUnfoldData()->LoadUnfoldCondition());
        return model;
    }
};

TEST_F(ZjxUnfoldConditionAccessTest, NothingToReadWithoutAnUnfoldModel) {
    int mode = 7;
    int whole = 7;
    EXPECT_EQ(zjx_getunfcon_bendcalcmode(&mode, &whole), -1);
    EXPECT_EQ(mode, 7);
    EXPECT_EQ(zjx_getunfcon_deductiondigits(), -1);
    EXPECT_EQ(zjx_getunfcon_irzerotobend(), -1);
    int value = 0;
    EXPECT_EQ(zjx_getunfcon_irzerotobend_out(&value), 0);
    EXPECT_EQ(value, -1);
    bool on = true;
    double distance = 1.0;
    double pitch = 1.0;
    int number = 1;
    EXPECT_EQ(zjx_getunfcon_centerpunch(&on, &distance, &pitch, &number), 0);
    EXPECT_FALSE(on);
    EXPECT_EQ(distance, 0.0);
    EditConditions([](tagSJxUnfCon& row) { row.ProjectBendlineHole = 1; });
    EXPECT_TRUE(zjx_getunfcon_projectbendlinehole()) << "read from the table itself";
    double factors[15] = {};
    EXPECT_EQ(zjx_getunfdat_factors("SPCC1.0", 0, factors), 0);
}

TEST_F(ZjxUnfoldConditionAccessTest, ReadsTheLoadedConditions) {
    const auto model = Loaded([](tagSJxUnfCon& row) {
        row.StrchSide = 2;
        row.StrchType = 1;
        row.DeductionDecimalPlaces = 3;
        row.IRZeroToBend = 1;
        row.RevShape = 1;
        row.RevValue = 0.5;
        row.ChkInt = 1;
        row.ReflineSylinderCone = 0;
        row.DivideConeNum = 6;
        row.WireJoint = 1;
        row.WireJointSize = 2.5;
        row.GenerateCenterPunch = 1;
        row.DistanceFromOuterline = 0.0;
        row.CenterPunchPitch = 30.0;
        row.CenterPunchNumber = 4;
        row.SplineCorrectType = 2;
        row.CreateRelHole = 1;
    });
    // Edits after the load do not reach the readers.
    EditConditions([](tagSJxUnfCon& row) { row.StrchSide = 0; });
    int mode = 0;
    int whole = 0;
    EXPECT_EQ(zjx_getunfcon_bendcalcmode(&mode, &whole), 0);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(whole, 0);
    EXPECT_EQ(zjx_getunfcon_deductiondigits(), 3);
    EXPECT_NE(zjx_getunfcon_irzerotobend(), 0);
    int shape = 0;
    EXPECT_EQ(zjx_getunfcon_revshape(&shape), 0);
    EXPECT_EQ(shape, 1);
    double length = 0.0;
    EXPECT_EQ(zjx_getunfcon_len1(&length), 0);
    EXPECT_DOUBLE_EQ(length, 0.5) << "unconverted";
    bool check = false;
    EXPECT_EQ(zjx_getunfcon_chkint(&check), 0);
    EXPECT_TRUE(check);

    bool on = true;
    int divide = 9;
    int pattern = 9;
    double distance = 9.0;
    EXPECT_EQ(zjx_getunfcon_reflinecone(&on, &divide, &pattern, &distance), 0);
    EXPECT_FALSE(on);
    EXPECT_EQ(divide, 0) << "held back while the option is off";
    double size = 0.0;
    EXPECT_EQ(zjx_getunfcon_wirejoint(&on, &size), 0);
    EXPECT_TRUE(on);
    EXPECT_DOUBLE_EQ(size, 0.0025);
    double pitch = 0.0;
    int number = 0;
    EXPECT_EQ(zjx_getunfcon_centerpunch(&on, &distance, &pitch, &number), 1);
    EXPECT_TRUE(on);
    EXPECT_EQ(distance, 0.0);
    EXPECT_DOUBLE_EQ(pitch, 0.03);
    EXPECT_EQ(number, 4);
    EXPECT_EQ(model->GetUnfoldData()->GetSplineCorrectType(), 2);
    bool relief = false;
    EXPECT_EQ(model->GetUnfoldData()->GetCreateRelHoleFlag(&relief), 0);
    EXPECT_TRUE(relief);

    int over = 9;
    int type = 9;
    double value = 9.0;
    EXPECT_EQ(zjx_getfhlanl_revhole(&over, &type, &value), 0);
    EXPECT_EQ(over == 1, zjx_getfhlanl_revholeover());
    bool ctube = false;
    bool stube = false;
    double c[7];
    double s[7];
    EXPECT_EQ(zjx_getfhlanl_tube(&ctube, c, &stube, s), 0);

    double mine[15] = {};
    EXPECT_EQ(zjx_getunfdat_factors(nullptr, 0, mine), 0);
    tagSJxUnfDat row{};
    ASSERT_TRUE(model->GetUnfoldData()->GetUnfoldCondition()->GetUnfDat(row));
    EXPECT_EQ(mine[0], row.RFactor);
    EXPECT_EQ(mine[4], row.FrRange1);
    EXPECT_EQ(mine[14], row.RrNeutFact3);
}

} // namespace

// The readers of the unfold settings: values of the current unfold conditions, lengths in metres, the options
// that hold their values back while switched off, and the answers without an unfold model.
#include "nox/unfold/model/ZjxUnfoldConditionAccess.h"

#include "datastore/tables/optn/unfold/SJxRelHol.h"
#include "datastore/tables/optn/unfold/SJxUnfSlt.h"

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

TEST_F(ZjxUnfoldConditionAccessTest, SlitRulesAreReadOnlyWhenAskedForAndMustBeUnique) {
    const auto addSlit = [](const std::u16string& material, std::int16_t procType) {
        SJxUnfSlt table;
        table.SetCurrentRawName(material);
        ASSERT_NE(table.Open(1, 1), 0);
        tagSJxUnfSlt row{};
        row.TargSlitValue = 1;
        row.TargSlitWidth = 0.5;
        row.TargSlitDepth = 3.0;
        row.ProcSlitType = procType;
        row.ProcSlitValue = 2;
        row.ProcSlitWidth = 1.5;
        row.ProcSlitDepth = 4.0;
        ASSERT_EQ(table.AddRecord(row, material.c_str()), 1);
        ASSERT_EQ(table.Commit(), 1);
        table.Close();
    };
    struct Case {
        const char16_t* material;
        bool slitProcessing;
        int rows;
        std::int16_t procType;
        int record;       // what the record reader answers
        int procValue;    // out of the data reader
        double targWidth; //
        bool reported;
    };
    const Case cases[] = {
        {u"SLIT-OFF", false, 0, 1, 0, 0, 0.0, false},
        // The delivered rule for all materials: remove slits up to 1 mm wide.
        {u"SLIT-ALL", true, 0, 1, 0, 0, 1.0, false},
        // A rule of its own besides the one for all materials is one too many.
        {u"SLIT-OWN", true, 1, 1, -2, 0, 0.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(zrl::text::ToUtf8(c.material));
        log_.GetPrivateData()->Clear();
        for (int i = 0; i < c.rows; ++i) {
            addSlit(c.material, c.procType);
        }
        const auto model = Loaded([&](tagSJxUnfCon& row) { row.SlitProcessing = c.slitProcessing ? 1 : 0; });
        int targValue = 9, procType = 9, procValue = 9;
        double targWidth = 9, targDepth = 9, procWidth = 9, procDepth = 9;
        EXPECT_EQ(zjx_getunfslt_record(c.material, &targValue, &targWidth, &targDepth, &procType, &procValue,
                                       &procWidth, &procDepth),
                  c.record);
        EXPECT_EQ(zjx_getunfslt_data(c.material, &procType, &targValue, &targWidth, &targDepth, &procValue, &procWidth,
                                     &procDepth),
                  0);
        EXPECT_EQ(procValue, c.procValue);
        EXPECT_DOUBLE_EQ(targWidth, c.targWidth);
        EXPECT_EQ(LogText().find(zrl::text::ToUtf8(c.material)) != std::string::npos, c.reported) << LogText();
    }
}

TEST_F(ZjxUnfoldConditionAccessTest, AMaterialsOwnReliefHoleRowComesBeforeAllMaterials) {
    const auto model = Loaded([](tagSJxUnfCon&) {});
    zjx_relief_hole seeded;
    ASSERT_EQ(zjx_getrelhol_unfolddata(model->GetUnfoldData(), seeded), 1);
    EXPECT_DOUBLE_EQ(seeded.diameter, 0.002) << "the seeded round hole of 2 mm for all materials";
    EXPECT_TRUE(seeded.checkDisposition);
    {
        SJxRelHol table;
        table.SetCurrentRawName(u"SPCC1.0");
        ASSERT_NE(table.Open(1, 1), 0);
        tagSJxRelHol row{};
        row.Type = 2;
        row.Diameter = 3.0;
        row.XPos = 1.5;
        row.ReliefArcInfo = 1;
        row.PositionType = 1;
        ASSERT_EQ(table.AddRecord(row, u"SPCC1.0"), 1);
        ASSERT_EQ(table.Commit(), 1);
        table.Close();
    }
    zjx_relief_hole own;
    ASSERT_EQ(zjx_getrelhol_record(u"SPCC1.0", own), 0);
    EXPECT_EQ(own.type, 2);
    EXPECT_DOUBLE_EQ(own.diameter, 0.003);
    EXPECT_DOUBLE_EQ(own.x, 0.0015);
    EXPECT_EQ(own.reliefArc, 2);
    EXPECT_EQ(own.position, 2);
    zjx_relief_hole other;
    ASSERT_EQ(zjx_getrelhol_record(u"SUS1.5", other), 0);
    EXPECT_DOUBLE_EQ(other.diameter, 0.002);
    EXPECT_EQ(other.reliefArc, 1);
}

} // namespace

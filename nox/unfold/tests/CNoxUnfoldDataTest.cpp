// The unfold data: the unfold conditions of a material, the bend list made from the argument records in the
// convention the conditions ask for, the argument records rebuilt from the bends, the deductions between the
// conventions, and the offset faces joining the fold body group.
#include "nox/unfold/model/CNoxUnfoldData.h"

#include "nox/unfold/bends/CNoxBend.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include <cmath>

#include <list>
#include <memory>

namespace {

using namespace nox::testing;

constexpr double kTol = 1e-9;
constexpr double kMm = 0.001;

class CNoxUnfoldDataTest : public UnfoldTest {
protected:
    std::unique_ptr<CNoxUnfoldModel> NewModel(const char16_t* material = kMaterial) {
        auto model = std::make_unique<CNoxUnfoldModel>(modeler->GetCurrentModel());
        model->GetUnfoldData()->SetMaterialName(material);
        return model;
    }

    // A face carrying "zf_bend" of the acceptance part at the included angle (stored convention, metres).
    static ZJX_UNFOLD_ARGUMENT_SUB_S BendRecord(double angle, int displayNumber = 1) {
        const QelBody sheet = PolygonSheet({{0, 0, 0}, {0.01, 0, 0}, {0.01, 0.04, 0}, {0, 0.04, 0}});
        ZJX_UNFOLD_ARGUMENT_SUB_S record;
        record.displayNumber = displayNumber;
        record.face = FacesOf(sheet)[0];
        record.displayPoint = QelPosition(0.005, 0.02, 0);
        zf_battribute& a = record.attribute;
        a.thickness = kThickness * kMm;
        a.deduction = BendAllowance(angle) * kMm;
        a.innerRadius = kRadius * kMm;
        a.bendAngle = angle * std::numbers::pi / 180.0;
        a.vWidth = 16.0 * kMm;
        a.bendDirection = 1;
        std::strcpy(a.entityName, "R2");
        EXPECT_TRUE(zf_bWriteBendAttribute(record.face, a));
        return record;
    }
};

TEST_F(CNoxUnfoldDataTest, LoadsTheConditionsOfAKnownMaterialOnly) {
    AddKFactorMaterial();
    struct Case {
        const char16_t* material;
        bool loads;
    };
    for (const Case& c : {Case{kMaterial, true}, Case{u"NO-SUCH-MATERIAL", false}, Case{u"", false}}) {
        SCOPED_TRACE(zrl::text::ToUtf8(c.material));
        log_.GetPrivateData()->Clear();
        const auto model = NewModel(c.material);
        CNoxUnfoldData* data = model->GetUnfoldData();
        EXPECT_EQ(data->LoadUnfoldCondition(), c.loads);
        EXPECT_EQ(data->GetMDCInnerRParam() != nullptr, c.loads);
        if (c.loads) {
            EXPECT_DOUBLE_EQ(data->GetThickness(), kThickness * kMm);
            EXPECT_TRUE(Records().empty()) << LogText();
            EXPECT_TRUE(data->LoadUnfoldCondition());
        } else {
            ASSERT_EQ(Records().size(), 1u);
            EXPECT_EQ(Records()[0]->m_level, NoxLevelError);
            EXPECT_NE(LogText().find(zrl::text::ToUtf8(c.material)), std::string::npos) << LogText();
            EXPECT_FALSE(data->LoadUnfoldCondition());
        }
    }
}

TEST_F(CNoxUnfoldDataTest, TheBendListShowsTheConventionOfTheConditionsAndTheRecordsGoBackStored) {
    AddKFactorMaterial();
    struct Case {
        std::int16_t strchSide, strchType;
        double angle;
        int kind, side;
        double shown;  // the displayed deduction, rounded to the conditions' four places
        double stored; // the bend allowance that follows from it: 2(r + t)cot(a/2) - shown, 2r cot(a/2) + shown
    };
    const Case cases[] = {
        {1, 0, 90, 1, 0, 3.6018, 4.3982},       {0, 0, 90, 11, 0, 0.3982, 4.3982},
        {2, 0, 90, 2, 0, 3.6018, 4.3982},       {1, 1, 90, 1, 1, 1.8009, 4.3982},
        {1, 0, 135, 1, 0, 1.1146, 2.199108499}, {0, 1, 135, 11, 1, 0.2711, 2.199054249},
    };
    const CCalculateBendData calculator;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.strchSide) + "/" + std::to_string(c.strchType) + " at " +
                     std::to_string(c.angle));
        EditConditions([&](tagSJxUnfCon& row) {
            row.StrchSide = c.strchSide;
            row.StrchType = c.strchType;
        });
        const auto model = NewModel();
        CNoxUnfoldData* data = model->GetUnfoldData();
        ASSERT_TRUE(data->LoadUnfoldCondition());
        data->AddUnfoldArgSub(BendRecord(c.angle, 3));

        EXPECT_EQ(data->ConvertUnfArgDeductionToCalcKind(), 0);
        const double display =
            calculator.ConvertDeduction(13, 0, c.kind, c.side, kThickness, c.angle, kRadius, BendAllowance(c.angle));
        // Seven decimals of metres: the display value to a tenth of a micrometre.
        EXPECT_DOUBLE_EQ(data->GetUnfoldArgSub()[0].attribute.deduction, std::round(display * kMm * 1e7) / 1e7);

        ASSERT_TRUE(data->CreateBendListByLoop());
        EXPECT_EQ(data->GetDispDeducionSize(), c.kind);
        EXPECT_EQ(data->GetDispDeductionSide(), c.side);
        std::list<CNoxBend*> bends;
        data->GetAllBend(bends);
        ASSERT_EQ(bends.size(), 1u);
        CNoxBend* bend = bends.front();
        EXPECT_NEAR(bend->GetDispDeduction(), c.shown, kTol);
        EXPECT_NEAR(bend->GetDeduction(13, 0), c.stored, 1e-8);
        EXPECT_NEAR(bend->GetBendAngle(), c.angle, kTol);
        EXPECT_NEAR(bend->GetInnerRadius(), kRadius, kTol);
        EXPECT_EQ(bend->GetBendDir(), 2);
        EXPECT_EQ(bend->GetBendDispNo(), 3);
        EXPECT_EQ(bend->GetBendID(), data->GetUnfoldArgSub()[0].face);
        zrl::WStr name;
        bend->GetEntityName(name);
        EXPECT_EQ(name, u"R2");
        zrl::WStr material;
        bend->GetMaterialName(material);
        EXPECT_EQ(material, kMaterial);

        ASSERT_TRUE(data->ResetUnfoldArgSub());
        ASSERT_EQ(data->GetNumUnfoldArgSub(), 1);
        const zf_battribute& rebuilt = data->GetUnfoldArgSub()[0].attribute;
        EXPECT_NEAR(rebuilt.deduction, c.shown * kMm, 1e-12);
        EXPECT_NEAR(rebuilt.innerRadius, kRadius * kMm, 1e-15);
        EXPECT_NEAR(rebuilt.bendAngle, c.angle * std::numbers::pi / 180.0, 1e-12);
        EXPECT_NEAR(rebuilt.thickness, kThickness * kMm, 1e-15);
        EXPECT_EQ(rebuilt.bendDirection, 1);
        EXPECT_EQ(data->ConvertUnfArgDeductionToStorage(), 0);
        EXPECT_NEAR(data->GetUnfoldArgSub()[0].attribute.deduction, c.stored * kMm, 1e-11);
    }
}

TEST_F(CNoxUnfoldDataTest, AnUnknownStretchSideMakesNoBends) {
    AddKFactorMaterial();
    EditConditions([](tagSJxUnfCon& row) { row.StrchSide = 3; });
    const auto model = NewModel();
    CNoxUnfoldData* data = model->GetUnfoldData();
    ASSERT_TRUE(data->LoadUnfoldCondition());
    EXPECT_TRUE(data->CreateBendListByLoop()); // nothing to do yet
    data->AddUnfoldArgSub(BendRecord(90));
    EXPECT_FALSE(data->CreateBendListByLoop());
    EXPECT_EQ(data->GetBendNum(), 0);
}

TEST_F(CNoxUnfoldDataTest, ARecordWhoseFaceGivesNoBendIsReportedAndKept) {
    AddKFactorMaterial();
    const auto model = NewModel();
    CNoxUnfoldData* data = model->GetUnfoldData();
    ASSERT_TRUE(data->LoadUnfoldCondition());
    struct Case {
        const char* name;
        std::function<void(const QelFace&)> spoil;
    };
    const Case cases[] = {
        {"no bend attribute", [](const QelFace& face) { (void)face.DeleteAttribute(nox::kAttrBend); }},
        {"a pair mark naming nothing",
         [](const QelFace& face) {
             ASSERT_TRUE(zf_bWriteZBendPair(face, {1, 5, 999999, 1}));
         }},
        {"Z-bend data of no known kind", [](const QelFace& face) {
             ASSERT_TRUE(zf_bWriteZBendPair(face, {1, 5, face.GetTag(), 1}));
             zf_z_bend info;
             info.kind = 3;
             info.id = 5;
             ASSERT_TRUE(zf_bWriteZBendInfo(face, info));
         }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.GetPrivateData()->Clear();
        data->ClearBendList();
        data->GetUnfoldArgSub().clear();
        const ZJX_UNFOLD_ARGUMENT_SUB_S kept = BendRecord(90, 1);
        ZJX_UNFOLD_ARGUMENT_SUB_S spoilt = BendRecord(90, 2);
        c.spoil(spoilt.face);
        data->AddUnfoldArgSub(kept);
        data->AddUnfoldArgSub(spoilt);
        ASSERT_TRUE(data->CreateBendListByLoop());
        ASSERT_EQ(data->GetBendNum(), 1);
        ASSERT_EQ(Records().size(), 1u) << LogText();
        EXPECT_EQ(Records()[0]->m_level, NoxLevelError);
        EXPECT_NE(LogText().find(std::to_string(spoilt.face.GetTag())), std::string::npos) << LogText();
        // Between the stages the record without a bend keeps its place and values.
        ASSERT_TRUE(data->ResetUnfoldArgSub());
        ASSERT_EQ(data->GetNumUnfoldArgSub(), 2);
        EXPECT_EQ(data->GetUnfoldArgSub()[0].face, kept.face);
        EXPECT_EQ(data->GetUnfoldArgSub()[1].face, spoilt.face);
        EXPECT_EQ(data->GetUnfoldArgSub()[1].displayNumber, 2);
        EXPECT_DOUBLE_EQ(data->GetUnfoldArgSub()[1].attribute.deduction, spoilt.attribute.deduction);
    }
}

TEST_F(CNoxUnfoldDataTest, EditedBendsTakeEffectInTheRebuiltRecords) {
    AddKFactorMaterial();
    const auto model = NewModel();
    CNoxUnfoldData* data = model->GetUnfoldData();
    ASSERT_TRUE(data->LoadUnfoldCondition());
    data->AddUnfoldArgSub(BendRecord(135));
    ASSERT_EQ(data->ConvertUnfArgDeductionToCalcKind(), 0);
    ASSERT_TRUE(data->CreateBendListByLoop());
    std::vector<CNoxBend*> bends;
    ASSERT_TRUE(data->GetBends(bends));
    ASSERT_EQ(bends.size(), 1u);
    bends[0]->SetBendAngle(90);
    bends[0]->SetDispDeduction(1.2);
    ASSERT_TRUE(data->ResetUnfoldArgSub());
    const zf_battribute& rebuilt = data->GetUnfoldArgSub()[0].attribute;
    EXPECT_DOUBLE_EQ(rebuilt.bendAngle, 1.5707963267948966);
    EXPECT_NEAR(rebuilt.deduction, 0.0012, 1e-15);
    EXPECT_EQ(rebuilt.position, QelPosition());

    // A record without a bend (its face gave none) is kept as it is, not lost.
    data->ClearBendList();
    ASSERT_TRUE(data->ResetUnfoldArgSub());
    ASSERT_EQ(data->GetNumUnfoldArgSub(), 1);
    EXPECT_NEAR(data->GetUnfoldArgSub()[0].attribute.deduction, 0.0012, 1e-15);
}

TEST_F(CNoxUnfoldDataTest, TheCalculationConventionKeepsSevenDecimalsOfMetres) {
    AddKFactorMaterial();
    const auto model = NewModel();
    CNoxUnfoldData* data = model->GetUnfoldData();
    ASSERT_TRUE(data->LoadUnfoldCondition());
    ZJX_UNFOLD_ARGUMENT_SUB_S record = BendRecord(90);
    record.attribute.innerRadius = 0.00212345678;
    record.attribute.vWidth = 0.01600000049;
    data->AddUnfoldArgSub(record);
    ASSERT_EQ(data->ConvertUnfArgDeductionToCalcKind(), 0);
    EXPECT_DOUBLE_EQ(data->GetUnfoldArgSub()[0].attribute.innerRadius, 0.0021235);
    EXPECT_DOUBLE_EQ(data->GetUnfoldArgSub()[0].attribute.vWidth, 0.016);
}

TEST_F(CNoxUnfoldDataTest, OffsetFacesJoinTheFoldBodyGroupBodyByBody) {
    const QelBody a = PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const QelBody b = PolygonSheet({{2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {2, 1, 0}});
    const QelBody c = PolygonSheet({{4, 0, 0}, {5, 0, 0}, {5, 1, 0}, {4, 1, 0}});
    const QelFace a2 = Made(a.GetFirstFace());
    const auto model = NewModel();
    CNoxUnfoldData* data = model->GetUnfoldData();
    const QelBodyGroup fold = Made(modeler->GetCurrentModel().CreateBodyGroup());
    ASSERT_TRUE(fold.AddBody(c).Ok());
    data->SetFoldBodyID(fold);

    data->SetOffsetFaces({});
    QelList<QelFace> faces;
    EXPECT_FALSE(data->GetOffsetFaces(faces));
    data->SetOffsetFaces({FacesOf(a)[0], FacesOf(b)[0], a2});
    ASSERT_TRUE(data->GetOffsetFaces(faces));
    EXPECT_EQ(faces.size(), 3u);
    QelList<QelBody> bodies;
    ASSERT_TRUE(data->GetFoldBody().GetAllBodies(bodies).Ok());
    EXPECT_EQ(bodies, (QelList<QelBody>{c, a, b}));
    EXPECT_EQ(data->GetFoldBody(), fold);

    data->SetBendFaces({a2});
    data->SetBendFaces({FacesOf(b)[0]});
    QelList<QelFace> bendFaces{a2};
    ASSERT_TRUE(data->GetBendFaces(bendFaces));
    EXPECT_EQ(bendFaces.size(), 3u);
}

TEST_F(CNoxUnfoldDataTest, TubeAndSteelInputsAreKeptAsGiven) {
    const auto model = NewModel();
    CNoxUnfoldData* data = model->GetUnfoldData();
    for (const int type : {3, 4, -1}) {
        data->SetPipeShapeType(type);
    }
    EXPECT_EQ(data->GetPipeShapeType(), 3);
    stSteelMaterialData steel;
    steel.dimensions[0] = 7.0;
    EXPECT_FALSE(data->GetSteelMaterial(steel));
    EXPECT_EQ(steel.dimensions[0], 7.0) << "left as it was";
    steel.type = 2;
    data->SetSteelMaterial(steel);
    stSteelMaterialData read;
    ASSERT_TRUE(data->GetSteelMaterial(read));
    EXPECT_EQ(read.type, 2);
    EXPECT_EQ(read.dimensions[0], 7.0);
    data->SetPipeSizeData({2, -1, -1, -1});
    zf_tube_pipesize_data pipe;
    ASSERT_TRUE(data->GetPipeSizeData(pipe));
    EXPECT_EQ(pipe.shape, 2);
    EXPECT_EQ(pipe.size3, -1.0);
}

} // namespace

// The unfold model: the current model, the kind chosen once, the direction and cut edges the caller gives, the
// base face handing the fold body and material to the data, and the entry points' flow up to the stages (which
// stand in with a failure) and their failures.
#include "nox/unfold/model/CNoxUnfoldModel.h"

#include "nox/common/model/CNoxSMFormInfo.h"
#include "nox/common/model/CNoxSMForming.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include "platform/qel/QelOcct.h"
#include "testing/FixtureShape.h"
#include "testing/SheetMetalFixtures.h"

#include <memory>

namespace {

using namespace nox::testing;

class CNoxUnfoldModelTest : public UnfoldTest {
protected:
    QelBody ImportLBracket() {
        const QelReturn<QelBody> body =
            qel::ImportShape(modeler->GetCurrentModel(), zrl::testing::LBracket().shape().shape);
        EXPECT_TRUE(body.Ok());
        return body.Value();
    }
    // The outer face of leg A (its normal -z).
    static QelFace BaseFace(const QelBody& body) {
        for (const QelFace& face : FacesOf(body)) {
            const QelReturn<QelUnitVector> normal = face.GetPlanarNormal();
            if (normal.Ok() && normal.Value().IsParallel(QelVector(0, 0, -1)) == 1) {
                return face;
            }
        }
        ADD_FAILURE() << "no base face";
        return QelFace();
    }
};

TEST_F(CNoxUnfoldModelTest, OneModelIsCurrentAndItsKindIsChosenOnce) {
    EXPECT_EQ(CNoxUnfoldModel::Instance(), nullptr);
    {
        CNoxUnfoldModel bare;
        EXPECT_EQ(CNoxUnfoldModel::Instance(), &bare);
        EXPECT_EQ(bare.GetUnfoldData(), nullptr);
        EXPECT_FALSE(bare.Unfold());
        auto model = std::make_unique<CNoxUnfoldModel>(modeler->GetCurrentModel());
        EXPECT_EQ(CNoxUnfoldModel::Instance(), model.get());
        ASSERT_NE(model->GetUnfoldData(), nullptr);
        EXPECT_EQ(model->GetUnfoldData()->GetNoxUnfModel(), model.get());
        EXPECT_TRUE(model->SetUnfoldType_SheetMetal());
        EXPECT_FALSE(model->SetUnfoldType_Tube());
        EXPECT_TRUE(model->IsSheetMetalUnfold());
        EXPECT_FALSE(model->IsTubeUnfold());
        EXPECT_TRUE(model->GetUnfoldData()->IsSheetMetalUnfold());
        model.reset();
        EXPECT_EQ(CNoxUnfoldModel::Instance(), nullptr);
    }
    EXPECT_EQ(CNoxUnfoldModel::Instance(), nullptr);
}

TEST_F(CNoxUnfoldModelTest, NoDirectionUntilOneIsGiven) {
    CNoxUnfoldModel model(modeler->GetCurrentModel());
    zf_unfold_direct direct;
    EXPECT_FALSE(model.GetUnfoldDirection(direct));
    EXPECT_EQ(direct.type, 0);
    model.SetUnfoldDirection(1, QelUnitVector(1, 0, 0), QelPosition(0, 0, 0), QelPosition());
    ASSERT_TRUE(model.GetUnfoldDirection(direct));
    EXPECT_EQ(direct.type, 1);
    EXPECT_EQ(direct.direction, QelUnitVector(1, 0, 0));
    zf_unfold_direct viaData;
    EXPECT_TRUE(model.GetUnfoldData()->GetUnfoldDirection(viaData));
    EXPECT_EQ(viaData.type, 1);
}

TEST_F(CNoxUnfoldModelTest, CutEdgesAreMarkedAndListedAsAdded) {
    const QelBody sheet = PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const QelEdge first = EdgeBetween(sheet, {0, 0, 0}, {1, 0, 0});
    const QelEdge second = EdgeBetween(sheet, {1, 0, 0}, {1, 1, 0});
    CNoxUnfoldModel model(modeler->GetCurrentModel());
    std::vector<stUnfoldCutEdge> cuts(1);
    stUnfoldCutEdge cut;
    EXPECT_FALSE(model.GetCutEdges(cuts));
    EXPECT_EQ(cuts.size(), 1u);
    EXPECT_FALSE(model.IsDivideFoldBody());
    model.AddCutEdge(first, 0, true);
    EXPECT_FALSE(model.GetFirstCutEdge(cut));
    model.AddCutEdge(second, 1, false);
    model.AddCutEdge(second, 1, true);
    ASSERT_TRUE(model.GetCutEdges(cuts));
    ASSERT_EQ(cuts.size(), 3u);
    EXPECT_EQ(cuts[2].edge, second);
    ASSERT_TRUE(model.GetFirstCutEdge(cut));
    EXPECT_EQ(cut.edge, second);
    EXPECT_FALSE(cut.flag);
    for (const QelEdge& edge : {first, second}) {
        std::int32_t tag = 0;
        ASSERT_TRUE(edge.GetAttribute(nox::kAttrUserCut, 4, &tag).Ok());
        EXPECT_EQ(tag, edge.GetTag());
    }
}

TEST_F(CNoxUnfoldModelTest, TheEntryPointsStopAtTheFirstFailureWithItsMessage) {
    AddKFactorMaterial();
    struct Case {
        const char* name;
        const char16_t* material;
        std::function<bool(CNoxUnfoldModel&)> run;
        const char* message; // a part of the text the log holds
        std::size_t records; // the stage's failure adds the message that processing stopped
    };
    const Case cases[] = {
        {"an unknown material stops before the stages", u"NO-SUCH", [](auto& m) { return m.Unfold(); }, "NO-SUCH", 1},
        {"the first half without it", u"NO-SUCH", [](auto& m) { return m.Unfold1st(); }, "NO-SUCH", 1},
        {"the second half", kMaterial, [](auto& m) { return m.Unfold2nd(); }, "could not be unfolded", 2},
    };
    const QelBody body = ImportLBracket();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.GetPrivateData()->Clear();
        CNoxUnfoldModel model(modeler->GetCurrentModel());
        model.SetBaseFace(BaseFace(body), c.material);
        EXPECT_FALSE(c.run(model));
        EXPECT_TRUE(model.IsSheetMetalUnfold());
        ASSERT_EQ(Records().size(), c.records) << LogText();
        EXPECT_LE(Records()[0]->m_level, NoxLevelError);
        const std::string text = LogText();
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
        if (c.records > 1) {
            EXPECT_NE(text.find("The processing of the part was stopped."), std::string::npos) << text;
        }
    }
}

TEST_F(CNoxUnfoldModelTest, TheBaseFaceGivesTheDataItsFoldBodyAndMaterial) {
    const QelBody body = ImportLBracket();
    CNoxUnfoldModel model(modeler->GetCurrentModel());
    model.SetBaseFace(BaseFace(body), kMaterial);
    CNoxUnfoldData* data = model.GetUnfoldData();
    EXPECT_EQ(data->GetMaterialName(), kMaterial);
    EXPECT_EQ(data->GetBaseFace(), BaseFace(body));
    QelList<QelBody> bodies;
    ASSERT_TRUE(data->GetFoldBody().GetAllBodies(bodies).Ok());
    EXPECT_EQ(bodies, QelList<QelBody>{body});

    // A model built from this one, as from an analysed model, starts from the same fold body and material.
    CNoxUnfoldModel copy(static_cast<CNoxSMModel*>(&model));
    EXPECT_EQ(CNoxUnfoldModel::Instance(), &copy);
    EXPECT_EQ(copy.GetUnfoldData()->GetMaterialName(), kMaterial);
    QelBodyGroup group;
    ASSERT_TRUE(copy.GetBaseBodyGroup(group));
    EXPECT_EQ(copy.GetUnfoldData()->GetFoldBody(), group);
}

TEST_F(CNoxUnfoldModelTest, TheProgressPointsFollowTheStage) {
    struct Case {
        bool firstStage;
        double points[3];
    };
    const Case cases[] = {{true, {16.666666666666668, 4.166666666666667, 12.5}},
                          {false, {14.285714285714286, 7.142857142857143, 3.5714285714285716}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstStage);
        CNoxUnfoldModel model(modeler->GetCurrentModel());
        EXPECT_TRUE(model.IsUnfold1());
        model.SetIsUnfold1(c.firstStage);
        EXPECT_TRUE(model.ProgMgrStart());
        for (int point = 1; point <= 3; ++point) {
            EXPECT_DOUBLE_EQ(model.ProgMgrGetPosByPoint(point), c.points[point - 1]);
        }
        EXPECT_TRUE(model.ProgMgrEnd());
    }
}

TEST_F(CNoxUnfoldModelTest, AnAnalysedModelHandsOverItsBodyMaterialAndFormingSketches) {
    const QelBody body = ImportLBracket();
    QelList<QelFace> faces = FacesOf(body);
    CNoxSMModel analysed(modeler->GetCurrentModel());
    analysed.SetBaseFace(BaseFace(body), kMaterial);
    struct Case {
        emFormType type;
        zrl::WStr name;
    };
    const Case cases[] = {{8, u"SKETCH"}, {0, u"Boss"}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        CNoxSMForming* forming = nullptr;
        zrl::WStr name = cases[i].name;
        ASSERT_TRUE(
            analysed.GenerateForming({faces[i]}, forming, static_cast<std::int32_t>(i + 1), 0, cases[i].type, name));
        const QelCurve line = Made(modeler->CreateLineSegment({0, 0, 0}, {0.01, 0, 0}));
        forming->SetFormInfo(name, {0.02, 0.01, 0}, QelUnitVector(1, 0, 0), QelUnitVector(0, 1, 0), {{line}}, {{line}},
                             {}, 3, 1, 1, 2, 0, true);
        (void)line.Delete(); // the forming keeps copies
    }

    CNoxUnfoldModel model(&analysed);
    EXPECT_EQ(CNoxUnfoldModel::Instance(), &model);
    CNoxUnfoldData* data = model.GetUnfoldData();
    EXPECT_EQ(data->GetMaterialName(), kMaterial);
    QelBodyGroup group;
    ASSERT_TRUE(analysed.GetBaseBodyGroup(group));
    EXPECT_EQ(data->GetFoldBody(), group);
    std::vector<CNoxSMForming*> formings;
    model.GetForming(formings);
    ASSERT_EQ(formings.size(), 2u);
    for (CNoxSMForming* forming : formings) {
        SCOPED_TRACE(forming->GetFormType());
        for (auto* table : {&forming->GetFormInfo()->GetCvsqtab_skt(), &forming->GetFormInfo()->GetCvsqtab_f()}) {
            ASSERT_EQ(table->size(), 1u);
            ASSERT_EQ(table->front().size(), 1u);
            const QelCurve curve = table->front().front();
            ASSERT_TRUE(curve.IsValid());
            QelPosition start;
            QelPosition end;
            ASSERT_TRUE(curve.GetEndPositions(start, end).Ok());
            EXPECT_TRUE(Near(end, {0.01, 0, 0}));
        }
    }
}

} // namespace

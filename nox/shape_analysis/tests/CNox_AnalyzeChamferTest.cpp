// The chamfer pass in whole runs: a plate with a bevelled and one with a half-round long edge, as built and read
// back from STEP, with automatic chamfer recognition on and off.
#include "nox/shape_analysis/passes/CNox_AnalyzeChamfer.h"

#include "datastore/tables/optn/analysis/SJxShpAnl.h"
#include "nox/common/param/CNox_ShpAnlOpt.h"
#include "nox/shape_analysis/entities/CNox_SheetMetalEntity.h"
#include "nox/shape_analysis/passes/CNox_AnalyzeBaseBody.h"
#include "nox/shape_analysis/passes/CNox_ShapeProbe.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "nox/shape_analysis/tests/AnalysisTestSupport.h"
#include "testing/AnalysisFixtures.h"
#include "testing/ChamferFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace {

using qel::testing::ImportFixture;

constexpr double kPi = std::numbers::pi;
constexpr double kClose = 1e-9;

class CNox_AnalyzeChamferTest : public nox::testing::AnalysisTest {
protected:
    static void SetAutoChamfer(bool on) {
        SJxShpAnl table;
        ASSERT_EQ(table.Open(), 1);
        tagSJxShpAnl row{};
        ASSERT_EQ(table.GetRecord(row), 1);
        row.AutoChamfer = on ? 1 : 0;
        ASSERT_EQ(table.EditRecord(row), 1);
        ASSERT_EQ(table.Commit(), 1);
        table.Close();
    }

    template <class Entity> static std::set<int> FacesOf(const std::vector<Entity*>& entities) {
        std::set<int> tags;
        for (const Entity* entity : entities) {
            QelList<QelFace> faces;
            entity->GetFaces(faces);
            for (const QelFace& face : faces) {
                tags.insert(face.GetTag());
            }
        }
        return tags;
    }

    static QelFace CurvedFace(const QelBody& body) {
        for (const QelFace& face : Faces(body)) {
            if (face.IsCylinder()) {
                return face;
            }
        }
        ADD_FAILURE() << "no cylinder";
        return QelFace();
    }
};

struct Case {
    std::string name;
    std::function<zrl::testing::FixtureSolid()> fixture;
    // The faces of the chamfer: the measured one first, then the others.
    std::function<std::vector<QelFace>(const QelBody&)> chamferFaces;
    zsf_chamfer_data measured;
    std::set<int> directions; // the sides the measured face may be taken from
};

TEST_F(CNox_AnalyzeChamferTest, ABevelAndARoundAreOneChamferEachWithTheirMeasurements) {
    const double t = 0.002;
    const Case cases[] = {
        {"bevel",
         [] { return zrl::testing::BevelledPlate(0.002, 0.001); },
         [](const QelBody& body) {
             return std::vector<QelFace>{FaceFacing(body, QelVector(0, -1, 1)), FaceFacing(body, QelVector(0, -1, 0))};
         },
         {0.001, 0.001, kPi / 4, 0, 1},
         {1}},
        // The round's two straight edges lie one above the other: the frame sees them at one height and the one
        // listed first decides the side.
        {"half round",
         [] { return zrl::testing::HalfRoundPlate(0.002); },
         [this](const QelBody& body) { return std::vector<QelFace>{CurvedFace(body)}; },
         {t, t / 2, kPi, 1, 0},
         {1, 2}},
    };
    SetAutoChamfer(true);
    for (const Case& c : cases) {
        for (const bool fromStep : {false, true}) {
            SCOPED_TRACE(c.name + (fromStep ? ", read back from STEP" : ""));
            const QelBody body = Load(c.fixture(), fromStep);
            ASSERT_TRUE(body.IsValid());
            const QelFace top = FaceFacing(body, QelVector(0, 0, 1));
            const QelFace bottom = FaceFacing(body, QelVector(0, 0, -1));
            const std::vector<QelFace> chamferFaces = c.chamferFaces(body);
            CNoxAnalyzeShapeModel model(CurrentModel());
            model.SetBaseFace(top, u"SPCC1.0");
            ASSERT_TRUE(model.PreProcess());
            EXPECT_TRUE(model.AnalyzeShape(true, true));
            EXPECT_EQ(Logged(), std::vector<std::string>());

            std::vector<CNoxSMChamfer*> chamfers;
            model.GetChamfer(chamfers);
            ASSERT_EQ(chamfers.size(), 1u);
            std::set<int> expected;
            for (const QelFace& face : chamferFaces) {
                expected.insert(face.GetTag());
            }
            EXPECT_EQ(FacesOf(chamfers), expected);

            zsf_chamfer_data data;
            ASSERT_TRUE(chamferFaces[0].GetAttribute(nox::kAttrChamferData, sizeof data, &data).Ok());
            EXPECT_NEAR(data.distance1, c.measured.distance1, kClose);
            EXPECT_NEAR(data.distance2, c.measured.distance2, kClose);
            EXPECT_NEAR(std::min(data.angle, kPi - data.angle), std::min(c.measured.angle, kPi - c.measured.angle),
                        kClose);
            EXPECT_EQ(data.type, c.measured.type);
            EXPECT_EQ(c.directions.count(data.direction), 1u) << data.direction;
            for (std::size_t i = 1; i < chamferFaces.size(); ++i) {
                zsf_chamfer_data unmeasured;
                EXPECT_FALSE(chamferFaces[i].IsAttributeExist(nox::kAttrChamferData));
                ASSERT_TRUE(chamfers[0]->GetChamferData(chamferFaces[i], unmeasured));
                EXPECT_EQ(unmeasured.type, 3);
            }

            // The plate's own sides, without the chamfer's faces.
            const auto [fronts, backs, thicks] = nox::testing::SheetSidesOf(model);
            EXPECT_EQ(FacesOf(fronts), std::set<int>{top.GetTag()});
            EXPECT_EQ(FacesOf(backs), std::set<int>{bottom.GetTag()});
            std::set<int> sides;
            for (const QelFace& face : Faces(body)) {
                if (face != top && face != bottom && expected.count(face.GetTag()) == 0) {
                    sides.insert(face.GetTag());
                }
            }
            EXPECT_EQ(FacesOf(thicks), sides);
            ASSERT_TRUE(body.DeleteBody().Ok());
        }
    }
}

TEST_F(CNox_AnalyzeChamferTest, WithoutAutomaticRecognitionTheBevelIsNoChamfer) {
    SetAutoChamfer(false);
    const QelBody body = ImportFixture(zrl::testing::BevelledPlate());
    CNoxAnalyzeShapeModel model(CurrentModel());
    model.SetBaseFace(FaceFacing(body, QelVector(0, 0, 1)), u"SPCC1.0");
    ASSERT_TRUE(model.PreProcess());
    // The bevel stays unanalysed, and the user is told.
    boxes_.Expect({u"were not recognised as front, back, thickness, forming or chamfer faces", zrl::ui::MB_ICONWARNING,
                   zrl::ui::MB_OK, zrl::ui::IDOK});
    (void)model.AnalyzeShape(true, true);
    std::vector<CNoxSMChamfer*> chamfers;
    model.GetChamfer(chamfers);
    EXPECT_TRUE(chamfers.empty());
    EXPECT_FALSE(FaceFacing(body, QelVector(0, -1, 1)).IsAttributeExist(nox::kAttrChamferData));
}

// A chamfer whose faces cannot be measured (a cone met along a circle) keeps no records; the chamfer after it is
// still measured, and the step answers that one failed.
TEST_F(CNox_AnalyzeChamferTest, AChamferThatCannotBeMeasuredDoesNotStopTheOthers) {
    const QelBody plate = ImportFixture(zrl::testing::CountersinkPlate(0.002));
    const QelFace top = FaceFacing(plate, QelVector(0, 0, 1));
    const QelFace bottom = FaceFacing(plate, QelVector(0, 0, -1));
    const QelFace end = FaceFacing(plate, QelVector(-1, 0, 0));
    const QelFace cone = ConeOf(plate);
    ASSERT_TRUE(cone.IsValid());
    CNoxAnalyzeShapeModel shapeModel(CurrentModel());
    shapeModel.SetBaseFace(top, u"SPCC1.0");
    CNox_BaseBody body(&shapeModel);
    ASSERT_TRUE(body.Initialize(true, true));
    CNox_ShapeProbe probe(&body);
    CNox_AnalyzeBaseBody owner(&probe);
    CNox_AnalyzeChamfer pass(&owner);
    CNox_Loop* topRecord = body.FindEntityRecord(top);
    CNox_Loop* coneRecord = body.FindEntityRecord(cone);
    CNox_Loop* endRecord = body.FindEntityRecord(end);
    ASSERT_TRUE(topRecord != nullptr && coneRecord != nullptr && endRecord != nullptr);
    topRecord->SetSideMarkB();
    body.FindEntityRecord(bottom)->SetSideMarkA();
    coneRecord->SetMark2();
    endRecord->SetMark2();
    QelEdge rim;
    QelEdge endEdge;
    ASSERT_TRUE(topRecord->FindCommonEdge(coneRecord, rim));
    ASSERT_TRUE(topRecord->FindCommonEdge(endRecord, endEdge));
    CNox_Chamfer* unmeasurable = body.CreateChamfer(rim, {coneRecord}, {coneRecord});
    CNox_Chamfer* measurable = body.CreateChamfer(endEdge, {endRecord}, {endRecord});
    ASSERT_TRUE(unmeasurable != nullptr && measurable != nullptr);

    EXPECT_FALSE(pass.MakeChamferData());
    EXPECT_TRUE(unmeasurable->WriteChamferAttributes());
    EXPECT_TRUE(measurable->WriteChamferAttributes());
    EXPECT_FALSE(cone.IsAttributeExist(nox::kAttrChamferData));
    zsf_chamfer_data data;
    ASSERT_TRUE(end.GetAttribute(nox::kAttrChamferData, sizeof data, &data).Ok());
    EXPECT_NEAR(data.distance1, 0.002, kClose) << "the whole thickness below the side face";
    EXPECT_NEAR(data.distance2, 0.0, kClose);
    EXPECT_NEAR(data.angle, kPi / 2, kClose);
    EXPECT_EQ(data.type, 0);
}

// A driver whose options are read from the table when it is made, outside a run.
class OptionsProbe : public CNox_ShapeProbe {
public:
    using CNox_ShapeProbe::CNox_ShapeProbe;
    CNox_ShpAnlOpt* GetShapeAnalOpt() const override { return &options; }

private:
    mutable CNox_ShpAnlOpt options;
};

// The walk on its own: from the front face to the back face it was paired with, and a front face never paired is
// passed over without ending the pass.
TEST_F(CNox_AnalyzeChamferTest, TheWalkNeedsTheFrontFacesBackFace) {
    SetAutoChamfer(true);
    for (const bool paired : {true, false}) {
        SCOPED_TRACE(paired ? "paired" : "never paired");
        const QelBody plate = ImportFixture(zrl::testing::BevelledPlate());
        const QelFace top = FaceFacing(plate, QelVector(0, 0, 1));
        const QelFace bottom = FaceFacing(plate, QelVector(0, 0, -1));
        CNoxAnalyzeShapeModel shapeModel(CurrentModel());
        shapeModel.SetBaseFace(top, u"SPCC1.0");
        CNox_BaseBody body(&shapeModel);
        ASSERT_TRUE(body.Initialize(true, true));
        OptionsProbe probe(&body);
        CNox_AnalyzeBaseBody owner(&probe);
        CNox_AnalyzeChamfer pass(&owner);
        CNox_Loop* front = body.FindEntityRecord(top);
        CNox_Loop* back = body.FindEntityRecord(bottom);
        ASSERT_TRUE(front != nullptr && back != nullptr);
        front->SetSideMarkB();
        back->SetSideMarkA();
        if (paired) {
            front->SetEntity(bottom);
        }
        EXPECT_TRUE(pass.AnalyzeChamfer());
        std::vector<CNox_Chamfer*> chamfers;
        ASSERT_TRUE(body.GetChamfers(chamfers));
        ASSERT_EQ(chamfers.size(), paired ? 1u : 0u);
        const CNox_Loop* bevel = body.FindEntityRecord(FaceFacing(plate, QelVector(0, -1, 1)));
        const CNox_Loop* below = body.FindEntityRecord(FaceFacing(plate, QelVector(0, -1, 0)));
        EXPECT_EQ(bevel->IsMarked2(), paired);
        EXPECT_EQ(below->IsMarked2(), paired);
        if (paired) {
            std::vector<CNox_Loop*> measured;
            chamfers[0]->GetFaces(measured);
            EXPECT_EQ(measured, std::vector<CNox_Loop*>{const_cast<CNox_Loop*>(bevel)})
                << "the side face is not measured";
        }
        ASSERT_TRUE(plate.DeleteBody().Ok());
    }
}

} // namespace

// For the unfolding engine's tests: a fresh home with the seeded databases and the installed bend files (as the
// bend-table tests of the model core have them), a running modeller, the current error log's records, a material
// of its own whose bend rows follow one K-factor, and the settings row of the unfold conditions to edit.
#pragma once

#include "datastore/tables/optn/unfold/SJxUnfCon.h"
#include "nox/common/runtime/CNoxMessage.h"
#include "nox/common/tests/BendTestSupport.h"
#include "nox/common/tests/SheetTestSupport.h"
#include "nox/unfold/bendcalc/CCalculateBendData.h"
#include "nox/unfold/bendcalc/KFactorBendData.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelOcct.h"
#include "testing/FixtureShape.h"
#include "testing/SheetMetalFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace nox::testing {

// The acceptance part: t 2, r 2, the K-factor 0.4 (millimetres, degrees).
inline constexpr double kThickness = 2.0;
inline constexpr double kRadius = 2.0;
inline constexpr double kK = 0.4;
inline const char16_t kMaterial[] = u"TESTK04-2.0";

// The bend allowance of the K-factor model for the included angle.
inline double BendAllowance(double included, double radius = kRadius, double k = kK, double t = kThickness) {
    return KFactorBendAllowance(included, radius, k, t);
}

class UnfoldTest : public BendTest {
protected:
    void SetUp() override {
        BendTest::SetUp();
        ASSERT_TRUE(QelModeler::Init().Ok());
        modeler = QelModeler::Instance();
        // K = 0.4 and an angle factor of 1 in every thickness band: the formulas give the K-factor model.
        const KNobiClass classes[3] = {KNobiClass(), KNobiClass(), KNobiClass()};
        WriteKNobi(classes);
    }
    void TearDown() override {
        (void)QelModeler::Terminate(); // the next test starts its own
        BendTest::TearDown();
    }

    // The material of the acceptance part: rows at r 2 for the angles given, outside mould lines, one side.
    void AddKFactorMaterial(const std::vector<double>& angles = DefaultKFactorAngles()) {
        std::vector<BendRowValues> rows;
        for (const KFactorBendRow& row : MakeKFactorBendRows(kThickness, kK, {kRadius}, angles)) {
            rows.push_back({row.radius, row.angle, row.stretch});
        }
        AddMaterial(kMaterial, kThickness, rows);
    }

    // Changes the stored unfold conditions.
    static void EditConditions(const std::function<void(tagSJxUnfCon&)>& edit) {
        SJxUnfCon table;
        ASSERT_EQ(table.Open(), 1);
        tagSJxUnfCon row{};
        ASSERT_EQ(table.GetRecord(row), 1);
        edit(row);
        ASSERT_EQ(table.EditRecord(row), 1);
        ASSERT_EQ(table.Commit(), 1);
        table.Close();
    }

    // The records of the current error log, oldest first.
    std::vector<const errData*> Records() const {
        std::vector<const errData*> records;
        for (int i = 0; log_.Get(i) != nullptr; ++i) {
            records.push_back(log_.Get(i));
        }
        return records;
    }
    // The log's texts, one a line.
    std::string LogText() const {
        std::string text;
        for (const errData* record : Records()) {
            text += zrl::text::ToUtf8(record->m_message.value_or(u"")) + "\n";
        }
        return text;
    }

    // Records of level 3 (error) or graver.
    int SevereRecords() const {
        int count = 0;
        for (const errData* record : Records()) {
            count += record->m_level <= NoxLevelError ? 1 : 0;
        }
        return count;
    }

    // The fixture's solid, or its STEP file read back, in the current model.
    QelBody Import(const zrl::testing::FixtureSolid& fixture) {
        const QelReturn<QelBody> body = qel::ImportShape(modeler->GetCurrentModel(), fixture.shape().shape);
        EXPECT_TRUE(body.Ok()) << fixture.name();
        return body.Value();
    }
    QelBody ReadStep(const std::filesystem::path& file) {
        TopoDS_Shape shape;
        std::string why;
        EXPECT_TRUE(qel::ReadStepFile(file.string(), qel::StepLengthUnit::Metre, shape, why).Ok()) << why;
        const QelReturn<QelBody> body = qel::ImportShape(modeler->GetCurrentModel(), shape);
        EXPECT_TRUE(body.Ok()) << file;
        return body.Value();
    }
    // The planar face whose outward normal is -z (the outer side of the first leg of the bent fixtures, the bottom
    // of a plate).
    static QelFace FaceLookingDown(const QelBody& body) { return FaceLooking(body, QelVector(0, 0, -1), "down"); }
    // The planar face whose outward normal is +z (the inner side of the first leg of an inner-surface sheet).
    static QelFace FaceLookingUp(const QelBody& body) { return FaceLooking(body, QelVector(0, 0, 1), "up"); }
    static QelFace FaceLooking(const QelBody& body, const QelVector& way, const char* wayName) {
        for (const QelFace& face : FacesOf(body)) {
            const QelReturn<QelUnitVector> normal = face.GetPlanarNormal();
            if (normal.Ok() && normal.Value().IsParallel(way) == 1) {
                return face;
            }
        }
        ADD_FAILURE() << "no face looks " << wayName;
        return QelFace();
    }

    QelModeler* modeler = nullptr;
};

// The right-angle L-bracket whose flanges run 50 and 30 mm straight, with the K-factor material.
class LBracketUnfoldTest : public UnfoldTest {
protected:
    void SetUp() override {
        UnfoldTest::SetUp();
        AddKFactorMaterial();
        l90.legA = 0.050 + kRadius / 1000.0 + kThickness / 1000.0;
        l90.legB = 0.030 + kRadius / 1000.0 + kThickness / 1000.0;
    }
    // The outer side of the 50-flange of the solid.
    QelFace SolidBase() { return FaceLookingDown(Import(zrl::testing::LBracket(l90))); }
    // The inner side of the 50-flange, on the sheet of the bracket's inner surface.
    QelFace InnerSheetBase() {
        return FaceLookingUp(Import(zrl::testing::InnerSurfaceSheet(zrl::testing::LBracket(l90))));
    }

    zrl::testing::LBracketParams l90;
};

// With an unfold model over the current modeller model and its unfold data.
class UnfoldModelTest : public UnfoldTest {
protected:
    void SetUp() override {
        UnfoldTest::SetUp();
        model = std::make_unique<CNoxUnfoldModel>(modeler->GetCurrentModel());
    }
    void TearDown() override {
        model.reset();
        UnfoldTest::TearDown();
    }
    CNoxUnfoldData* Data() const { return model->GetUnfoldData(); }
    // As the second stage finds the data before the sheets are finished: an unfold body group for the flat sheets
    // and the unfold direction along the longest edge (what the first stage records without a request).
    void PrepareFlatSheets() {
        Data()->SetUnfoldBody(Made(modeler->GetCurrentModel().CreateBodyGroup()));
        zf_unfold_directfrm_inf direction;
        direction.kind = 3;
        ASSERT_TRUE(Data()->SetUnfoldDirectionInfo(direction));
    }

    std::unique_ptr<CNoxUnfoldModel> model;
};

} // namespace nox::testing

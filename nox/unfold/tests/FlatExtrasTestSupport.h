// For the tests of the flat extras of the second stage: an unfold model over the current modeller model with the
// acceptance material and its conditions loaded, and flat sheets made from rectangles at z = 0 with bend lines on
// them.
#pragma once

#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/model/CNoxUnfoldSheet.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include <cstring>
#include <memory>
#include <numbers>

namespace nox::testing {

class FlatExtrasTest : public UnfoldTest {
protected:
    void SetUp() override {
        UnfoldTest::SetUp();
        AddKFactorMaterial();
        FreshModel();
    }
    // A new unfold model (the conditions are read once per model).
    void FreshModel() {
        model.reset();
        model = std::make_unique<CNoxUnfoldModel>(modeler->GetCurrentModel());
        Data()->SetMaterialName(kMaterial);
    }
    void TearDown() override {
        model.reset();
        UnfoldTest::TearDown();
    }
    CNoxUnfoldData* Data() const { return model->GetUnfoldData(); }
    // The conditions as stored, after the edit.
    void LoadConditions(const std::function<void(tagSJxUnfCon&)>& edit = {}) {
        if (edit) {
            EditConditions(edit);
        }
        ASSERT_TRUE(Data()->LoadUnfoldCondition());
    }

    // A sheet of the rectangle [0, w] x [0, h] (metres) in the unfold body group.
    CNoxUnfoldSheet* RectangleSheet(double w, double h, double x0 = 0.0) {
        return SheetOf(PolygonSheet({{x0, 0, 0}, {x0 + w, 0, 0}, {x0 + w, h, 0}, {x0, h, 0}}));
    }
    // The sheet of `body`, put into the unfold body group (made the first time).
    CNoxUnfoldSheet* SheetOf(const QelBody& body) {
        QelBodyGroup group = Data()->GetUnfoldBody();
        if (!group.IsValid()) {
            group = Made(modeler->GetCurrentModel().CreateBodyGroup());
            Data()->SetUnfoldBody(group);
        }
        EXPECT_TRUE(group.AddBody(body).Ok());
        return Data()->GenerateUnfoldSheet(body);
    }
    // A bend line of a 90 degree bend of the acceptance part.
    static zf_battribute BendRecord(std::int32_t direction = 0, const char* name = "R2") {
        zf_battribute record;
        record.thickness = kThickness / 1000.0;
        record.innerRadius = kRadius / 1000.0;
        record.bendAngle = std::numbers::pi / 2;
        record.deduction = BendAllowance(90.0) / 1000.0;
        record.bendDirection = direction;
        std::strncpy(record.entityName, name, sizeof(record.entityName) - 1);
        return record;
    }
    static CNoxUnfBend* AddBend(CNoxUnfoldSheet& sheet, const QelPosition& start, const QelPosition& end,
                                const zf_battribute& record = BendRecord()) {
        CNoxUnfBend* bend = nullptr;
        sheet.SetBendLine(start, end, record, bend);
        return bend;
    }

    std::unique_ptr<CNoxUnfoldModel> model;
};

} // namespace nox::testing

// The argument records of the bend faces: one per bend face, one per pair of faces merged into one bend (the face
// of the smaller tag), zero-angle folds split in their halves at the start of the second stage.
#include "nox/unfold/bends/ZfBendRecords.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include "platform/qel/QelOcct.h"
#include "testing/FixtureShape.h"
#include "testing/SheetMetalFixtures.h"

#include <algorithm>
#include <vector>

namespace {

using namespace nox::testing;

class CNoxUnfoldDataArgsTest : public UnfoldTest {
protected:
    // The L-bracket's two cylinder faces, each carrying a bend record of its own; the larger tag second.
    void SetUpBends() {
        AddKFactorMaterial();
        const QelReturn<QelBody> body =
            qel::ImportShape(modeler->GetCurrentModel(), zrl::testing::LBracket().shape().shape);
        ASSERT_TRUE(body.Ok());
        for (const QelFace& face : FacesOf(body.Value())) {
            if (face.IsCylinder()) {
                cylinders.push_back(face);
            }
        }
        ASSERT_EQ(cylinders.size(), 2u);
        std::sort(cylinders.begin(), cylinders.end());
        model = std::make_unique<CNoxUnfoldModel>(modeler->GetCurrentModel());
        model->SetBaseFace(cylinders.front(), kMaterial);
        data = model->GetUnfoldData();
        ASSERT_TRUE(data->LoadUnfoldCondition());
        for (const QelFace& face : cylinders) {
            zf_battribute record{};
            record.thickness = 0.002;
            record.innerRadius = 0.002;
            record.bendAngle = 1.5707963267948966;
            record.deduction = 0.0043982297;
            ASSERT_TRUE(zf_bWriteBendAttribute(face, record));
        }
        data->SetOffsetFaces(cylinders);
        data->SetBendFaces(cylinders);
    }
    _zf_bhmg Merge(const QelFace& face, std::uint8_t merged, int code, const QelFace& partner, double length) {
        _zf_bhmg record;
        record.face = face;
        record.hem = merged;
        record.relation = code;
        record.partner = partner;
        record.joiningWidth = length;
        return record;
    }

    std::vector<QelFace> cylinders;
    std::unique_ptr<CNoxUnfoldModel> model;
    CNoxUnfoldData* data = nullptr;
};

TEST_F(CNoxUnfoldDataArgsTest, OneRecordPerBendAndOneForAMergedPair) {
    SetUpBends();
    const QelFace a = cylinders[0];
    const QelFace b = cylinders[1];
    struct Case {
        const char* name;
        std::vector<_zf_bhmg> merges;
        int result;
        std::vector<QelFace> faces; // of the records, in order
    };
    const Case cases[] = {
        {"plain bends", {Merge(a, 0, 0, QelFace(), 0), Merge(b, 0, 0, QelFace(), 0)}, 0, {a, b}},
        {"merged with each other: the smaller tag", {Merge(a, 1, 2, b, 0), Merge(b, 1, 2, a, 0)}, 0, {a}},
        {"merged on its own, its own partner", {Merge(a, 1, 1, a, 0), Merge(b, 1, 2, a, 0)}, 0, {a}},
        {"a face without a record fails", {Merge(a, 0, 0, QelFace(), 0)}, -1, {a}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->GetUnfoldArgSub().clear();
        data->SetHmgInf(c.merges);
        EXPECT_EQ(data->CollectBendArgs(), c.result);
        const std::vector<ZJX_UNFOLD_ARGUMENT_SUB_S>& records = data->GetUnfoldArgSub();
        ASSERT_EQ(records.size(), c.faces.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].face, c.faces[i]);
            EXPECT_EQ(records[i].displayNumber, static_cast<int>(i + 1));
        }
        if (c.result == 0) {
            // Both cylinders share one axis and one bend: one bend group.
            for (const ZJX_UNFOLD_ARGUMENT_SUB_S& record : records) {
                EXPECT_EQ(record.attribute.bendGroupId, 1);
            }
        }
    }
}

TEST_F(CNoxUnfoldDataArgsTest, ZeroAngleFoldsSplitInTwoHalvesAndKindsFiveAreDropped) {
    SetUpBends();
    const QelFace a = cylinders[0];
    const QelFace b = cylinders[1];
    const auto record = [&](const QelFace& face, int kind, double deduction) {
        ZJX_UNFOLD_ARGUMENT_SUB_S r;
        r.face = face;
        r.displayNumber = 7;
        r.attribute.bendKind = kind;
        r.attribute.thickness = 0.002;
        r.attribute.innerRadius = 0.002;
        r.attribute.bendAngle = 0.0;
        r.attribute.deduction = deduction;
        return r;
    };
    data->SetHmgInf({Merge(a, 1, 1, b, 0.001), Merge(b, 1, 1, a, 0.0005)});
    data->GetUnfoldArgSub() = {record(b, 5, 0.001), record(a, 3, 0.004), record(b, -5, 0.001)};
    ASSERT_EQ(data->ConvertUnfArgDeductionToCalcKind(), 0); // shown as the first stage leaves them
    ASSERT_EQ(data->SplitFoldBackArgs(), 0);
    const std::vector<ZJX_UNFOLD_ARGUMENT_SUB_S>& split = data->GetUnfoldArgSub();
    ASSERT_EQ(split.size(), 2u);
    EXPECT_EQ(split[0].face, b);
    EXPECT_EQ(split[1].face, a);
    EXPECT_NEAR(split[0].attribute.deduction, 0.0015, 1e-7);
    EXPECT_NEAR(split[1].attribute.deduction, 0.00175, 1e-7);
    EXPECT_EQ(split[0].displayNumber, 0);

    // A fold whose partner has no merge record leaves the records as they were.
    data->SetHmgInf({Merge(a, 1, 1, b, 0.001)});
    data->GetUnfoldArgSub() = {record(a, 3, 0.004)};
    EXPECT_EQ(data->SplitFoldBackArgs(), -1);
    ASSERT_EQ(data->GetUnfoldArgSub().size(), 1u);
    EXPECT_EQ(data->GetUnfoldArgSub().front().face, a);
}

TEST_F(CNoxUnfoldDataArgsTest, TheReferencePointLiesOnTheBendAxisOrAtTheFaceCentre) {
    SetUpBends();
    const QelBody plate = PolygonSheet({{0, 0, 0}, {0.02, 0, 0}, {0.02, 0.01, 0}, {0, 0.01, 0}});
    const QelPosition untouched(9, 9, 9);
    const auto record = [&](const QelFace& face) {
        ZJX_UNFOLD_ARGUMENT_SUB_S r;
        r.face = face;
        r.displayPoint = untouched;
        return r;
    };
    data->GetUnfoldArgSub() = {record(cylinders[0]), record(FacesOf(plate).front()), record(QelFace())};
    ASSERT_EQ(data->SetUnfoldArgSubAxisPoints(), 0);
    const std::vector<ZJX_UNFOLD_ARGUMENT_SUB_S>& records = data->GetUnfoldArgSub();
    // The L-bracket's bend turns about the line x = 0.046, z = 0.004 along Y (its inner radius 2, thickness 2).
    EXPECT_NEAR(records[0].displayPoint.x, 0.046, 1e-9);
    EXPECT_NEAR(records[0].displayPoint.z, 0.004, 1e-9);
    EXPECT_NEAR(records[0].displayPoint.y, 0.020, 1e-9);
    EXPECT_TRUE(Near(records[1].displayPoint, Made(FacesOf(plate).front().GetCenter()), 1e-12));
    EXPECT_TRUE(Near(records[2].displayPoint, untouched, 0.0));
}

} // namespace

// The first stage of a sheet body: its faces moved half a thickness against their normals onto the mid-surface and
// linked with their sources, the bend records on the mid-surface bend, the refusal of a base body that is no sheet,
// and one prescribed inner radius put on every bend.
#include "nox/unfold/bends/ZfBendRecords.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/offset/ZfEntityLinks.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include "platform/qel/QelSurface.h"
#include "testing/SheetMetalFixtures.h"

#include <numbers>

namespace {

using namespace nox::testing;

inline constexpr double kT = kThickness / 1000.0;
inline constexpr double kR = kRadius / 1000.0;
inline constexpr double kClose = 1e-9;

using CNoxUnfoldDataSheetOffsetTest = LBracketUnfoldTest;

TEST_F(CNoxUnfoldDataSheetOffsetTest, TheSheetsFacesGoOntoTheMidSurface) {
    const QelFace base = InnerSheetBase();
    CNoxUnfoldModel model(modeler->GetCurrentModel());
    model.SetBaseFace(base, kMaterial);
    ASSERT_TRUE(model.Unfold1st()) << LogText();
    EXPECT_EQ(SevereRecords(), 0) << LogText();
    CNoxUnfoldData& data = *model.GetUnfoldData();
    QelList<QelFace> offset;
    ASSERT_TRUE(data.GetOffsetFaces(offset));
    ASSERT_EQ(offset.size(), 3u);
    for (const QelFace& face : offset) {
        EXPECT_NE(face.GetBody(), base.GetBody()); // new faces, not the sheet's own
        QelEntity source;
        ASSERT_EQ(zf_uatget_orglp(face, source), 1);
        const QelReturn<QelPosition> centre = face.GetCenter();
        ASSERT_TRUE(centre.Ok());
        QelPosition nearest;
        double distance = 0.0;
        ASSERT_TRUE(QelFace(source).GetClosestPointOn(centre.Value(), nearest, distance).Ok());
        EXPECT_NEAR(distance, kT / 2, kClose);
        if (face.IsCylinder()) {
            QelPosition point;
            double radius = 0.0;
            QelUnitVector axis;
            QelUnitVector reference;
            ASSERT_TRUE(face.GetSurface().Value().GetCylindricalParams(point, radius, axis, reference).Ok());
            EXPECT_NEAR(radius, kR + kT / 2, kClose);
        }
    }
    QelList<QelFace> bends;
    ASSERT_TRUE(data.GetBendFaces(bends));
    ASSERT_EQ(bends.size(), 1u);
    zf_battribute record{};
    ASSERT_TRUE(zf_bReadBendAttribute(bends.front(), record));
    EXPECT_NEAR(record.innerRadius, kR, kClose);
    EXPECT_NEAR(record.bendAngle, std::numbers::pi / 2, kClose);
    EXPECT_NEAR(record.deduction, BendAllowance(90) / 1000.0, kClose);
    EXPECT_TRUE(data.GetUnfoldBody().IsValid());
    // A solid's base face is no way in.
    CNoxUnfoldModel solid(modeler->GetCurrentModel());
    solid.SetBaseFace(SolidBase(), kMaterial);
    ASSERT_TRUE(solid.GetUnfoldData()->LoadUnfoldCondition());
    EXPECT_EQ(solid.GetUnfoldData()->PrepareSheetOffsetFaces(), -1);
}

// One inner radius prescribed for all bends: every bend record is computed again for it, keeping its angle and
// thickness; without the all-bends flag nothing changes. A prescribed radius equal to the model's leaves the flat
// as it was.
TEST_F(CNoxUnfoldDataSheetOffsetTest, APrescribedInnerRadiusGoesOnEveryBend) {
    EditConditions([](tagSJxUnfCon& row) {
        row.SpecifyBendIR = 1;
        row.BendIR = kRadius;
        row.SpecifyForAllBending = 1;
    });
    const QelFace base = InnerSheetBase();
    CNoxUnfoldModel model(modeler->GetCurrentModel());
    model.SetBaseFace(base, kMaterial);
    ASSERT_TRUE(model.Unfold1st()) << LogText();
    CNoxUnfoldData& data = *model.GetUnfoldData();
    QelList<QelFace> bends;
    ASSERT_TRUE(data.GetBendFaces(bends));
    zf_battribute before{};
    ASSERT_TRUE(zf_bReadBendAttribute(bends.front(), before));
    EXPECT_NEAR(before.innerRadius, kR, kClose);

    ASSERT_EQ(data.ApplyNominalInnerRadius(0.003), 0); // the flag is not set: nothing changes
    zf_battribute unchanged{};
    ASSERT_TRUE(zf_bReadBendAttribute(bends.front(), unchanged));
    EXPECT_DOUBLE_EQ(unchanged.innerRadius, before.innerRadius);

    data.GetMDCInnerRParam()->SetAllBendSetFlg(1);
    ASSERT_EQ(data.ApplyNominalInnerRadius(0.003), 0);
    zf_battribute after{};
    ASSERT_TRUE(zf_bReadBendAttribute(bends.front(), after));
    EXPECT_NEAR(after.innerRadius, 0.003, kClose);
    EXPECT_DOUBLE_EQ(after.bendAngle, before.bendAngle);
    EXPECT_DOUBLE_EQ(after.thickness, before.thickness);
    EXPECT_GT(after.deduction, before.deduction); // a wider radius, a longer bend zone

    ASSERT_TRUE(model.Unfold2nd()) << LogText();
}

// A surface unfold at offset 0 takes copies of the sheet's faces, each linked with its source, and makes no bend
// records.
TEST_F(CNoxUnfoldDataSheetOffsetTest, ASurfaceUnfoldAtOffsetZeroCopiesTheSheet) {
    const QelFace base = InnerSheetBase();
    CNoxUnfoldModel model(modeler->GetCurrentModel());
    model.SetBaseFace(base, kMaterial);
    ASSERT_TRUE(model.SetUnfoldType_Surface());
    CNoxUnfoldData& data = *model.GetUnfoldData();
    ASSERT_TRUE(data.LoadUnfoldCondition());
    data.InitUnfoldMap();
    ASSERT_EQ(data.PrepareSheetOffsetFaces(), 0) << LogText();
    QelList<QelFace> offset;
    ASSERT_TRUE(data.GetOffsetFaces(offset));
    ASSERT_EQ(offset.size(), 3u);
    for (const QelFace& face : offset) {
        QelEntity source;
        ASSERT_EQ(zf_uatget_orglp(face, source), 1);
        EXPECT_EQ(QelFace(source).GetBody(), base.GetBody());
        EXPECT_NE(face.GetBody(), base.GetBody());
        EXPECT_NEAR(QelFace(source).GetArea().Value(), face.GetArea().Value(), 1e-12);
    }
    QelList<QelFace> bends;
    EXPECT_FALSE(data.GetBendFaces(bends));
    EXPECT_TRUE(data.GetUnfoldBody().IsValid());
}

} // namespace

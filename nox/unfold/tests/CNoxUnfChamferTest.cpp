// Chamfer information kept on the unfold model and placed on the sheets as flat chamfers.
#include "nox/unfold/chamfers/CNoxUnfChamfer.h"

#include "nox/unfold/chamfers/ZfFillChamferSketches.h"

#include "nox/unfold/tests/FlatExtrasTestSupport.h"

#include <vector>

namespace {

using namespace nox::testing;

constexpr double kTol = 1e-9;

class CNoxUnfChamferTest : public FlatExtrasTest {
protected:
    // A chamfer info on the face with one segment from a to b as its sketch.
    CNoxUnfChamferInfo* AddInfo(const QelFace& face, const QelPosition& a, const QelPosition& b,
                                const NoxChamferValues& values) {
        const QelList<QelList<QelCurve>> sketch{{Made(modeler->CreateLineSegment(a, b))}};
        CNoxUnfChamferInfo* info =
            model->SetUnfChamferInfo(u"chamferskt", face, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, values, 1, sketch, 2, false);
        for (const QelCurve& curve : sketch.front()) {
            (void)curve.Delete(); // the info keeps a copy
        }
        return info;
    }
};

TEST_F(CNoxUnfChamferTest, DefaultsOfNewChamfers) {
    const CNoxUnfChamferInfo info;
    EXPECT_EQ(info.GetCmfrType(), 4);
    EXPECT_EQ(info.GetDirection(), 0);
    EXPECT_EQ(info.GetUpDownFlg(), 0);
    EXPECT_EQ(info.GetLineType(), 0);
    EXPECT_TRUE(info.IsSolidLine());
    EXPECT_EQ(info.GetVerticalDistance(), 0.0);
    CNoxUnfoldSheet* sheet = RectangleSheet(0.05, 0.04);
    const CNoxUnfChamfer* chamfer = sheet->SetUnfChamfer(u"", QelFace(), NoxChamferValues(), 1, {}, 2, false);
    EXPECT_EQ(chamfer->GetCmfrType(), 4);
    EXPECT_EQ(chamfer->GetDirection(), 0);
    EXPECT_TRUE(chamfer->GetSketchName().empty());
    EXPECT_FALSE(chamfer->GetFrontFace().IsValid());
}

// Placement takes the infos of the placed face only, carries their curves by both transforms in turn and answers
// 0 also when there is nothing to place.
TEST_F(CNoxUnfChamferTest, PlacesTheInfosOfTheFaceOnly) {
    CNoxUnfoldSheet* sheet = RectangleSheet(0.05, 0.04);
    const QelFace face = FacesOf(sheet->GetSheetBody()).front();
    const QelFace other = FacesOf(PolygonSheet({{0, 0, 1}, {1, 0, 1}, {1, 1, 1}})).front();
    const QelTransf first = QelTransf::Translation({0.01, 0, 0});
    const QelTransf second = QelTransf::Rotation(std::numbers::pi / 2, {0, 0, 0}, {0, 0, 1});
    std::vector<CNoxUnfChamfer*> chamfers;

    EXPECT_EQ(Data()->PlaceChamfersOnSheet(face, first, second, *sheet), 0);
    ASSERT_TRUE(sheet->GetChamfers(chamfers));
    EXPECT_TRUE(chamfers.empty());

    const NoxChamferValues values{0.002, 0.003, 0.785, 2, 1};
    AddInfo(face, {0, 0, 0}, {0.01, 0, 0}, values);
    AddInfo(other, {0, 0, 0}, {0.02, 0, 0}, values);
    EXPECT_EQ(Data()->PlaceChamfersOnSheet(face, first, second, *sheet), 0);
    ASSERT_TRUE(sheet->GetChamfers(chamfers));
    ASSERT_EQ(chamfers.size(), 1u);
    const CNoxUnfChamfer& placed = *chamfers.front();
    EXPECT_EQ(placed.GetSketchName(), u"chamferskt");
    EXPECT_EQ(placed.GetFrontFace(), face);
    EXPECT_NEAR(placed.GetVerticalDistance(), 0.002, kTol);
    EXPECT_NEAR(placed.GetHorizontalDistance(), 0.003, kTol);
    EXPECT_NEAR(placed.GetAngle(), 0.785, kTol);
    EXPECT_EQ(placed.GetCmfrType(), 2);
    EXPECT_EQ(placed.GetDirection(), 1);
    EXPECT_EQ(placed.GetUpDownFlg(), 1);
    EXPECT_EQ(placed.GetLineType(), 2);
    EXPECT_FALSE(placed.IsSolidLine());
    QelPosition start;
    QelPosition end;
    placed.GetStartEndPositions(start, end);
    // Shifted by 0.01 along x, then turned a quarter about z: (0.01, 0) -> (0, 0.01), (0.02, 0) -> (0, 0.02).
    EXPECT_TRUE(Near(start, {0, 0.01, 0}, kTol));
    EXPECT_TRUE(Near(end, {0, 0.02, 0}, kTol));
}

// The chamfer sketches of a filled region: none without chamfer data; two faces of equal data on one curve become
// the near and the far side; a face of type 3 takes its top straight edge along x, projected onto the plane; a
// direction other than 1 or 2, or a planar face that is no plane, registers nothing and fails.
TEST_F(CNoxUnfChamferTest, ChamferSketchesOfAFilledRegion) {
    const QelFace planar = FacesOf(PolygonSheet({{0, 0, 0}, {0.04, 0, 0}, {0.04, 0.02, 0}, {0, 0.02, 0}})).front();
    const QelFace first =
        FacesOf(PolygonSheet({{0, 0.02, 0}, {0.04, 0.02, 0}, {0.04, 0.022, 0.002}, {0, 0.022, 0.002}})).front();
    const QelFace second = FacesOf(PolygonSheet({{0, 0.03, 0}, {0.04, 0.03, 0.001}, {0.04, 0.032, 0.003}})).front();
    CNoxSMChamfer* chamfer = nullptr;
    ASSERT_TRUE(model->GenerateChamfer({first, second}, chamfer));
    zf_ufill_region region;
    region.faces = {first, second};
    region.count = 2;
    region.nearCurve = Made(modeler->CreateLineSegment({0, 0.02, 0}, {0.04, 0.02, 0}));
    region.origin = {0, 0.02, 0};
    std::vector<CNoxUnfChamferInfo*> infos;

    EXPECT_EQ(zf_ufill_chamfer_sketches(*model, planar, region, *chamfer), 0);
    model->GetUnfChamferInfo(infos);
    EXPECT_TRUE(infos.empty());

    const zsf_chamfer_data paired{0.002, 0.002, 0.785, 1, 1};
    ASSERT_TRUE(chamfer->SetChamferData(first, paired));
    ASSERT_TRUE(chamfer->SetChamferData(second, paired));
    EXPECT_EQ(zf_ufill_chamfer_sketches(*model, planar, region, *chamfer), 0);
    model->GetUnfChamferInfo(infos);
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0]->GetDirection(), 1);
    EXPECT_EQ(infos[1]->GetDirection(), 2);
    for (const CNoxUnfChamferInfo* info : infos) {
        EXPECT_EQ(info->GetFormingName(), u"chamferskt");
        EXPECT_EQ(info->GetOnFace(), planar);
        EXPECT_EQ(info->GetUpDownFlg(), 1);
        EXPECT_EQ(info->GetLineType(), 2);
        EXPECT_FALSE(info->IsSolidLine());
    }

    const zsf_chamfer_data alongX{0.001, 0.001, 0.785, 3, 0};
    ASSERT_TRUE(chamfer->SetChamferData(first, alongX));
    ASSERT_TRUE(chamfer->SetChamferData(second, zsf_chamfer_data{0.001, 0.001, 0.785, 2, 1}));
    EXPECT_EQ(zf_ufill_chamfer_sketches(*model, planar, region, *chamfer), 0);
    model->GetUnfChamferInfo(infos);
    ASSERT_EQ(infos.size(), 4u);
    QelList<QelList<QelCurve>>& sketch = infos[2]->GetCvsqtab_skt();
    ASSERT_EQ(sketch.size(), 1u);
    QelPosition a;
    QelPosition b;
    ASSERT_TRUE(sketch.front().front().GetEndPositions(a, b).Ok());
    // The higher of the first face's two edges along x, projected onto z = 0.
    EXPECT_NEAR(a.y, 0.022, kTol);
    EXPECT_NEAR(a.z, 0.0, kTol);

    ASSERT_TRUE(chamfer->SetChamferData(second, zsf_chamfer_data{0.001, 0.001, 0.785, 2, 3}));
    EXPECT_EQ(zf_ufill_chamfer_sketches(*model, planar, region, *chamfer), -1);
    model->GetUnfChamferInfo(infos);
    EXPECT_EQ(infos.size(), 4u);

    QelFace cylinder;
    for (const QelFace& face : FacesOf(Import(zrl::testing::LBracket()))) {
        cylinder = face.IsCylinder() ? face : cylinder;
    }
    EXPECT_EQ(zf_ufill_chamfer_sketches(*model, cylinder, region, *chamfer), -1);
    model->GetUnfChamferInfo(infos);
    EXPECT_EQ(infos.size(), 4u);
}

} // namespace

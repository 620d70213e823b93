// Chamfer information kept on the unfold model and placed on the sheets as flat chamfers.
#include "nox/unfold/chamfers/CNoxUnfChamfer.h"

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

} // namespace

// The bend relief holes of the flat sheets: the switch of the conditions, the holes recorded or cut at given
// positions.
#include "nox/unfold/reliefs/ZfReliefHoles.h"

#include "nox/unfold/model/ZjxUnfoldConditionAccess.h"
#include "nox/unfold/tests/FlatExtrasTestSupport.h"

#include <numbers>
#include <vector>

namespace {

using namespace nox::testing;

constexpr double kTol = 1e-9;

class ZfReliefHolesTest : public FlatExtrasTest {};

// Switched off, or switched on with no place for a hole on the sheets, the sheets stay as they are and the answer
// is 0.
TEST_F(ZfReliefHolesTest, NoHoleToMakeAnswersZero) {
    struct Case {
        const char* name;
        std::int32_t createRelHole;
    };
    const Case cases[] = {{"off", 0}, {"on, no corner", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshModel();
        LoadConditions([&](tagSJxUnfCon& row) { row.CreateRelHole = c.createRelHole; });
        CNoxUnfoldSheet* sheet = RectangleSheet(0.08, 0.04, c.createRelHole);
        AddBend(*sheet, {c.createRelHole + 0.05, 0, 0}, {c.createRelHole + 0.05, 0.04, 0});
        EXPECT_EQ(Data()->IsCreateReliefHole(), c.createRelHole != 0);
        EXPECT_EQ(Data()->CreateBendReliefHoles(), 0);
        std::vector<CNoxBendReliefHole*> holes;
        ASSERT_TRUE(sheet->GetBendReliefHoles(holes));
        EXPECT_TRUE(holes.empty());
        EXPECT_EQ(FacesOf(sheet->GetSheetBody()).size(), 1u);
        EXPECT_EQ(EdgesOf(sheet->GetSheetBody()).size(), 4u);
    }
}

// The hole diameter: a length, or a factor of the thickness; never below the thickness.
TEST_F(ZfReliefHolesTest, HoleRadius) {
    struct Case {
        const char* name;
        int kind;
        double column; // as stored, millimetres or a factor
        double radius;
    };
    const Case cases[] = {
        {"a length", 0, 3.0, 0.0015},
        {"a length below the thickness", 0, 1.0, 0.001},
        {"a factor of 1.5", 1, 1.5, 0.0015},
        {"a factor below 1", 1, 0.5, 0.001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zjx_relief_hole setting;
        setting.diameterValType = c.kind;
        setting.diameter = c.column / 1000.0;
        EXPECT_NEAR(zsf_relhole_Radius(setting, 0.002), c.radius, kTol);
    }
}

// Recorded holes become entities of the sheet with the axis (0, 0, -1); cut holes leave a gap in the body; a
// position off the sheet plane fails.
TEST_F(ZfReliefHolesTest, HolesAreRecordedOrCut) {
    const QelPlane plane({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
    CNoxUnfoldSheet* recorded = RectangleSheet(0.08, 0.04);
    EXPECT_EQ(PlaceReliefHoles(*recorded, {{0.01, 0.01, 0}, {0.07, 0.03, 0}}, {0.001, 0.0015}, plane, false, false), 0);
    std::vector<CNoxBendReliefHole*> holes;
    ASSERT_TRUE(recorded->GetBendReliefHoles(holes));
    ASSERT_EQ(holes.size(), 2u);
    EXPECT_TRUE(Near(holes[1]->GetPosition(), {0.07, 0.03, 0}, kTol));
    EXPECT_NEAR(holes[1]->GetRadius(), 0.0015, kTol);
    EXPECT_TRUE(Near(holes[0]->GetAxis(), QelVector(0, 0, -1), kTol));
    EXPECT_EQ(EdgesOf(recorded->GetSheetBody()).size(), 4u);

    CNoxUnfoldSheet* cut = RectangleSheet(0.08, 0.04, 1.0);
    EXPECT_EQ(PlaceReliefHoles(*cut, {{1.04, 0.02, 0}}, {0.002}, plane, true, false), 0);
    const QelList<QelFace> faces = FacesOf(cut->GetSheetBody());
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_NEAR(Made(faces.front().GetArea()), 0.08 * 0.04 - std::numbers::pi * 0.002 * 0.002, 1e-9);
    ASSERT_TRUE(cut->GetBendReliefHoles(holes));
    EXPECT_TRUE(holes.empty());

    EXPECT_EQ(PlaceReliefHoles(*recorded, {{0.01, 0.01, 0.5}}, {0.001}, plane, false, false), -1);
}

} // namespace

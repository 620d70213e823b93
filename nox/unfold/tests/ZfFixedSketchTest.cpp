// The fixed-sketch step of the first stage (nothing to do with the option off, a planar base face needed with it
// on) and the default material name.
#include "nox/unfold/stage/ZfFixedSketch.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include "testing/SheetMetalFixtures.h"

#include <cstring>
#include <numbers>

namespace {

using namespace nox::testing;

using ZfFixedSketchTest = UnfoldTest;

TEST_F(ZfFixedSketchTest, TheSketchIsTiedOnlyWhenAskedAndOnlyToAPlanarBaseFace) {
    const QelBody plate = PolygonSheet({{0, 0, 0}, {0.05, 0, 0}, {0.05, 0.04, 0}, {0, 0.04, 0}});
    zrl::testing::LBracketParams params;
    params.angle = std::numbers::pi / 2;
    const QelBody bracket = Import(zrl::testing::LBracket(params));
    QelFace cylinder;
    for (const QelFace& face : FacesOf(bracket)) {
        if (face.IsCylinder()) {
            cylinder = face;
        }
    }
    ASSERT_TRUE(cylinder.IsValid());
    struct Case {
        const char* name;
        QelFace base;
        bool fixed;
        int expected;
    };
    const Case cases[] = {
        {"option off, planar base", FacesOf(plate).front(), false, 0},
        {"option off, curved base", cylinder, false, 0},
        {"option off, no base face", QelFace(), false, 0},
        {"option on, planar base", FacesOf(plate).front(), true, 0},
        {"option on, curved base", cylinder, true, -1},
        {"option on, no base face", QelFace(), true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNoxUnfoldModel model(modeler->GetCurrentModel());
        model.SetBaseFace(c.base, kMaterial);
        CNoxUnfoldData& data = *model.GetUnfoldData();
        data.SetFixedUnfoldSketchWithBaseFace(c.fixed);
        EXPECT_EQ(data.FixSketchToBaseFace(), c.expected);
    }
}

TEST(ZfMaterialDefaultTest, TheDefaultNameFillsTheFieldExactly) {
    char record[122];
    std::memset(record, 0x7f, sizeof record);
    EXPECT_EQ(zf_umtr_default_material(record), 0);
    EXPECT_STREQ(record, "SPCC1.0");
    EXPECT_EQ(record[kMaterialNameField - 1], '\0');
    EXPECT_EQ(record[kMaterialNameField], 0x7f) << "nothing beyond the name field is written";
}

} // namespace

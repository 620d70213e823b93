#include "nox/common/model/CNoxSMModel.h"

#include "nox/common/tests/ModelTestSupport.h"

#include <gtest/gtest.h>

namespace {

using qel::testing::ImportFixture;
using qel::testing::Made;

class CNoxSMModelFaceSenseTest : public nox::testing::ModelTest {};

TEST_F(CNoxSMModelFaceSenseTest, TheBaseBodyTurnsWhenItsFacePointsAwayFromTheStoredNormal) {
    struct Case {
        const char* label;
        zsf_norm_vec_inf stored;
        bool turned;
    };
    const Case cases[] = {
        {"same direction", {0, 0, 1}, false},          {"opposite", {0, 0, -1}, true},
        {"nearly opposite", {0.1, 0, -1}, true},       {"exactly across", {1, 0, 0}, false},
        {"a little past across", {1, 0, -0.01}, true},
    };
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    CNoxSMModel model(CurrentModel());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QelBody sheet;
        ASSERT_TRUE(FaceFacing(plate, QelVector(0, 0, 1)).CopyFace(sheet).Ok());
        const QelFace face = Made(sheet.GetFirstFace());
        model.SetBaseFace(face, u"SPCC1.0");
        EXPECT_FALSE(model.ModifyBaseBodyGropFaceSense());
        ASSERT_TRUE(model.SetAttributeBaseFaceNormal(c.stored));
        EXPECT_TRUE(model.ModifyBaseBodyGropFaceSense());
        const QelUnitVector normal = Made(face.GetPlanarNormal());
        EXPECT_EQ(normal.z < 0, c.turned);
        (void)sheet.DeleteBody(); // clean-up
    }
}

TEST_F(CNoxSMModelFaceSenseTest, ASolidBaseBodyIsNeverTurned) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    CNoxSMModel model;
    EXPECT_FALSE(model.ModifyBaseBodyGropFaceSense());
    const QelFace top = FaceFacing(plate, QelVector(0, 0, 1));
    model.SetBaseFace(top, u"SPCC1.0");
    ASSERT_TRUE(model.SetAttributeBaseFaceNormal({0, 0, -1}));
    EXPECT_FALSE(model.ModifyBaseBodyGropFaceSense());
    EXPECT_GT(Made(top.GetPlanarNormal()).z, 0.0);
}

} // namespace

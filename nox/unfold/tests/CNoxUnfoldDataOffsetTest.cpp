// Inner-radius check levels carried from the faces and edges of a sheet to the faces they are linked with; a
// cylinder's own level stays where it is.
#include "nox/common/model/CNox_MDCInnerRAttSet.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/offset/ZfEntityLinks.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include "platform/qel/QelOcct.h"
#include "testing/FixtureShape.h"
#include "testing/SheetMetalFixtures.h"

namespace {

using namespace nox::testing;

class CNoxUnfoldDataOffsetTest : public UnfoldTest {};

TEST_F(CNoxUnfoldDataOffsetTest, CheckLevelsGoToTheLinkedFaces) {
    AddKFactorMaterial();
    const QelBody body = Made(qel::ImportShape(modeler->GetCurrentModel(), zrl::testing::LBracket().shape().shape));
    QelFace plane;
    QelFace cylinder;
    for (const QelFace& face : FacesOf(body)) {
        (face.IsCylinder() ? cylinder : plane) = face;
    }
    const QelBody target = PolygonSheet({{0, 0, 0}, {0.01, 0, 0}, {0.01, 0.01, 0}, {0, 0.01, 0}});
    const QelFace linked = FacesOf(target).front();
    struct Case {
        const char* name;
        QelFace source; // carries level 2
        bool carried;
    };
    const Case cases[] = {{"a cylinder keeps its level", cylinder, false}, {"a flat face hands it on", plane, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNoxUnfoldModel model(modeler->GetCurrentModel());
        model.SetBaseFace(plane, kMaterial);
        CNoxUnfoldData* data = model.GetUnfoldData();
        ASSERT_TRUE(data->LoadUnfoldCondition());
        ASSERT_NE(data->GetMDCInnerRParam(), nullptr);
        CNox_MDCInnerRAttSet marks;
        (void)linked.DeleteAttribute(nox::kAttrInnerRadiusCheck);
        ASSERT_EQ(marks.SetLoop_AttCheckLevel(c.source, 2), 1);
        (void)zf_uatset_orglp(c.source, linked);
        EXPECT_EQ(data->SetInnerRCheckLevelToOrgFaces({c.source}), 0);
        NoxModelChk_Level level = 0;
        EXPECT_EQ(marks.GetAttData_CheckLevel_Cyl(linked, level) == 1, c.carried);
        EXPECT_EQ(level, c.carried ? 2 : 0);
    }
}

} // namespace

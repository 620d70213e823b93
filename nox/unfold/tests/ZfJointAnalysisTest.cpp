// The joint analysis of a flat sheet: notch arcs of the joint radius in the outline become joints of the sheet.
#include "nox/unfold/joints/ZfJointAnalysis.h"

#include "nox/unfold/tests/FlatExtrasTestSupport.h"

#include <vector>

namespace {

using namespace nox::testing;

class ZfJointAnalysisTest : public FlatExtrasTest {};

// With wire joints off, or a sheet without notch arcs, the sheet is left as it is and the answer is 0.
TEST_F(ZfJointAnalysisTest, NothingToJoinAnswersZero) {
    struct Case {
        const char* name;
        std::int16_t wireJoint;
    };
    const Case cases[] = {{"off", 0}, {"on, no notch", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshModel();
        LoadConditions([&](tagSJxUnfCon& row) {
            row.WireJoint = c.wireJoint;
            row.WireJointSize = 0.5;
        });
        CNoxUnfoldSheet* sheet = RectangleSheet(0.08, 0.04, c.wireJoint);
        EXPECT_EQ(zf_ujoint_analyze(*sheet), 0);
        std::vector<CNoxJoint*> joints;
        ASSERT_TRUE(sheet->GetJoints(joints));
        EXPECT_TRUE(joints.empty());
        EXPECT_EQ(EdgesOf(sheet->GetSheetBody()).size(), 4u);
    }
}

} // namespace

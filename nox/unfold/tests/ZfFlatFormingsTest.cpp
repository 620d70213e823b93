// What the second stage puts on the flat sheets after building them (center punches, the references of sketch and
// press formings, the forming curves) and what it carries from a face onto the flat (form infos, the unfold frame),
// with their helpers.
#include "nox/unfold/formings/ZfFlatFormings.h"

#include "nox/unfold/formings/CNoxUnfSMForming.h"
#include "nox/unfold/model/ZfCurveTables.h"
#include "nox/unfold/tests/FlatExtrasTestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace nox::testing;

constexpr double kTol = 1e-9;

class ZfFlatFormingsTest : public FlatExtrasTest {};

// Each step answers 0 and changes nothing when there is nothing to place.
TEST_F(ZfFlatFormingsTest, NothingToPlaceAnswersZero) {
    LoadConditions([](tagSJxUnfCon& row) { row.GenerateCenterPunch = 0; });
    CNoxUnfoldSheet* sheet = RectangleSheet(0.08, 0.04);
    AddBend(*sheet, {0.05, 0, 0}, {0.05, 0.04, 0});
    const QelFace face = FacesOf(sheet->GetSheetBody()).front();
    std::vector<CNoxSMFormInfo*> infos;
    struct Case {
        const char* step;
        std::function<int()> run;
    };
    const Case cases[] = {
        {"center punches switched off", [&] { return Data()->GenerateCenterPunchPoints(); }},
        {"sketch formings", [&] { return Data()->GenerateSketchFormings(); }},
        {"press formings", [&] { return Data()->GeneratePressFormings(); }},
        {"forming curves", [&] { return Data()->zjx_getformdxfcv(); }},
        {"form infos on a face", [&] { return Data()->GetFormInfosOnFace(face, infos); }},
        {"scriber sketches on a face", [&] { return Data()->GetScriberSketchsOnFace(face, infos); }},
        {"no form infos to place", [&] { return zf_uset_flat_forminfos({}, *sheet, QelTransf(), QelTransf()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(c.run(), 0);
    }
    EXPECT_TRUE(infos.empty());
    std::vector<CNoxUnfReferencePoint*> points;
    std::vector<CNoxUnfReferenceLine*> lines;
    std::vector<CNoxUnfSMForming*> formings;
    ASSERT_TRUE(sheet->GetReferencePoints(points));
    ASSERT_TRUE(sheet->GetReferenceLines(lines));
    ASSERT_TRUE(sheet->GetFormings(formings));
    EXPECT_TRUE(points.empty());
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(formings.empty());
}

} // namespace

// The bend groups and Z-bend groups of a flat sheet.
#include "nox/unfold/tests/FlatExtrasTestSupport.h"

#include <vector>

namespace {

using namespace nox::testing;

class CNoxUnfoldSheetBendGroupsTest : public FlatExtrasTest {
protected:
    // A bend line along x at height y from x0 to x1, in group `group`.
    static CNoxUnfBend* Bend(CNoxUnfoldSheet& sheet, double y, double x0, double x1, std::int32_t group,
                             const char* name = "R2", double radius = kRadius / 1000.0) {
        zf_battribute record = BendRecord(0, name);
        record.bendGroupId = group;
        record.innerRadius = radius;
        return AddBend(sheet, {x0, y, 0}, {x1, y, 0}, record);
    }
    static zf_z_bend ZRecord(std::int32_t type) {
        zf_z_bend record;
        record.kind = type;
        return record;
    }
};

TEST_F(CNoxUnfoldSheetBendGroupsTest, SheetsWithoutGroupsAnswerZero) {
    CNoxUnfoldSheet* empty = RectangleSheet(0.1, 0.1);
    EXPECT_EQ(empty->SetBendGroups(), 0);
    EXPECT_EQ(empty->SetZBendGroups(), 0);
    // One Z-bend alone keeps its identifier, even without member bends.
    CNoxUnfoldSheet* single = RectangleSheet(0.1, 0.1, 1.0);
    CNoxUnfZBend* zBend = nullptr;
    zf_z_bend record = ZRecord(1);
    record.groupId = 7;
    single->SetZBend(record, zBend);
    ASSERT_NE(zBend, nullptr);
    EXPECT_EQ(single->SetZBendGroups(), 0);
    EXPECT_EQ(zBend->GetZBendGroupIdentify(), 7);
}

// The first bend of a run on one line passes its group to the later ones of equal data; a bend of other data or
// another name, or on another line, keeps its own.
TEST_F(CNoxUnfoldSheetBendGroupsTest, BendsOnOneLineWithEqualDataShareTheFirstGroup) {
    CNoxUnfoldSheet* sheet = RectangleSheet(0.3, 0.1);
    CNoxUnfBend* a = Bend(*sheet, 0.05, 0.00, 0.05, 11);
    CNoxUnfBend* b = Bend(*sheet, 0.05, 0.10, 0.15, 12);
    CNoxUnfBend* named = Bend(*sheet, 0.05, 0.16, 0.18, 13, "R2-other");
    CNoxUnfBend* c = Bend(*sheet, 0.05, 0.20, 0.25, 14);
    CNoxUnfBend* radius = Bend(*sheet, 0.05, 0.26, 0.28, 15, "R2", 0.003);
    CNoxUnfBend* apart = Bend(*sheet, 0.07, 0.00, 0.05, 16);
    EXPECT_EQ(sheet->SetBendGroups(), 0);
    struct Case {
        const char* bend;
        CNoxUnfBend* line;
        std::int32_t group;
    };
    const Case cases[] = {{"first", a, 11},
                          {"second", b, 11},
                          {"other name", named, 13},
                          {"third", c, 11},
                          {"other radius", radius, 15},
                          {"other line", apart, 16}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.bend);
        EXPECT_EQ(k.line->GetBendGroupIdentify(), k.group);
    }
}

// Z-bends of one type whose front and back bend lines lie on the same lines with equal radii and angles share a
// group; the numbering starts at 1; a Z-bend without front bends stops the numbering with -1.
TEST_F(CNoxUnfoldSheetBendGroupsTest, ZBendsOfEqualLinesShareAGroup) {
    CNoxUnfoldSheet* sheet = RectangleSheet(0.3, 0.1);
    const auto zBend = [&](std::int32_t type, double x0, double backY, double frontY, bool withFront) {
        CNoxUnfZBend* made = nullptr;
        sheet->SetZBend(ZRecord(type), made);
        zf_battribute back = BendRecord(1);
        made->AddBend(AddBend(*sheet, {x0, backY, 0}, {x0 + 0.05, backY, 0}, back));
        if (withFront) {
            made->AddBend(AddBend(*sheet, {x0, frontY, 0}, {x0 + 0.05, frontY, 0}, BendRecord(0)));
        }
        return made;
    };
    CNoxUnfZBend* first = zBend(1, 0.0, 0.02, 0.03, true);
    CNoxUnfZBend* second = zBend(1, 0.1, 0.02, 0.03, true);
    CNoxUnfZBend* third = zBend(1, 0.2, 0.05, 0.06, true);
    EXPECT_EQ(sheet->SetZBendGroups(), 0);
    EXPECT_EQ(first->GetZBendGroupIdentify(), 1);
    EXPECT_EQ(second->GetZBendGroupIdentify(), 1);
    EXPECT_EQ(third->GetZBendGroupIdentify(), 2);

    CNoxUnfZBend* lame = zBend(1, 0.2, 0.08, 0.09, false);
    EXPECT_EQ(sheet->SetZBendGroups(), -1);
    EXPECT_EQ(lame->GetZBendGroupIdentify(), -1);
}

} // namespace

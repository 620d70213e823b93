#include "nox/shape_analysis/routines/ZjxBodyNames.h"

#include "nox/common/model/ZjxAttributeUtil.h"
#include "nox/shape_analysis/tests/RoutineTestSupport.h"
#include "platform/qel/QelFrame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using nox::testing::ShapeType;
using qel::testing::ImportFixture;

class ZjxBodyNamesTest : public nox::testing::AnalysisModelTest {};

TEST_F(ZjxBodyNamesTest, NamesMapToTheirKindsByTheirLeadingCharacters) {
    struct Case {
        const char* name;
        int kind;
    };
    const Case cases[] = {
        {"ABODY", 1},         {"ABODYX", 1},        {"TEMPABODY", -1},
        {"IGES-BACK", 2},     {"IGES-TICK", 3},     {"IGES-FORM", 4},
        {"IGES-FORM7", 4},    {"IGES-HOLE", 5},     {"CNV-BODY", 6},
        {"ORG-HAND", 11},     {"TICK-HAND", 12},    {"FORM-HAND", 13},
        {"ORG-BASEAUTO", 14}, {"ORG-BACKAUTO", 15}, {"FORM-LARN", 16},
        {"UNRECGBDY", -1},    {"PRESS2", -1},       {"", -1},
    };
    const QelBodyGroup group = GroupOf({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zjx_SetBodyGroupName(group, c.name), 0);
        int kind = 99;
        EXPECT_EQ(zjx_GetBodyGroupNameKind(group, kind), 0);
        EXPECT_EQ(kind, c.kind);
        char read[nox::kGroupNameBytes];
        std::memset(read, 'z', sizeof read);
        EXPECT_EQ(zjx_GetBodyGroupName(group, read), 0);
        EXPECT_STREQ(read, c.name);
    }
    EXPECT_EQ(zjx_GetBodyGroupName(group, nullptr), -1);
    QelBodyGroup found;
    EXPECT_EQ(zjx_FindBodyGroupByName(nullptr, found), -1);
    EXPECT_EQ(zjx_FindBodyGroupByName("", found), 0);
    EXPECT_EQ(found, group);
}

TEST_F(ZjxBodyNamesTest, GroupSequenceRecordKeepsTheFirstEntryAndClearsItWhenInvalid) {
    const QelBodyGroup group = GroupOf({});
    zjx_groupseq_info info;
    info.valid = false;
    info.entries.push_back({QelEntity(), 4, 2, 7, 3});
    std::strcpy(info.name, "KEEPOUT");
    EXPECT_EQ(zjx_atset_GRPSEQ(group, info), 0);
    unsigned char block[nox::kGroupSequenceBytes];
    ASSERT_TRUE(group.GetAttribute(nox::kAttrGroupSequence, sizeof block, block).Ok());
    for (std::size_t i = 0; i < sizeof block; ++i) {
        EXPECT_EQ(block[i], 0) << "byte " << i;
    }

    info.valid = true;
    info.entries.push_back({QelEntity(), 9, 9, 9, 9});
    EXPECT_EQ(zjx_atset_GRPSEQ(group, info), 0);
    ASSERT_TRUE(group.GetAttribute(nox::kAttrGroupSequence, sizeof block, block).Ok());
    EXPECT_EQ(block[0], 1);
    std::int32_t numbers[4];
    std::memcpy(numbers, block + 4, sizeof numbers);
    EXPECT_EQ(numbers[0], 4) << "the entry at index 0, valid or not";
    EXPECT_EQ(numbers[3], 3);
    EXPECT_STREQ(reinterpret_cast<const char*>(block + 20), "KEEPOUT");

    zjx_grpseq_record record;
    bool present = false;
    EXPECT_EQ(zjx_atget_GRPSEQ(group, present, record), 0);
    EXPECT_TRUE(present);
    EXPECT_EQ(record.record.group, 7);
    EXPECT_EQ(zjx_atdel_GRPSEQ(group), 0);
    zjx_grpseq_record untouched;
    untouched.valid = 7;
    EXPECT_EQ(zjx_atget_GRPSEQ(group, present, untouched), 0);
    EXPECT_FALSE(present);
    EXPECT_EQ(untouched.valid, 7);
    EXPECT_EQ(zjx_atdel_GRPSEQ(group), 0);
}

TEST_F(ZjxBodyNamesTest, BodiesLeaveAndFindTheirWayBackEvenWhenTheirGroupIsGone) {
    const QelBody a = ImportFixture(zrl::testing::FlatPlate());
    const QelBody b = ImportFixture(zrl::testing::LBracket());
    const QelBody c = ImportFixture(zrl::testing::UChannel());
    const QelBody d = ImportFixture(zrl::testing::NotchedPlate());
    const QelBodyGroup home = GroupOf({a});
    const QelBodyGroup gone = GroupOf({b});
    EXPECT_EQ(zjx_atset_BODYNAME(home), 0);
    EXPECT_EQ(zjx_atset_BODYNAME(gone), 0);
    const QelBodyGroup gathered = GroupOf({a, b, c, d});
    ASSERT_TRUE(CurrentModel().DeleteBodyGroup(gone).Ok());
    const int held = modeler->GenTempAttributeId();
    const std::int32_t one = 1;
    ASSERT_TRUE(d.SetTempAttribute(held, 4, &one).Ok());

    bool hasBodies = false;
    QelBodyGroup unmarked;
    ASSERT_EQ(zjx_SeparateUnmarkedBodies(held, gathered, hasBodies, unmarked), 0);
    EXPECT_TRUE(hasBodies);
    EXPECT_EQ(BodiesOf(unmarked), QelList<QelBody>({c}));
    EXPECT_EQ(CNoxSMModel::GetBodyGroupName(unmarked), u"IGES-FORM");

    ASSERT_EQ(zjx_ReturnMarkedBodies(held, gathered), 0);
    EXPECT_EQ(BodiesOf(gathered), QelList<QelBody>({d})) << "the held body stays";
    EXPECT_EQ(a.GetBodyGroup(), home);
    bool marked = false;
    EXPECT_EQ(zjx_atchk_BODYNAME(a, marked), 0);
    EXPECT_FALSE(marked);
    // The body whose group was deleted is itself moved into a new forming group: nothing is copied or lost.
    ASSERT_TRUE(b.IsValid());
    EXPECT_EQ(CNoxSMModel::GetBodyGroupName(b.GetBodyGroup()), u"IGES-FORM");
    EXPECT_FALSE(b.IsAttributeExist(nox::kAttrOriginalGroup));

    // Every body marked: no new group is left behind.
    const QelBodyGroup all = GroupOf({a});
    EXPECT_EQ(zjx_atset_BODYNAME(all), 0);
    const int before = GroupCount();
    ASSERT_EQ(zjx_SeparateUnmarkedBodies(held, all, hasBodies, unmarked), 0);
    EXPECT_FALSE(hasBodies);
    EXPECT_FALSE(unmarked.IsValid());
    EXPECT_EQ(GroupCount(), before);

    // Empty groups go.
    EXPECT_EQ(zjx_DeleteEmptyBodyGroups(), 0);
    EXPECT_FALSE(home.IsValid()) << "it lost its body to `all`";
    EXPECT_TRUE(all.IsValid());
}

TEST_F(ZjxBodyNamesTest, TargetGroupsOfTheSeparation) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelBodyGroup base = GroupOf({plate});
    CNoxSMModel::SetBodyGroupName(base, u"ABODY");
    char material[nox::kMaterialNameBytes] = "SPCC1.0";
    ASSERT_TRUE(base.SetAttribute(nox::kAttrMaterialName, sizeof material, material).Ok());

    // One "TICK-HAND" group however often it is asked for; a fresh candidate passed in is deleted.
    QelBodyGroup first;
    ASSERT_EQ(zjx_GetTickHandGroup(first), 0);
    EXPECT_EQ(CNoxSMModel::GetBodyGroupName(first), u"TICK-HAND");
    QelList<QelFrame> frames;
    ASSERT_TRUE(first.GetAllFrames(frames).Ok());
    EXPECT_EQ(frames.size(), 1u) << "a frame at the origin depends on a new group";
    QelBodyGroup second = GroupOf({});
    const QelBodyGroup candidate = second;
    ASSERT_EQ(zjx_GetTickHandGroup(second), 0);
    EXPECT_EQ(second, first);
    EXPECT_FALSE(candidate.IsValid());

    // No back group for the base face's side; else a new one that remembers its parent.
    const QelFace face = Faces(plate)[0];
    EXPECT_EQ(zjx_setBaseSurfAt(face), 0);
    QelBodyGroup back;
    const int before = GroupCount();
    ASSERT_EQ(zjx_EnsureBackAutoGroup(base, face, back), 0);
    EXPECT_FALSE(back.IsValid());
    EXPECT_EQ(GroupCount(), before);
    ASSERT_EQ(zjx_EnsureBackAutoGroup(base, Faces(plate)[1], back), 0);
    EXPECT_EQ(CNoxSMModel::GetBodyGroupName(back), u"ORG-BACKAUTO");
    char parent[nox::kGroupNameBytes] = {};
    ASSERT_TRUE(back.GetAttribute(nox::kAttrParentGroupName, sizeof parent, parent).Ok());
    EXPECT_STREQ(parent, "ABODY");
    char copied[nox::kMaterialNameBytes] = {};
    ASSERT_TRUE(back.GetAttribute(nox::kAttrMaterialName, sizeof copied, copied).Ok());
    EXPECT_STREQ(copied, "SPCC1.0");
    const QelBodyGroup kept = back;
    ASSERT_EQ(zjx_EnsureBackAutoGroup(base, Faces(plate)[1], back), 0);
    EXPECT_EQ(back, kept) << "a valid group is kept";

    // A forming group takes the base group's name and material.
    QelBodyGroup form;
    ASSERT_EQ(zjx_EnsureFormGroup(form), 0);
    EXPECT_EQ(CNoxSMModel::GetBodyGroupName(form), u"IGES-FORM");
    ASSERT_TRUE(form.GetAttribute(nox::kAttrParentGroupName, sizeof parent, parent).Ok());
    EXPECT_STREQ(parent, "ABODY");
}

} // namespace

#include "nox/shape_analysis/routines/ZjxShapeTypeAttr.h"

#include "nox/shape_analysis/tests/RoutineTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using nox::testing::ShapeType;
using qel::testing::ImportFixture;

class ZjxShapeTypeAttrTest : public nox::testing::RoutineTest {};

TEST_F(ZjxShapeTypeAttrTest, RecordsRoundTripWholeAndReadersLeaveAbsentRecordsAlone) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelList<QelFace> faces = Faces(plate);
    zsf_shape_type written = ShapeType(4, 2, 7, -3, "BUR-D6");
    written.name[100] = 'x'; // bytes after the terminator belong to the record too
    struct Case {
        const char* what;
        bool (*get)(const QelEntity&, zsf_shape_type&);
        void (*set)(const QelEntity&, const zsf_shape_type&);
    };
    const Case cases[] = {
        {"NoxSHAPETYPE", zjx_atget_NoxSHAPETYPE, zjx_atset_NoxSHAPETYPE},
        {"SHPMNTE", zjx_atget_SHPMNTE,
         [](const QelEntity& e, const zsf_shape_type& r) { (void)zjx_atset_SHPMNTE(e, r); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zsf_shape_type untouched = ShapeType(9, 9, 9, 9, "keep");
        EXPECT_FALSE(c.get(faces[1], untouched));
        EXPECT_EQ(untouched.kind, 9);
        EXPECT_STREQ(untouched.name, "keep");
        c.set(faces[1], written);
        zsf_shape_type read;
        ASSERT_TRUE(c.get(faces[1], read));
        EXPECT_EQ(std::memcmp(&read, &written, sizeof read), 0);
    }
    EXPECT_TRUE(zjx_atdel_NoxSHAPETYPE(faces[1]));
    EXPECT_FALSE(zjx_atchk_NoxSHAPETYPE(faces[1]));
    EXPECT_TRUE(zjx_atdel_NoxSHAPETYPE(faces[1])) << "deleting an absent record";

    // A record from a file whose name runs to the end of its field reads terminated.
    unsigned char block[nox::kShapeTypeBlockSize];
    std::memset(block, 'A', sizeof block);
    ASSERT_TRUE(faces[2].SetAttribute(nox::kAttrShapeType, sizeof block, block).Ok());
    zsf_shape_type unterminated;
    ASSERT_TRUE(zjx_atget_NoxSHAPETYPE(faces[2], unterminated));
    EXPECT_EQ(std::strlen(unterminated.name), sizeof unterminated.name - 1);
}

TEST_F(ZjxShapeTypeAttrTest, EntryListsFollowGroupAndFaceOrder) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelBody wire = ImportWireOf(zrl::testing::FlatPlate());
    const QelBody bare = ImportFixture(zrl::testing::LBracket());
    const QelBodyGroup group = GroupOf({plate, wire, bare});
    const QelList<QelFace> faces = Faces(plate);
    zjx_atset_NoxSHAPETYPE(faces[4], ShapeType(3, 0, 3, 0, "first"));
    zjx_atset_NoxSHAPETYPE(faces[1], ShapeType(1, 0, 1, 0, "second"));
    zjx_atset_NoxSHAPETYPE(faces[2], ShapeType(2, 1, 2, 5));
    zjx_atset_NoxSHAPETYPE(wire, ShapeType(4, 0, 7, 1));

    zjx_shape_entry_list entries(1); // appended to, never cleared
    EXPECT_EQ(zjx_GetShapeEntries(group, entries), 0);
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[1].entity, faces[1]);
    EXPECT_EQ(entries[2].entity, faces[2]);
    EXPECT_EQ(entries[2].sub_type, 1);
    EXPECT_EQ(entries[2].seq_no, 5);
    EXPECT_EQ(entries[3].entity, faces[4]);
    EXPECT_EQ(entries[4].entity, wire.GetEntity());
    EXPECT_EQ(entries[4].group_no, 7);

    zsf_shape_type record;
    ASSERT_TRUE(zjx_GetBodyShapeType(plate, record));
    EXPECT_STREQ(record.name, "second") << "the first marked face in face order";
    zsf_shape_type untouched = ShapeType(8, 0, 0, 0);
    EXPECT_FALSE(zjx_GetBodyShapeType(bare, untouched));
    EXPECT_EQ(untouched.kind, 8);

    zjx_shape_entry entry;
    bool found = true;
    EXPECT_TRUE(zjx_GetBodyShapeEntry(bare, entry, found));
    EXPECT_FALSE(found);
    EXPECT_TRUE(zjx_GetBodyShapeEntry(wire, entry, found));
    EXPECT_TRUE(found);
    EXPECT_EQ(entry.entity, wire.GetEntity());

    // Sequence numbers 0 shared: the wire body's own record refuses the question.
    bool shared = true;
    EXPECT_EQ(zjx_IsSeqNoShared(group, wire, shared), -1);
    EXPECT_EQ(zjx_IsSeqNoShared(group, plate, shared), 0);
    EXPECT_TRUE(shared) << "faces 1 and 4 carry 0";
    zjx_atset_NoxSHAPETYPE(faces[4], ShapeType(3, 0, 3, 2));
    EXPECT_EQ(zjx_IsSeqNoShared(group, plate, shared), 0);
    EXPECT_FALSE(shared);

    zjx_groupseq_info info;
    EXPECT_EQ(zjx_GetGroupSeqInfo(group, info), 0);
    EXPECT_TRUE(info.valid);
    EXPECT_STREQ(info.name, "second");
    zjx_groupseq_info none;
    EXPECT_EQ(zjx_GetGroupSeqInfo(GroupOf({}), none), 0);
    EXPECT_FALSE(none.valid);
    EXPECT_TRUE(none.entries.empty());

    // Written on a body: the wire body itself, every face of a sheet or solid.
    EXPECT_EQ(zjx_SetBodyShapeType(bare, ShapeType(6, 0, 9, 2, "RIB")), 0);
    EXPECT_EQ(CountTyped(group, 6), static_cast<int>(Faces(bare).size()));
    zsf_shape_type fromEntry;
    EXPECT_EQ(zjx_ShapeEntryToShapeType(entries[2], fromEntry), 0);
    EXPECT_EQ(fromEntry.kind, 2);
    EXPECT_EQ(fromEntry.seqnum, 5);
    EXPECT_EQ(fromEntry.name[0], '\0');
}

TEST_F(ZjxShapeTypeAttrTest, BaseBodyGroupIsTheFirstGroupWithAFaceAndFormGroupsCarryNameAndType) {
    QelBodyGroup group;
    const QelBodyGroup empty = GroupOf({});
    EXPECT_EQ(zjx_getbasebodygroup(group), -1) << "a group without faces never qualifies";
    const QelBodyGroup plates = GroupOf({ImportFixture(zrl::testing::FlatPlate())});
    ASSERT_EQ(zjx_getbasebodygroup(group), 0);
    EXPECT_EQ(group, plates);
    QelFace face;
    EXPECT_EQ(zjx_getbaseface(empty, face), -1);

    EXPECT_EQ(zjx_atset_ZFRMNAM(plates, "PRESS2"), 0);
    EXPECT_EQ(zjx_atset_Ftype(plates, 2), 0);
    char name[nox::kFormNameBytes] = {};
    ASSERT_TRUE(plates.GetAttribute(nox::kAttrFormNameOfGroup, sizeof name, name).Ok());
    EXPECT_STREQ(name, "PRESS2");
    std::int32_t type = 0;
    ASSERT_TRUE(plates.GetAttribute(nox::kAttrFormTypeOfGroup, 4, &type).Ok());
    EXPECT_EQ(type, 2);
    EXPECT_EQ(zjx_atset_Ftype(QelBodyGroup(), 2), -1);
}

} // namespace

#include "nox/shape_analysis/entities/CNox_Loop.h"

#include "nox/common/tests/ModelTestSupport.h"
#include "nox/shape_analysis/entities/CNox_Shell.h"
#include "nox/shape_analysis/entities/CNox_Tapping.h"
#include "nox/shape_analysis/entities/CZSF_SHAPE_TYPE_ATT.h"
#include "platform/qel/QelEdge.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using qel::testing::ImportFixture;

class CNox_LoopTest : public nox::testing::ModelTest {};

TEST_F(CNox_LoopTest, BackSideAndEdgeRecords) {
    const QelBody body = ImportFixture(zrl::testing::FlatPlate());
    const QelList<QelFace> faces = Faces(body);
    QelList<QelEdge> edges;
    ASSERT_TRUE(faces[0].GetAllEdges(edges).Ok());
    ASSERT_GE(edges.size(), 2u);
    CNox_Loop record(nullptr, faces[0]);
    QelEntity other;
    EXPECT_FALSE(record.GetEntity(other));
    EXPECT_FALSE(record.IsSet());
    record.SetEntity(faces[1]);
    record.SetEntity(faces[1]);
    ASSERT_TRUE(record.GetEntity(other));
    EXPECT_EQ(other, faces[1]);
    record.SetEntity(faces[2]);
    ASSERT_TRUE(record.GetEntity(other));
    EXPECT_EQ(other, faces[2]);

    record.AddEdge(edges[0], faces[3]);
    record.AddEdge(edges[1], faces[5]);
    record.AddEdge(edges[0], faces[4]);
    QelList<QelEntity> found;
    ASSERT_TRUE(record.GetEntitiesOfEdge(edges[0], found));
    EXPECT_EQ(found, (QelList<QelEntity>{faces[3], faces[4]}));
    QelList<QelEntity> none;
    EXPECT_FALSE(record.GetEntitiesOfEdge(edges.back(), none));
    EXPECT_TRUE(none.empty());
}

TEST_F(CNox_LoopTest, ShapeTypeRecordsOfAFace) {
    const QelBody body = ImportFixture(zrl::testing::FlatPlate());
    const QelFace face = Faces(body)[0];
    CNox_Loop record(nullptr, face);
    zsf_shape_type read;
    EXPECT_FALSE(record.GetShapeType(read));
    zsf_shape_type written;
    written.kind = 6;
    written.group = 8;
    std::memset(written.name, 'x', sizeof written.name); // no terminator
    const CZSF_SHAPE_TYPE_ATT held(written);
    EXPECT_EQ(held.record.group, 8);
    EXPECT_EQ(std::strlen(held.record.name), 255u);
    record.SetShapeType(held.record);
    record.SaveShapeType(held.record);
    ASSERT_TRUE(record.GetShapeType(read));
    EXPECT_EQ(std::memcmp(&read, &held.record, sizeof read), 0);
    EXPECT_EQ(face.GetAttributeLength(nox::kAttrSavedShapeType), nox::kShapeTypeBlockSize);
    record.ClearShapeType();
    EXPECT_FALSE(record.GetShapeType(read));

    zsf_shape_type empty;
    record.SetShapeType(empty);
    ASSERT_TRUE(record.GetShapeType(read));
    EXPECT_EQ(std::memcmp(read.name, zsf_shape_type().name, sizeof read.name), 0) << "an empty name is all zeros";
}

TEST_F(CNox_LoopTest, CodesOfTheFaceRecord) {
    const QelBody body = ImportFixture(zrl::testing::FlatPlate());
    CNox_Loop record(nullptr, Faces(body)[0]);
    EXPECT_EQ(record.GetFormingCode(), 0) << "no record";
    EXPECT_EQ(record.GetSheetCode(), 14) << "no record";
    struct Case {
        std::int32_t type, detect, forming, sheet;
    };
    const Case cases[] = {
        {1, 0, 0, 0},   {1, 1, 0, 1},   {1, 4, 0, 2},   {2, 0, 0, 3},    {2, 4, 0, 5},    {3, 1, 0, 7},  {4, 0, 1, 14},
        {4, 4, 1, 14},  {4, 1, 2, 14},  {4, 3, 4, 14},  {4, 2, 5, 14},   {5, 2, 7, 14},   {6, 0, 6, 14}, {6, 4, 6, 14},
        {6, 1, 0, 14},  {8, 2, 8, 14},  {10, 2, 9, 14}, {11, 2, 10, 14}, {14, 2, 11, 14}, {9, 0, 0, 9},  {9, 4, 0, 10},
        {12, 0, 0, 12}, {12, 1, 0, 14}, {13, 0, 0, 13}, {7, 0, 0, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " detection " << c.detect);
        zsf_shape_type shapeType;
        shapeType.kind = c.type;
        shapeType.subKind = c.detect;
        record.SetShapeType(shapeType);
        EXPECT_EQ(record.GetFormingCode(), c.forming);
        EXPECT_EQ(record.GetSheetCode(), c.sheet);
    }
}

TEST_F(CNox_LoopTest, RecordsCompareMarkAndMoveBetweenShells) {
    const QelBody body = ImportFixture(zrl::testing::FlatPlate());
    const QelList<QelFace> faces = Faces(body);
    CNox_Loop a(nullptr, faces[0]);
    CNox_Loop b(nullptr, faces[1]);
    EXPECT_FALSE(CNox_Loop::IsSameShapeType(a, b)) << "no records";
    zsf_shape_type press;
    press.kind = 5;
    std::strcpy(press.name, "PRESS");
    a.SetShapeType(press);
    std::strcpy(press.name, "press");
    b.SetShapeType(press);
    EXPECT_FALSE(CNox_Loop::IsSameShapeType(a, b)) << "press names compared as bytes";
    press.kind = 6;
    a.SetShapeType(press);
    b.SetShapeType(press);
    EXPECT_TRUE(CNox_Loop::IsSameShapeType(a, b));

    // Unanalysed: no record and no mark but the conversion mark.
    CNox_Loop c(nullptr, faces[2]);
    c.SetConvertMark();
    EXPECT_TRUE(c.IsUnanalyzed());
    c.SetSideMarkA();
    c.SetThicknessMark();
    EXPECT_TRUE(c.IsSide());
    c.SetExcludedMark();
    EXPECT_FALSE(c.IsSideA());
    EXPECT_FALSE(c.IsThicknessMark());
    EXPECT_FALSE(c.IsUnanalyzed());

    const std::int32_t one = 1;
    ASSERT_TRUE(faces[2].SetAttribute("!zs_ptap", 4, &one).Ok());
    ASSERT_TRUE(faces[2].SetAttribute("KEEP", 4, &one).Ok());
    EXPECT_TRUE(c.ClearRecognitionMarks());
    EXPECT_FALSE(faces[2].IsAttributeExist("!zs_ptap"));
    EXPECT_TRUE(faces[2].IsAttributeExist("KEEP"));

    CNox_Shell first({&a, &b});
    EXPECT_EQ(a.GetShell(), &first);
    EXPECT_EQ(first.GetEntity(), faces[0]);
    CNox_Shell second({&c});
    b.MoveToShell(&second);
    std::vector<CNox_Loop*> loops;
    ASSERT_TRUE(first.GetLoops(loops));
    EXPECT_EQ(loops, std::vector<CNox_Loop*>{&a});
    EXPECT_EQ(b.GetShell(), &second);
    EXPECT_TRUE(CNox_Shell::IsSameShapeType(first, first));
    EXPECT_FALSE(CNox_Shell::IsSameShapeType(first, second)) << "the second shell's first face has no record";
}

TEST_F(CNox_LoopTest, BoundariesContainedInASetOfRecords) {
    const QelBody body = ImportFixture(zrl::testing::FlatPlate());
    const QelList<QelFace> faces = Faces(body);
    CNox_Loop a(nullptr, faces[0]);
    CNox_Loop b(nullptr, faces[1]);
    CNox_Loop sameAsA(nullptr, faces[0]);
    CNox_FormBoundOnLoopData data;
    std::vector<CNox_Loop*> out{&b};
    EXPECT_FALSE(data.GetSideLoops(1, out));
    EXPECT_EQ(out, std::vector<CNox_Loop*>{&b});
    data.SetSideLoops(1, {&a});
    data.SetSideLoops(2, {&b});
    ASSERT_TRUE(data.GetSideLoops(0, out));
    EXPECT_EQ(out, std::vector<CNox_Loop*>{&b});
    struct Case {
        const char* name;
        std::vector<CNox_Loop*> loops;
        int contained;
    };
    const Case cases[] = {
        {"both", {&b, &a}, 3},
        {"side 1 through another record of its face", {&sameAsA}, 1},
        {"side 0", {&b}, 2},
        {"none", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(data.GetContainedSides(c.loops), c.contained);
    }
    CNox_FormBoundOnLoopData oneSided;
    oneSided.SetSideLoops(1, {&a});
    EXPECT_EQ(oneSided.GetContainedSides({&a, &b}), 1) << "an empty boundary never counts";
}

} // namespace

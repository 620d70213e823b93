#include "nox/shape_analysis/entities/CNox_Loop.h"

#include "nox/common/tests/ModelTestSupport.h"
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

} // namespace

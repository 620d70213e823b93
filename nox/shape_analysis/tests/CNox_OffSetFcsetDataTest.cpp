#include "nox/shape_analysis/entities/CNox_OffSetFcsetData.h"

#include "nox/common/tests/ModelTestSupport.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using qel::testing::ImportFixture;

class CNox_OffSetFcsetDataTest : public nox::testing::SeededModelTest {};

TEST_F(CNox_OffSetFcsetDataTest, AnOffsetFaceIsLabelledAndJoinsTheBaseBodyGroup) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    CNoxAnalyzeShapeModel model(CurrentModel());
    const QelFace top = FaceFacing(plate, QelVector(0, 0, 1));
    model.SetBaseFace(top, u"SPCC1.0");
    CNox_BaseBody base(&model);
    ASSERT_TRUE(base.Initialize(true, false));
    CNox_Loop* record = base.FindEntityRecord(top);
    ASSERT_NE(record, nullptr);

    EXPECT_TRUE(record->DeleteOffsetFace()) << "nothing held: only the members reset";
    EXPECT_FALSE(record->HasOffsetFace());
    const QelReturn<QelFace> offset = record->MakeOffsetFace(-0.002);
    ASSERT_TRUE(offset.Ok());
    EXPECT_TRUE(record->HasOffsetFace());
    EXPECT_EQ(record->GetOffsetFace(), offset.Value());
    double value = 0.0;
    ASSERT_TRUE(offset.Value().GetAttribute("OFSTVL", sizeof value, &value).Ok());
    EXPECT_EQ(value, 0.002);
    QelEntity original;
    CNox_Loop::GetOriginalId(original, offset.Value());
    EXPECT_EQ(original, top);
    CNox_Loop::GetOriginalId(original, top);
    EXPECT_FALSE(original.IsValid()) << "no \"ORGID\"";
    EXPECT_FALSE(CNox_Loop::SetOffsetValue(QelEntity(), 1.0));
    const QelBody body = offset.Value().GetBody();
    EXPECT_EQ(body.GetBodyGroup(), base.GetBaseBodyGroup());
    EXPECT_TRUE(record->DeleteOffsetFace());
    EXPECT_FALSE(body.IsValid());
}

TEST_F(CNox_OffSetFcsetDataTest, AnOffsetFaceSetTracesEdgesBackAndTakesItsBodiesAlong) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelFace top = FaceFacing(plate, QelVector(0, 0, 1));
    const QelFace side = FaceFacing(plate, QelVector(1, 0, 0));
    QelList<QelBody> bodies;
    {
        CNox_OffSetFcsetData unused;
        EXPECT_FALSE(unused.GetOffsetBodies(bodies));
    }
    EXPECT_TRUE(plate.IsValid()) << "an object that offset nothing deletes nothing";

    {
        CNox_OffSetFcsetData data;
        ASSERT_TRUE(data.Offset({top, side}, -0.001));
        EXPECT_FALSE(data.Offset({top}, 0.001)) << "one offset per object";
        EXPECT_EQ(data.GetDistance(), 0.001);
        EXPECT_FALSE(data.IsPositive());
        ASSERT_TRUE(data.GetOffsetBodies(bodies));
        ASSERT_EQ(bodies.size(), 1u) << "one body holding both offset faces";
        ASSERT_TRUE(bodies[0].IsValid());
        EXPECT_NE(bodies[0], plate);

        // Every edge of the offset top traces back to an edge of the source top or to the source face set.
        QelList<QelFace> images;
        ASSERT_TRUE(bodies[0].GetAllFaces(images).Ok());
        QelList<QelEdge> topEdges;
        ASSERT_TRUE(top.GetAllEdges(topEdges).Ok());
        int traced = 0;
        for (const QelFace& image : images) {
            QelList<QelEdge> edges;
            ASSERT_TRUE(image.GetAllEdges(edges).Ok());
            for (const QelEdge& edge : edges) {
                QelEntity source;
                if (data.FindCorrespondingEntity(edge, source) &&
                    std::count(topEdges.begin(), topEdges.end(), QelEdge(source)) == 1) {
                    ++traced;
                }
            }
        }
        EXPECT_EQ(traced, 3) << "the top's open edges; the edge it shares with the side grew a strip";
        QelEntity none;
        EXPECT_FALSE(data.FindCorrespondingEntity(topEdges.front(), none)) << "a source edge is no image";
    }
    EXPECT_FALSE(bodies[0].IsValid()) << "the offset body goes with the object";
    EXPECT_TRUE(plate.IsValid());
}

} // namespace

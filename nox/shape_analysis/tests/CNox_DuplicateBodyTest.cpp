#include "nox/shape_analysis/services/CNox_DuplicateBody.h"

#include "nox/common/tests/ModelTestSupport.h"
#include "platform/qel/QelEdge.h"

#include <gtest/gtest.h>

namespace {

using qel::testing::ImportFixture;

class CNox_DuplicateBodyTest : public nox::testing::ModelTest {};

TEST_F(CNox_DuplicateBodyTest, CopiesMapBackToTheStampedOriginals) {
    const QelBody body = ImportFixture(zrl::testing::LBracket());
    const QelReturn<QelBodyGroup> group = CurrentModel().CreateBodyGroup();
    ASSERT_TRUE(group.Ok());
    ASSERT_TRUE(group.Value().AddBody(body).Ok());
    QelList<QelEdge> edges;
    ASSERT_TRUE(body.GetAllEdges(edges).Ok());
    // An edge that already carries an id keeps it; faces always take their own.
    const CNox_DuplicateBody duplicate;
    ASSERT_TRUE(duplicate.AtSetOrgDBLoopID(edges[0]));
    const std::int32_t foreign = edges[1].GetTag();
    ASSERT_TRUE(edges[0].SetAttribute(nox::kAttrOriginalId, 4, &foreign).Ok());
    ASSERT_TRUE(duplicate.AtSetOrgDBLoopIDOfBody(group.Value()));
    EXPECT_EQ(duplicate.AtGetOrgDBEdgeID(edges[0]), edges[1]);
    EXPECT_EQ(duplicate.AtGetOrgDBEdgeID(edges[1]), edges[1]);

    QelBodyGroup copy;
    ASSERT_TRUE(duplicate.CreateEmptyDBBody(copy));
    ASSERT_TRUE(duplicate.CopyDBBaseBody(group.Value(), copy));
    QelList<QelFace> copied;
    ASSERT_TRUE(copy.GetAllFaces(copied).Ok());
    const QelList<QelFace> originals = Faces(body);
    ASSERT_EQ(copied.size(), originals.size());
    for (std::size_t i = 0; i < copied.size(); ++i) {
        EXPECT_NE(copied[i], originals[i]);
        EXPECT_EQ(duplicate.AtGetOrgDBLoopID(copied[i]), originals[i]);
    }
    // Without the attribute: the null entity.
    const QelBody loose = ImportFixture(zrl::testing::FlatPlate());
    EXPECT_FALSE(duplicate.AtGetOrgEntityID(loose).IsValid());
    EXPECT_TRUE(CurrentModel().DeleteBodyGroup(copy).Ok());
}

} // namespace

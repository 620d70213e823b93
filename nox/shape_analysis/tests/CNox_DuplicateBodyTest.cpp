#include "nox/shape_analysis/services/CNox_DuplicateBody.h"

#include "nox/common/model/CNoxSMModel.h"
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

TEST_F(CNox_DuplicateBodyTest, GroupsMapBackAndTheBaseBodyNameMoves) {
    const QelBody body = ImportFixture(zrl::testing::FlatPlate());
    const QelReturn<QelBodyGroup> first = CurrentModel().CreateBodyGroup();
    const QelReturn<QelBodyGroup> second = CurrentModel().CreateBodyGroup();
    ASSERT_TRUE(first.Ok() && second.Ok());
    const CNox_DuplicateBody duplicate;
    EXPECT_FALSE(duplicate.AtGetOrgDBBodyID(second.Value()).IsValid());
    duplicate.AtSetOrgDBBodyID(first.Value(), second.Value());
    duplicate.AtSetOrgDBBodyID(second.Value(), second.Value()); // an id already there stays
    EXPECT_EQ(duplicate.AtGetOrgDBBodyID(second.Value()), first.Value());
    const std::int32_t zero = 0;
    ASSERT_TRUE(first.Value().SetAttribute(nox::kAttrOriginalId, 4, &zero).Ok());
    EXPECT_FALSE(duplicate.AtGetOrgDBBodyID(first.Value()).IsValid());

    EXPECT_EQ(duplicate.ChangeCurrentBaseBody(first.Value(), first.Value()), first.Value());
    EXPECT_EQ(CNoxSMModel::GetBodyGroupName(first.Value()), u"ABODY");
    EXPECT_EQ(duplicate.ChangeCurrentBaseBody(first.Value(), second.Value()), first.Value());
    EXPECT_EQ(CNoxSMModel::GetBodyGroupName(second.Value()), u"ABODY");
    EXPECT_EQ(CNoxSMModel::GetBodyGroupName(first.Value()), u"TEMPABODY");

    QelBodyGroup base;
    EXPECT_FALSE(duplicate.GetBaseBodyID(base)) << "no group holds a face";
    ASSERT_TRUE(second.Value().AddBody(body).Ok());
    ASSERT_TRUE(duplicate.GetBaseBodyID(base));
    EXPECT_EQ(base, second.Value());
}

} // namespace

#include "nox/shape_analysis/services/CNox_DuplicateBody.h"

#include "nox/common/model/CNoxSMModel.h"
#include "nox/common/model/ZjxFormOutlineAttr.h"
#include "nox/common/tests/ModelTestSupport.h"
#include "nox/shape_analysis/services/ZjxFormFrameKeys.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFrame.h"

#include <set>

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

TEST_F(CNox_DuplicateBodyTest, ACopyKeepsExactlyTheListedFacesAndWireBodies) {
    const QelBody bracket = ImportFixture(zrl::testing::LBracket());
    const QelBody wire = ImportWireOf(zrl::testing::FlatPlate());
    const QelBody other = ImportFixture(zrl::testing::FlatPlate());
    const QelReturn<QelBodyGroup> made = CurrentModel().CreateBodyGroup();
    ASSERT_TRUE(made.Ok());
    const QelBodyGroup group = made.Value();
    ASSERT_TRUE(group.AddBodies({bracket, wire, other}).Ok());
    const CNox_DuplicateBody duplicate;
    ASSERT_TRUE(duplicate.AtSetOrgDBLoopIDOfBody(group));
    const QelList<QelFace> faces = Faces(bracket);

    struct Case {
        const char* what;
        QelList<QelEntity> keep;
        std::size_t bodies;
    };
    const Case cases[] = {
        {"nothing", {}, 0},
        {"one face", {faces[0]}, 1},
        {"all faces of one body", {faces.begin(), faces.end()}, 1},
        {"two faces apart and the wire", {faces[0], wire, FaceFacing(other, QelVector(0, 0, 1))}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QelBodyGroup copy = duplicate.CreateDBBody(group, c.keep);
        ASSERT_TRUE(copy.IsValid());
        QelList<QelBody> bodies;
        ASSERT_TRUE(copy.GetAllBodies(bodies).Ok());
        EXPECT_EQ(bodies.size(), c.bodies);
        std::multiset<int> kept;
        for (const QelBody& body : bodies) {
            if (body.GetBodyType() == qel::kBodyWire) {
                kept.insert(duplicate.AtGetOrgDBLoopID(body).GetTag());
                continue;
            }
            for (const QelFace& face : Faces(body)) {
                kept.insert(duplicate.AtGetOrgDBLoopID(face).GetTag());
            }
        }
        std::multiset<int> wanted;
        for (const QelEntity& entity : c.keep) {
            wanted.insert(entity.GetTag());
        }
        EXPECT_EQ(kept, wanted);
        EXPECT_EQ(Faces(bracket).size(), faces.size()) << "the source keeps every face";
        ASSERT_TRUE(CurrentModel().DeleteBodyGroup(copy).Ok());
    }
}

TEST_F(CNox_DuplicateBodyTest, AFrameCopyTakesTheFormingRecordAndAPressOutlineOfItsOwn) {
    const QelReturn<QelBodyGroup> made = CurrentModel().CreateBodyGroup();
    ASSERT_TRUE(made.Ok());
    const QelBodyGroup group = made.Value();
    ASSERT_TRUE(group.AddBody(ImportFixture(zrl::testing::FlatPlate())).Ok());
    zsf_press_outline_inf outline;
    outline.outlineTable.push_back({});

    enum class With { Nothing, Record, ForeignKey, Outline };
    struct Case {
        const char* what;
        With with;
        bool dependent;
    };
    const Case cases[] = {
        {"a bare frame", With::Nothing, false},
        {"a frame of the group with a forming record", With::Record, true},
        {"a forming key of another session", With::ForeignKey, false},
        {"a press outline", With::Outline, true},
    };
    const CNox_DuplicateBody duplicate;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QelReturn<QelFrame> source =
            CurrentModel().CreateFrame(QelPosition(0.01, 0.02, 0.03), QelVector(0, 1, 0), QelVector(0, 0, 1));
        ASSERT_TRUE(source.Ok());
        if (c.dependent) {
            ASSERT_TRUE(source.Value().MakeDependent(group).Ok());
        }
        zsf_formframe_inf* record = nullptr; // the registry's once set
        if (c.with == With::Record) {
            record = new zsf_formframe_inf;
            ASSERT_TRUE(nox::SetFormFrameRecord(source.Value(), record));
            nox::ClearChangedFrame(source.Value());
        } else if (c.with == With::ForeignKey) {
            const unsigned char key[8] = {0xff, 0xff, 0xff, 0xff, 0, 0, 0, 0x7f};
            ASSERT_TRUE(source.Value().SetAttribute(nox::kAttrFormFrame, 8, key).Ok());
        } else if (c.with == With::Outline) {
            ASSERT_EQ(zjx_atSet_PRESSOUTLINE(source.Value(), new zsf_press_outline_inf(outline)), 0);
        }

        QelFrame target;
        ASSERT_TRUE(duplicate.DuplicateFrame(source.Value(), target));
        ASSERT_TRUE(target.IsValid());
        EXPECT_NE(target, source.Value());
        QelPosition origin;
        QelUnitVector x;
        QelUnitVector y;
        QelUnitVector z;
        ASSERT_TRUE(target.GetAxes(origin, x, y, z).Ok());
        EXPECT_EQ(origin, QelPosition(0.01, 0.02, 0.03));
        EXPECT_EQ(QelVector(x), QelVector(0, 1, 0));
        EXPECT_EQ(QelVector(y), QelVector(0, 0, 1));
        EXPECT_EQ(target.GetBodyGroup(), c.dependent ? group : QelBodyGroup());
        EXPECT_EQ(nox::GetFormFrameRecord(target), record) << "the copy shares the key";
        EXPECT_EQ(nox::IsChangedFrame(target), c.with == With::Record);
        EXPECT_EQ(nox::GetFormFrameRecord(source.Value()), record);
        if (c.with == With::Outline) {
            zsf_press_outline_inf* mine = nullptr;
            zsf_press_outline_inf* theirs = nullptr;
            ASSERT_TRUE(zjx_atGet_PRESSOUTLINE(source.Value(), &mine));
            ASSERT_TRUE(zjx_atGet_PRESSOUTLINE(target, &theirs));
            EXPECT_NE(mine, theirs);
            EXPECT_EQ(theirs->outlineTable.size(), 1u);
            EXPECT_TRUE(zjx_atDel_PRESSOUTLINE(source.Value()));
            EXPECT_TRUE(zjx_atDel_PRESSOUTLINE(target));
        } else {
            EXPECT_FALSE(zjx_atIsName_PRESSOUTLINE(target));
        }
        nox::DeleteFormFrameRecord(source.Value());
        EXPECT_EQ(nox::GetFormFrameRecord(target), nullptr) << "released through the source";
        nox::DeleteFormFrameRecord(target);
    }
    EXPECT_EQ(nox::GetFormFrameRecord(QelFrame()), nullptr);
}

} // namespace

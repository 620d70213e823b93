#include "nox/shape_analysis/routines/ZjxLearnCopies.h"

#include "nox/shape_analysis/routines/ZjxLoopCopy.h"
#include "nox/shape_analysis/services/CNox_DuplicateBody.h"
#include "nox/shape_analysis/tests/RoutineTestSupport.h"
#include "platform/qel/QelSheetEdit.h"
#include "testing/AnalysisFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using nox::testing::ShapeType;
using qel::testing::ImportFixture;

class ZjxLearnCopiesTest : public nox::testing::RoutineTest {
protected:
    static std::int32_t SeqOf(const QelEntity& entity) {
        zsf_shape_type record;
        EXPECT_TRUE(zjx_atget_NoxSHAPETYPE(entity, record));
        return record.seqnum;
    }
};

// Formings marked for learning are split one group per forming (type, sub-type, group and sequence number), and
// with write-back their numbered records reach the faces they were copied from; no group is left.
TEST_F(ZjxLearnCopiesTest, LearningCopiesAreSplitByFormingAndWrittenBack) {
    const QelBody plate = ImportFixture(zrl::testing::PlateWithHoles());
    const QelBodyGroup base = GroupOf({plate});
    ASSERT_TRUE(CNox_DuplicateBody().AtSetOrgDBLoopIDOfBody(base));
    const QelList<QelFace> faces = Faces(plate);
    zjx_atset_NoxSHAPETYPE(faces[1], ShapeType(4, 0, 7, -1));
    zjx_atset_NoxSHAPETYPE(faces[2], ShapeType(4, 0, 7, -2));
    zjx_atset_NoxSHAPETYPE(faces[3], ShapeType(4, 0, 7, -2));
    zjx_atset_NoxSHAPETYPE(faces[4], ShapeType(4, 0, 7, 3)); // numbered already: never split out

    // The split alone: two groups.
    QelBodyGroup copy;
    ASSERT_EQ(zjx_CopyEntitiesToLearn(nullptr, copy), 0);
    ASSERT_TRUE(copy.IsValid());
    EXPECT_EQ(FacesOf(copy).size(), 3u);
    QelList<QelBodyGroup> groups;
    ASSERT_EQ(zjx_SplitFormingGroups(copy, groups), 0);
    ASSERT_EQ(groups.size(), 2u);
    int faceCount = 0;
    for (const QelBodyGroup& group : groups) {
        for (const QelFace& face : FacesOf(group)) {
            ++faceCount;
            EXPECT_GT(SeqOf(face), 0) << "numbered";
        }
    }
    EXPECT_EQ(faceCount, 3);
    EXPECT_EQ(SeqOf(faces[1]), -1) << "nothing written back yet";
    for (const QelBodyGroup& group : groups) {
        ASSERT_TRUE(CurrentModel().DeleteBodyGroup(group).Ok());
    }
    ASSERT_TRUE(CurrentModel().DeleteBodyGroup(copy).Ok());

    // The whole learning step with write-back.
    const int before = GroupCount();
    ASSERT_EQ(zjx_SeparateLearnFormings(nullptr, 1), 0);
    EXPECT_EQ(GroupCount(), before);
    for (std::size_t i : {1u, 2u, 3u}) {
        EXPECT_GT(SeqOf(faces[i]), 0) << "face " << i;
    }
    EXPECT_EQ(SeqOf(faces[4]), 3);
    // Nothing marked any more: nothing to do.
    ASSERT_EQ(zjx_SeparateLearnFormings(nullptr, 1), 0);
    EXPECT_EQ(GroupCount(), before);
}

TEST_F(ZjxLearnCopiesTest, OnlyFormingsStartAGroup) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelBodyGroup group = GroupOf({plate});
    zjx_atset_NoxSHAPETYPE(Faces(plate)[0], ShapeType(3, 0, 3, -1));
    QelList<QelBodyGroup> groups;
    EXPECT_EQ(zjx_SplitFormingGroups(group, groups), -1);
    EXPECT_TRUE(groups.empty());
}

// A circular wire outline pairs with the sheet under it; pairs are numbered first, then the other bodies.
TEST_F(ZjxLearnCopiesTest, CircleOutlinesShareTheNumberOfTheirSheet) {
    const QelBody bosses = ImportFixture(zrl::testing::ThreeBossPlate());
    constexpr double kTop = 0.007;
    const QelBodyGroup source = GroupOf({bosses});
    const int id = modeler->GenTempAttributeId();
    const std::int32_t one = 1;
    for (const QelFace& face : Faces(bosses)) {
        const QelReturn<QelUnitVector> normal = face.GetPlanarNormal();
        if (normal.Ok() && std::abs(face.GetCenter().Value().z - kTop) < 1e-9) {
            ASSERT_TRUE(face.SetTempAttribute(id, 4, &one).Ok());
        }
    }
    const QelBodyGroup group = GroupOf({});
    QelList<QelFace> discs;
    ASSERT_EQ(zjx_copy_loops(source, id, group, discs), 0);
    ASSERT_EQ(discs.size(), 3u);
    // Around the middle boss, and a straight wire that has no circle.
    const QelReturn<QelCurve> circle = modeler->CreateCircle(QelPosition(0.05, 0.02, kTop), QelVector(0, 0, 1), 0.01);
    ASSERT_TRUE(circle.Ok());
    const QelReturn<QelBody> ring = qel::CreateWireBody(circle.Value(), circle.Value().GetInterval().Value());
    const QelBody line = ImportWireOf(zrl::testing::FlatPlate());
    ASSERT_TRUE(ring.Ok());
    ASSERT_TRUE(group.AddBody(line).Ok());
    ASSERT_TRUE(group.AddBody(ring.Value()).Ok());

    int partner = 7;
    EXPECT_EQ(zjx_FindCircleOutlinePartner(modeler->GenTempAttributeId(), line, BodiesOf(group), partner), -1);
    EXPECT_EQ(partner, -1);

    zsf_shape_type record = ShapeType(4, 0, 7, -1);
    ASSERT_EQ(zjx_NumberLearnedBodies(group, record), 0);
    const QelList<QelBody> bodies = BodiesOf(group);
    ASSERT_EQ(bodies.size(), 5u);
    const auto discAt = [&](double x) {
        for (const QelFace& disc : discs) {
            if (std::abs(disc.GetCenter().Value().x - x) < 1e-9) {
                return disc;
            }
        }
        return QelFace();
    };
    EXPECT_EQ(SeqOf(ring.Value()), 1);
    EXPECT_EQ(SeqOf(discAt(0.05)), 1);
    // The others in list order: the discs as copied, then the straight wire.
    EXPECT_EQ(SeqOf(line), 4);
    EXPECT_NE(SeqOf(discAt(0.02)), SeqOf(discAt(0.08)));
    EXPECT_GE(SeqOf(discAt(0.02)), 2);
    EXPECT_LE(SeqOf(discAt(0.08)), 3);
}

// The run's set-up numbers the formings marked for learning on the base body and leaves no group of its own.
TEST_F(ZjxLearnCopiesTest, TheSetUpNumbersFormingsMarkedForLearning) {
    const QelBody plate = ImportFixture(zrl::testing::PlateWithHoles());
    nox::testing::ProbedModel model(CurrentModel());
    model.SetBaseFace(FaceFacing(plate, QelVector(0, 0, 1)), u"SPCC1.0");
    ASSERT_TRUE(model.PreProcess());
    QelFace wall;
    for (const QelFace& face : Faces(plate)) {
        if (face.GetType() == qel::kSurfaceCylinder) {
            wall = face;
        }
    }
    zjx_atset_NoxSHAPETYPE(wall, ShapeType(4, 1, 7, -1)); // set by hand, so the set-up keeps it
    const int groups = GroupCount();
    std::int32_t seen = 0;
    model.passes = [&] { seen = SeqOf(wall); };
    ASSERT_TRUE(model.AnalyzeShape(false, true));
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(GroupCount(), groups);
}

} // namespace

#include "nox/shape_analysis/routines/ZjxLoopCopy.h"

#include "nox/shape_analysis/tests/RoutineTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace {

using qel::testing::ImportFixture;

class ZjxLoopCopyTest : public nox::testing::RoutineTest {
protected:
    void Mark(const QelEntity& entity, int id) const {
        const std::int32_t one = 1;
        ASSERT_TRUE(entity.SetTempAttribute(id, 4, &one).Ok());
    }
};

// Copies of marked faces: the copy leaves the source as it was, the move takes the faces out of it. A marked wire
// body goes whole, an unmarked one not at all.
TEST_F(ZjxLoopCopyTest, CopyAndMoveOfMarkedFaces) {
    struct Case {
        const char* what;
        std::set<int> marked; // face indices of the plate; -1 the wire body, 100 the first neighbour of face 0
        bool move;
        int sourceFacesAfter; // faces of the plate body left in the source
        int newBodies;
        int newFaces;
        bool plateSurvives;
    };
    const Case cases[] = {
        {"nothing marked, copy", {}, false, 6, 0, 0, true},
        {"nothing marked, move", {}, true, 6, 0, 0, true},
        {"two touching faces, copy", {0, 100}, false, 6, 1, 2, true},
        {"two touching faces, move", {0, 100}, true, 4, 1, 2, true},
        {"every face, move", {0, 1, 2, 3, 4, 5}, true, 0, 1, 6, false},
        {"the wire body, copy", {-1}, false, 6, 1, 0, true},
        {"the wire body, move", {-1}, true, 6, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
        const QelBody wire = ImportWireOf(zrl::testing::FlatPlate());
        const QelBodyGroup source = GroupOf({plate, wire});
        const QelBodyGroup target = GroupOf({});
        const int id = modeler->GenTempAttributeId();
        const QelList<QelFace> faces = Faces(plate);
        QelList<QelFace> neighbours;
        ASSERT_TRUE(faces[0].GetAdjFaces(neighbours).Ok());
        for (int index : c.marked) {
            Mark(index < 0      ? QelEntity(wire)
                 : index == 100 ? QelEntity(neighbours.front())
                                : QelEntity(faces[static_cast<std::size_t>(index)]),
                 id);
        }
        const int groupsBefore = GroupCount();
        if (c.move) {
            int count = -1;
            ASSERT_EQ(zjx_copy_loops_count(source, id, target, count), 0);
            EXPECT_EQ(count, c.newBodies);
        } else {
            QelList<QelFace> copied;
            ASSERT_EQ(zjx_copy_loops(source, id, target, copied), 0);
            EXPECT_EQ(static_cast<int>(copied.size()), c.newFaces);
            for (const QelFace& face : copied) {
                EXPECT_EQ(face.GetBody().GetBodyGroup(), target);
            }
        }
        EXPECT_EQ(GroupCount(), groupsBefore) << "the working copy group is gone";
        EXPECT_EQ(static_cast<int>(BodiesOf(target).size()), c.newBodies);
        EXPECT_EQ(static_cast<int>(FacesOf(target).size()), c.newFaces);
        EXPECT_EQ(plate.IsValid(), c.plateSurvives);
        if (c.plateSurvives) {
            EXPECT_EQ(static_cast<int>(Faces(plate).size()), c.sourceFacesAfter);
        }
        const bool wireMoved = c.move && c.marked.count(-1) == 1;
        EXPECT_EQ(wire.IsValid(), !wireMoved);
    }
}

// The unfolding engine's call: source and target are one group; the group gains the copies and `faces` lists only
// them.
TEST_F(ZjxLoopCopyTest, CopyIntoItsOwnGroupAddsTheCopiesOnly) {
    const QelBody box = ImportFixture(zrl::testing::BoxWithFlanges());
    const QelBodyGroup group = GroupOf({box});
    const int id = modeler->GenTempAttributeId();
    const QelList<QelFace> original = Faces(box);
    int flanges = 0;
    for (const QelFace& face : original) {
        const QelReturn<QelPosition> centre = face.GetCenter();
        const QelReturn<QelUnitVector> normal = face.GetPlanarNormal();
        if (!centre.Ok() || !normal.Ok() || std::abs(normal.Value().z) > 0.5) {
            continue;
        }
        // The outer faces of the four flanges lie on the box's sides.
        const QelPosition p = centre.Value();
        if (std::abs(p.x) < 1e-9 || std::abs(p.x - 0.1) < 1e-9 || std::abs(p.y) < 1e-9 || std::abs(p.y - 0.08) < 1e-9) {
            Mark(face, id);
            ++flanges;
        }
    }
    ASSERT_EQ(flanges, 4);
    QelList<QelFace> copies;
    ASSERT_EQ(zjx_copy_loops(group, id, group, copies), 0);
    EXPECT_EQ(copies.size(), 4u);
    EXPECT_EQ(BodiesOf(group).size(), 5u) << "four flanges touch no other flange";
    EXPECT_EQ(Faces(box), original) << "the source body is unchanged";
    for (const QelFace& copy : copies) {
        EXPECT_EQ(std::count(original.begin(), original.end(), copy), 0);
    }
    QelList<QelFace> none;
    EXPECT_EQ(zjx_copy_loops(QelBodyGroup(), id, group, none), 0) << "a copy of nothing";
    EXPECT_TRUE(none.empty());
}

// A move whose copy cannot be made fails before the source loses anything, and leaves no group behind.
TEST_F(ZjxLoopCopyTest, AMoveThatCannotCopyLeavesTheSourceAlone) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelBodyGroup target = GroupOf({});
    const int id = modeler->GenTempAttributeId();
    Mark(Faces(plate)[0], id);
    const int groups = GroupCount();
    int count = 7;
    EXPECT_EQ(zjx_copy_loops_count(QelBodyGroup(), id, target, count), -1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(GroupCount(), groups);
    EXPECT_EQ(Faces(plate).size(), 6u);
    EXPECT_TRUE(target.IsEmpty());
}

} // namespace

#include "nox/common/geometry/ZjxFaceSets.h"

#include "nox/common/tests/ModelTestSupport.h"
#include "platform/qel/QelModeler.h"

#include <gtest/gtest.h>

namespace {

using qel::testing::ImportFixture;

class ZjxFaceSetsTest : public nox::testing::ModelTest {
protected:
    // A sheet body of copies of every face of a flat plate (a closed box of six faces), in a group of its own.
    QelBody PlateSheet(QelBodyGroup& group) {
        const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
        QelBody sheet;
        EXPECT_TRUE(modeler->CopyFaceSet(Faces(plate), sheet).Ok());
        EXPECT_TRUE(plate.DeleteBody().Ok());
        if (!group.IsValid()) {
            const QelReturn<QelBodyGroup> made = CurrentModel().CreateBodyGroup();
            EXPECT_TRUE(made.Ok());
            group = made.Value();
        }
        EXPECT_TRUE(group.AddBody(sheet).Ok());
        return sheet;
    }

    static void MarkFaces(const QelList<QelFace>& faces, int id) {
        const std::int32_t one = 1;
        for (const QelFace& face : faces) {
            ASSERT_TRUE(face.SetTempAttribute(id, 4, &one).Ok());
        }
    }
};

TEST_F(ZjxFaceSetsTest, LaminarEdgesOfASheetAllEdgesOfAWireNothingOfASolid) {
    const QelBody plate = ImportFixture(zrl::testing::PlateWithHoles());
    QelBody sheet;
    ASSERT_TRUE(FaceFacing(plate, QelVector(0, 0, 1)).CopyFace(sheet).Ok());
    QelList<QelList<QelEdge>> table{{QelEdge()}};
    ASSERT_EQ(zjx_commonGetLaminarAndWireEdges(sheet, table), 0);
    EXPECT_EQ(table.size(), 4u) << "the outline, two holes and the cut-out";

    const QelBody wire = ImportWireOf(zrl::testing::FlatPlate());
    ASSERT_EQ(zjx_commonGetLaminarAndWireEdges(wire, table), 0);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].size(), 1u);

    EXPECT_EQ(zjx_commonGetLaminarAndWireEdges(plate, table), -1);
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(zjx_commonGetLaminarAndWireEdges(QelBody(), table), -1);
}

TEST_F(ZjxFaceSetsTest, MarkedFacesAreDeletedFromTheBody) {
    QelBodyGroup group;
    const QelBody sheet = PlateSheet(group);
    const int id = modeler->GenTempAttributeId();
    ASSERT_EQ(zjx_deleteloop_attid(sheet, id), 0);
    EXPECT_EQ(Faces(sheet).size(), 6u) << "nothing marked, nothing deleted";

    const QelList<QelFace> faces = Faces(sheet);
    MarkFaces({faces[0], faces[3]}, id);
    ASSERT_EQ(zjx_deleteloop_attid(sheet, id), 0);
    EXPECT_EQ(Faces(sheet).size(), 4u);
    EXPECT_FALSE(faces[0].IsValid());
    EXPECT_FALSE(faces[3].IsValid());
}

TEST_F(ZjxFaceSetsTest, InTheGroupAWhollyMarkedBodyGoesAndAPartlyMarkedOneLosesItsMarkedFaces) {
    QelBodyGroup group;
    const QelBody whole = PlateSheet(group);
    const QelBody part = PlateSheet(group);
    const int id = modeler->GenTempAttributeId();
    MarkFaces(Faces(whole), id);
    const QelList<QelFace> partFaces = Faces(part);
    MarkFaces({partFaces[1], partFaces[2], partFaces[4]}, id);

    ASSERT_EQ(zjx_deleteloop_attid_inBdyGp(part, id), 0);
    EXPECT_FALSE(whole.IsValid());
    ASSERT_TRUE(part.IsValid());
    EXPECT_EQ(Faces(part).size(), 3u);
    QelList<QelBody> bodies;
    ASSERT_TRUE(group.GetAllBodies(bodies).Ok());
    EXPECT_EQ(bodies, QelList<QelBody>{part});

    EXPECT_EQ(zjx_deleteloop_attid_inBdyGp(ImportWireOf(zrl::testing::FlatPlate()), id), -1) << "a free body";
}

TEST_F(ZjxFaceSetsTest, FacesGroupIntoConnectedSets) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelFace top = FaceFacing(plate, QelVector(0, 0, 1));
    const QelFace bottom = FaceFacing(plate, QelVector(0, 0, -1));
    const QelFace side = FaceFacing(plate, QelVector(1, 0, 0));
    const QelFace front = FaceFacing(plate, QelVector(0, -1, 0));

    struct Case {
        const char* what;
        QelList<QelFace> faces;
        QelList<QelList<QelFace>> sets;
        QelList<QelFace> left;
    };
    const Case cases[] = {
        {"two faces apart", {top, bottom}, {{top}, {bottom}}, {top, bottom}},
        {"joined through a side", {top, bottom, side}, {{top, side, bottom}}, {top}},
        {"three faces meeting at a corner", {side, top, front}, {{side, top, front}}, {side}},
        {"nothing", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QelList<QelFace> faces = c.faces;
        QelList<QelList<QelFace>> table;
        ASSERT_EQ(zjx_GetFaceSetTableFromFaceList(faces, table), 0);
        ASSERT_EQ(table.size(), c.sets.size());
        for (std::size_t i = 0; i < table.size(); ++i) {
            EXPECT_EQ(table[i].size(), c.sets[i].size());
            EXPECT_EQ(table[i].front(), c.sets[i].front());
            for (const QelFace& face : c.sets[i]) {
                EXPECT_EQ(std::count(table[i].begin(), table[i].end(), face), 1);
            }
        }
        EXPECT_EQ(faces, c.left);
    }
}

TEST_F(ZjxFaceSetsTest, TheAdjacencyWalkMarksTheNeighboursOfALoneFace) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelFace top = FaceFacing(plate, QelVector(0, 0, 1));
    const QelFace bottom = FaceFacing(plate, QelVector(0, 0, -1));
    const int id = modeler->GenTempAttributeId();
    QelList<QelFace> candidates{bottom};
    QelList<QelFace> set;
    EXPECT_TRUE(zs_paper_getAdjFaces(top, candidates, id, set));
    EXPECT_EQ(set, QelList<QelFace>{top});
    EXPECT_EQ(candidates, QelList<QelFace>{bottom});
    EXPECT_FALSE(bottom.IsTempAttributeExist(id));
    EXPECT_TRUE(FaceFacing(plate, QelVector(1, 0, 0)).IsTempAttributeExist(id));
}

TEST_F(ZjxFaceSetsTest, MarkedOrUnmarkedFacesOfAGroupGroupIntoConnectedSets) {
    const QelReturn<QelBodyGroup> made = CurrentModel().CreateBodyGroup();
    ASSERT_TRUE(made.Ok());
    QelBodyGroup group = made.Value();
    const QelBody first = ImportFixture(zrl::testing::FlatPlate());
    const QelBody second = ImportFixture(zrl::testing::FlatPlate());
    const QelBody wire = ImportWireOf(zrl::testing::FlatPlate());
    ASSERT_TRUE(group.AddBodies({first, second, wire}).Ok());
    const QelFace top = FaceFacing(first, QelVector(0, 0, 1));
    const QelFace bottom = FaceFacing(first, QelVector(0, 0, -1));
    const QelFace right = FaceFacing(first, QelVector(1, 0, 0));
    const QelFace left = FaceFacing(first, QelVector(-1, 0, 0));
    const QelFace back = FaceFacing(first, QelVector(0, 1, 0));
    const QelFace front = FaceFacing(first, QelVector(0, -1, 0));
    const QelFace otherTop = FaceFacing(second, QelVector(0, 0, 1));
    QelList<QelFace> secondRest;
    for (const QelFace& face : Faces(second)) {
        if (face != otherTop) {
            secondRest.push_back(face);
        }
    }

    struct Case {
        const char* what;
        QelList<QelFace> marks;
        bool marked;
        QelList<QelList<QelFace>> sets;
    };
    const Case cases[] = {
        {"nothing marked", {}, true, {}},
        {"two touching faces and one apart", {top, right, otherTop}, true, {{top, right}, {otherTop}}},
        {"a ring of four", {right, back, left, front}, true, {{right, back, left, front}}},
        {"the unmarked faces", {top, bottom, otherTop}, false, {{right, back, left, front}, secondRest}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int id = modeler->GenTempAttributeId();
        MarkFaces(c.marks, id);
        QelList<QelList<QelFace>> table;
        ASSERT_EQ(zs_paper_GetFaceSetTableByTempAttID(group, id, c.marked, table), 0);
        ASSERT_EQ(table.size(), c.sets.size());
        for (std::size_t i = 0; i < table.size(); ++i) {
            EXPECT_EQ(table[i].size(), c.sets[i].size());
            for (const QelFace& face : c.sets[i]) {
                EXPECT_EQ(std::count(table[i].begin(), table[i].end(), face), 1);
            }
        }
    }
}

TEST_F(ZjxFaceSetsTest, MarkedOrUnmarkedFacesAndWireBodiesAreDeletedFromTheGroup) {
    enum class Kind { Plate, Wire, Empty };
    struct Body {
        Kind kind;
        QelList<int> markedFaces; // indices into the body's faces
        bool bodyMarked;
        bool stays;
    };
    struct Case {
        const char* what;
        bool marked;
        QelList<Body> bodies;
        int count;
        std::size_t facesLeft; // in the whole group
    };
    const Case cases[] = {
        {"a wholly marked body goes whole, uncounted", true, {{Kind::Plate, {0, 1, 2, 3, 4, 5}, false, false}}, 0, 0},
        {"two bodies lose two faces each",
         true,
         {{Kind::Plate, {0, 3}, false, true}, {Kind::Plate, {1, 2}, false, true}},
         4,
         8},
        {"the unmarked faces go", false, {{Kind::Plate, {0, 3}, false, true}}, 4, 2},
        {"a marked wire stays when unmarked things go, an unmarked one goes",
         false,
         {{Kind::Wire, {}, true, true}, {Kind::Wire, {}, false, false}},
         1,
         0},
        {"a marked wire goes with the marked faces", true, {{Kind::Wire, {}, true, false}}, 1, 0},
        {"a body without faces goes when marked faces go", true, {{Kind::Empty, {}, false, false}}, 0, 0},
        {"and when unmarked faces go", false, {{Kind::Empty, {}, false, false}}, 0, 0},
        {"nothing marked, nothing goes", true, {{Kind::Plate, {}, false, true}}, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QelReturn<QelBodyGroup> made = CurrentModel().CreateBodyGroup();
        ASSERT_TRUE(made.Ok());
        QelBodyGroup group = made.Value();
        const int id = modeler->GenTempAttributeId();
        const std::int32_t one = 1;
        QelList<QelBody> bodies;
        for (const Body& b : c.bodies) {
            QelBody body;
            if (b.kind == Kind::Wire) {
                body = ImportWireOf(zrl::testing::FlatPlate());
            } else {
                body = ImportFixture(zrl::testing::FlatPlate());
            }
            ASSERT_TRUE(group.AddBody(body).Ok());
            if (b.kind == Kind::Empty) {
                QelBody sheet;
                ASSERT_TRUE(modeler->CopyFaceSet(Faces(body), sheet).Ok());
                ASSERT_TRUE(body.DeleteBody().Ok());
                for (const QelFace& face : Faces(sheet)) {
                    ASSERT_TRUE(sheet.DeleteFaceFromSheetBody(face).Ok());
                }
                ASSERT_TRUE(group.AddBody(sheet).Ok());
                body = sheet;
            }
            const QelList<QelFace> faces = Faces(body);
            for (int index : b.markedFaces) {
                MarkFaces({faces[static_cast<std::size_t>(index)]}, id);
            }
            if (b.bodyMarked) {
                ASSERT_TRUE(body.SetTempAttribute(id, 4, &one).Ok());
            }
            bodies.push_back(body);
        }

        int count = -1;
        ASSERT_EQ(zs_paper_delatSetLoop(group, id, c.marked, count), 0);
        EXPECT_EQ(count, c.count);
        QelList<QelBody> members;
        ASSERT_TRUE(group.GetAllBodies(members).Ok());
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(bodies[i].IsValid(), c.bodies[i].stays);
            EXPECT_EQ(std::count(members.begin(), members.end(), bodies[i]), c.bodies[i].stays ? 1 : 0);
        }
        QelList<QelFace> left;
        ASSERT_TRUE(group.GetAllFaces(left).Ok());
        EXPECT_EQ(left.size(), c.facesLeft);
        for (const QelFace& face : left) {
            EXPECT_NE(face.IsTempAttributeExist(id), c.marked) << "only faces that were to stay are left";
        }
    }
}

TEST_F(ZjxFaceSetsTest, TolerantEdgesAreResetOnlyInAValidGroup) {
    EXPECT_EQ(zjx_RestTolerantOfLaminarEdges(QelBodyGroup()), -1);
    QelBodyGroup group;
    const QelBody sheet = PlateSheet(group);
    QelList<QelFace> faces = Faces(sheet);
    ASSERT_TRUE(sheet.DeleteFaceFromSheetBody(faces[0]).Ok());
    EXPECT_EQ(zjx_RestTolerantOfLaminarEdges(group), 0);
    QelList<QelList<QelEdge>> chains;
    ASSERT_TRUE(sheet.GetLaminarEdges(chains).Ok());
    for (const QelList<QelEdge>& chain : chains) {
        for (const QelEdge& edge : chain) {
            EXPECT_FALSE(edge.IsTolerantEdge());
        }
    }
}

} // namespace

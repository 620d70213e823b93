// End to end: hand-typed faces become the model's entities through a run with the stand-in pass driver.
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"

#include "nox/common/tests/ModelTestSupport.h"
#include "nox/shape_analysis/tests/AnalysisTestSupport.h"
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEdge.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

using qel::testing::ImportFixture;

class CNoxAnalyzeShapeModelEntitiesTest : public nox::testing::SeededModelTest {
protected:
    struct Typed {
        QelList<QelFace> front, back, thickness;
    };

    // The L-bracket's faces by side: the outside (leg A's bottom, the outer bend, leg B's outer face), the
    // inside, and the ends and caps.
    static Typed SidesOfLBracket(const QelBody& body) {
        Typed sides;
        QelList<QelFace> cylinders;
        for (const QelFace& face : Faces(body)) {
            if (face.IsCylinder()) {
                cylinders.push_back(face);
                continue;
            }
            const QelVector n = face.GetPlanarNormal().Value();
            const QelPosition c = face.GetCenter().Value();
            if (n.IsParallel(QelVector(0, 0, -1)) == 1 || n.IsParallel(QelVector(1, 0, 0)) == 1) {
                sides.front.push_back(face);
            } else if (n.IsParallel(QelVector(0, 0, 1)) == 1) {
                (c.z < 0.01 ? sides.back : sides.thickness).push_back(face);
            } else if (n.IsParallel(QelVector(-1, 0, 0)) == 1) {
                (c.x > 0.001 ? sides.back : sides.thickness).push_back(face);
            } else {
                sides.thickness.push_back(face);
            }
        }
        EXPECT_EQ(cylinders.size(), 2u);
        const bool firstOuter = cylinders[0].GetArea().Value() > cylinders[1].GetArea().Value();
        sides.front.push_back(cylinders[firstOuter ? 0 : 1]);
        sides.back.push_back(cylinders[firstOuter ? 1 : 0]);
        return sides;
    }

    static std::set<int> Tags(const QelList<QelFace>& faces) {
        std::set<int> tags;
        for (const QelFace& face : faces) {
            tags.insert(face.GetTag());
        }
        return tags;
    }

    template <class Entity> static std::set<int> FacesOf(const Entity* entity) {
        QelList<QelFace> faces;
        entity->GetFaces(faces);
        return Tags(faces);
    }

    std::size_t CountBodiesAndGroups() const {
        QelList<QelBody> bodies;
        QelList<QelBodyGroup> groups;
        EXPECT_TRUE(CurrentModel().GetAllBodies(bodies).Ok());
        EXPECT_TRUE(CurrentModel().GetAllBodyGroups(groups).Ok());
        return bodies.size() + groups.size();
    }
};

TEST_F(CNoxAnalyzeShapeModelEntitiesTest, HandTypedLBracketBecomesOneEntityPerSide) {
    const QelBody body = ImportFixture(zrl::testing::LBracket());
    CNoxAnalyzeShapeModel model(CurrentModel());
    const Typed sides = SidesOfLBracket(body);
    ASSERT_EQ(sides.front.size(), 3u);
    ASSERT_EQ(sides.back.size(), 3u);
    ASSERT_EQ(sides.thickness.size(), 4u);
    model.SetBaseFace(FaceFacing(body, QelVector(0, 0, -1)), u"SPCC1.0");
    ASSERT_TRUE(model.PreProcess());
    const struct {
        const QelList<QelFace>* faces;
        emSMEntyType kind;
    } typing[] = {{&sides.front, 1}, {&sides.back, 2}, {&sides.thickness, 3}};
    for (const auto& t : typing) {
        for (const QelFace& face : *t.faces) {
            ASSERT_TRUE(model.SetSMTypeToFace(face, t.kind));
        }
    }
    const std::size_t before = CountBodiesAndGroups();

    ASSERT_TRUE(model.AnalyzeShape(true, true));

    const auto [fronts, backs, thicks] = nox::testing::SheetSidesOf(model);
    ASSERT_EQ(fronts.size(), 1u);
    ASSERT_EQ(backs.size(), 1u);
    ASSERT_EQ(thicks.size(), 1u);
    EXPECT_EQ(FacesOf(fronts[0]), Tags(sides.front));
    EXPECT_EQ(FacesOf(backs[0]), Tags(sides.back));
    EXPECT_EQ(FacesOf(thicks[0]), Tags(sides.thickness));
    for (const QelFace& face : Faces(body)) {
        EXPECT_EQ(ShapeTypeOn(face).subKind, 4);
        EXPECT_GT(SeqnumOn(face), 0);
    }
    double measured = 0.0;
    ASSERT_TRUE(model.GetAutoMeasuredThicknessValue(measured));
    EXPECT_NEAR(measured, 0.002, 1e-9);
    EXPECT_EQ(CountBodiesAndGroups(), before);
    EXPECT_TRUE(Records().empty());

    // A second run that is not the first changes nothing.
    const std::int32_t numbers[] = {fronts[0]->GetSeqnum(), backs[0]->GetSeqnum(), thicks[0]->GetSeqnum()};
    ASSERT_TRUE(model.AnalyzeShape(false, true));
    std::vector<CNoxSMFront*> frontsAgain;
    std::vector<CNoxSMBack*> backsAgain;
    std::vector<CNoxSMThick*> thicksAgain;
    model.GetFront(frontsAgain);
    model.GetBack(backsAgain);
    model.GetThick(thicksAgain);
    ASSERT_EQ(frontsAgain, fronts);
    ASSERT_EQ(backsAgain, backs);
    ASSERT_EQ(thicksAgain, thicks);
    EXPECT_EQ(fronts[0]->GetSeqnum(), numbers[0]);
    EXPECT_EQ(backs[0]->GetSeqnum(), numbers[1]);
    EXPECT_EQ(thicks[0]->GetSeqnum(), numbers[2]);
    EXPECT_EQ(FacesOf(fronts[0]), Tags(sides.front));
    EXPECT_EQ(FacesOf(backs[0]), Tags(sides.back));
    EXPECT_EQ(FacesOf(thicks[0]), Tags(sides.thickness));
    for (const CNoxSMEntity* entity : model.AllEntities()) {
        EXPECT_FALSE(entity->IsRenwed());
    }
    EXPECT_EQ(CountBodiesAndGroups(), before);
    EXPECT_TRUE(Records().empty());
}

TEST_F(CNoxAnalyzeShapeModelEntitiesTest, ARetypedChamferFaceJoinsTheFrontAndLeavesTheChamferEmpty) {
    const QelBody body = ImportFixture(zrl::testing::PlateWithHoles());
    CNoxAnalyzeShapeModel model(CurrentModel());
    const QelFace top = FaceFacing(body, QelVector(0, 0, 1));
    model.SetBaseFace(top, u"SPCC1.0");
    ASSERT_TRUE(model.PreProcess());
    const QelFace end = FaceFacing(body, QelVector(1, 0, 0));
    ASSERT_TRUE(model.SetSMTypeToFace(top, 1));
    ASSERT_TRUE(model.SetSMTypeToFace(end, 5));
    ASSERT_TRUE(model.AnalyzeShape(true, true));

    std::vector<CNoxSMChamfer*> chamfers;
    model.GetChamfer(chamfers);
    ASSERT_EQ(chamfers.size(), 1u);
    EXPECT_EQ(FacesOf(chamfers[0]), std::set<int>{end.GetTag()});
    zsf_chamfer_data data;
    ASSERT_TRUE(chamfers[0]->GetChamferData(end, data));
    EXPECT_EQ(data.type, 3);

    ASSERT_TRUE(model.SetSMTypeToFace(end, 1));
    ASSERT_TRUE(model.AnalyzeShape(false, true));
    std::vector<CNoxSMChamfer*> chamfersAfter;
    model.GetChamfer(chamfersAfter);
    ASSERT_EQ(chamfersAfter, chamfers);
    EXPECT_TRUE(chamfers[0]->IsEmpty());
    std::vector<CNoxSMFront*> fronts;
    model.GetFront(fronts);
    std::set<int> frontFaces;
    for (const CNoxSMFront* front : fronts) {
        const std::set<int> faces = FacesOf(front);
        frontFaces.insert(faces.begin(), faces.end());
    }
    EXPECT_EQ(frontFaces, (std::set<int>{top.GetTag(), end.GetTag()}));
    EXPECT_TRUE(Records().empty());
}

} // namespace

namespace {

zsf_shape_type Named(std::int32_t type, std::int32_t detect, std::int32_t group, const char* name) {
    zsf_shape_type record;
    record.kind = type;
    record.subKind = detect;
    record.group = group;
    record.seqnum = 1;
    std::strncpy(record.name, name, sizeof record.name);
    return record;
}

TEST_F(CNoxAnalyzeShapeModelEntitiesTest, FacesAreFiledByEqualRecords) {
    zsf_shape_type unterminated = Named(6, 0, 7, "");
    std::memset(unterminated.name, 'A', sizeof unterminated.name);
    struct Case {
        const char* name;
        zsf_shape_type first, second; // on the plate's +Y and -Y faces
        std::size_t chamfers, formings, entityFaces;
    };
    const Case cases[] = {
        {"taken over and automatic chamfer share", Named(9, 4, 1, ""), Named(9, 0, 1, ""), 1, 0, 2},
        {"chamfers of two groups", Named(9, 0, 1, ""), Named(9, 0, 2, ""), 2, 0, 1},
        {"names differing in case", Named(6, 0, 7, "Boss"), Named(6, 0, 7, "boss"), 0, 2, 1},
        {"names filling the whole field", unterminated, unterminated, 0, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody body = ImportFixture(zrl::testing::FlatPlate());
        CNoxAnalyzeShapeModel model(CurrentModel());
        model.SetBaseFace(FaceFacing(body, QelVector(0, 0, 1)), u"SPCC1.0");
        nox::WriteShapeTypeAttribute(FaceFacing(body, QelVector(0, 1, 0)), c.first);
        nox::WriteShapeTypeAttribute(FaceFacing(body, QelVector(0, -1, 0)), c.second);
        ASSERT_TRUE(model.AnalyzeShape(false, true));

        std::vector<CNoxSMChamfer*> chamfers;
        std::vector<CNoxSMForming*> formings;
        model.GetChamfer(chamfers);
        model.GetForming(formings);
        EXPECT_EQ(chamfers.size(), c.chamfers);
        EXPECT_EQ(formings.size(), c.formings);
        // The recorded faces' entities; the passes add the plate's front, back and thickness entities beside them.
        for (const CNoxSMChamfer* chamfer : chamfers) {
            EXPECT_EQ(FacesOf(chamfer).size(), c.entityFaces);
        }
        for (const CNoxSMForming* forming : formings) {
            EXPECT_EQ(FacesOf(forming).size(), c.entityFaces);
        }
        for (const CNoxSMChamfer* chamfer : chamfers) {
            zsf_shape_type own;
            chamfer->GetZSF_SHAPE_TYPE(own);
            EXPECT_EQ(own.subKind, 0) << "a group opened by a taken-over record is the analysis's own";
        }
        EXPECT_TRUE(Records().empty());
        ASSERT_TRUE(body.DeleteBody().Ok());
    }
}

TEST_F(CNoxAnalyzeShapeModelEntitiesTest, AFaceThatLostItsRecordLeavesItsEntity) {
    const QelBody body = ImportFixture(zrl::testing::FlatPlate());
    CNoxAnalyzeShapeModel model(CurrentModel());
    model.SetBaseFace(FaceFacing(body, QelVector(0, 0, 1)), u"SPCC1.0");
    const QelFace side = FaceFacing(body, QelVector(0, 1, 0));
    ASSERT_TRUE(model.SetSMTypeToFace(side, 5));
    ASSERT_TRUE(model.SetSMTypeToFace(FaceFacing(body, QelVector(0, -1, 0)), 7));
    ASSERT_TRUE(model.AnalyzeShape(true, true));
    std::vector<CNoxSMChamfer*> chamfers;
    model.GetChamfer(chamfers);
    ASSERT_EQ(chamfers.size(), 1u);
    EXPECT_FALSE(chamfers[0]->IsEmpty());
    EXPECT_EQ(ShapeTypeOn(FaceFacing(body, QelVector(0, -1, 0))).kind, 0) << "a delete-fillet face is typed 0";
    QelList<QelFace> handTyped;
    model.GetManuallyAnalyzedFaces(handTyped);
    EXPECT_EQ(handTyped.size(), 2u);

    ASSERT_TRUE(side.DeleteAttribute(nox::kAttrShapeType).Ok());
    ASSERT_TRUE(model.AnalyzeShape(false, true));
    EXPECT_TRUE(chamfers[0]->IsEmpty());
    EXPECT_TRUE(chamfers[0]->IsRenwed());
}

} // namespace

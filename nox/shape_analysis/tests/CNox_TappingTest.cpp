#include "nox/shape_analysis/entities/CNox_Tapping.h"

#include "nox/common/tests/ModelTestSupport.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"
#include "nox/shape_analysis/services/ZsPaperBodies.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using qel::testing::ImportFixture;

class CNox_TappingTest : public nox::testing::SeededModelTest {
protected:
    // The boundary edges of a flat disc (or square) in the plate's top plane.
    QelList<QelEdge> DiscEdges(const QelPosition& centre, double radius, bool square = false) {
        QelList<QelCurve> outline;
        if (square) {
            const QelPosition corners[] = {
                centre + QelVector(-radius, -radius, 0), centre + QelVector(radius, -radius, 0),
                centre + QelVector(radius, radius, 0), centre + QelVector(-radius, radius, 0)};
            for (int i = 0; i < 4; ++i) {
                const QelReturn<QelCurve> line = modeler->CreateLineSegment(corners[i], corners[(i + 1) % 4]);
                EXPECT_TRUE(line.Ok());
                outline.push_back(line.Value());
            }
        } else {
            const QelReturn<QelCurve> circle = modeler->CreateCircle(centre, QelVector(0, 0, 1), radius);
            EXPECT_TRUE(circle.Ok());
            outline.push_back(circle.Value());
        }
        const QelReturn<QelBody> disc = modeler->CreateSheetBodyFromCurves(outline, {});
        EXPECT_TRUE(disc.Ok());
        QelList<QelEdge> edges;
        EXPECT_TRUE(disc.Value().GetAllEdges(edges).Ok());
        return edges;
    }
};

TEST_F(CNox_TappingTest, AThreadCircleFindsTheHoleItStandsInOrAround) {
    const QelBody plate = ImportFixture(zrl::testing::PlateWithHoles());
    const QelReturn<QelBodyGroup> made = CurrentModel().CreateBodyGroup();
    ASSERT_TRUE(made.Ok());
    ASSERT_TRUE(made.Value().AddBody(plate).Ok());
    const QelPosition hole(0.02, 0.025, 0.002); // the first hole, radius 5 mm, in the top plane
    struct Case {
        const char* what;
        QelPosition centre;
        double radius;
        bool square;
        bool found;
    };
    const Case cases[] = {
        {"a smaller circle in the hole", hole, 0.004, false, true},
        {"a larger circle around it", hole, 0.007, false, true},
        {"the hole's own circle", hole, 0.005, false, false},
        {"off centre", hole + QelVector(0.0005, 0, 0), 0.004, false, false},
        {"no circle", hole, 0.004, true, false},
    };
    const CNox_Tapping tapping;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QelList<QelEdge> edges = DiscEdges(c.centre, c.radius, c.square);
        QelLoop loop;
        ASSERT_EQ(zs_paper_MatchLoopByEdges(edges, made.Value(), loop), 0);
        EXPECT_EQ(loop.IsValid(), c.found);
        EXPECT_EQ(tapping.MakeLoop(edges, made.Value(), loop), c.found);
        if (c.found) {
            ASSERT_TRUE(loop.IsInner());
            QelBox box;
            ASSERT_TRUE(loop.GetBox(box).Ok());
            EXPECT_NEAR(box.mid().x, hole.x, 1e-9);
            EXPECT_NEAR(box.high().x - box.low().x, 0.01, 1e-9);
        } else {
            EXPECT_FALSE(loop.IsValid());
        }
    }
}

TEST_F(CNox_TappingTest, AFormingWithoutThreadIsCheckedAndLeavesNoCopy) {
    const QelBody plate = ImportFixture(zrl::testing::PlateWithHoles());
    CNoxAnalyzeShapeModel model(CurrentModel());
    model.SetBaseFace(FaceFacing(plate, QelVector(0, 0, 1)), u"SPCC1.0");
    CNox_BaseBody base(&model);
    ASSERT_TRUE(base.Initialize(true, false));
    QelList<QelBodyGroup> before;
    ASSERT_TRUE(CurrentModel().GetAllBodyGroups(before).Ok());
    // The wall of a hole: an open cylinder of the hole's own radius, which is no thread in it.
    CNox_Loop* wall = nullptr;
    for (const QelFace& face : Faces(plate)) {
        if (face.IsCylinder()) {
            wall = base.FindEntityRecord(face);
            break;
        }
    }
    ASSERT_NE(wall, nullptr);
    CNox_FormingEntity* forming = base.CreateFormingEntity(4, {new CNox_Shell({wall})});
    ASSERT_NE(forming, nullptr);
    EXPECT_EQ(forming->GetTapping(), 0);
    EXPECT_EQ(forming->IsTappingChecked(), 0);
    ASSERT_TRUE(forming->CheckTapping());
    EXPECT_EQ(forming->IsTappingChecked(), 1);
    EXPECT_EQ(forming->GetTapping(), 0);
    QelList<QelBodyGroup> after;
    ASSERT_TRUE(CurrentModel().GetAllBodyGroups(after).Ok());
    EXPECT_EQ(after.size(), before.size()) << "the forming's copy is gone";
}

} // namespace

#include "nox/shape_analysis/entities/CNox_Loop.h"

#include "nox/common/tests/ModelTestSupport.h"
#include "nox/shape_analysis/entities/CNox_Shell.h"
#include "nox/shape_analysis/run/CNoxAnalyzeShapeModel.h"
#include "nox/shape_analysis/run/CNox_BaseBody.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using qel::testing::ImportFixture;

class CNox_LoopAdjacencyTest : public nox::testing::SeededModelTest {};

TEST_F(CNox_LoopAdjacencyTest, NeighboursAcrossOuterAndInnerEdges) {
    // The plate with two round holes and a rectangular cut-out: the top borders four sides outside and six
    // walls inside.
    const QelBody plate = ImportFixture(zrl::testing::PlateWithHoles());
    CNoxAnalyzeShapeModel model(CurrentModel());
    const QelFace topFace = FaceFacing(plate, QelVector(0, 0, 1));
    model.SetBaseFace(topFace, u"SPCC1.0");
    CNox_BaseBody base(&model);
    ASSERT_TRUE(base.Initialize(true, false));
    CNox_Loop* top = base.FindEntityRecord(topFace);
    CNox_Loop* side = base.FindEntityRecord(FaceFacing(plate, QelVector(1, 0, 0)));
    CNox_Loop* bottom = base.FindEntityRecord(FaceFacing(plate, QelVector(0, 0, -1)));
    CNox_Loop* wall = nullptr;
    for (const QelFace& face : Faces(plate)) {
        if (face.IsCylinder()) {
            wall = base.FindEntityRecord(face);
        }
    }
    ASSERT_TRUE(top != nullptr && side != nullptr && bottom != nullptr && wall != nullptr);

    struct Case {
        const char* what;
        CNox_Loop* other;
        bool common, external;
    };
    const Case cases[] = {
        {"a side", side, true, true},
        {"a hole wall", wall, true, false},
        {"the bottom", bottom, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QelEdge edge;
        EXPECT_EQ(top->FindCommonEdge(c.other, edge), c.common);
        if (c.common) {
            QelFace first;
            QelFace second;
            ASSERT_TRUE(edge.GetAdjFaces(first, second).Ok());
            EXPECT_TRUE(first == c.other->GetEntity() || second == c.other->GetEntity());
        }
        EXPECT_EQ(top->FindCommonExternalEdge(c.other, edge), c.external);
    }

    std::vector<CNox_Loop*> outer;
    ASSERT_TRUE(top->GetAdjacentFacesOuter(outer));
    EXPECT_EQ(outer.size(), 4u);
    EXPECT_EQ(std::count(outer.begin(), outer.end(), side), 1);
    std::vector<CNox_Loop*> inner;
    ASSERT_TRUE(top->GetAdjacentFacesInner(inner));
    EXPECT_EQ(inner.size(), 6u);
    EXPECT_EQ(std::count(inner.begin(), inner.end(), wall), 1);
    std::vector<std::pair<QelEdge, CNox_Loop*>> all;
    ASSERT_TRUE(top->GetAdjacentFaces(all));
    EXPECT_EQ(all.size(), 10u) << "each neighbour once";
    QelPosition centre;
    ASSERT_TRUE(top->GetCenter(centre));
    EXPECT_NEAR(centre.z, 0.002, 1e-9);

    // Shells: the top's neighbours in shells of their own, the bottom in none; a side inside the shell is no
    // neighbour.
    CNox_Shell topShell({top, side});
    CNox_Shell wallShell({wall});
    CNox_Shell other({base.FindEntityRecord(FaceFacing(plate, QelVector(-1, 0, 0)))});
    std::vector<CNox_Shell*> shells;
    ASSERT_TRUE(topShell.GetAdjacentShells(shells));
    EXPECT_EQ(shells, std::vector<CNox_Shell*>{&other}) << "hole walls lie across inner edges";
    QelBox box;
    ASSERT_TRUE(topShell.GetBox(box));
    QelBox sideBox;
    ASSERT_TRUE(side->GetEntity().GetEntityType() == qel::kEntityFace);
    ASSERT_TRUE(QelFace(side->GetEntity()).GetBox(sideBox).Ok());
    EXPECT_TRUE(box.IsInsidePoint(sideBox.low()) && box.IsInsidePoint(sideBox.high()));
    EXPECT_NEAR(box.high().z - box.low().z, 0.002, 1e-9);
    EXPECT_NEAR(box.high().x - box.low().x, 0.1, 1e-9);
}

} // namespace

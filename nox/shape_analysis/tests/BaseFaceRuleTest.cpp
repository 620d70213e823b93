#include "nox/shape_analysis/baseface/BaseFaceRule.h"

#include "platform/qel/QelCodes.h"
#include "platform/qel/QelOcct.h"
#include "platform/qel/QelSurface.h"
#include "platform/qel/tests/QelTestSupport.h"
#include "testing/FixtureShape.h"
#include "testing/SheetMetalFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <string>

namespace {

using qel::testing::ImportFixture;

constexpr double kLength = 1e-9; // metres

class BaseFaceRuleTest : public qel::testing::ModellerTest {
protected:
    QelBody Import(const TopoDS_Shape& shape) const {
        const QelReturn<QelBody> body = qel::ImportShape(modeler->GetCurrentModel(), shape);
        EXPECT_TRUE(body.Ok());
        return body.Value();
    }
};

bool FacesDown(const QelFace& face) {
    const QelReturn<QelUnitVector> normal = face.GetPlanarNormal();
    return normal.Ok() && normal.Value().IsParallel(QelVector(0, 0, -1)) == 1;
}

bool FacesUpOrDown(const QelFace& face) {
    const QelReturn<QelUnitVector> normal = face.GetPlanarNormal();
    return normal.Ok() && normal.Value().IsParallel(QelVector(0, 0, 1)) != 0;
}

bool IsOuterTubeWall(const QelFace& face) {
    const QelReturn<QelSurface> surface = face.GetSurface();
    QelPosition axisPoint;
    QelUnitVector axis, reference;
    double radius = 0.0;
    return face.GetType() == qel::kSurfaceCylinder && surface.Ok() &&
           surface.Value().GetCylindricalParams(axisPoint, radius, axis, reference).Ok() &&
           std::abs(radius - 0.015) < kLength;
}

TEST_F(BaseFaceRuleTest, TheLargestFaceWithAnOppositeFaceAtTheSheetThickness) {
    struct Case {
        std::string name;
        std::function<QelBody()> body;
        bool found;
        std::function<bool(const QelFace&)> expected; // the face chosen
    };
    const Case cases[] = {
        // Both sides of the first leg are equally large: the outer one, on the convex side of the bend, wins.
        {"l-bracket", [] { return ImportFixture(zrl::testing::LBracket()); }, true, FacesDown},
        {"l-bracket with a sharp inner corner", [] { return ImportFixture(zrl::testing::SharpL()); }, true, FacesDown},
        {"u-channel: the web", [] { return ImportFixture(zrl::testing::UChannel()); }, true, FacesDown},
        {"box with flanges: the base", [] { return ImportFixture(zrl::testing::BoxWithFlanges()); }, true, FacesDown},
        // No bend tells the two sides apart: the face listed first of the two.
        {"plate with holes", [] { return ImportFixture(zrl::testing::PlateWithHoles()); }, true, FacesUpOrDown},
        {"round tube: no planar pair, the outer wall", [] { return ImportFixture(zrl::testing::RoundTube()); }, true,
         IsOuterTubeWall},
        {"round tube on indirect frames", [] { return ImportFixture(zrl::testing::RoundTubeIndirectAxis()); }, true,
         IsOuterTubeWall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody body = c.body();
        nox::BaseFaceChoice choice;
        ASSERT_EQ(nox::ChooseBaseFace(body, choice), c.found);
        EXPECT_TRUE(c.expected(choice.face));
        EXPECT_NEAR(choice.thickness, 0.002, kLength);
        QelList<QelFace> faces;
        ASSERT_TRUE(body.GetAllFaces(faces).Ok());
        ASSERT_GE(choice.index, 1u);
        ASSERT_LE(choice.index, faces.size());
        EXPECT_EQ(*std::next(faces.begin(), static_cast<std::ptrdiff_t>(choice.index - 1)), choice.face);
        // With equal faces the first listed wins.
        for (const QelFace& face : faces) {
            if (face == choice.face) {
                break;
            }
            if (c.name == "plate with holes") {
                EXPECT_FALSE(FacesUpOrDown(face));
            }
        }
        ASSERT_TRUE(body.DeleteBody().Ok());
    }
}

TEST_F(BaseFaceRuleTest, PartsThatAreNoSheetAreRefused) {
    struct Case {
        std::string name;
        TopoDS_Shape shape;
    };
    const Case cases[] = {
        // Opposite faces 30, 40 and 50 mm apart: more than a fifth of every face's smaller side.
        {"solid block", zrl::testing::SolidBlock()},
        // Its ends are 100 mm apart, its walls not coaxial cylinders.
        {"cylinder with a varying wall", zrl::testing::VaryingWallCylinder()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody body = Import(c.shape);
        nox::BaseFaceChoice choice;
        choice.index = 99;
        EXPECT_FALSE(nox::ChooseBaseFace(body, choice));
        EXPECT_EQ(choice.index, 99u);
        ASSERT_TRUE(body.DeleteBody().Ok());
    }
}

TEST_F(BaseFaceRuleTest, OppositeDistanceOfANamedFace) {
    const QelBody body = ImportFixture(zrl::testing::LBracket());
    QelList<QelFace> faces;
    ASSERT_TRUE(body.GetAllFaces(faces).Ok());
    // The legs' sides and the outer bend face lie at the thickness from their opposite faces, the two caps at the
    // width from each other; the leg ends and the inner bend face (no smaller coaxial cylinder) have none.
    int atThickness = 0, atWidth = 0, none = 0;
    for (const QelFace& face : faces) {
        const double d = nox::OppositeFaceDistance(body, face);
        atThickness += std::abs(d - 0.002) < kLength ? 1 : 0;
        atWidth += std::abs(d - 0.04) < kLength ? 1 : 0;
        none += d == 0.0 ? 1 : 0;
    }
    EXPECT_EQ(atThickness, 5);
    EXPECT_EQ(atWidth, 2);
    EXPECT_EQ(none, 3);
}

// A face the user names counts as a side of the sheet only as the choice counts it: of the L-bracket the four sides
// of the legs (not the bend faces, the leg ends or the caps 40 mm apart), of the tube only its outer wall, of a
// block nothing.
TEST_F(BaseFaceRuleTest, SheetThicknessAtANamedFace) {
    struct Case {
        std::string name;
        std::function<QelBody()> body;
        int sides; // faces at the 2 mm thickness; every other face 0
    };
    const Case cases[] = {
        {"l-bracket", [] { return ImportFixture(zrl::testing::LBracket()); }, 4},
        {"round tube", [] { return ImportFixture(zrl::testing::RoundTube()); }, 1},
        {"solid block", [this] { return Import(zrl::testing::SolidBlock()); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody body = c.body();
        QelList<QelFace> faces;
        ASSERT_TRUE(body.GetAllFaces(faces).Ok());
        int sides = 0;
        for (const QelFace& face : faces) {
            const double d = nox::SheetThicknessAtFace(body, face);
            EXPECT_TRUE(d == 0.0 || std::abs(d - 0.002) < kLength) << d;
            sides += d > 0.0 ? 1 : 0;
            if (c.name == "round tube" && d > 0.0) {
                EXPECT_TRUE(IsOuterTubeWall(face));
            }
        }
        EXPECT_EQ(sides, c.sides);
        // The face the rule chooses passes the test with the thickness it found.
        nox::BaseFaceChoice choice;
        if (nox::ChooseBaseFace(body, choice)) {
            EXPECT_EQ(nox::SheetThicknessAtFace(body, choice.face), choice.thickness);
        }
        ASSERT_TRUE(body.DeleteBody().Ok());
    }
}

} // namespace

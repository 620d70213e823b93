// Body moves: translations, rotations and transfers between frames keep every tag and attribute, move the body's
// geometry as a whole, and carry the frames depending on a group along with it.
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelFrame.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/tests/QelTestSupport.h"

#include <cmath>
#include <cstdint>

namespace {

using namespace qel::testing;

constexpr double kMoveTol = 1e-9; // metres: moved boxes against the exact image of the old one

QelBox BoxOf(const QelBody& body) {
    QelBox box;
    EXPECT_TRUE(body.GetBox(box).Ok());
    return box;
}

class MoveTest : public ModellerTest {
protected:
    void SetUp() override {
        ModellerTest::SetUp();
        (void)modeler->SetMcMode(true); // positions and vectors in model coordinates; answers the old flag
    }
};

TEST_F(MoveTest, TranslateAndRotateKeepTagsAndAttributes) {
    const QelBody bracket = ImportFixture(zrl::testing::LBracket());
    const QelList<QelFace> faces = FacesOf(bracket);
    const std::int32_t mark = 3;
    ASSERT_TRUE(faces.front().SetAttribute("MARK", 4, &mark).Ok());
    const QelBox before = BoxOf(bracket);
    const double area = Made(faces.front().GetArea());

    ASSERT_TRUE(bracket.Translate({0.1, -0.2, 0.3}).Ok());
    EXPECT_TRUE(Near(BoxOf(bracket).low(), before.low() + QelVector(0.1, -0.2, 0.3), kMoveTol));
    EXPECT_TRUE(Near(BoxOf(bracket).high(), before.high() + QelVector(0.1, -0.2, 0.3), kMoveTol));
    EXPECT_EQ(FacesOf(bracket), faces);
    EXPECT_TRUE(faces.front().IsAttributeExist("MARK"));
    EXPECT_NEAR(Made(faces.front().GetArea()), area, kMoveTol);
    EXPECT_BODY_VALID(bracket);

    // Half a turn about the x axis through the origin: y and z change sign.
    ASSERT_TRUE(bracket.Translate({-0.1, 0.2, -0.3}).Ok());
    ASSERT_TRUE(bracket.RotateBody(M_PI, {0, 0, 0}, {1, 0, 0}).Ok());
    const QelBox turned = BoxOf(bracket);
    EXPECT_TRUE(Near(turned.low(), {before.low().x, -before.high().y, -before.high().z}, kMoveTol));
    EXPECT_TRUE(Near(turned.high(), {before.high().x, -before.low().y, -before.low().z}, kMoveTol));
    EXPECT_EQ(FacesOf(bracket), faces);
    EXPECT_BODY_VALID(bracket);

    EXPECT_EQ(bracket.RotateBody(1.0, {0, 0, 0}, {0, 0, 0}).GetQelErrorCode(), qel::kErrorBadArgument);
    EXPECT_EQ(QelBody().Translate({1, 0, 0}).GetQelErrorCode(), qel::kErrorInvalidHandle);
    EXPECT_TRUE(Near(BoxOf(bracket).low(), turned.low(), kMoveTol)) << "a refused move changes nothing";
}

// With the mode flag off, the vector is in the current frame: a frame turned a quarter about z makes its x the
// model's y.
TEST_F(MoveTest, VectorsFollowTheCurrentFrame) {
    const QelModel model = modeler->GetCurrentModel();
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelBox before = BoxOf(plate);
    const QelFrame turned = Made(model.CreateFrame({0, 0, 0}, {0, 1, 0}, {-1, 0, 0}));
    (void)model.SetCurrentFrame(turned); // answers the frame current before
    (void)modeler->SetMcMode(false);
    ASSERT_TRUE(plate.Translate({0.5, 0, 0}).Ok());
    (void)modeler->SetMcMode(true);
    EXPECT_TRUE(Near(BoxOf(plate).low(), before.low() + QelVector(0, 0.5, 0), kMoveTol));
}

TEST_F(MoveTest, TransformBodiesCarriesTheGroupAndItsFrames) {
    const QelModel model = modeler->GetCurrentModel();
    const QelBodyGroup group = Made(model.CreateBodyGroup());
    const QelBody a = ImportFixture(zrl::testing::FlatPlate());
    const QelBody b = ImportFixture(zrl::testing::LBracket());
    ASSERT_TRUE(group.AddBody(a).Ok());
    ASSERT_TRUE(group.AddBody(b).Ok());
    const QelFrame dependent = Made(model.CreateFrame({0.01, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    ASSERT_TRUE(dependent.MakeDependent(group).Ok());
    const QelFrame from = model.GetModelFrame();
    // The target frame: origin (1, 0, 0), turned a quarter about z.
    const QelFrame to = Made(model.CreateFrame({1, 0, 0}, {0, 1, 0}, {-1, 0, 0}));
    const QelBox boxA = BoxOf(a), boxB = BoxOf(b);

    // One body: only it moves.
    ASSERT_TRUE(group.TransformBodies(from, to, a).Ok());
    const QelBox movedA = BoxOf(a);
    EXPECT_TRUE(Near(movedA.low(), {1 - boxA.high().y, boxA.low().x, boxA.low().z}, kMoveTol));
    EXPECT_TRUE(Near(BoxOf(b).low(), boxB.low(), kMoveTol));
    QelPosition origin;
    QelUnitVector x, y, z;
    ASSERT_TRUE(dependent.GetAxes(origin, x, y, z).Ok());
    EXPECT_TRUE(Near(origin, {0.01, 0, 0}, kMoveTol));

    // All bodies (a null body) and the dependent frame; back again leaves everything where it was.
    ASSERT_TRUE(group.TransformBodies(from, to, QelBody()).Ok());
    EXPECT_TRUE(Near(BoxOf(b).low(), {1 - boxB.high().y, boxB.low().x, boxB.low().z}, kMoveTol));
    ASSERT_TRUE(dependent.GetAxes(origin, x, y, z).Ok());
    EXPECT_TRUE(Near(origin, {1, 0.01, 0}, kMoveTol));
    EXPECT_TRUE(Near(QelPosition(x.x, x.y, x.z), {0, 1, 0}, kMoveTol));
    ASSERT_TRUE(group.TransformBodies(to, from, QelBody()).Ok());
    EXPECT_TRUE(Near(BoxOf(b).low(), boxB.low(), kMoveTol));
    EXPECT_TRUE(Near(BoxOf(a).low(), movedA.low(), kMoveTol));
    EXPECT_BODY_VALID(a);
    EXPECT_BODY_VALID(b);

    // A body of no group, a null frame: refused.
    const QelBody loose = ImportFixture(zrl::testing::FlatPlate());
    EXPECT_EQ(group.TransformBodies(from, to, loose).GetQelErrorCode(), qel::kErrorInvalidHandle);
    EXPECT_EQ(group.TransformBodies(QelFrame(), to, a).GetQelErrorCode(), qel::kErrorInvalidHandle);
}

} // namespace

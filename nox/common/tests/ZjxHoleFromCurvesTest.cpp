#include "nox/common/geometry/ZjxFrameUtil.h"

#include "nox/common/tests/ModelTestSupport.h"
#include "nox/common/tests/SheetTestSupport.h"

#include <gtest/gtest.h>

namespace {

using nox::testing::FacesOf;
using nox::testing::PolygonSheet;
using qel::testing::ImportFixture;
using qel::testing::Made;
using qel::testing::Near;

class ZjxHoleFromCurvesTest : public nox::testing::ModelTest {};

// A closed circle inside a plate face: the disc it cuts out is deleted, the face that remains carries the circle
// as an inner loop, and the hole's edge is handed back.
TEST_F(ZjxHoleFromCurvesTest, ACircleInsideAPlateFaceBecomesAHole) {
    const QelBody sheet = PolygonSheet(
        {QelPosition(0, 0, 0), QelPosition(0.1, 0, 0), QelPosition(0.1, 0.05, 0), QelPosition(0, 0.05, 0)});
    QelList<QelFace> faces = FacesOf(sheet);
    ASSERT_EQ(faces.size(), 1u);
    QelFace face = faces[0];
    const QelCurve circle =
        Made(QelModeler::Instance()->CreateCircle(QelPosition(0.03, 0.025, 0), QelVector(0, 0, 1), 0.005));

    QelList<QelEdge> edges;
    ASSERT_EQ(zjx_CreateHoleFromCurveSeqOnFace(face, {circle}, edges), 0);
    ASSERT_EQ(edges.size(), 1u);
    EXPECT_TRUE(Near(Made(edges[0].GetMidPos()), QelPosition(0.035, 0.025, 0), 1e-6) ||
                Near(Made(edges[0].GetMidPos()), QelPosition(0.025, 0.025, 0), 1e-6));

    faces = FacesOf(sheet);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_TRUE(face.IsValid());
    QelList<QelLoop> loops;
    ASSERT_TRUE(faces[0].GetAllLoops(loops).Ok());
    EXPECT_EQ(loops.size(), 2u);
    EXPECT_NEAR(Made(faces[0].GetArea()), 0.1 * 0.05 - 3.141592653589793 * 0.005 * 0.005, 1e-9);
}

// The centre of a body's characteristic points: the eight corners of a box, each once; the centre of a body's
// only circular ring edge.
TEST_F(ZjxHoleFromCurvesTest, CentreOfTheCharacteristicPoints) {
    struct Case {
        const char* name;
        zrl::testing::FixtureSolid fixture;
        QelPosition centre;
    };
    const Case cases[] = {
        {"flat plate", zrl::testing::FlatPlate(), QelPosition(0.05, 0.025, 0.001)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody body = ImportFixture(c.fixture);
        QelPosition centre;
        ASSERT_TRUE(NoxraShCenter(body, centre));
        EXPECT_TRUE(Near(centre, c.centre, 1e-9));
    }

    const QelCurve circle =
        Made(QelModeler::Instance()->CreateCircle(QelPosition(0.01, 0.02, 0.03), QelVector(0, 0, 1), 0.004));
    const QelBody ring = Made(circle.CreateWireBody(Made(circle.GetInterval())));
    QelPosition centre;
    ASSERT_TRUE(NoxraShCenter(ring, centre));
    EXPECT_TRUE(Near(centre, QelPosition(0.01, 0.02, 0.03), 1e-9));
}

} // namespace

// The wrapper through its two one-line includes, and the conventions the engines' call sites rely on: the codes of
// surfaces, curves, bodies and the every-loop selector, the degenerate frame's error code, handles copied by value
// with the default handle null, free copies of curves, the crossing kind of an intersection and the resolution
// that follows a raised tolerance.
#include "platform/qel/QelPara.h"
#include "platform/qel/QelUtils.h"
#include "platform/qel/tests/QelTestSupport.h"

#include <set>

namespace qel::testing {
namespace {

using QelParaTest = ModellerTest;

TEST_F(QelParaTest, CodesOfTheLBracket) {
    const QelBody body = ImportFixture(zrl::testing::LBracket());
    std::set<int> surfaces;
    for (const QelFace& face : FacesOf(body)) {
        surfaces.insert(Made(face.GetSurface()).GetType());
    }
    EXPECT_EQ(surfaces, (std::set<int>{kSurfacePlane, kSurfaceCylinder}));
    std::set<int> curves;
    for (const QelEdge& edge : EdgesOf(body)) {
        curves.insert(edge.GetType());
    }
    EXPECT_EQ(curves, (std::set<int>{kCurveLine, kCurveCircle}));
    QelList<QelLoop> loops;
    ASSERT_TRUE(body.GetAllLoops(loops, kAllLoops).Ok());
    EXPECT_EQ(loops.size(), FacesOf(body).size()); // one loop a face, none left out

    const QelBody sheet = PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    EXPECT_EQ(sheet.GetBodyType(), kBodySheet);
    const QelCurve segment = Made(QelModeler::Instance()->CreateLineSegment({0, 0, 0}, {1, 0, 0}));
    const QelBody wire = Made(qel::CreateWireBody(segment, Made(segment.GetInterval())));
    EXPECT_EQ(wire.GetBodyType(), kBodyWire);
}

TEST_F(QelParaTest, HandlesFramesCopiesAndTolerances) {
    const QelBody body = PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    QelFace face = FacesOf(body).front();
    const QelFace copy = face;
    EXPECT_EQ(copy, face);
    face = QelFace();
    EXPECT_FALSE(face.IsValid());
    EXPECT_TRUE(copy.IsValid());

    const QelModel model = QelModeler::Instance()->GetCurrentModel();
    EXPECT_EQ(model.CreateFrame({0, 0, 0}, {1, 0, 0}, {2, 0, 0}).GetQelErrorCode(), kErrorDegenerateFrame);

    const QelCurve line = Made(QelModeler::Instance()->CreateLineSegment({0, 0, 0}, {1, 0, 0}));
    const QelCurve across = Made(QelModeler::Instance()->CreateLineSegment({0.5, -1, 0}, {0.5, 1, 0}));
    const QelCurve twin = Made(line.Copy());
    EXPECT_NE(twin, line);
    EXPECT_TRUE(twin.Delete().Ok());
    EXPECT_TRUE(line.IsValid());
    QelList<QelPosition> points;
    EXPECT_EQ(Made(QelIntersect::CurveCurveIntersection(line, across, points)), kIntersectCross);
    ASSERT_EQ(points.size(), 1u);

    const QelPosition a{0, 0, 0};
    const QelPosition b{0, 0, 5e-8};
    EXPECT_FALSE(a == b);
    QelModeler* running = QelModeler::Instance();
    ASSERT_TRUE(running->SetTolerance(running->GetTolerance() * 100.0).Ok());
    EXPECT_TRUE(a == b);
    running->ResetTolerance();
    EXPECT_FALSE(a == b);
}

} // namespace
} // namespace qel::testing

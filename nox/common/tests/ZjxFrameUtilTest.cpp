#include "nox/common/geometry/ZjxFrameUtil.h"

#include "nox/common/tests/ModelTestSupport.h"
#include "platform/qel/QelResolution.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using qel::testing::ImportFixture;
using qel::testing::Made;
using qel::testing::Near;

class ZjxFrameUtilTest : public nox::testing::ModelTest {
protected:
    // The edge of the face whose middle is the given point.
    static QelEdge EdgeThrough(const QelFace& face, const QelPosition& middle) {
        QelList<QelEdge> edges;
        EXPECT_TRUE(face.GetAllEdges(edges).Ok());
        for (const QelEdge& edge : edges) {
            if (Near(Made(edge.GetMidPos()), middle, 1e-9)) {
                return edge;
            }
        }
        ADD_FAILURE() << "no such edge";
        return QelEdge();
    }

    // The vertex at the point among the body's vertices.
    static QelVertex VertexAt(const QelBody& body, const QelPosition& point) {
        QelList<QelVertex> vertices;
        EXPECT_TRUE(body.GetAllVertices(vertices).Ok());
        for (const QelVertex& vertex : vertices) {
            if (Near(Made(vertex.GetPoint()), point, 1e-9)) {
                return vertex;
            }
        }
        ADD_FAILURE() << "no such vertex";
        return QelVertex();
    }
};

TEST_F(ZjxFrameUtilTest, FrameOnAnEdgeLooksIntoTheFace) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelBodyGroup group = Made(CurrentModel().CreateBodyGroup());
    EXPECT_TRUE(group.AddBody(plate).Ok());
    const QelFace top = FaceFacing(plate, QelVector(0, 0, 1));
    struct Case {
        const char* label;
        QelPosition edgeMiddle;
        QelVector intoFace;
    };
    const Case cases[] = {
        {"front edge", {0.05, 0.0, 0.002}, {0, 1, 0}},
        {"back edge", {0.05, 0.05, 0.002}, {0, -1, 0}},
        {"left edge", {0.0, 0.025, 0.002}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QelEdge edge = EdgeThrough(top, c.edgeMiddle);
        const QelVector along = Made(edge.GetEndPos()) - Made(edge.GetStartPos());
        for (const double place : {0.0, 0.5}) {
            QelFrame frame;
            ASSERT_EQ(zjx_makeframe_onedge(top, edge, place, frame), 0);
            QelPosition origin;
            QelUnitVector x;
            QelUnitVector y;
            QelUnitVector z;
            ASSERT_TRUE(frame.GetAxes(origin, x, y, z).Ok());
            EXPECT_TRUE(Near(origin, place == 0.0 ? Made(edge.GetStartPos()) : c.edgeMiddle));
            EXPECT_TRUE(Near(x, QelUnitVector(along)));
            EXPECT_TRUE(Near(y, c.intoFace));
            EXPECT_EQ(frame.GetBodyGroup(), group);
        }
    }
    QelFrame untouched;
    EXPECT_EQ(zjx_makeframe_onedge(top, EdgeThrough(top, {0.05, 0.0, 0.002}), 0.25, untouched), -1);
    EXPECT_FALSE(untouched.IsValid());
}

TEST_F(ZjxFrameUtilTest, UnitVectorBetweenVertices) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    const QelVertex a = VertexAt(plate, {0, 0, 0});
    const QelVertex b = VertexAt(plate, {0.1, 0.05, 0});
    QelUnitVector direction(0, 0, 1);
    ASSERT_EQ(zs_qmksd_uvct2vt(a, b, direction), 0);
    EXPECT_TRUE(Near(direction, QelVector(2, 1, 0).Scale(1.0 / std::sqrt(5.0))));
    direction = QelUnitVector(0, 0, 1);
    EXPECT_EQ(zs_qmksd_uvct2vt(a, a, direction), -1);
    EXPECT_TRUE(Near(direction, QelVector(0, 0, 1)));
}

TEST_F(ZjxFrameUtilTest, ReferenceVertexOnTheOffsetFace) {
    // A sheet with its top face 2 mm under the top face of a second, thicker sheet of the same outline, and a
    // longer sheet whose face lies as far away but not over the first.
    const QelBody sheet = ImportFixture(zrl::testing::FlatPlate());
    const QelBody over = ImportFixture(zrl::testing::FlatPlate({0.1, 0.05, 0.004}));
    const QelBody aside = ImportFixture(zrl::testing::FlatPlate({0.15, 0.05, 0.004}));
    const QelFace top = FaceFacing(sheet, QelVector(0, 0, 1));
    const QelFace bottom = FaceFacing(sheet, QelVector(0, 0, -1));
    const QelVertex corner = VertexAt(sheet, {0.1, 0.05, 0.002});
    struct Case {
        const char* label;
        QelList<QelFace> candidates;
        double offset;
        QelVertex expected;
    };
    const Case cases[] = {
        {"offset face found",
         {bottom, FaceFacing(over, QelVector(0, 0, 1))},
         0.002,
         VertexAt(over, {0.1, 0.05, 0.004})},
        {"opposite sense never qualifies: nearest of the set", {bottom}, -0.002, VertexAt(sheet, {0.1, 0.05, 0.0})},
        {"a face not over the sheet: nearest of the set",
         {FaceFacing(aside, QelVector(0, 0, 1))},
         0.002,
         VertexAt(aside, {0.15, 0.05, 0.004})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QelVertex found;
        ASSERT_EQ(zjx_getvertex_ref_frmoffplp(top, corner, c.offset, c.candidates, found), 0);
        EXPECT_EQ(found, c.expected);
        EXPECT_EQ(modeler->GetTolerance(), qel::kDefaultLinearTolerance);
    }
    QelVertex unchanged = corner;
    EXPECT_EQ(zjx_getvertex_ref_frmoffplp(top, corner, 0.002, {}, unchanged), -1);
    EXPECT_EQ(unchanged, corner);
}

TEST_F(ZjxFrameUtilTest, CentreOfCurvesCountsSharedPointsTwice) {
    const QelCurve first = Made(modeler->CreateLineSegment({0, 0, 0}, {0.1, 0, 0}));
    const QelCurve second = Made(modeler->CreateLineSegment({0.1, 0, 0}, {0.1, 0.1, 0}));
    QelPosition centre(9, 9, 9);
    EXPECT_EQ(zjx_GetCenterOfCurves({}, centre), 0);
    EXPECT_TRUE(Near(centre, QelPosition(9, 9, 9)));
    EXPECT_EQ(zjx_GetCenterOfCurves({first, second}, centre), 0);
    EXPECT_TRUE(Near(centre, QelPosition(0.075, 0.025, 0)));
}

TEST_F(ZjxFrameUtilTest, FrameCountOfTheCurrentModel) {
    const int before = NoxGetFrameCount();
    Made(CurrentModel().CreateFrame({0, 0, 0}, QelVector(1, 0, 0), QelVector(0, 1, 0)));
    EXPECT_EQ(NoxGetFrameCount(), before + 1);
}

} // namespace

// Shared by the curve, surface, intersection and sheet tests: a running modeller per test, a few constants,
// comparisons of positions and vectors at one stated tolerance, and flat sheets built through the modeller from
// polygons with lookups of their edges, faces and vertices.
#pragma once

#include "platform/qel/QelBody.h"
#include "platform/qel/QelCheck.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelSheetEdit.h"
#include "platform/qel/QelVector.h"
#include "platform/qel/QelVertex.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

namespace qel::testing {

// Geometry built from analytic input agrees to far better than this.
inline constexpr double kTol = 1e-9;
inline constexpr double kPi = std::numbers::pi;
inline const QelPosition kOrigin(0, 0, 0);
inline const QelVector kX(1, 0, 0);
inline const QelVector kY(0, 1, 0);
inline const QelVector kZ(0, 0, 1);

// The value of a call that must succeed.
template <class T> T Made(const QelReturn<T>& made) {
    EXPECT_TRUE(made.Ok()) << "error " << made.GetQelErrorCode();
    return made.Value();
}

// Each test starts a modeller with one empty model (its model frame current, mode flag off) and ends it.
class ModellerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QelModeler::Init().Ok());
        modeler = QelModeler::Instance();
        ASSERT_NE(modeler, nullptr);
    }
    void TearDown() override { (void)QelModeler::Terminate(); } // clean-up

    QelModeler* modeler = nullptr;
};

inline ::testing::AssertionResult Near(const QelPosition& actual, const QelPosition& expected, double tol = kTol) {
    if (actual.distance(expected) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

inline ::testing::AssertionResult Near(const QelVector& actual, const QelVector& expected, double tol = kTol) {
    return Near(QelPosition(actual.x, actual.y, actual.z), QelPosition(expected.x, expected.y, expected.z), tol);
}

// The body passes the wrapper's soundness check; the findings make the failure message.
inline ::testing::AssertionResult BodySound(const QelBody& body) {
    QelList<std::string> findings;
    const QelReturnStatus status = qel::CheckBody(body, findings);
    if (status.Ok()) {
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "body " << body.GetTag() << " fails its check (code " << status.GetQelErrorCode() << ")";
    for (const std::string& f : findings) {
        failure << "\n  " << f;
    }
    return failure;
}

// Every point equals the expected one, in order.
inline void ExpectPoints(const QelList<QelPosition>& actual, const QelList<QelPosition>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(Near(actual[i], expected[i])) << "point " << i;
    }
}

// Segments through the points in order, closing back to the first.
inline QelList<QelCurve> PolygonCurves(const std::vector<QelPosition>& points) {
    QelList<QelCurve> curves;
    for (std::size_t i = 0; i < points.size(); ++i) {
        curves.push_back(Made(QelModeler::Instance()->CreateLineSegment(points[i], points[(i + 1) % points.size()])));
    }
    return curves;
}

// A flat sheet of one face bounded by the polygon (its normal by the right-hand rule), with holes.
inline QelBody PolygonSheet(const std::vector<QelPosition>& points, const QelList<QelList<QelCurve>>& holes = {}) {
    const QelList<QelCurve> curves = PolygonCurves(points);
    const QelBody body = Made(qel::CreateSheetBodyFromCurves(curves, holes));
    for (const QelCurve& c : curves) {
        (void)c.Delete(); // clean-up
    }
    return body;
}

inline QelList<QelEdge> EdgesOf(const QelBody& body) {
    QelList<QelEdge> edges;
    EXPECT_TRUE(body.GetAllEdges(edges).Ok());
    return edges;
}

inline QelList<QelFace> FacesOf(const QelBody& body) {
    QelList<QelFace> faces;
    EXPECT_TRUE(body.GetAllFaces(faces).Ok());
    return faces;
}

inline QelList<QelVertex> VerticesOf(const QelBody& body) {
    QelList<QelVertex> vertices;
    EXPECT_TRUE(body.GetAllVertices(vertices).Ok());
    return vertices;
}

// The edge of the body from p to q (either way), or the null edge.
inline QelEdge EdgeBetween(const QelBody& body, const QelPosition& p, const QelPosition& q) {
    for (const QelEdge& e : EdgesOf(body)) {
        const QelPosition s = Made(e.GetStartPos()), t = Made(e.GetEndPos());
        if ((Near(s, p, 1e-7) && Near(t, q, 1e-7)) || (Near(s, q, 1e-7) && Near(t, p, 1e-7))) {
            return e;
        }
    }
    return QelEdge();
}

// The vertex of the body at the point, or the null vertex.
inline QelVertex VertexAt(const QelBody& body, const QelPosition& p) {
    for (const QelVertex& v : VerticesOf(body)) {
        if (Near(Made(v.GetPoint()), p, 1e-7)) {
            return v;
        }
    }
    return QelVertex();
}

} // namespace qel::testing

// After every edit of a body in the wrapper's tests.
#define EXPECT_BODY_VALID(body) EXPECT_TRUE(::qel::testing::BodySound(body))

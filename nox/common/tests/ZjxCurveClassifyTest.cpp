// Curve and edge classification: straightness and circularity by sampling (with the automatic tolerance), the
// B-curve conversion and derivatives, curve-on-curve and crossing tests, face continuity along edges, wire edges
// and the curve of a tolerant edge, on analytic curves and on the sheet-metal fixtures.
#include "nox/common/geometry/ZjxCurveClassify.h"

#include "platform/qel/QelLoop.h"
#include "platform/qel/QelOcct.h"
#include "platform/qel/QelSheetEdit.h"
#include "platform/qel/tests/KernelFault.h"
#include "platform/qel/tests/QelTestSupport.h"

#include <BRep_Builder.hxx>
#include <TopoDS.hxx>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using namespace qel::testing;

class CurveClassifyTest : public ModellerTest {
protected:
    // A B-curve (not a circle for the modeller) running exactly along the circle about the origin in the XY plane,
    // from angle a0 to a1.
    QelCurve CircularSpline(double radius, double a0, double a1) {
        const QelCurve circle = Made(modeler->CreateCircle(kOrigin, kZ, radius));
        return Made(circle.GetBCurve(FRInterval(a0, a1)));
    }

    template <class Test> static QelEdge FirstEdgeWhere(const QelBody& body, Test test) {
        QelList<QelEdge> edges;
        EXPECT_TRUE(body.GetAllEdges(edges).Ok());
        for (const QelEdge& e : edges) {
            if (test(e)) {
                return e;
            }
        }
        ADD_FAILURE() << "no such edge";
        return QelEdge();
    }
};

TEST_F(CurveClassifyTest, StraightnessWithTheAutomaticTolerance) {
    struct Case {
        const char* name;
        double bulge;     // of a spline from (0,0,0) to (1,0,0) at its middle
        double tolerance; // 0: one thousandth of the distance between the ends
        bool straight;
    };
    const std::vector<Case> cases = {
        {"bulge 0.0011 over the automatic 0.001", 0.0011, 0.0, false},
        {"bulge 0.0009 within the automatic 0.001", 0.0009, 0.0, true},
        {"bulge 0.0011 within a given 0.002", 0.0011, 0.002, true},
        {"no bulge", 0.0, 0.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelCurve spline = Made(modeler->CreateSplineCurve({{0, 0, 0}, {0.5, c.bulge, 0}, {1, 0, 0}}));
        EXPECT_EQ(zjx_curveIsLine_check(spline, c.tolerance), c.straight);
    }
    EXPECT_FALSE(zjx_curveIsLine_check(Made(modeler->CreateCircle(kOrigin, kZ, 1e6)), 1.0)) << "closed";
    EXPECT_TRUE(zjx_curveIsLine_check(Made(modeler->CreateLineSegment({0, 0, 0}, {0, 0, 3})), 0.0));
}

TEST_F(CurveClassifyTest, StraightEdgesAndRingEdgesOfThePlateWithHoles) {
    const QelBody plate = ImportFixture(zrl::testing::PlateWithHoles());
    const QelEdge ring = FirstEdgeWhere(plate, [](const QelEdge& e) { return e.IsCircle(); });
    const QelEdge straight = FirstEdgeWhere(plate, [](const QelEdge& e) { return e.IsLine(); });
    EXPECT_FALSE(zjx_edgeIsLine_check(ring, 1.0)) << "a periodic edge is never straight";
    EXPECT_TRUE(zjx_edgeIsLine_check(straight, 0.0));

    stNoxArc arc;
    ASSERT_TRUE(zjx_edgeIsCircular_check(ring, 0.0, arc));
    EXPECT_NEAR(arc.radius, 0.005, 1e-9);
    EXPECT_FALSE(zjx_edgeIsCircular_check(QelEdge(), 0.1, arc));
    EXPECT_FALSE(zjx_edgeIsCircular_check(straight, 0.0));
}

TEST_F(CurveClassifyTest, CircularArcsFoundByTheirTangentsOrTheirChord) {
    {
        SCOPED_TRACE("an exact arc, whatever the tolerance");
        const QelCurve arc = Made(modeler->CreateArc({1, 1, 0}, kZ, 2.0, {3, 1, 0}, {1, 3, 0}));
        stNoxArc found;
        ASSERT_TRUE(zjx_curveIsCircular_check(arc, 1e-12, found));
        EXPECT_TRUE(Near(found.centre, {1, 1, 0}));
        EXPECT_NEAR(found.radius, 2.0, 1e-12);
        EXPECT_TRUE(Near(found.start, {3, 1, 0}));
        EXPECT_TRUE(Near(found.end, {1, 3, 0}));
    }
    struct Case {
        const char* name;
        double a0, a1;
    };
    const std::vector<Case> cases = {
        {"quarter circle: centre from the tangent normals", 0.0, kPi / 2},
        {"half circle: parallel end tangents, centre at the chord's middle", 0.0, kPi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelCurve spline = CircularSpline(0.05, c.a0, c.a1);
        EXPECT_NE(spline.GetType(), qel::kCurveCircle);
        stNoxArc found;
        ASSERT_TRUE(zjx_curveIsCircular_check(spline, 1e-9, found));
        EXPECT_TRUE(Near(found.centre, kOrigin));
        EXPECT_NEAR(found.radius, 0.05, 1e-9);
        EXPECT_TRUE(Near(found.start, {0.05 * std::cos(c.a0), 0.05 * std::sin(c.a0), 0}, 1e-9));
        EXPECT_EQ(std::abs(QelVector(found.normal).IsParallel(kZ)), 1);
    }
    EXPECT_FALSE(zjx_curveIsCircular_check(Made(modeler->CreateSplineCurve({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}})), 0.1))
        << "collinear points";
    const QelCurve flattened = Made(modeler->CreateSplineCurve({{-1, 0, 0}, {0, 0.5, 0}, {1, 0, 0}}));
    EXPECT_FALSE(zjx_curveIsCircular_check(flattened, 1e-4)) << "not circular within the tolerance";
}

// A kernel failure at any step of a classification must answer "not of that kind", never a false yes: each
// guarded call of the routine is failed in turn until the routine runs through without meeting one.
TEST_F(CurveClassifyTest, KernelFailureAtAnyStepNeverClassifiesACurve) {
    const QelCurve flattened = Made(modeler->CreateSplineCurve({{-1, 0, 0}, {0, 0.5, 0}, {1, 0, 0}}));
    const QelCurve bulged = Made(modeler->CreateSplineCurve({{0, 0, 0}, {0.5, 0.2, 0}, {1, 0, 0}}));
    const QelBody bracket = ImportFixture(zrl::testing::LBracket());
    const QelEdge bendArc = FirstEdgeWhere(bracket, [](const QelEdge& e) { return e.IsCircle() || e.IsArc(); });
    ASSERT_TRUE(bendArc.IsValid());
    struct Case {
        const char* name;
        std::function<bool()> classify;
    };
    const std::vector<Case> cases = {
        {"circular", [&] { return zjx_curveIsCircular_check(flattened, 1e-4); }},
        {"line", [&] { return zjx_curveIsLine_check(bulged, 1e-4); }},
        {"edge line", [&] { return zjx_edgeIsLine_check(bendArc, 1e-4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.classify()) << "the curve is not of that kind";
        bool ranThrough = false;
        for (int pass = 0; pass < 500 && !ranThrough; ++pass) {
            SCOPED_TRACE(pass);
            qel::internal::ScopedKernelFault fault(pass);
            EXPECT_FALSE(c.classify());
            ranThrough = fault.Raised() == 0;
        }
        EXPECT_TRUE(ranThrough) << "the routine makes more guarded calls than the test walks";
    }
}

TEST_F(CurveClassifyTest, BCurveOfAnArcCoversThatArcAndGivesDerivatives) {
    const QelCurve circle = Made(modeler->CreateCircle(kOrigin, kZ, 1.0));
    struct Case {
        const char* name;
        QelPosition from, to, inside;
    };
    const std::vector<Case> cases = {
        {"arc in the first quadrant", {1, 0, 0}, {0, 1, 0}, {std::sqrt(0.5), std::sqrt(0.5), 0}},
        {"arc across the circle's seam", {0, -1, 0}, {0, 1, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelCurve arc = Made(circle.GetTrimmedCurve(c.from, c.to));
        QelCurve spline;
        ASSERT_TRUE(NoxConvertToBCurve(arc, spline));
        EXPECT_EQ(spline.GetType(), qel::kCurveBSpline);
        EXPECT_NEAR(Made(spline.GetLength()), Made(arc.GetLength()), 1e-9);
        EXPECT_TRUE(spline.IsOnCurve(c.inside)) << "not the complementary arc";
        QelPosition s, e;
        ASSERT_TRUE(spline.GetEndPositions(s, e).Ok());
        EXPECT_TRUE(Near(s, c.from));
        EXPECT_TRUE(Near(e, c.to));
    }
    QelCurve none;
    EXPECT_FALSE(NoxConvertToBCurve(QelCurve(), none));

    const QelCurve segment = Made(modeler->CreateLineSegment({0, 0, 0}, {2, 0, 0}));
    QelPosition point(1.0, 0.3, 0.0);
    QelVector derivative;
    ASSERT_TRUE(NoxcvDeriv(segment, point, derivative));
    EXPECT_TRUE(Near(point, {1, 0, 0})) << "the position moves onto the curve";
    EXPECT_EQ(derivative.IsParallel(kX), 1);
    QelPosition at;
    ASSERT_TRUE(NoxcvDeriv(segment, 0.5, at, derivative));
    EXPECT_TRUE(Near(at, {0.5, 0, 0}));
    QelPosition onArc(1, 0, 0);
    ASSERT_TRUE(NoxcvDeriv(Made(circle.GetTrimmedCurve({1, 0, 0}, {0, 1, 0})), onArc, derivative));
    EXPECT_EQ(derivative.IsParallel(kY), 1);
}

TEST_F(CurveClassifyTest, CurvesOnCurvesAndCrossingSequences) {
    const QelCurve segment = Made(modeler->CreateLineSegment({0, 0, 0}, {1, 0, 0}));
    const QelCurve carrier = Made(modeler->CreateLine({-5, 0, 0}, {5, 0, 0}));
    const QelCurve parallel = Made(modeler->CreateLine({-5, 1, 0}, {5, 1, 0}));
    bool on = false;
    ASSERT_EQ(zjx_IsCurveOnCurve(segment, carrier, on), 0);
    EXPECT_TRUE(on);
    ASSERT_EQ(zjx_IsCurveOnCurve(segment, parallel, on), 0);
    EXPECT_FALSE(on);
    EXPECT_EQ(zjx_IsCurveOnCurve(QelCurve(), carrier, on), -1);

    const auto seg = [this](QelPosition a, QelPosition b) { return Made(modeler->CreateLineSegment(a, b)); };
    const QelList<QelCurve> base = {seg({0, 0, 0}, {1, 0, 0}), seg({1, 0, 0}, {1, 1, 0})};
    struct Case {
        const char* name;
        QelList<QelCurve> other;
        bool cross;
    };
    const std::vector<Case> cases = {
        {"far away: boxes apart", {seg({5, 5, 0}, {6, 5, 0})}, false},
        {"crossing the second curve", {seg({0.5, 0.5, 0}, {1.5, 0.5, 0})}, true},
        {"overlapping the first curve", {seg({0.2, 0, 0}, {0.7, 0, 0})}, true},
        {"boxes meet, curves do not", {seg({0.5, 0.2, 0}, {0.9, 0.8, 0})}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool cross = !c.cross;
        ASSERT_EQ(zjx_crosscheck_cvseq2cvseq(base, c.other, &cross), 0);
        EXPECT_EQ(cross, c.cross);
    }
}

TEST_F(CurveClassifyTest, FacesContinueAcrossCoplanarAndTangentEdgesOnly) {
    const QelBody bracket = ImportFixture(zrl::testing::LBracket());
    const QelEdge tangent = FirstEdgeWhere(bracket, [](const QelEdge& e) {
        QelFace a, b;
        EXPECT_TRUE(e.GetAdjFaces(a, b).Ok());
        return e.IsLine() && a.IsValid() && b.IsValid() && (a.IsCylinder() != b.IsCylinder());
    });
    const QelEdge corner = FirstEdgeWhere(bracket, [](const QelEdge& e) {
        QelFace a, b;
        EXPECT_TRUE(e.GetAdjFaces(a, b).Ok());
        return a.IsPlane() && b.IsPlane() && std::abs(Made(a.GetPlanarNormal()).Dot(Made(b.GetPlanarNormal()))) < 0.5;
    });
    EXPECT_TRUE(zjx_EdgeSurfContinue_check(tangent, 1e-6));
    EXPECT_FALSE(zjx_EdgeSurfContinue_check(corner, 0.1)) << "a right-angled corner";

    // Two coplanar sheets of one sense sewn together: their common edge continues for any tolerance.
    const auto square = [this](double x0) {
        QelList<QelCurve> curves;
        const QelPosition p[] = {{x0, 0, 0}, {x0 + 1, 0, 0}, {x0 + 1, 1, 0}, {x0, 1, 0}};
        for (int i = 0; i < 4; ++i) {
            curves.push_back(Made(modeler->CreateLineSegment(p[i], p[(i + 1) % 4])));
        }
        return Made(qel::CreateSheetBodyFromCurves(curves, {}));
    };
    const QelBody left = square(0), right = square(1);
    const QelEdge seam = FirstEdgeWhere(left, [](const QelEdge& e) {
        return bool(Near(Made(e.GetStartPos()), {1, 0, 0}));
    });
    const QelEdge other = FirstEdgeWhere(right, [](const QelEdge& e) {
        return bool(Near(Made(e.GetEndPos()), {1, 0, 0}));
    });
    ASSERT_TRUE(qel::SewBodies({left, right}, {{seam, other}}).Ok());
    EXPECT_TRUE(zjx_EdgeSurfContinue_check(seam, 0.0));
    EXPECT_FALSE(zjx_EdgeSurfContinue_check(FirstEdgeWhere(left, [](const QelEdge& e) { return e.IsLaminar(); }), 1.0))
        << "an open edge has one face";
}

TEST_F(CurveClassifyTest, WireEdgesAndTheCurvesOfTolerantEdges) {
    const QelCurve arc = Made(modeler->CreateArc(kOrigin, kZ, 1.0, {1, 0, 0}, {0, 1, 0}));
    QelEdge edge;
    ASSERT_EQ(zjx_createWireBodyFromCurve(arc, edge), 0);
    EXPECT_EQ(edge.GetBody().GetBodyType(), qel::kBodyWire);
    EXPECT_NEAR(Made(edge.GetLength()), kPi / 2, 1e-9);
    EXPECT_EQ(zjx_createWireBodyFromCurve(QelCurve(), edge), -1);

    const QelBody bracket = ImportFixture(zrl::testing::LBracket());
    const QelEdge bendLine = FirstEdgeWhere(bracket, [](const QelEdge& e) {
        QelFace a, b;
        EXPECT_TRUE(e.GetAdjFaces(a, b).Ok());
        return e.IsLine() && a.IsPlane() && b.IsCylinder();
    });
    QelList<QelCoEdge> sides;
    ASSERT_TRUE(bendLine.GetAllCoEdges(sides).Ok());
    ASSERT_EQ(sides.size(), 2u);
    const QelFace planeSide = sides[0].GetLoop().GetFace();
    const QelFace cylinderSide = sides[1].GetLoop().GetFace();
    ASSERT_TRUE(planeSide.IsPlane());
    QelCurve curve;
    ASSERT_EQ(zjx_GetCurveWithConvergentLocalToleraneEdge(bendLine, curve), 0);
    EXPECT_EQ(curve.GetType(), Made(sides[1].GetCurve()).GetType());
    bool on = false;
    ASSERT_EQ(zjx_IsCurveOnCurve(curve, Made(bendLine.GetCurve()), on), 0);
    EXPECT_TRUE(on);
    ASSERT_EQ(zjx_GetCurveWithConvergentLocalToleraneEdge2(planeSide, bendLine, curve), 0);
    EXPECT_EQ(curve.GetType(), Made(sides[0].GetCurve()).GetType());
    ASSERT_EQ(zjx_GetCurveWithConvergentLocalToleraneEdge2(cylinderSide, bendLine, curve), 0);
    EXPECT_EQ(zjx_GetCurveWithConvergentLocalToleraneEdge2(QelFace(), bendLine, curve), -1);
    QelList<QelFace> faces;
    EXPECT_TRUE(bracket.GetAllFaces(faces).Ok());
    const QelFace elsewhere = faces.back() == planeSide || faces.back() == cylinderSide ? faces.front() : faces.back();
    EXPECT_EQ(zjx_GetCurveWithConvergentLocalToleraneEdge2(elsewhere, bendLine, curve), -1);
    EXPECT_EQ(zjx_GetCurveWithConvergentLocalToleraneEdge(QelEdge(), curve), -1);
}

TEST_F(CurveClassifyTest, TolerantLaminarEdgesAreReset) {
    QelList<QelCurve> curves;
    const QelPosition p[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    for (int i = 0; i < 4; ++i) {
        curves.push_back(Made(modeler->CreateLineSegment(p[i], p[(i + 1) % 4])));
    }
    const QelBody sheet = Made(qel::CreateSheetBodyFromCurves(curves, {}));
    QelList<QelEdge> edges;
    EXPECT_TRUE(sheet.GetAllEdges(edges).Ok());
    for (const QelEdge& e : {edges[0], edges[2]}) {
        BRep_Builder().UpdateEdge(TopoDS::Edge(qel::ShapeOf(e)), 1e-4);
    }
    ASSERT_TRUE(edges[0].IsTolerantEdge());
    ASSERT_EQ(zjx_RestTolerantOfLaminarEdges(sheet), 0);
    for (const QelEdge& e : edges) {
        EXPECT_FALSE(e.IsTolerantEdge());
    }
    EXPECT_EQ(zjx_RestTolerantOfLaminarEdges(QelBody()), -1);
}

} // namespace

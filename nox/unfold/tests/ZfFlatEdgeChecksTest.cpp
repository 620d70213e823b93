// The edge tests of laying faces flat: straight edges between simple faces, straightness judged by the folded
// model through the source links, the matching edge of a list, the straightening of two edges meeting end to
// end, and the width of a strip-like outline.
#include "nox/unfold/groups/ZfFlatEdgeChecks.h"
#include "nox/unfold/model/CNoxUnfoldData.h"
#include "nox/unfold/model/CNoxUnfoldModel.h"
#include "nox/unfold/offset/ZfEntityLinks.h"
#include "nox/unfold/tests/UnfoldTestSupport.h"

#include "platform/qel/QelCurve.h"
#include "platform/qel/QelModeler.h"
#include "platform/qel/QelOcct.h"
#include "platform/qel/QelSheetEdit.h"
#include "testing/SheetMetalFixtures.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <Geom_BezierSurface.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace nox::testing;

class ZfFlatEdgeChecksTest : public UnfoldTest {
protected:
    // A flat sheet bounded by the curves (in order), the curves deleted after.
    QelBody Sheet(const QelList<QelCurve>& curves) {
        const QelBody body = Made(qel::CreateSheetBodyFromCurves(curves, {}));
        for (const QelCurve& c : curves) {
            (void)c.Delete(); // clean-up of our copies
        }
        return body;
    }
    QelCurve Line(const QelPosition& p, const QelPosition& q) { return Made(modeler->CreateLineSegment(p, q)); }
    // A B-curve running straight from p to q: straight, but not a line.
    QelCurve StraightSpline(const QelPosition& p, const QelPosition& q) {
        const QelPosition mid((p.x + q.x) / 2, (p.y + q.y) / 2, (p.z + q.z) / 2);
        return Made(modeler->CreateSplineCurve({p, mid, q}));
    }
    // The arc about the centre (normal +z) from p to q, anticlockwise.
    QelCurve Arc(const QelPosition& centre, const QelPosition& p, const QelPosition& q) {
        return Made(modeler->CreateArc(centre, QelVector(0, 0, 1), p.distance(centre), p, q));
    }
    // Two squares sewn at x = 1.
    QelBody TwoSquares() {
        const QelBody left = PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
        const QelBody right = PolygonSheet({{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}});
        return Made(modeler->SewBodies(
            {left, right}, {{EdgeBetween(left, {1, 0, 0}, {1, 1, 0}), EdgeBetween(right, {1, 0, 0}, {1, 1, 0})}}));
    }
};

TEST_F(ZfFlatEdgeChecksTest, AStraightEdgeBetweenSimpleFaces) {
    const QelBody squares = TwoSquares();
    const QelBody disc =
        PolygonSheet({{3, 0, 0}, {4, 0, 0}, {4, 1, 0}, {3, 1, 0}},
                     {{Made(modeler->CreateCircle(QelPosition(3.5, 0.5, 0), QelVector(0, 0, 1), 0.1))}});
    QelEdge ring;
    for (const QelEdge& e : EdgesOf(disc)) {
        ring = e.IsCircle() ? e : ring;
    }
    struct Case {
        const char* name;
        QelEdge edge;
        int straight;
        int bothFaces;
    };
    const Case cases[] = {
        {"between two planes", EdgeBetween(squares, {1, 0, 0}, {1, 1, 0}), 1, 1},
        {"on the boundary: one face only", EdgeBetween(squares, {0, 0, 0}, {1, 0, 0}), 1, 0},
        {"a circle", ring, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::uint8_t straight = 9;
        std::uint8_t both = 9;
        ASSERT_EQ(zf_ucrpf_chk_line_edge(c.edge, straight, both), 0);
        EXPECT_EQ(straight, c.straight);
        EXPECT_EQ(both, c.bothFaces);
    }
}

// A free-form patch over [0, 1] x [0, 1] whose edge x = 0 is the straight line from (0, 0, 0) to (0, 1, 0), sewn
// there to the square [-1, 0] x [0, 1] in z = 0. Twisted, z = x y, the patch is ruled (both families straight);
// bulged, z = x^2 y (1 - y), it is not (both families parabolas).
TopoDS_Shape PatchBesideSquare(bool ruled) {
    // Bernstein coefficients of degree 2: x and y run 0, 1/2, 1.
    TColgp_Array2OfPnt poles(1, 3, 1, 3);
    const double at[3] = {0.0, 0.5, 1.0};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // x y: the coefficients are the products; x^2 y(1 - y): (0, 0, 1) times (0, 1/2, 0).
            const double z = ruled ? at[i] * at[j] : (i == 2 ? 1.0 : 0.0) * (j == 1 ? 0.5 : 0.0);
            poles.SetValue(i + 1, j + 1, gp_Pnt(at[i], at[j], z));
        }
    }
    const Handle(Geom_BezierSurface) surface = new Geom_BezierSurface(poles);
    const TopoDS_Face patch = BRepBuilderAPI_MakeFace(surface, 1e-7).Face();
    BRepBuilderAPI_MakePolygon outline(gp_Pnt(-1, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(-1, 1, 0), true);
    const TopoDS_Face square = BRepBuilderAPI_MakeFace(outline.Wire(), true).Face();
    BRepBuilderAPI_Sewing sewing(1e-6);
    sewing.Add(patch);
    sewing.Add(square);
    sewing.Perform();
    return sewing.SewedShape();
}

TEST_F(ZfFlatEdgeChecksTest, AStraightEdgeBesideAFreeFormFaceCountsItWhenItIsRuled) {
    for (const bool ruled : {true, false}) {
        SCOPED_TRACE(ruled ? "twisted" : "bulged");
        const QelBody body = Made(qel::ImportShape(modeler->GetCurrentModel(), PatchBesideSquare(ruled)));
        ASSERT_EQ(FacesOf(body).size(), 2u);
        const QelEdge seam = EdgeBetween(body, {0, 0, 0}, {0, 1, 0});
        ASSERT_FALSE(seam.IsLaminar());
        QelFace first;
        QelFace second;
        ASSERT_TRUE(seam.GetAdjFaces(first, second).Ok());
        ASSERT_EQ((first.IsPlane() ? second : first).GetType(), qel::kSurfaceFreeForm);
        std::uint8_t straight = 9;
        std::uint8_t both = 9;
        ASSERT_EQ(zf_ucrpf_chk_line_edge(seam, straight, both), 0);
        EXPECT_EQ(straight, 1);
        EXPECT_EQ(both, ruled ? 1 : 0);
    }
}

TEST_F(ZfFlatEdgeChecksTest, OffsetEdgesAreStraightWhereTheirSourcesAre) {
    AddKFactorMaterial();
    const QelBody solid = Import(zrl::testing::LBracket());
    CNoxUnfoldModel model(modeler->GetCurrentModel());
    model.SetBaseFace(FaceLookingDown(solid), kMaterial);
    ASSERT_TRUE(model.Unfold1st()) << LogText();
    QelList<QelFace> bends;
    ASSERT_TRUE(model.GetUnfoldData()->GetBendFaces(bends));
    ASSERT_EQ(bends.size(), 1u);
    // The bend's edges on the mid-surface: two lines where it meets the legs, two arcs on the open sides.
    QelList<QelEdge> edges;
    ASSERT_TRUE(bends.front().GetAllEdges(edges).Ok());
    int lines = 0;
    for (const QelEdge& edge : edges) {
        SCOPED_TRACE(edge.GetTag());
        std::uint8_t straight = 9;
        if (edge.IsLaminar()) {
            EXPECT_EQ(zf_ucrpf_chk_source_edge_line(edge, straight), -1) << "one face only";
            continue;
        }
        ASSERT_EQ(zf_ucrpf_chk_source_edge_line(edge, straight), 0);
        EXPECT_EQ(straight, 1);
        ++lines;
    }
    EXPECT_EQ(lines, 2);
}

TEST_F(ZfFlatEdgeChecksTest, SourceLinksDecideTheStraightnessOfAnEdge) {
    // The seam of two squares, its faces linked (or not) to faces and edges of other sheets.
    const QelBody squares = TwoSquares();
    const QelEdge seam = EdgeBetween(squares, {1, 0, 0}, {1, 1, 0});
    const QelList<QelFace> faces = FacesOf(squares);
    // A sheet whose edge nearest the seam's mid point is an arc, and one whose nearest edge is a line.
    const QelBody round = Sheet({Arc({0.7, 0.5, 0}, {0.7, 0, 0}, {0.7, 1, 0}), Line({0.7, 1, 0}, {0.7, 0, 0})});
    const QelBody square = PolygonSheet({{1, 0, 0}, {1, 1, 0}, {0.5, 1, 0}, {0.5, 0, 0}});
    QelEdge arc;
    for (const QelEdge& e : EdgesOf(round)) {
        arc = e.IsArc() ? e : arc;
    }
    struct Case {
        const char* name;
        std::vector<std::pair<int, QelEntity>> links; // face index -> source
        int straight;
    };
    const Case cases[] = {
        {"no links", {}, 0},
        {"one face linked to a face whose nearest edge is straight", {{0, FacesOf(square).front()}}, 1},
        {"one face linked to a face whose nearest edge is an arc", {{1, FacesOf(round).front()}}, 0},
        {"linked to an arc edge", {{0, arc}}, 0},
        {"linked to a line edge", {{1, EdgeBetween(square, {1, 0, 0}, {1, 1, 0})}}, 1},
        // Both linked to faces of the two squares themselves: the edge between them is the seam.
        {"both linked to the faces either side of a straight edge", {{0, faces[0]}, {1, faces[1]}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QelFace& face : faces) {
            (void)zf_uatdel_orglp(face); // -1 when there was none
        }
        for (const auto& [index, source] : c.links) {
            ASSERT_EQ(zf_uatset_orglp(faces[index], source), 0);
        }
        std::uint8_t straight = 9;
        ASSERT_EQ(zf_ucrpf_chk_source_edge_line(seam, straight), 0);
        EXPECT_EQ(straight, c.straight);
    }
    std::uint8_t straight = 9;
    EXPECT_EQ(zf_ucrpf_chk_source_edge_line(QelEdge(), straight), -1);
}

TEST_F(ZfFlatEdgeChecksTest, EdgesMeetingEndToEndAreMadeStraight) {
    struct Case {
        const char* name;
        bool firstSpline;
        bool secondSpline;
        bool secondReversed;
        bool secondArc;
        double shift; // of the second edge's ends
        int count;
        bool firstLine; // the edges are lines after
        bool secondLine;
    };
    const Case cases[] = {
        {"two lines", false, false, false, false, 0.0, 0, true, true},
        {"a line and a straight spline met in reverse", false, true, true, false, 0.0, 2, true, true},
        {"a straight spline and a line", true, false, false, false, 0.0, 1, true, true},
        {"two straight splines", true, true, false, false, 0.0, 3, true, true},
        {"ends apart", true, true, false, false, 1e-3, 0, false, false},
        {"a spline and an arc", true, false, false, true, 0.0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelPosition p(0, 0, 0);
        const QelPosition q(1, 0, 0);
        const QelBody a =
            Sheet({c.firstSpline ? StraightSpline(p, q) : Line(p, q), Line(q, {0.5, -1, 0}), Line({0.5, -1, 0}, p)});
        const QelPosition p2(p.x + c.shift, p.y, p.z);
        const QelPosition q2(q.x + c.shift, q.y, q.z);
        const QelCurve shared =
            c.secondArc ? Arc({p2.x + 0.5, -0.5, 0}, q2, p2) : (c.secondSpline ? StraightSpline(q2, p2) : Line(q2, p2));
        const QelBody b = Sheet({shared, Line(p2, {0.5, 2, 0}), Line({0.5, 2, 0}, q2)});
        const QelEdge first = EdgeBetween(a, p, q);
        const QelEdge second = EdgeBetween(b, p2, q2);
        ASSERT_EQ(second.GetType() == qel::kCurveLine, !c.secondSpline && !c.secondArc);
        ASSERT_EQ(first.GetType() == qel::kCurveLine, !c.firstSpline);
        const QelPosition s1 = Made(first.GetStartPos());
        const QelPosition e1 = Made(first.GetEndPos());
        const QelPosition s2 = Made(second.GetStartPos());
        const QelPosition e2 = Made(second.GetEndPos());
        int count = -7;
        ASSERT_EQ(zf_ucrpf_straighten_edge_pair(true, first, first.GetType(), s1, e1, second, second.GetType(), s2, e2,
                                                count),
                  0);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(first.GetType() == qel::kCurveLine, c.firstLine || !c.firstSpline);
        EXPECT_EQ(second.GetType() == qel::kCurveLine, c.secondLine || (!c.secondSpline && !c.secondArc));
        EXPECT_TRUE(qel::testing::BodySound(a));
        EXPECT_TRUE(qel::testing::BodySound(b));
    }
    int count = -7;
    EXPECT_EQ(zf_ucrpf_straighten_edge_pair(true, QelEdge(), 1, {}, {}, QelEdge(), 4, {}, {}, count), -1);
}

TEST_F(ZfFlatEdgeChecksTest, TheMatchingEdgeHasTheSameEndsAndTheNearestMidPoint) {
    // A D-shaped sheet: a line and an arc between the same two points, and a square beside it.
    const QelBody d = Sheet({Line({0, 0, 0}, {1, 0, 0}), Arc({0.5, 0, 0}, {1, 0, 0}, {0, 0, 0})});
    const QelBody square = PolygonSheet({{0, 0, 0}, {0, -1, 0}, {1, -1, 0}, {1, 0, 0}});
    QelEdge arc;
    for (const QelEdge& e : EdgesOf(d)) {
        arc = e.IsArc() ? e : arc;
    }
    const QelEdge line = EdgeBetween(d, {0, 0, 0}, {1, 0, 0});
    // Edges of another sheet to match against the D's edges.
    const QelBody probe = Sheet({Line({1, 0, 0}, {0, 0, 0}), Arc({0.5, 0, 0}, {0, 0, 0}, {1, 0, 0})});
    QelEdge probeArc;
    for (const QelEdge& e : EdgesOf(probe)) {
        probeArc = e.IsArc() ? e : probeArc;
    }
    struct Case {
        const char* name;
        QelEdge edge;
        QelList<QelEdge> list;
        int result;
        QelEdge match;
    };
    const Case cases[] = {
        {"the line, ends reversed", EdgeBetween(probe, {0, 0, 0}, {1, 0, 0}), EdgesOf(d), 0, line},
        // The arc of the probe bulges the other way: the D's line lies nearer than its arc.
        {"an arc bulging away", probeArc, EdgesOf(d), 0, line},
        {"the arc itself", arc, EdgesOf(d), 0, arc},
        {"no edge with those ends", EdgeBetween(square, {0, -1, 0}, {1, -1, 0}), EdgesOf(d), -1, QelEdge()},
        {"an empty list", line, {}, -1, QelEdge()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QelEdge match;
        ASSERT_EQ(zf_ucrpf_find_matching_edge(c.edge, c.list, match), c.result);
        EXPECT_EQ(match, c.match);
    }
}

TEST_F(ZfFlatEdgeChecksTest, TheWidthOfAStripIsBetweenItsLongestParallelSides) {
    struct Case {
        const char* name;
        std::function<QelList<QelCurve>()> curves;
        double width;
    };
    const double unmeasured = 9999.9999;
    const Case cases[] = {
        {"a rectangle of 100 by 20",
         [&] {
             return PolygonCurves({{0, 0, 0}, {0.1, 0, 0}, {0.1, 0.02, 0}, {0, 0.02, 0}});
         },
         0.02},
        // Its longest line's neighbours are all the other lines.
        {"a triangle",
         [&] {
             return PolygonCurves({{0, 0, 0}, {0.1, 0, 0}, {0, 0.02, 0}});
         },
         unmeasured},
        {"a slot with round ends",
         [&] {
             return QelList<QelCurve>{Line({0, 0, 0}, {0.1, 0, 0}), Arc({0.1, 0.005, 0}, {0.1, 0, 0}, {0.1, 0.01, 0}),
                                      Line({0.1, 0.01, 0}, {0, 0.01, 0}), Arc({0, 0.005, 0}, {0, 0.01, 0}, {0, 0, 0})};
         },
         0.01},
        {"a quadrilateral without parallel sides",
         [&] {
             return PolygonCurves({{0, 0, 0}, {0.1, 0, 0}, {0.08, 0.03, 0}, {0.01, 0.02, 0}});
         },
         unmeasured},
        {"a circle",
         [&] {
             return QelList<QelCurve>{Made(modeler->CreateCircle({0, 0, 0}, {0, 0, 1}, 0.01))};
         },
         unmeasured},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelList<QelCurve> curves = c.curves();
        double width = 0.0;
        ASSERT_EQ(zf_ucrpf_slot_width(curves, width), 0);
        EXPECT_NEAR(width, c.width, 1e-12);
        for (const QelCurve& curve : curves) {
            (void)curve.Delete(); // clean-up
        }
    }
    double width = 0.0;
    EXPECT_EQ(zf_ucrpf_slot_width({QelCurve()}, width), -1);
}

} // namespace

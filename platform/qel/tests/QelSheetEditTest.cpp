// Sheet edits: sewing at listed edge pairs, joining edges, merging faces, deleting edges, surfaces and curves of
// faces and edges, and sheets built from curves. Tags and attributes of survivors are checked with each edit.
#include "platform/qel/QelSheetEdit.h"

#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelLoop.h"
#include "platform/qel/QelModel.h"
#include "platform/qel/QelOcct.h"
#include "platform/qel/QelVertex.h"
#include "platform/qel/tests/GeomTestSupport.h"
#include "platform/qel/tests/QelTestSupport.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>
#include <gp.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using namespace qel::testing;

class SheetEditTest : public ModellerTest {
protected:
    // A flat sheet of one face through the points (in order), built with the kernel.
    QelBody KernelPolygon(const std::vector<QelPosition>& points) {
        BRepBuilderAPI_MakePolygon polygon;
        for (const QelPosition& p : points) {
            polygon.Add(gp_Pnt(p.x, p.y, p.z));
        }
        polygon.Close();
        const TopoDS_Face face = BRepBuilderAPI_MakeFace(polygon.Wire(), Standard_True).Face();
        return Made(qel::ImportShape(modeler->GetCurrentModel(), face));
    }

    static double Area(const QelBody& body) {
        double area = 0.0;
        for (const QelFace& f : FacesOf(body)) {
            area += Made(f.GetArea());
        }
        return area;
    }
};

TEST_F(SheetEditTest, SewingJoinsTheListedPairIntoTheFirstBodyKeepingTagsAndMarks) {
    const int mark = modeler->GenTempAttributeId();
    const int one = 1;
    struct Case {
        const char* name;
        std::vector<QelPosition> second; // the second sheet's outline: its edge on x = 1 runs either way
        bool sameFacing;                 // both sheets face +z: their boundary is then one chain
    };
    const std::vector<Case> cases = {
        {"second sheet facing up", {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}}, true},
        {"second sheet facing down", {{1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody first = KernelPolygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
        const QelBody second = KernelPolygon(c.second);
        const QelEdge kept = EdgeBetween(first, {1, 0, 0}, {1, 1, 0});
        const QelEdge replaced = EdgeBetween(second, {1, 0, 0}, {1, 1, 0});
        const QelFace secondFace = FacesOf(second).front();
        ASSERT_TRUE(kept.IsValid() && replaced.IsValid());
        ASSERT_TRUE(replaced.SetTempAttribute(mark, 4, &one).Ok());
        ASSERT_TRUE(kept.SetAttribute("SIDE", 4, &one).Ok());
        const QelVertex oldEnd = kept.GetStartVertex();

        const QelReturn<QelBody> sewn = qel::SewBodies({first, second}, {{kept, replaced}});
        ASSERT_TRUE(sewn.Ok());
        EXPECT_BODY_VALID(first);
        EXPECT_EQ(sewn.Value(), first);
        EXPECT_FALSE(second.IsValid());
        EXPECT_FALSE(replaced.IsValid());
        EXPECT_EQ(FacesOf(first).size(), 2u);
        EXPECT_TRUE(secondFace.IsValid());
        EXPECT_EQ(secondFace.GetBody(), first);
        EXPECT_EQ(EdgesOf(first).size(), 7u);
        EXPECT_EQ(VerticesOf(first).size(), 6u);
        EXPECT_FALSE(kept.IsLaminar());
        EXPECT_FALSE(oldEnd.IsValid()) << "the joined vertices give way to new ones";
        EXPECT_TRUE(kept.GetStartVertex().IsValid());
        EXPECT_TRUE(kept.IsTempAttributeExist(mark)) << "the mark of the replaced edge is on the sewn edge";
        EXPECT_TRUE(kept.IsAttributeExist("SIDE"));
        QelList<QelList<QelEdge>> boundary;
        ASSERT_TRUE(first.GetLaminarEdges(boundary).Ok());
        if (c.sameFacing) {
            ASSERT_EQ(boundary.size(), 1u) << "one open boundary round both faces";
            EXPECT_EQ(boundary.front().size(), 6u);
        }
    }
}

TEST_F(SheetEditTest, PairsThatDoNotLieOnOneAnotherArePassedOverWithCode64OrFail) {
    const QelBody first = KernelPolygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const QelBody second = KernelPolygon({{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}});
    const QelEdge kept = EdgeBetween(first, {1, 0, 0}, {1, 1, 0});
    const QelEdge farSide = EdgeBetween(second, {2, 0, 0}, {2, 1, 0});
    const QelEdge near = EdgeBetween(second, {1, 0, 0}, {1, 1, 0});

    const QelReturn<QelBody> none = qel::SewBodies({first, second}, {{kept, farSide}});
    EXPECT_FALSE(none.Ok());
    EXPECT_NE(none.GetQelErrorCode(), qel::kErrorPartialSuccess);
    EXPECT_TRUE(second.IsValid());
    EXPECT_TRUE(kept.IsLaminar());

    const QelReturn<QelBody> partly =
        qel::SewBodies({first, second}, {{kept, near}, {EdgeBetween(first, {0, 0, 0}, {1, 0, 0}), farSide}});
    EXPECT_BODY_VALID(first);
    EXPECT_EQ(partly.GetQelErrorCode(), qel::kErrorPartialSuccess);
    EXPECT_EQ(partly.Value(), first);
    EXPECT_EQ(FacesOf(first).size(), 2u);

    // A shorter edge on the same line is not the same edge.
    const QelBody third = KernelPolygon({{0, 1, 0}, {0.5, 1, 0}, {0.5, 2, 0}, {0, 2, 0}});
    EXPECT_FALSE(qel::SewBodies({first, third}, {{EdgeBetween(first, {0, 1, 0}, {1, 1, 0}),
                                                  EdgeBetween(third, {0, 1, 0}, {0.5, 1, 0})}})
                     .Ok());
}

// The three touching sheets, each a body: the pair along the shared line is sewn, the pair that meets only at a
// corner is passed over with code 64.
TEST_F(SheetEditTest, OfThreeTouchingSheetsOnlyThePairAlongALineIsSewn) {
    constexpr double s = 0.02;
    const zrl::testing::FixtureSolid fixture = zrl::testing::ThreeTouchingSheets(s);
    QelList<QelBody> sheets;
    for (TopExp_Explorer it(fixture.shape().shape, TopAbs_FACE); it.More(); it.Next())
        sheets.push_back(Made(qel::ImportShape(modeler->GetCurrentModel(), it.Current())));
    ASSERT_EQ(sheets.size(), 3u);
    const QelEdge shared = EdgeBetween(sheets[0], {s, 0, 0}, {s, s, 0});
    const QelEdge sharedToo = EdgeBetween(sheets[1], {s, 0, 0}, {s, s, 0});
    const QelEdge cornerSide = EdgeBetween(sheets[1], {2 * s, 0, 0}, {2 * s, s, 0});
    const QelEdge otherCornerSide = EdgeBetween(sheets[2], {2 * s, s, 0}, {2 * s, 2 * s, 0});
    ASSERT_TRUE(shared.IsValid() && sharedToo.IsValid() && cornerSide.IsValid() && otherCornerSide.IsValid());
    const QelReturn<QelBody> sewn =
        qel::SewBodies({sheets[0], sheets[1], sheets[2]}, {{shared, sharedToo}, {cornerSide, otherCornerSide}});
    EXPECT_EQ(sewn.GetQelErrorCode(), qel::kErrorPartialSuccess);
    EXPECT_EQ(sewn.Value(), sheets[0]);
    EXPECT_BODY_VALID(sheets[0]);
    EXPECT_EQ(FacesOf(sheets[0]).size(), 2u);
    EXPECT_FALSE(shared.IsLaminar());
    EXPECT_TRUE(cornerSide.IsLaminar());
}

TEST_F(SheetEditTest, JoiningEdgesFollowsTheirCarrierOrMakesOneBCurve) {
    const QelPosition o(0, 0, 0), mid(0.5, 0, 0), end(1, 0, 0);
    struct Case {
        const char* name;
        QelPosition joint; // the vertex between the two edges to join
        bool kinkAllowed;  // MergeVertexList with true, else MergeG1Edges
        bool joins;
        int type; // curve type of the joined edge
    };
    const std::vector<Case> cases = {
        {"collinear", mid, false, true, qel::kCurveLine},
        {"kink refused", {0.5, -0.1, 0}, false, false, 0},
        {"kink accepted", {0.5, -0.1, 0}, true, true, qel::kCurveBSpline},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody body = PolygonSheet({o, c.joint, end, {1, 1, 0}, {0, 1, 0}});
        const QelEdge e1 = EdgeBetween(body, o, c.joint), e2 = EdgeBetween(body, c.joint, end);
        const int one = 1;
        ASSERT_TRUE(e2.SetAttribute("SECOND", 4, &one).Ok());
        const QelReturnStatus st = c.kinkAllowed ? qel::MergeVertexList(body, {e1.GetTag(), e2.GetTag()}, true)
                                                 : qel::MergeG1Edges(body, {e1, e2});
        EXPECT_BODY_VALID(body);
        EXPECT_EQ(st.Ok(), c.joins);
        if (!c.joins) {
            EXPECT_EQ(EdgesOf(body).size(), 5u);
            continue;
        }
        ASSERT_EQ(EdgesOf(body).size(), 4u);
        const QelEdge joined = e1.IsValid() ? e1 : e2;
        ASSERT_TRUE(joined.IsValid());
        EXPECT_TRUE(joined.IsAttributeExist("SECOND"));
        EXPECT_EQ(joined.GetType(), c.type);
        EXPECT_TRUE(Near(Made(joined.GetStartPos()), o) || Near(Made(joined.GetEndPos()), o));
        // The joined edge runs exactly where the two did.
        EXPECT_NEAR(Made(joined.GetLength()), o.distance(c.joint) + c.joint.distance(end), 1e-9);
        EXPECT_TRUE(joined.IsOnEdge(c.joint));
    }
}

TEST_F(SheetEditTest, JoiningArcsOfOneCircleAndATangentLineAndArc) {
    {
        SCOPED_TRACE("two quarter arcs of one circle");
        const QelList<QelCurve> curves = {
            Made(modeler->CreateArc(kOrigin, kZ, 1.0, {1, 0, 0}, {0, 1, 0})),
            Made(modeler->CreateArc(kOrigin, kZ, 1.0, {0, 1, 0}, {-1, 0, 0})),
            Made(modeler->CreateLineSegment({-1, 0, 0}, {1, 0, 0})),
        };
        const QelBody disc = Made(qel::CreateSheetBodyFromCurves(curves, {}));
        const QelEdge a = EdgeBetween(disc, {1, 0, 0}, {0, 1, 0}), b = EdgeBetween(disc, {0, 1, 0}, {-1, 0, 0});
        ASSERT_TRUE(qel::MergeG1Edges(disc, {a, b}).Ok());
        EXPECT_BODY_VALID(disc);
        const QelEdge arc = a.IsValid() ? a : b;
        EXPECT_EQ(arc.GetType(), qel::kCurveCircle);
        EXPECT_NEAR(Made(arc.GetLength()), kPi, 1e-9);
    }
    {
        SCOPED_TRACE("a line running on tangentially into an arc");
        const QelList<QelCurve> curves = {
            Made(modeler->CreateLineSegment({0, 0, 0}, {1, 0, 0})),
            Made(modeler->CreateArc({1, 1, 0}, kZ, 1.0, {1, 0, 0}, {2, 1, 0})),
            Made(modeler->CreateLineSegment({2, 1, 0}, {0, 1, 0})),
            Made(modeler->CreateLineSegment({0, 1, 0}, {0, 0, 0})),
        };
        const QelBody body = Made(qel::CreateSheetBodyFromCurves(curves, {}));
        const QelEdge line = EdgeBetween(body, {0, 0, 0}, {1, 0, 0}), arc = EdgeBetween(body, {1, 0, 0}, {2, 1, 0});
        ASSERT_TRUE(qel::MergeG1Edges(body, {line, arc}).Ok());
        EXPECT_BODY_VALID(body);
        const QelEdge joined = line.IsValid() ? line : arc;
        EXPECT_EQ(joined.GetType(), qel::kCurveBSpline);
        EXPECT_NEAR(Made(joined.GetLength()), 1.0 + kPi / 2, 1e-6);
    }
}

TEST_F(SheetEditTest, MergingFacesAcrossEdgesOfOneSurfaceOnly) {
    const QelBody first = KernelPolygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const QelBody second = KernelPolygon({{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}});
    const QelBody upright = KernelPolygon({{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}});
    const QelEdge seam = EdgeBetween(first, {1, 0, 0}, {1, 1, 0});
    const QelEdge fold = EdgeBetween(first, {0, 1, 0}, {1, 1, 0});
    ASSERT_TRUE(qel::SewBodies({first, second}, {{seam, EdgeBetween(second, {1, 0, 0}, {1, 1, 0})}}).Ok());
    EXPECT_BODY_VALID(first);
    ASSERT_TRUE(qel::SewBodies({first, upright}, {{fold, EdgeBetween(upright, {0, 1, 0}, {1, 1, 0})}}).Ok());
    EXPECT_BODY_VALID(first);
    QelList<QelFace> faces = FacesOf(first);
    ASSERT_EQ(faces.size(), 3u);
    const QelFace oldest = std::min(faces[0], std::min(faces[1], faces[2]));
    const int one = 1;
    for (const QelFace& f : faces) {
        ASSERT_TRUE(f.SetAttribute(std::to_string(f.GetTag()), 4, &one).Ok());
    }

    ASSERT_TRUE(qel::MergeEdgeList(first, {seam.GetTag(), fold.GetTag()}).Ok());
    EXPECT_BODY_VALID(first);
    EXPECT_FALSE(seam.IsValid());
    EXPECT_TRUE(fold.IsValid()) << "the faces at the fold lie on different planes";
    ASSERT_EQ(FacesOf(first).size(), 2u);
    EXPECT_TRUE(oldest.IsValid()) << "the lowest tag survives the merge";
    EXPECT_NEAR(Area(first), 3.0, 1e-9);
    EXPECT_TRUE(QelEulerOperators::DeleteEdgeMergeFaces(fold, FacesOf(first).front()) == false);
    EXPECT_FALSE(qel::MergeEdgeList(first, {FacesOf(first).front().GetTag()}).Ok()) << "a face is not an edge";
}

// Flat sheets glued from unit squares (lower-left corners given, every shared side sewn), their seams merged away
// edge by edge with the Euler operation or all at once with MergeEdgeList: one face is left, the face with the
// lowest tag, on the whole area; every boundary edge keeps its tag and its attribute, and a ring of squares keeps
// its hole as an inner loop. Round the grid's middle vertex the last two seams separate the same two faces: the
// merge across the first takes the second with it.
TEST_F(SheetEditTest, GluedSheetsMergeIntoOneFaceKeepingTheirBoundary) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> squares;
        bool euler; // edge by edge with DeleteEdgeMergeFaces, else one MergeEdgeList
        std::size_t boundaryEdges, innerLoops;
    };
    const std::vector<std::pair<double, double>> strip = {{0, 0}, {1, 0}, {2, 0}};
    const std::vector<std::pair<double, double>> grid = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const std::vector<std::pair<double, double>> ring = {{0, 0}, {1, 0}, {2, 0}, {2, 1},
                                                         {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    const std::vector<std::pair<double, double>> grid3 = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1},
                                                          {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    const Case cases[] = {
        {"strip, edge by edge", strip, true, 8, 0},  {"strip, as a list", strip, false, 8, 0},
        {"grid, edge by edge", grid, true, 8, 0},    {"grid, as a list", grid, false, 8, 0},
        {"ring, edge by edge", ring, true, 16, 1},   {"ring, as a list", ring, false, 16, 1},
        {"3 x 3, edge by edge", grid3, true, 12, 0}, {"3 x 3, as a list", grid3, false, 12, 0},
    };
    const std::int32_t one = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QelList<QelBody> bodies;
        for (const auto& [x, y] : c.squares)
            bodies.push_back(KernelPolygon({{x, y, 0}, {x + 1, y, 0}, {x + 1, y + 1, 0}, {x, y + 1, 0}}));
        // Every side two squares share, as a pair of their edges.
        QelList<QelEdgePair> pairs;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            for (std::size_t j = i + 1; j < bodies.size(); ++j) {
                for (const QelEdge& e : EdgesOf(bodies[i])) {
                    const QelPosition p = Made(e.GetStartPos()), q = Made(e.GetEndPos());
                    const QelEdge other = EdgeBetween(bodies[j], p, q);
                    if (other.IsValid())
                        pairs.push_back({e, other});
                }
            }
        }
        const QelBody sheet = Made(qel::SewBodies(bodies, pairs));
        ASSERT_EQ(FacesOf(sheet).size(), c.squares.size());
        QelList<QelEdge> seams, boundary;
        for (const QelEdge& e : EdgesOf(sheet)) {
            (e.IsLaminar() ? boundary : seams).push_back(e);
            if (e.IsLaminar()) {
                ASSERT_TRUE(e.SetAttribute("OUTLINE", 4, &one).Ok());
            }
        }
        ASSERT_EQ(seams.size(), pairs.size());
        ASSERT_EQ(boundary.size(), c.boundaryEdges);
        QelList<QelFace> faces = FacesOf(sheet);
        const QelFace oldest = *std::min_element(faces.begin(), faces.end());

        if (c.euler) {
            // As the unfold's glue does: each seam still there, with its first face.
            for (const QelEdge& seam : seams) {
                if (!seam.IsValid())
                    continue;
                QelFace first, second;
                ASSERT_TRUE(seam.GetAdjFaces(first, second).Ok());
                EXPECT_TRUE(QelEulerOperators::DeleteEdgeMergeFaces(seam, first));
            }
        } else {
            MDLEntList tags;
            for (const QelEdge& seam : seams)
                tags.push_back(seam.GetTag());
            ASSERT_TRUE(qel::MergeEdgeList(sheet, tags).Ok());
        }
        EXPECT_BODY_VALID(sheet);
        ASSERT_EQ(FacesOf(sheet), QelList<QelFace>{oldest});
        EXPECT_NEAR(Area(sheet), static_cast<double>(c.squares.size()), 1e-9);
        for (const QelEdge& seam : seams)
            EXPECT_FALSE(seam.IsValid());
        EXPECT_EQ(EdgesOf(sheet).size(), c.boundaryEdges) << "the boundary is kept edge for edge";
        for (const QelEdge& e : boundary)
            EXPECT_TRUE(e.IsValid() && e.IsAttributeExist("OUTLINE")) << "edge " << e.GetTag();
        QelList<QelLoop> loops;
        ASSERT_TRUE(oldest.GetAllLoops(loops).Ok());
        EXPECT_EQ(loops.size(), 1 + c.innerLoops);
    }
}

TEST_F(SheetEditTest, DeletingEdges) {
    {
        SCOPED_TRACE("an open corner edge: the neighbours are extended to their meeting point");
        const QelBody body = PolygonSheet({{0, 0, 0}, {0.9, 0, 0}, {1, 0.1, 0}, {1, 1, 0}, {0, 1, 0}});
        const QelEdge corner = EdgeBetween(body, {0.9, 0, 0}, {1, 0.1, 0});
        const QelEdge bottom = EdgeBetween(body, {0, 0, 0}, {0.9, 0, 0});
        ASSERT_TRUE(qel::DeleteEdge(body, 1, {corner.GetTag()}).Ok());
        EXPECT_BODY_VALID(body);
        EXPECT_FALSE(corner.IsValid());
        EXPECT_TRUE(bottom.IsValid());
        EXPECT_TRUE(Near(Made(bottom.GetEndPos()), {1, 0, 0}, 1e-9));
        EXPECT_EQ(EdgesOf(body).size(), 4u);
        EXPECT_NEAR(Area(body), 1.0, 1e-9);
    }
    {
        SCOPED_TRACE("an edge between two faces of one plane merges them");
        const QelBody first = KernelPolygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
        const QelBody second = KernelPolygon({{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}});
        const QelEdge seam = EdgeBetween(first, {1, 0, 0}, {1, 1, 0});
        ASSERT_TRUE(qel::SewBodies({first, second}, {{seam, EdgeBetween(second, {1, 0, 0}, {1, 1, 0})}}).Ok());
        EXPECT_BODY_VALID(first);
        ASSERT_TRUE(QelEulerOperators::DeleteEdgeMergeFaces(seam, FacesOf(first).back()));
        EXPECT_BODY_VALID(first);
        EXPECT_EQ(FacesOf(first).size(), 1u);
        EXPECT_FALSE(QelEulerOperators::DeleteEdgeMergeFaces(EdgesOf(first).front(), FacesOf(first).front()))
            << "an open edge has one face";
    }
    {
        SCOPED_TRACE("parallel neighbours never meet");
        const QelBody body = PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
        EXPECT_FALSE(qel::DeleteEdge(body, 1, {EdgeBetween(body, {1, 0, 0}, {1, 1, 0}).GetTag()}).Ok());
        EXPECT_EQ(EdgesOf(body).size(), 4u);
    }
}

TEST_F(SheetEditTest, SurfacesAreDetachedAndAttachedWithASense) {
    const QelBody body = PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const QelFace face = FacesOf(body).front();
    const QelSurface own = Made(face.GetSurface());
    ASSERT_TRUE(face.GetSense());

    EXPECT_FALSE(qel::AttachSurface(face).Ok()) << "nothing to take back";
    ASSERT_TRUE(qel::DetachSurface(face).Ok());
    EXPECT_BODY_VALID(face.GetBody());
    EXPECT_TRUE(qel::IsSurfaceDetached(face));
    EXPECT_FALSE(qel::DetachSurface(face).Ok());
    ASSERT_TRUE(qel::AttachSurface(face).Ok());
    EXPECT_BODY_VALID(face.GetBody());
    EXPECT_FALSE(qel::IsSurfaceDetached(face));

    ASSERT_TRUE(qel::AttachSurface(face, own, true).Ok());
    EXPECT_BODY_VALID(face.GetBody());
    EXPECT_TRUE(Near(Made(face.GetPlanarNormal()), kZ));
    ASSERT_TRUE(qel::AttachSurface(face, own, false).Ok());
    EXPECT_BODY_VALID(face.GetBody());
    EXPECT_TRUE(face.IsValid());
    EXPECT_FALSE(face.GetSense());
    EXPECT_TRUE(Near(Made(face.GetPlanarNormal()), -kZ));
    EXPECT_NEAR(Area(body), 1.0, 1e-9);

    const QelSurface elsewhere = Made(modeler->CreatePlaneSurface({0, 0, 1}, kZ));
    EXPECT_EQ(qel::AttachSurface(face, elsewhere, true).GetQelErrorCode(), qel::kErrorBadArgument);
}

TEST_F(SheetEditTest, ReplacingAnEdgeCurveKeepsTheEdgeAndItsVertices) {
    const QelBody body = PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const QelEdge bottom = EdgeBetween(body, {0, 0, 0}, {1, 0, 0});
    const QelVertex start = bottom.GetStartVertex(), end = bottom.GetEndVertex();
    // A half circle below the square (turning about -z), given in the direction opposite to the edge's.
    const QelCurve arc = Made(modeler->CreateArc({0.5, 0, 0}, -kZ, 0.5, {1, 0, 0}, {0, 0, 0}));
    ASSERT_TRUE(qel::ReplaceCurve(bottom, arc).Ok());
    EXPECT_BODY_VALID(body);
    EXPECT_EQ(bottom.GetType(), qel::kCurveCircle);
    EXPECT_EQ(bottom.GetStartVertex(), start);
    EXPECT_EQ(bottom.GetEndVertex(), end);
    EXPECT_NEAR(Made(bottom.GetLength()), kPi / 2, 1e-9);
    EXPECT_NEAR(Area(body), 1.0 + kPi / 8, 1e-6);

    const QelCurve away = Made(modeler->CreateLineSegment({0, 5, 0}, {1, 5, 0}));
    EXPECT_FALSE(qel::ReplaceCurve(EdgeBetween(body, {1, 1, 0}, {0, 1, 0}), away).Ok());

    // A straight B-curve put on an edge becomes a line again when the body is simplified.
    const QelEdge top = EdgeBetween(body, {1, 1, 0}, {0, 1, 0});
    const QelCurve line = Made(modeler->CreateLineSegment({1, 1, 0}, {0, 1, 0}));
    const QelCurve spline = Made(qel::GetBCurve(line, Made(line.GetInterval())));
    EXPECT_EQ(spline.GetType(), qel::kCurveBSpline);
    ASSERT_TRUE(qel::ReplaceCurve(top, spline).Ok());
    EXPECT_BODY_VALID(body);
    EXPECT_EQ(top.GetType(), qel::kCurveBSpline);
    ASSERT_TRUE(qel::SimplifyGeometry(body).Ok());
    EXPECT_BODY_VALID(body);
    EXPECT_EQ(top.GetType(), qel::kCurveLine);
    EXPECT_EQ(bottom.GetType(), qel::kCurveCircle);
}

TEST_F(SheetEditTest, ReversingClosingHolesAndTolerances) {
    const QelCurve rim = Made(modeler->CreateCircle({0.5, 0.5, 0}, kZ, 0.2));
    const QelBody body = PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{rim}});
    const QelFace face = FacesOf(body).front();
    EXPECT_NEAR(Area(body), 1.0 - kPi * 0.04, 1e-9);
    EXPECT_TRUE(Near(Made(face.GetPlanarNormal()), kZ));

    ASSERT_TRUE(qel::Reverse(body).Ok());
    EXPECT_BODY_VALID(body);
    EXPECT_TRUE(face.IsValid());
    EXPECT_TRUE(Near(Made(face.GetPlanarNormal()), -kZ));

    QelList<QelLoop> holes;
    ASSERT_TRUE(face.GetAllInnerLoops(holes).Ok());
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_FALSE(qel::DeleteInnerLoopFromSheetBody(body, Made(face.GetOuterLoop())).Ok());
    ASSERT_TRUE(qel::DeleteInnerLoopFromSheetBody(body, holes.front()).Ok());
    EXPECT_BODY_VALID(body);
    EXPECT_TRUE(face.IsValid());
    QelList<QelLoop> loops;
    ASSERT_TRUE(face.GetAllLoops(loops).Ok());
    EXPECT_EQ(loops.size(), 1u);
    EXPECT_NEAR(Area(body), 1.0, 1e-9);

    const QelEdge edge = EdgesOf(body).front();
    BRep_Builder().UpdateEdge(TopoDS::Edge(qel::ShapeOf(edge)), 1e-4);
    ASSERT_TRUE(edge.IsTolerantEdge());
    ASSERT_TRUE(qel::ResetTolerance(edge).Ok());
    EXPECT_BODY_VALID(edge.GetBody());
    EXPECT_FALSE(edge.IsTolerantEdge());
}

TEST_F(SheetEditTest, SheetsAndWiresFromCurves) {
    {
        SCOPED_TRACE("the face normal follows the order of the outline");
        const QelBody ccw = PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
        const QelBody cw = PolygonSheet({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
        EXPECT_TRUE(Near(Made(FacesOf(ccw).front().GetPlanarNormal()), kZ));
        EXPECT_TRUE(Near(Made(FacesOf(cw).front().GetPlanarNormal()), -kZ));
    }
    {
        SCOPED_TRACE("curves that do not close or do not lie in a plane");
        const QelCurve a = Made(modeler->CreateLineSegment({0, 0, 0}, {1, 0, 0}));
        const QelCurve b = Made(modeler->CreateLineSegment({1, 0, 0}, {1, 1, 0}));
        const QelCurve c = Made(modeler->CreateLineSegment({1, 1, 0}, {0, 1, 1}));
        const QelCurve d = Made(modeler->CreateLineSegment({0, 1, 1}, {0, 0, 0}));
        EXPECT_FALSE(qel::CreateSheetBodyFromCurves({a, b, c}, {}).Ok());
        EXPECT_FALSE(qel::CreateSheetBodyFromCurves({a, b, c, d}, {}).Ok());
    }
    {
        SCOPED_TRACE("a wire over part of a circle and its B-curve");
        const QelCurve circle = Made(modeler->CreateCircle(kOrigin, kZ, 1.0));
        const QelBody wire = Made(qel::CreateWireBody(circle, FRInterval(0.0, kPi / 2)));
        EXPECT_EQ(wire.GetBodyType(), qel::kBodyWire);
        ASSERT_EQ(EdgesOf(wire).size(), 1u);
        EXPECT_NEAR(Made(EdgesOf(wire).front().GetLength()), kPi / 2, 1e-9);
        const QelCurve quarter = Made(qel::GetBCurve(circle, FRInterval(0.0, kPi / 2)));
        QelPosition s, e;
        ASSERT_TRUE(quarter.GetEndPositions(s, e).Ok());
        EXPECT_TRUE(Near(s, {1, 0, 0}));
        EXPECT_TRUE(Near(e, {0, 1, 0}));
        EXPECT_NEAR(Made(quarter.GetLength()), kPi / 2, 1e-9);
    }
}

} // namespace

namespace {

using namespace qel::testing;

class FlatWireEditTest : public SheetEditTest {
protected:
    // The unit square with a stick from (0.5, 0) to (0.5, 0.3) hanging into it: one edge met by the loop twice.
    QelBody StickSheet() {
        const gp_Pnt corner(0, 0, 0), mouth(0.5, 0, 0), bottom(0.5, 0.3, 0), right(1, 0, 0), far(1, 1, 0),
            left(0, 1, 0);
        const TopoDS_Edge stick = BRepBuilderAPI_MakeEdge(mouth, bottom);
        const TopoDS_Vertex vm = TopExp::FirstVertex(stick);
        BRep_Builder builder;
        TopoDS_Wire outline;
        builder.MakeWire(outline);
        const TopoDS_Vertex vc = BRepBuilderAPI_MakeVertex(corner), vr = BRepBuilderAPI_MakeVertex(right),
                            vf = BRepBuilderAPI_MakeVertex(far), vl = BRepBuilderAPI_MakeVertex(left);
        for (const TopoDS_Shape& edge : {TopoDS_Shape(BRepBuilderAPI_MakeEdge(vc, vm).Edge()), TopoDS_Shape(stick),
                                         stick.Reversed(), TopoDS_Shape(BRepBuilderAPI_MakeEdge(vm, vr).Edge()),
                                         TopoDS_Shape(BRepBuilderAPI_MakeEdge(vr, vf).Edge()),
                                         TopoDS_Shape(BRepBuilderAPI_MakeEdge(vf, vl).Edge()),
                                         TopoDS_Shape(BRepBuilderAPI_MakeEdge(vl, vc).Edge())})
            builder.Add(outline, edge);
        outline.Closed(true);
        const TopoDS_Face face = BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()), outline, true).Face();
        return Made(qel::ImportShape(modeler->GetCurrentModel(), face));
    }
};

TEST_F(FlatWireEditTest, AStickWithOneFreeEndGoesWithThatEnd) {
    const QelBody body = StickSheet();
    const QelEdge stick = EdgeBetween(body, {0.5, 0, 0}, {0.5, 0.3, 0});
    const QelEdge side = EdgeBetween(body, {0.5, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(stick.IsValid() && side.IsValid());
    EXPECT_TRUE(stick.isStick());
    EXPECT_FALSE(side.isStick());
    const int one = 1;
    ASSERT_TRUE(side.SetAttribute("SIDE", 4, &one).Ok());
    ASSERT_EQ(EdgesOf(body).size(), 6u);

    // Bad input changes nothing.
    EXPECT_EQ(qel::DeleteStickEdge(body, side).GetQelErrorCode(), qel::kErrorBadArgument);
    EXPECT_EQ(qel::DeleteStickEdge(body, QelEdge()).GetQelErrorCode(), qel::kErrorInvalidHandle);
    const QelBody other = PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    EXPECT_EQ(qel::DeleteStickEdge(other, stick).GetQelErrorCode(), qel::kErrorInvalidHandle);
    EXPECT_EQ(EdgesOf(body).size(), 6u);

    ASSERT_TRUE(body.DeleteStickEdge(stick).Ok());
    EXPECT_BODY_VALID(body);
    EXPECT_FALSE(stick.IsValid());
    EXPECT_EQ(EdgesOf(body).size(), 5u);
    EXPECT_EQ(VerticesOf(body).size(), 5u) << "the free end went with the stick";
    EXPECT_TRUE(side.IsValid());
    EXPECT_TRUE(side.IsAttributeExist("SIDE"));
    EXPECT_NEAR(Area(body), 1.0, 1e-12);
    for (const QelEdge& e : EdgesOf(body))
        EXPECT_FALSE(e.isStick());
}

TEST_F(FlatWireEditTest, ASlitOfTwoEdgesGoesAndItsFeetBecomeOneVertex) {
    const QelPosition mouth(0.5, 0, 0), tip(0.5, 0.3, 0);
    struct Case {
        const char* name;
        bool swapped; // the pair given against loop order
    };
    for (const Case& c : {Case{"in loop order", false}, Case{"against loop order", true}}) {
        SCOPED_TRACE(c.name);
        // The feet of the spike are two vertices on one point.
        const QelBody body = KernelPolygon({{0, 0, 0}, mouth, tip, mouth, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
        QelList<QelEdge> legs;
        for (const QelEdge& e : EdgesOf(body)) {
            if (Near(Made(e.GetStartPos()), tip) || Near(Made(e.GetEndPos()), tip))
                legs.push_back(e);
        }
        ASSERT_EQ(legs.size(), 2u);
        const QelEdge before = EdgeBetween(body, {0, 0, 0}, mouth), after = EdgeBetween(body, mouth, {1, 0, 0});
        const int one = 1;
        ASSERT_TRUE(after.SetAttribute("AFTER", 4, &one).Ok());
        ASSERT_EQ(EdgesOf(body).size(), 7u);
        ASSERT_EQ(VerticesOf(body).size(), 7u);

        // Edges that do not form a spike are refused, nothing changed.
        EXPECT_EQ(qel::DeleteSlitEdges(body, {before, after}).GetQelErrorCode(), qel::kErrorBadArgument);
        EXPECT_EQ(qel::DeleteSlitEdges(body, {legs[0], legs[0]}).GetQelErrorCode(), qel::kErrorBadArgument);
        EXPECT_EQ(qel::DeleteSlitEdges(body, {legs[0], QelEdge()}).GetQelErrorCode(), qel::kErrorInvalidHandle);
        EXPECT_EQ(EdgesOf(body).size(), 7u);

        const QelEdgePair pair = c.swapped ? QelEdgePair{legs[1], legs[0]} : QelEdgePair{legs[0], legs[1]};
        ASSERT_TRUE(body.DeleteSlitEdges(pair).Ok());
        EXPECT_BODY_VALID(body);
        EXPECT_FALSE(legs[0].IsValid());
        EXPECT_FALSE(legs[1].IsValid());
        EXPECT_EQ(EdgesOf(body).size(), 5u);
        EXPECT_EQ(VerticesOf(body).size(), 5u);
        ASSERT_TRUE(before.IsValid() && after.IsValid());
        EXPECT_TRUE(after.IsAttributeExist("AFTER"));
        EXPECT_EQ(before.GetEndVertex(), after.GetStartVertex()) << "the loop runs on through one vertex";
        EXPECT_NEAR(Area(body), 1.0, 1e-12);
    }

    // Legs that part (a notch, not a slit) are refused.
    const QelBody notch = KernelPolygon({{0, 0, 0}, mouth, tip, {0.6, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const QelEdge in = EdgeBetween(notch, mouth, tip), out = EdgeBetween(notch, tip, {0.6, 0, 0});
    EXPECT_EQ(qel::DeleteSlitEdges(notch, {in, out}).GetQelErrorCode(), qel::kErrorBadArgument);
    EXPECT_EQ(EdgesOf(notch).size(), 7u);
}

TEST_F(FlatWireEditTest, EdgeVertexListsJoinRunByRun) {
    const QelBody body =
        PolygonSheet({{0, 0, 0}, {0.3, 0, 0}, {0.6, 0, 0}, {1, 0, 0}, {1, 0.5, 0}, {1, 1, 0}, {0, 1, 0}});
    const QelEdge a = EdgeBetween(body, {0, 0, 0}, {0.3, 0, 0}), b = EdgeBetween(body, {0.3, 0, 0}, {0.6, 0, 0}),
                  c = EdgeBetween(body, {0.6, 0, 0}, {1, 0, 0}), d = EdgeBetween(body, {1, 0, 0}, {1, 0.5, 0}),
                  e = EdgeBetween(body, {1, 0.5, 0}, {1, 1, 0}), top = EdgeBetween(body, {1, 1, 0}, {0, 1, 0});
    const int one = 1;
    ASSERT_TRUE(c.SetAttribute("LAST", 4, &one).Ok());

    EXPECT_EQ(body.MergeEdgeVertexList({}).GetQelErrorCode(), qel::kErrorBadArgument);
    const QelBody other = PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    EXPECT_EQ(body.MergeEdgeVertexList({a.GetTag(), EdgesOf(other).front().GetTag()}).GetQelErrorCode(),
              qel::kErrorBadArgument);
    EXPECT_TRUE(body.MergeEdgeVertexList({top.GetTag()}).Ok()) << "one edge: nothing to join";
    // A run across the corner cannot be joined: refused, nothing changed.
    EXPECT_EQ(body.MergeEdgeVertexList({c.GetTag(), d.GetTag()}).GetQelErrorCode(), qel::kErrorBadArgument);
    EXPECT_EQ(EdgesOf(body).size(), 7u);

    // Two runs in one list: three pieces on y = 0 and two on x = 1 (the list breaks between c and e).
    ASSERT_TRUE(body.MergeEdgeVertexList({a.GetTag(), b.GetTag(), c.GetTag(), e.GetTag(), d.GetTag()}).Ok());
    EXPECT_BODY_VALID(body);
    EXPECT_EQ(EdgesOf(body).size(), 4u);
    // One edge of each run survives, running where the run ran and carrying the attributes of the run.
    const auto survivor = [](const QelList<QelEdge>& run) {
        QelList<QelEdge> alive;
        for (const QelEdge& x : run)
            if (x.IsValid())
                alive.push_back(x);
        EXPECT_EQ(alive.size(), 1u);
        return alive.empty() ? QelEdge() : alive.front();
    };
    const QelEdge bottom = survivor({a, b, c}), side = survivor({d, e});
    EXPECT_EQ(bottom.GetType(), qel::kCurveLine);
    EXPECT_TRUE(bottom.IsAttributeExist("LAST"));
    EXPECT_NEAR(Made(bottom.GetLength()), 1.0, 1e-12);
    EXPECT_NEAR(Made(side.GetLength()), 1.0, 1e-12);
    EXPECT_TRUE(side.IsOnEdge({1, 0.5, 0}));
}

} // namespace

namespace {

using namespace qel::testing;

class CutAtEdgeTest : public SheetEditTest {};

// Marks every loop and coedge of the body's faces with a named and a temporary attribute.
void MarkLoopsAndCoEdges(const QelBody& body, int mark) {
    const std::int32_t one = 1;
    for (const QelFace& f : FacesOf(body)) {
        QelList<QelLoop> loops;
        ASSERT_TRUE(f.GetAllLoops(loops).Ok());
        for (const QelLoop& l : loops) {
            ASSERT_TRUE(l.SetAttribute("LOOP", 4, &one).Ok());
            ASSERT_TRUE(l.SetTempAttribute(mark, 4, &one).Ok());
            QelList<QelCoEdge> coedges;
            ASSERT_TRUE(l.GetAllCoEdges(coedges).Ok());
            for (const QelCoEdge& c : coedges) {
                ASSERT_TRUE(c.SetAttribute("COEDGE", 4, &one).Ok());
                ASSERT_TRUE(c.SetTempAttribute(mark, 4, &one).Ok());
            }
        }
    }
}

// Every loop and coedge of the body carries both marks of MarkLoopsAndCoEdges.
void ExpectLoopsAndCoEdgesMarked(const QelBody& body, int mark) {
    for (const QelFace& f : FacesOf(body)) {
        QelList<QelLoop> loops;
        ASSERT_TRUE(f.GetAllLoops(loops).Ok());
        for (const QelLoop& l : loops) {
            EXPECT_TRUE(l.IsAttributeExist("LOOP") && l.IsTempAttributeExist(mark)) << "loop " << l.GetTag();
            QelList<QelCoEdge> coedges;
            ASSERT_TRUE(l.GetAllCoEdges(coedges).Ok());
            for (const QelCoEdge& c : coedges)
                EXPECT_TRUE(c.IsAttributeExist("COEDGE") && c.IsTempAttributeExist(mark)) << "coedge " << c.GetTag();
        }
    }
}

// Two squares sewn along x = 1, cut open there again: the cut runs from boundary to boundary, so both its ends
// part into two vertices and the sheet falls into its two squares, one body each in the sheet's group; the answer
// is the square the edge stays with. The source stays as it was.
TEST_F(CutAtEdgeTest, ACutFromBoundaryToBoundaryPartsTheSheet) {
    const QelBody sheet = KernelPolygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const QelBody second = KernelPolygon({{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}});
    const QelEdge shared = EdgeBetween(sheet, {1, 0, 0}, {1, 1, 0});
    ASSERT_TRUE(qel::SewBodies({sheet, second}, {{shared, EdgeBetween(second, {1, 0, 0}, {1, 1, 0})}}).Ok());
    const QelBodyGroup group = Made(modeler->GetCurrentModel().CreateBodyGroup());
    ASSERT_TRUE(group.AddBody(sheet).Ok());
    const int mark = modeler->GenTempAttributeId();
    const std::int32_t partner = 4711;
    ASSERT_TRUE(shared.SetAttribute("PARTNER", 4, &partner).Ok());
    ASSERT_TRUE(shared.SetTempAttribute(mark, 4, &partner).Ok());
    ASSERT_TRUE(sheet.SetAttribute("BODY", 4, &partner).Ok());
    QelFace keeps, other;
    ASSERT_TRUE(shared.GetAdjFaces(keeps, other).Ok());
    ASSERT_TRUE(keeps.SetAttribute("FACE", 4, &partner).Ok());
    const QelPosition keepsCentre = Made(keeps.GetCenter());
    MarkLoopsAndCoEdges(sheet, mark);
    ASSERT_EQ(EdgesOf(sheet).size(), 7u);
    ASSERT_EQ(VerticesOf(sheet).size(), 6u);

    QelList<QelBody> pieces;
    ASSERT_TRUE(sheet.CreateCutAtEdge({shared}, pieces).Ok());
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(EdgesOf(sheet).size(), 7u) << "the source is not changed";
    EXPECT_FALSE(shared.IsLaminar());
    QelList<QelBody> inGroup;
    ASSERT_TRUE(group.GetAllBodies(inGroup).Ok());
    EXPECT_EQ(inGroup, (QelList<QelBody>{sheet, pieces[0], pieces[1]}));
    int made = 0;
    for (const QelBody& piece : pieces) {
        SCOPED_TRACE(piece == pieces.front() ? "the answer" : "the other square");
        EXPECT_BODY_VALID(piece);
        EXPECT_NE(piece, sheet);
        ASSERT_EQ(FacesOf(piece).size(), 1u);
        EXPECT_EQ(EdgesOf(piece).size(), 4u);
        EXPECT_EQ(VerticesOf(piece).size(), 4u) << "both ends of the cut parted";
        EXPECT_NEAR(Area(piece), 1.0, 1e-12);
        EXPECT_TRUE(piece.IsAttributeExist("BODY"));
        const QelFace face = FacesOf(piece).front();
        EXPECT_EQ(Near(Made(face.GetCenter()), keepsCentre), piece == pieces.front());
        EXPECT_EQ(face.IsAttributeExist("FACE"), piece == pieces.front());
        QelList<QelList<QelEdge>> chains;
        ASSERT_TRUE(piece.GetLaminarEdges(chains).Ok());
        EXPECT_EQ(chains.size(), 1u) << "a square open all round";
        for (const QelEdge& e : EdgesOf(piece)) {
            const bool onCut = Near(Made(e.GetMidPos()), {1, 0.5, 0});
            made += onCut ? 1 : 0;
            EXPECT_EQ(e.IsAttributeExist("PARTNER"), onCut);
            EXPECT_EQ(e.IsTempAttributeExist(mark), onCut);
            EXPECT_TRUE(e.IsLaminar());
        }
        ExpectLoopsAndCoEdgesMarked(piece, mark);
    }
    EXPECT_EQ(made, 2) << "both edges of the cut carry the edge's attributes";
    const QelBody answered = Made(qel::CreateCutAtEdge(sheet, {shared}));
    EXPECT_NEAR(Made(FacesOf(answered).front().GetCenter()).x, keepsCentre.x, 1e-12);
}

// Cuts of closed sheets. At one edge the faces stay joined round both its ends: a slit of two edges between the
// same two vertices (on the L-bracket at an edge where a leg meets the bend, a cylinder). Round the four edges of
// the plate's top face the cut parts the top from the rest: two bodies. Loops and coedges of the faces the cut
// rebuilds keep their attributes.
TEST_F(CutAtEdgeTest, CutsOfAClosedSheet) {
    struct Case {
        const char* name;
        zrl::testing::FixtureSolid fixture;
        bool roundTop;                   // cut round the face on z = t, else at one edge
        bool alongBend;                  // the one edge is one of a curved face
        std::vector<std::size_t> faces;  // faces of the pieces, fewest first
        int extraEdges, extraVertices;   // more than the body had
        std::vector<std::size_t> chains; // open chains of each piece, their edges
        int cylinders;                   // of the answer
    };
    const zrl::testing::PlateParams plate;
    const std::vector<Case> cases = {
        {"slit in a plate", zrl::testing::FlatPlate(plate), false, false, {6}, 1, 0, {2}, 0},
        {"slit in a plate with holes", zrl::testing::PlateWithHoles(plate), false, false, {12}, 1, 0, {2}, 2},
        {"slit in the L-bracket", zrl::testing::LBracket(), false, true, {10}, 1, 0, {2}, 2},
        {"round the plate's top", zrl::testing::FlatPlate(plate), true, false, {1, 5}, 4, 4, {4}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelBody body = ImportFixture(c.fixture);
        ASSERT_TRUE(body.CreateSheetBody().Ok());
        QelList<QelEdge> edges;
        for (const QelEdge& e : EdgesOf(body)) {
            QelFace f1, f2;
            ASSERT_TRUE(e.GetAdjFaces(f1, f2).Ok());
            const bool onTop = Made(e.GetMidPos()).z > plate.thickness - kTol;
            if (c.roundTop ? onTop
                           : edges.empty() && (!c.alongBend || f1.IsCylinder() || f2.IsCylinder()) && e.IsLine())
                edges.push_back(e);
        }
        ASSERT_EQ(edges.size(), c.roundTop ? 4u : 1u);
        const int mark = modeler->GenTempAttributeId();
        MarkLoopsAndCoEdges(body, mark);
        const std::size_t before = EdgesOf(body).size(), vertices = VerticesOf(body).size();
        const double area = Area(body);
        QelFace first, second;
        ASSERT_TRUE(edges.front().GetAdjFaces(first, second).Ok());
        const QelPosition firstCentre = Made(first.GetCenter());
        QelList<QelBody> pieces;
        ASSERT_TRUE(qel::CreateCutAtEdge(body, edges, pieces).Ok());
        ASSERT_EQ(pieces.size(), c.faces.size());
        std::size_t allEdges = 0, allVertices = 0;
        double allArea = 0;
        std::vector<std::size_t> faces;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_BODY_VALID(pieces[i]);
            faces.push_back(FacesOf(pieces[i]).size());
            int holdsFirst = 0;
            for (const QelFace& f : FacesOf(pieces[i]))
                holdsFirst += Near(Made(f.GetCenter()), firstCentre) ? 1 : 0;
            EXPECT_EQ(holdsFirst, i == 0 ? 1 : 0) << "the answer holds the first edge's first face";
            EXPECT_EQ(pieces[i].GetBodyGroup(), body.GetBodyGroup());
            allEdges += EdgesOf(pieces[i]).size();
            allVertices += VerticesOf(pieces[i]).size();
            allArea += Area(pieces[i]);
            QelList<QelList<QelEdge>> chains;
            ASSERT_TRUE(pieces[i].GetLaminarEdges(chains).Ok());
            std::vector<std::size_t> sizes;
            for (const QelList<QelEdge>& chain : chains)
                sizes.push_back(chain.size());
            EXPECT_EQ(sizes, c.chains);
            ExpectLoopsAndCoEdgesMarked(pieces[i], mark);
        }
        std::sort(faces.begin(), faces.end());
        EXPECT_EQ(faces, c.faces);
        EXPECT_EQ(allEdges, before + static_cast<std::size_t>(c.extraEdges));
        EXPECT_EQ(allVertices, vertices + static_cast<std::size_t>(c.extraVertices));
        EXPECT_NEAR(allArea, area, 1e-12);
        int cylinders = 0;
        for (const QelFace& f : FacesOf(pieces.front()))
            cylinders += f.IsCylinder() ? 1 : 0;
        EXPECT_EQ(cylinders, c.cylinders);
    }
}

TEST_F(CutAtEdgeTest, BadInputIsRefusedAndMakesNothing) {
    const QelBody solid = ImportFixture(zrl::testing::FlatPlate());
    const QelBody sheet = KernelPolygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const QelModel model = modeler->GetCurrentModel();
    QelList<QelBody> before;
    ASSERT_TRUE(model.GetAllBodies(before).Ok());
    struct Case {
        const char* name;
        QelBody body;
        QelList<QelEdge> edges;
        int code;
    };
    const std::vector<Case> cases = {
        {"an edge of a solid", solid, {EdgesOf(solid).front()}, qel::kErrorBadArgument},
        {"an open edge", sheet, {EdgesOf(sheet).front()}, qel::kErrorBadArgument},
        {"no edges", sheet, {}, qel::kErrorBadArgument},
        {"a null edge", sheet, {QelEdge()}, qel::kErrorInvalidHandle},
        {"an edge of another body", sheet, {EdgesOf(solid).front()}, qel::kErrorInvalidHandle},
        {"a null body", QelBody(), {EdgesOf(sheet).front()}, qel::kErrorInvalidHandle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(qel::CreateCutAtEdge(c.body, c.edges).GetQelErrorCode(), c.code);
    }
    QelList<QelBody> after;
    ASSERT_TRUE(model.GetAllBodies(after).Ok());
    EXPECT_EQ(after, before);
}

} // namespace

// The geometric queries of the unfold stages.
#include "nox/unfold/checks/ZfUnfoldQueries.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pln.hxx>

#include "nox/unfold/tests/FlatExtrasTestSupport.h"
#include "platform/qel/QelResolution.h"

#include <vector>

namespace {

using namespace nox::testing;

constexpr double kTol = 1e-9;

class ZfUnfoldQueriesTest : public FlatExtrasTest {
protected:
    static QelBody Square(double x0, double y0, double side, double z = 0.0) {
        return PolygonSheet({{x0, y0, z}, {x0 + side, y0, z}, {x0 + side, y0 + side, z}, {x0, y0 + side, z}});
    }
    static QelLoop OuterLoop(const QelBody& body) { return Made(FacesOf(body).front().GetOuterLoop()); }
    QelCurve Segment(const QelPosition& a, const QelPosition& b) const {
        return Made(modeler->CreateLineSegment(a, b));
    }
};

// A face whose loops pass every vertex once reports nothing and logs nothing; the stage goes on.
TEST_F(ZfUnfoldQueriesTest, FaceWithoutRepeatedVerticesPasses) {
    struct Case {
        const char* name;
        QelBody body;
    };
    const QelList<QelList<QelCurve>> hole{{Made(modeler->CreateCircle({0.02, 0.02, 0}, {0, 0, -1}, 0.005))}};
    const Case cases[] = {
        {"rectangle", PolygonSheet({{0, 0, 0}, {0.08, 0, 0}, {0.08, 0.04, 0}, {0, 0.04, 0}})},
        {"rectangle with a round hole", PolygonSheet({{0, 0, 0}, {0.08, 0, 0}, {0.08, 0.04, 0}, {0, 0.04, 0}}, hole)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelFace face = FacesOf(c.body).front();
        QelList<QelVertex> repeated;
        EXPECT_EQ(zf_uget_repeated_loop_vertices(face, repeated), 0);
        EXPECT_TRUE(repeated.empty());
        std::uint8_t flag = 7;
        EXPECT_EQ(zf_uchk_face_repeated_vertices(face, u"IDS_NoxERRLOG_152", flag), 0);
        EXPECT_EQ(flag, 0);
    }
    EXPECT_TRUE(Records().empty()) << LogText();
}

TEST_F(ZfUnfoldQueriesTest, PointAgainstSegment) {
    const QelPosition a{0, 0, 0};
    const QelPosition b{0.01, 0, 0};
    struct Case {
        const char* name;
        QelPosition point, start, end;
        int code;
    };
    const Case cases[] = {
        {"at the start", a, a, b, nox::kPointAtStart},
        {"at the end", b, a, b, nox::kPointAtEnd},
        {"inside", {0.004, 0, 0}, a, b, nox::kPointBetween},
        {"beyond the end", {0.02, 0, 0}, a, b, nox::kPointAfterEnd},
        {"before the start", {-0.003, 0, 0}, a, b, nox::kPointBeforeStart},
        {"off the line, nearer the end", {0.012, 0.004, 0}, a, b, nox::kPointAfterEnd},
        {"on the middle normal, far", {0.005, 0.02, 0}, a, b, nox::kPointNone},
        {"segment of no length, elsewhere", {0.005, 0, 0}, a, a, nox::kPointNone},
        {"segment of no length, on it", a, a, a, nox::kPointAtStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int code = 0;
        EXPECT_EQ(zf_uclassify_point_on_segment(c.point, c.start, c.end, code), 0);
        EXPECT_EQ(code, c.code);
    }
}

TEST_F(ZfUnfoldQueriesTest, NearAreasAndEqualDistances) {
    struct AreaCase {
        double a, b;
        std::uint8_t near;
    };
    const AreaCase areas[] = {{1.0, 1.0, 1}, {1.0, 0.66, 1}, {1.0, 0.65, 0}, {1.0, 1.34, 1}, {1.0, 1.35, 0}};
    for (const AreaCase& c : areas) {
        SCOPED_TRACE(c.b);
        std::uint8_t flag = 9;
        EXPECT_EQ(zf_uchk_area_near(c.a, c.b, flag), 0);
        EXPECT_EQ(flag, c.near);
    }
    std::uint8_t flag = 9;
    EXPECT_EQ(zf_uchk_distance_equal({0, 0, 0}, {0, 0, 0.002}, 0.002, flag), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(zf_uchk_distance_equal({0, 0, 0}, {0, 0, 0.002}, 0.0021, flag), 0);
    EXPECT_EQ(flag, 0);
    EXPECT_GT(zf_uget_raised_resolution(), FR_KERN_RESABS);
    EXPECT_NEAR(modeler->GetTolerance(), qel::kDefaultLinearTolerance, kTol);
}

// A loop that passes a vertex twice reports it once (and a vertex passed three times twice); the check logs the
// message at level 3 for each and sets its flag.
TEST_F(ZfUnfoldQueriesTest, LoopsPassingAVertexTwice) {
    // Two triangles meeting at (0.02, 0.02): one face whose outer loop runs through that vertex twice.
    const auto vertex = [](double x, double y) { return BRepBuilderAPI_MakeVertex(gp_Pnt(x, y, 0)).Vertex(); };
    const TopoDS_Vertex corners[] = {vertex(0, 0),       vertex(0.02, 0.02), vertex(0.04, 0),
                                     vertex(0.04, 0.04), vertex(0.02, 0.02), vertex(0, 0.04)};
    const int order[] = {0, 1, 2, 3, 1, 5};
    BRepBuilderAPI_MakeWire wire;
    for (int i = 0; i < 6; ++i) {
        wire.Add(BRepBuilderAPI_MakeEdge(corners[order[i]], corners[order[(i + 1) % 6]]).Edge());
    }
    const TopoDS_Face bowTieFace = BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY()), wire.Wire()).Face();
    const QelBody bowTie = Made(qel::ImportShape(modeler->GetCurrentModel(), bowTieFace));
    const QelFace face = FacesOf(bowTie).front();
    QelList<QelVertex> repeated;
    ASSERT_EQ(zf_uget_repeated_loop_vertices(face, repeated), 0);
    ASSERT_EQ(repeated.size(), 1u);
    EXPECT_TRUE(Near(Made(repeated.front().GetPoint()), {0.02, 0.02, 0}, kTol));
    std::uint8_t flag = 0;
    EXPECT_EQ(zf_uchk_face_repeated_vertices(face, u"IDS_NoxERRLOG_152", flag), 0);
    EXPECT_EQ(flag, 1);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records().front()->m_level, NoxLevelError);
}

// Walks along the loop of a rectangle: the far end of an edge, the next edge and vertex, the next two, and the
// vertex where a walk meets a given edge.
TEST_F(ZfUnfoldQueriesTest, WalksAlongALoop) {
    const QelBody body = PolygonSheet({{0, 0, 0}, {0.04, 0, 0}, {0.04, 0.02, 0}, {0, 0.02, 0}});
    const QelEdge bottom = EdgeBetween(body, {0, 0, 0}, {0.04, 0, 0});
    const QelEdge right = EdgeBetween(body, {0.04, 0, 0}, {0.04, 0.02, 0});
    const QelEdge top = EdgeBetween(body, {0.04, 0.02, 0}, {0, 0.02, 0});
    const QelVertex a = VertexAt(body, {0.04, 0, 0});
    const QelVertex b = VertexAt(body, {0.04, 0.02, 0});
    EXPECT_EQ(zf_uget_edge_far_vertex(right, a), b);
    EXPECT_EQ(zf_uget_edge_far_vertex(right, b), a);
    QelEdge next;
    QelVertex nextVertex;
    ASSERT_EQ(zf_uget_loop_next_edge(bottom, a, next, nextVertex), 0);
    EXPECT_EQ(next, right);
    EXPECT_EQ(nextVertex, b);
    QelEdge first;
    QelEdge second;
    QelVertex firstVertex;
    ASSERT_EQ(zf_uget_loop_next2_edges(bottom, a, first, firstVertex, second), 0);
    EXPECT_EQ(first, right);
    EXPECT_EQ(second, top);
    struct Case {
        const char* target;
        QelEdge edge;
        QelVertex meet;
    };
    const Case cases[] = {{"the next edge", right, a}, {"the edge after it", top, b}, {"the edge itself", bottom, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        QelVertex meet = a;
        ASSERT_EQ(zf_uget_loop_meet_vertex(bottom, a, c.edge, meet), 0);
        EXPECT_EQ(meet, c.meet);
    }
    QelVertex start;
    QelVertex end;
    ASSERT_EQ(zjx_get_edgevertex_inloop(OuterLoop(body), right, start, end), 0);
    EXPECT_EQ(start, a);
    EXPECT_EQ(end, b);
    // A loop that does not hold the edge gives way to the edge's own outer loop.
    EXPECT_EQ(zjx_get_edgevertex_inloop(OuterLoop(Square(1, 1, 0.01)), right, start, end), 0);
    EXPECT_EQ(start, a);
    EXPECT_EQ(end, b);
    // Without a vertex there is no walk.
    EXPECT_EQ(zf_uget_loop_next_edge(bottom, QelVertex(), next, nextVertex), -1);
}

// Loops, edges and curves meeting: a curve across the loop meets it, one beside it does not; a curve that starts at
// a corner touches the edge at its end, one that crosses it inside does not; overlapping squares meet.
TEST_F(ZfUnfoldQueriesTest, LoopsEdgesAndCurvesMeeting) {
    const QelBody body = Square(0, 0, 0.02);
    const QelLoop loop = OuterLoop(body);
    const QelEdge bottom = EdgeBetween(body, {0, 0, 0}, {0.02, 0, 0});
    struct Case {
        const char* name;
        QelPosition from, to;
        std::uint8_t loopFlag, meet, touch;
    };
    const Case cases[] = {
        {"across", {0.01, -0.01, 0}, {0.01, 0.01, 0}, 1, 1, 0},
        {"beside", {0.03, -0.01, 0}, {0.03, 0.01, 0}, 0, 0, 0},
        {"from the corner outwards", {0.02, 0, 0}, {0.03, -0.01, 0}, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QelCurve curve = Segment(c.from, c.to);
        std::uint8_t flag = 9;
        std::uint8_t meet = 9;
        std::uint8_t touch = 9;
        EXPECT_EQ(zf_uchk_loop_curve_intersect(loop, curve, flag), 0);
        EXPECT_EQ(flag, c.loopFlag);
        EXPECT_EQ(zf_uchk_edge_curve_intersect(bottom, curve, meet, touch), 0);
        EXPECT_EQ(meet, c.meet);
        EXPECT_EQ(touch, c.touch);
    }
    std::uint8_t flag = 9;
    EXPECT_EQ(zf_uchk_loop_loop_intersect(loop, OuterLoop(Square(0.01, 0.01, 0.02)), flag), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(zf_uchk_loop_loop_intersect(loop, OuterLoop(Square(0.05, 0.05, 0.02)), flag), 0);
    EXPECT_EQ(flag, 0);
}

TEST_F(ZfUnfoldQueriesTest, ParallelEdgesAndTheEnclosingLoop) {
    const QelList<QelList<QelCurve>> hole{{Made(modeler->CreateCircle({0.02, 0.01, 0}, {0, 0, -1}, 0.003))}};
    const QelBody body = PolygonSheet({{0, 0, 0}, {0.04, 0, 0}, {0.04, 0.02, 0}, {0, 0.02, 0}}, hole);
    const QelEdge bottom = EdgeBetween(body, {0, 0, 0}, {0.04, 0, 0});
    const QelEdge top = EdgeBetween(body, {0.04, 0.02, 0}, {0, 0.02, 0});
    const QelEdge right = EdgeBetween(body, {0.04, 0, 0}, {0.04, 0.02, 0});
    QelEdge circle;
    for (const QelEdge& edge : EdgesOf(body)) {
        circle = edge.IsCircle() ? edge : circle;
    }
    struct Case {
        const char* name;
        QelEdge other;
        int result;
        std::uint8_t flag;
    };
    const Case cases[] = {{"opposite", top, 0, 1}, {"adjacent", right, 0, 0}, {"a circle", circle, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::uint8_t flag = 9;
        EXPECT_EQ(zf_uchk_parallel_lineedges(bottom, c.other, flag), c.result);
        EXPECT_EQ(flag, c.flag);
    }
    const QelFace face = FacesOf(body).front();
    QelLoop enclosing;
    zf_uget_enclosing_loop(face, enclosing);
    EXPECT_EQ(enclosing, Made(face.GetOuterLoop()));

    QelBox box;
    EXPECT_EQ(
        zf_ucvseqtab_boundbox({{Segment({0, 0, 0}, {0.01, 0.02, 0})}, {Segment({-0.01, 0, 0}, {0, 0, 0.03})}}, box), 0);
    EXPECT_TRUE(Near(box.low(), {-0.01, 0, 0}, kTol));
    EXPECT_TRUE(Near(box.high(), {0.01, 0.02, 0.03}, kTol));
}

// Frames on a face: from a vertex towards the face centre, and at a point of an edge along the edge as the face
// runs it; the face normal is the third axis of both.
TEST_F(ZfUnfoldQueriesTest, FramesOnAFace) {
    const QelBody body = Square(0, 0, 0.02);
    const QelFace face = FacesOf(body).front();
    QelFrame frame;
    ASSERT_EQ(zf_ufrm_vertex_to_facecenter(face, VertexAt(body, {0, 0, 0}), frame), 0);
    QelTransf toFrame;
    QelTransf toModel;
    ASSERT_TRUE(frame.GetTransform(toFrame, toModel).Ok());
    EXPECT_TRUE(Near(toModel.Apply(QelPosition(0, 0, 0)), {0, 0, 0}, kTol));
    EXPECT_TRUE(Near(toModel.Apply(QelVector(0, 1, 0)), QelUnitVector(1, 1, 0), kTol));
    EXPECT_TRUE(Near(toModel.Apply(QelVector(0, 0, 1)), QelVector(0, 0, 1), kTol));

    const QelEdge bottom = EdgeBetween(body, {0, 0, 0}, {0.02, 0, 0});
    ASSERT_EQ(zf_ufrm_edgepoint_on_face(face, bottom, 0.5, frame), 0);
    ASSERT_TRUE(frame.GetTransform(toFrame, toModel).Ok());
    EXPECT_TRUE(Near(toModel.Apply(QelVector(0, 0, 1)), QelVector(0, 0, 1), kTol));
    EXPECT_NEAR(toModel.Apply(QelPosition(0, 0, 0)).y, 0.0, kTol);
    const QelFace elsewhere = FacesOf(Square(0, 0, 0.02, 1.0)).front();
    EXPECT_EQ(zf_ufrm_edgepoint_on_face(elsewhere, bottom, 0.5, frame), -1);
}

// The box of a forming's curves in a frame; -1 for a forming without curves, the frame and mode flag as they were.
TEST_F(ZfUnfoldQueriesTest, BoxOfAFormingsCurves) {
    const QelModel current = modeler->GetCurrentModel();
    const QelFrame before = current.GetCurrentFrame();
    const bool mode = modeler->GetMcMode();
    CNoxSMFormInfo empty;
    QelBox box;
    const QelFrame shifted = Made(current.CreateFrame({0.01, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    EXPECT_EQ(zf_uget_forming_cvseq_box(shifted, empty, box), -1);
    EXPECT_EQ(current.GetCurrentFrame(), before);
    EXPECT_EQ(modeler->GetMcMode(), mode);

    CNoxSMFormInfo forming;
    forming.SetCvsqtab_f({{Segment({0.01, 0, 0}, {0.02, 0.01, 0})}});
    forming.SetCvsqtab_b({{Segment({0.03, 0, 0}, {0.03, 0.02, 0})}});
    ASSERT_EQ(zf_uget_forming_cvseq_box(shifted, forming, box), 0);
    EXPECT_TRUE(Near(box.low(), {0, 0, 0}, kTol));
    EXPECT_TRUE(Near(box.high(), {0.02, 0.02, 0}, kTol));
    EXPECT_EQ(current.GetCurrentFrame(), before);
    EXPECT_EQ(modeler->GetMcMode(), mode);
}

// The planar face opposite another at the distance: a face of near area and parallel normal whose outer loop's
// box holds the projected centre; one whose area differs by 35 per cent or more is passed over; of two the one
// whose plane root is nearer the projected centre is kept.
TEST_F(ZfUnfoldQueriesTest, OppositePlanarFace) {
    const QelFace face = FacesOf(Square(0, 0, 0.02)).front();
    double area = 0.0;
    QelPosition root;
    QelUnitVector normal;
    QelUnitVector x;
    ASSERT_EQ(zf_uget_planar_face_area(face, area, root, normal, x), 0);
    EXPECT_NEAR(area, 0.0004, kTol);
    const QelFace far = FacesOf(Square(0, 0, 0.02, 0.002)).front();
    const QelFace small = FacesOf(Square(0.005, 0.005, 0.012, 0.002)).front();
    const QelFace wrongDistance = FacesOf(Square(0, 0, 0.02, 0.003)).front();
    const QelFace nearer = FacesOf(Square(0.001, 0.001, 0.018, -0.002)).front();
    struct Case {
        const char* name;
        QelList<QelFace> candidates;
        QelFace expected;
    };
    const Case cases[] = {
        {"the one at the distance", {wrongDistance, far}, far},
        {"too small", {small}, QelFace()},
        {"the nearer root of two", {far, nearer}, nearer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QelFace opposite;
        EXPECT_EQ(zf_uget_opposite_planar_face(face, c.candidates, 0.002, opposite), 0);
        EXPECT_EQ(opposite, c.expected);
    }
}

} // namespace

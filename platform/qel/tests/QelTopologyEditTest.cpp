// Topology edits: face deletion, sheets from solids, redundant topology, edge division. After a face deletion what
// is left falls into components by shared edge; the body keeps the first, with its tags and attributes, the others
// become new sheet bodies. A solid made a sheet keeps every tag.
#include "platform/qel/QelBodyGroup.h"
#include "platform/qel/QelEdge.h"
#include "platform/qel/QelFace.h"
#include "platform/qel/QelSurface.h"
#include "platform/qel/QelVertex.h"
#include "platform/qel/tests/QelTestSupport.h"

#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Edge.hxx>

#include <cmath>
#include <cstdint>
#include <set>

namespace {

using namespace qel::testing;

class TopologyEditTest : public ModellerTest {};

// The L-bracket less its bend and its two caps: the two legs come apart.
TEST_F(TopologyEditTest, WhatIsLeftSplitsIntoBodiesByComponent) {
    const QelModel model = modeler->GetCurrentModel();
    const QelBodyGroup group = Made(model.CreateBodyGroup());
    const QelBody bracket = ImportFixture(zrl::testing::LBracket());
    ASSERT_TRUE(group.AddBody(bracket).Ok());
    QelList<QelFace> doomed, kept;
    std::int32_t n = 1;
    for (const QelFace& f : FacesOf(bracket)) {
        ASSERT_TRUE(f.SetAttribute("MARK", 4, &n).Ok());
        ++n;
        QelPosition root;
        QelUnitVector normal, x;
        const QelSurface surface = Made(f.GetSurface());
        const bool cap = surface.GetPlanarParams(root, normal, x).Ok() && std::abs(normal.y) > 0.5;
        (f.IsCylinder() || cap ? doomed : kept).push_back(f);
    }
    ASSERT_EQ(doomed.size(), 4u);
    ASSERT_EQ(kept.size(), 6u);

    // Bad input changes nothing.
    const QelBody other = ImportFixture(zrl::testing::FlatPlate());
    QelList<QelBody> bodies;
    EXPECT_EQ(modeler->DeleteFaces({}, bodies).GetQelErrorCode(), qel::kErrorBadArgument);
    EXPECT_EQ(modeler->DeleteFaces({doomed.front(), FacesOf(other).front()}, bodies).GetQelErrorCode(),
              qel::kErrorInvalidHandle);
    EXPECT_EQ(modeler->DeleteFaces({QelFace()}, bodies).GetQelErrorCode(), qel::kErrorInvalidHandle);
    EXPECT_EQ(FacesOf(bracket).size(), 10u);

    ASSERT_TRUE(modeler->DeleteFaces(doomed, bodies).Ok());
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies.front(), bracket);
    EXPECT_EQ(bracket.GetBodyType(), qel::kBodySheet);
    for (const QelFace& f : doomed)
        EXPECT_FALSE(f.IsValid());
    // The body keeps the leg of its first remaining face with those faces' tags and attributes; the other leg is
    // a new sheet in the same group, copies carrying the same attributes.
    std::set<std::int32_t> marks;
    int stayed = 0;
    for (const QelFace& f : kept) {
        if (f.IsValid()) {
            ++stayed;
            std::int32_t mark = 0;
            ASSERT_TRUE(f.GetAttribute("MARK", 4, &mark).Ok());
            marks.insert(mark);
        }
    }
    EXPECT_EQ(stayed, 3);
    EXPECT_EQ(FacesOf(bracket).size(), 3u);
    const QelBody leg = bodies[1];
    EXPECT_EQ(leg.GetBodyType(), qel::kBodySheet);
    EXPECT_EQ(FacesOf(leg).size(), 3u);
    for (const QelFace& f : FacesOf(leg)) {
        std::int32_t mark = 0;
        ASSERT_TRUE(f.GetAttribute("MARK", 4, &mark).Ok());
        marks.insert(mark);
    }
    EXPECT_EQ(marks.size(), 6u);
    QelList<QelBody> inGroup;
    ASSERT_TRUE(group.GetAllBodies(inGroup).Ok());
    EXPECT_EQ(inGroup, (QelList<QelBody>{bracket, leg}));
    EXPECT_BODY_VALID(bracket);
    EXPECT_BODY_VALID(leg);

    // Every face gone: the body stays, empty, and can still be deleted.
    ASSERT_TRUE(modeler->DeleteFaces(FacesOf(leg), bodies).Ok());
    EXPECT_EQ(bodies, QelList<QelBody>{leg});
    EXPECT_TRUE(FacesOf(leg).empty());
    EXPECT_TRUE(leg.DeleteBody().Ok());
}

TEST_F(TopologyEditTest, SolidBecomesSheetWithItsTags) {
    const QelBody box = ImportFixture(zrl::testing::BoxWithFlanges());
    const QelList<QelFace> before = FacesOf(box);
    const std::int32_t mark = 11;
    ASSERT_TRUE(before.front().SetAttribute("MARK", 4, &mark).Ok());
    ASSERT_TRUE(box.CreateSheetBody().Ok());
    EXPECT_EQ(box.GetBodyType(), qel::kBodySheet);
    EXPECT_EQ(FacesOf(box), before);
    EXPECT_TRUE(before.front().IsAttributeExist("MARK"));
    EXPECT_TRUE(box.CreateSheetBody().Ok()) << "a sheet stays as it is";
    EXPECT_EQ(QelBody().CreateSheetBody().GetQelErrorCode(), qel::kErrorInvalidHandle);
}

} // namespace

namespace {

// A plate whose top face a cut split in two: removing the redundant topology unites the pieces again, the lower
// tag surviving with the attributes of both; faces and edges the split did not touch keep their tags.
TEST_F(TopologyEditTest, RedundantTopologyIsRemoved) {
    const zrl::testing::FixtureSolid fixture = zrl::testing::FlatPlate();
    const double t = fixture.facts().thickness, width = fixture.facts().width;
    const QelBody plate = ImportFixture(fixture);
    const TopoDS_Edge cut = BRepBuilderAPI_MakeEdge(gp_Pnt(0.04, 0.0, t), gp_Pnt(0.04, width, t)).Edge();
    BRepAlgoAPI_Splitter splitter;
    TopTools_ListOfShape arguments, tools;
    arguments.Append(qel::ShapeOf(plate));
    tools.Append(cut);
    splitter.SetArguments(arguments);
    splitter.SetTools(tools);
    splitter.Build();
    ASSERT_TRUE(splitter.IsDone());
    ASSERT_TRUE(qel::ReplaceShape(plate, splitter.Shape(), splitter.History()).Ok());
    QelList<QelFace> pieces, others;
    for (const QelFace& f : FacesOf(plate))
        (std::abs(Made(f.GetCenter()).z - t) < 1e-9 ? pieces : others).push_back(f);
    ASSERT_EQ(pieces.size(), 2u);
    const std::int32_t a = 1, b = 2;
    ASSERT_TRUE(pieces[0].SetAttribute("A", 4, &a).Ok());
    ASSERT_TRUE(pieces[1].SetAttribute("B", 4, &b).Ok());

    ASSERT_TRUE(plate.DelRedundantTopol().Ok());
    EXPECT_BODY_VALID(plate);
    const QelList<QelFace> after = FacesOf(plate);
    EXPECT_EQ(after.size(), 6u);
    const QelFace survivor = pieces[0].GetTag() < pieces[1].GetTag() ? pieces[0] : pieces[1];
    ASSERT_TRUE(survivor.IsValid());
    EXPECT_TRUE(survivor.IsAttributeExist("A"));
    EXPECT_TRUE(survivor.IsAttributeExist("B"));
    for (const QelFace& f : others)
        EXPECT_TRUE(f.IsValid());
    QelList<QelEdge> edges;
    ASSERT_TRUE(plate.GetAllEdges(edges).Ok());
    EXPECT_EQ(edges.size(), 12u);
    EXPECT_TRUE(plate.RemoveRedundantTopology().Ok()) << "nothing left to remove";
    EXPECT_EQ(FacesOf(plate), after);
    EXPECT_EQ(QelBody().DelRedundantTopol().GetQelErrorCode(), qel::kErrorInvalidHandle);
}

} // namespace

namespace {

// Dividing edges: at one parameter (a new vertex and a new edge, attributes copied) and into equal pieces.
TEST_F(TopologyEditTest, EdgesDivideAtAParameterAndIntoEqualPieces) {
    const QelBody plate = ImportFixture(zrl::testing::FlatPlate());
    QelList<QelEdge> edges;
    ASSERT_TRUE(plate.GetAllEdges(edges).Ok());
    const std::size_t count = edges.size();
    const QelEdge edge = edges.front();
    const std::int32_t mark = 5;
    ASSERT_TRUE(edge.SetAttribute("MARK", 4, &mark).Ok());
    const double length = Made(edge.GetLength());
    const QelPosition start = Made(edge.GetStartPos()), end = Made(edge.GetEndPos());
    const double t0 = edge.GetStartParam(), t1 = edge.GetEndParam();

    QelVertex vertex;
    QelEdge added;
    EXPECT_EQ(edge.Divide(t0, vertex, added).GetQelErrorCode(), qel::kErrorBadArgument);
    ASSERT_TRUE(edge.Divide(t0 + 0.25 * (t1 - t0), vertex, added).Ok());
    EXPECT_BODY_VALID(plate);
    ASSERT_TRUE(edge.IsValid());
    ASSERT_TRUE(added.IsValid());
    ASSERT_TRUE(vertex.IsValid());
    EXPECT_TRUE(Near(Made(vertex.GetPoint()), start + (end - start) * 0.25, 1e-9));
    EXPECT_NEAR(Made(edge.GetLength()) + Made(added.GetLength()), length, 1e-9);
    EXPECT_TRUE(added.IsAttributeExist("MARK"));
    ASSERT_TRUE(plate.GetAllEdges(edges).Ok());
    EXPECT_EQ(edges.size(), count + 1);

    const QelEdge other = edges.back();
    const double otherLength = Made(other.GetLength());
    MDLEntList vertices;
    QelList<QelEdge> pieces;
    ASSERT_TRUE(other.Divide(2, vertices, pieces).Ok());
    EXPECT_BODY_VALID(plate);
    EXPECT_EQ(vertices.size(), 2u);
    ASSERT_EQ(pieces.size(), 3u);
    for (const QelEdge& piece : pieces)
        EXPECT_NEAR(Made(piece.GetLength()), otherLength / 3, 1e-9);
    EXPECT_EQ(other.Divide(0, vertices, pieces).GetQelErrorCode(), qel::kErrorBadArgument);
    EXPECT_EQ(QelEdge().Divide(1, vertices, pieces).GetQelErrorCode(), qel::kErrorInvalidHandle);
}

} // namespace

namespace {

// Curves attached to edges of a flat sheet: with the sense false a curve given along the edge is attached reversed
// (the edge then bulges the other way); a detached curve is a free copy the edge does not depend on.
TEST_F(TopologyEditTest, CurvesAttachedWithTheirSenseAndDetached) {
    (void)modeler->SetMcMode(true); // model coordinates; answers the old flag
    const QelBody body = PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const QelEdge bottom = EdgeBetween(body, {0, 0, 0}, {1, 0, 0});
    const QelVertex start = bottom.GetStartVertex(), end = bottom.GetEndVertex();
    const QelCurve detached = Made(bottom.DetachCurve());
    EXPECT_EQ(detached.GetType(), qel::kCurveLine);
    EXPECT_NEAR(Made(detached.GetLength()), 1.0, 1e-12);
    ASSERT_TRUE(detached.Delete().Ok());
    EXPECT_NEAR(Made(bottom.GetLength()), 1.0, 1e-12) << "the edge keeps its curve";

    // A half circle below the square, attached with sense true as it is; the same arc turned round, attached with
    // sense false, gives the same edge.
    const QelCurve below = Made(modeler->CreateArc({0.5, 0, 0}, QelVector(0, 0, -1), 0.5, {1, 0, 0}, {0, 0, 0}));
    ASSERT_TRUE(bottom.AttachCurveWithSense(below, true).Ok());
    EXPECT_BODY_VALID(body);
    EXPECT_EQ(bottom.GetType(), qel::kCurveCircle);
    EXPECT_EQ(bottom.GetStartVertex(), start);
    EXPECT_EQ(bottom.GetEndVertex(), end);
    const QelPosition bulge = Made(bottom.GetMidPos());
    const QelCurve reversed = Made(below.Reverse());
    ASSERT_TRUE(bottom.AttachCurveWithSense(reversed, false).Ok());
    EXPECT_BODY_VALID(body);
    EXPECT_TRUE(Near(Made(bottom.GetMidPos()), bulge, 1e-9));
    ASSERT_TRUE(bottom.AttachCurve(Made(modeler->CreateLineSegment({0, 0, 0}, {1, 0, 0}))).Ok());
    EXPECT_EQ(bottom.GetType(), qel::kCurveLine);
    EXPECT_FALSE(bottom.AttachCurve(Made(modeler->CreateLineSegment({0, 5, 0}, {1, 5, 0}))).Ok());
    EXPECT_EQ(QelEdge().DetachCurve().GetQelErrorCode(), qel::kErrorInvalidHandle);
}

} // namespace

namespace {

// A corner of a flat square moved: its straight edges follow, every tag stays; a vertex on a curved face is
// refused.
TEST_F(TopologyEditTest, VertexTranslatedWithItsEdges) {
    (void)modeler->SetMcMode(true); // model coordinates; answers the old flag
    const QelBody body = PolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    const QelEdge right = EdgeBetween(body, {1, 0, 0}, {1, 1, 0});
    const QelEdge top = EdgeBetween(body, {1, 1, 0}, {0, 1, 0});
    const QelVertex corner =
        right.GetStartVertex() == top.GetStartVertex() || right.GetStartVertex() == top.GetEndVertex()
            ? right.GetStartVertex()
            : right.GetEndVertex();
    ASSERT_TRUE(Near(Made(corner.GetPoint()), {1, 1, 0}));
    const QelFace face = FacesOf(body).front();
    ASSERT_TRUE(corner.Translate({0.5, 0, 0}, right).Ok());
    EXPECT_BODY_VALID(body);
    EXPECT_TRUE(Near(Made(corner.GetPoint()), {1.5, 1, 0}));
    EXPECT_EQ(right.GetType(), qel::kCurveLine);
    EXPECT_NEAR(Made(right.GetLength()), std::sqrt(1.25), 1e-9);
    EXPECT_NEAR(Made(top.GetLength()), 1.5, 1e-9);
    EXPECT_NEAR(Made(face.GetArea()), 1.25, 1e-9);
    EXPECT_TRUE(corner.Translate({0, 0, 0}, right).Ok()) << "no move";

    const QelBody bracket = ImportFixture(zrl::testing::LBracket());
    QelVertex onBend;
    for (const QelFace& f : FacesOf(bracket)) {
        QelList<QelVertex> vertices;
        if (f.IsCylinder() && f.GetAllVertices(vertices).Ok() && !vertices.empty())
            onBend = vertices.front();
    }
    ASSERT_TRUE(onBend.IsValid());
    EXPECT_EQ(onBend.Translate({0.001, 0, 0}, QelEdge()).GetQelErrorCode(), qel::kErrorBadArgument);
    EXPECT_EQ(QelVertex().Translate({1, 0, 0}, QelEdge()).GetQelErrorCode(), qel::kErrorInvalidHandle);
}

} // namespace
